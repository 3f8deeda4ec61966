#pragma once
// One passive-skill view (guildskillslot): the skill's picture and level;
// its button opens the skill's info panel. The same view shows another
// guild's skills on the info card.
#include <cstdint>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"

namespace game {

struct guildskillslot {
  int index = 0;
  std::string ID;
  engine::Button* root = nullptr;
  engine::Image* skillimage = nullptr;
  engine::Text* lv = nullptr;

  // A skill id without a row shows no picture and no level.
  void Refresh(std::int64_t id);
  void Bt_showselectinfo();
};

}  // namespace game
