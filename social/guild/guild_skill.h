#pragma once
// The guild's eight passive skills as this player last read them, what each
// slot adds to the stats and drops, and the skill tab's info panel and
// skill level-up.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "social/guild/guild_skill_slot.h"

namespace game {

class GuildSkill : public engine::SceneSingleton<GuildSkill> {
 public:
  static constexpr int kSlots = 8;

  // The record's "GuildSkill" ids; all 0 until a read, and again once a read
  // says the player is in no guild.
  std::array<int, kSlots> MyGuildpassive{};
  std::string nowskillid;
  int skillindex = 0;

  std::vector<guildskillslot> guildskillv2;  // the skill tab's 8 views
  engine::Widget* infopanel = nullptr;
  engine::Image* SkillinfoImage = nullptr;
  engine::Text* skillinfoname = nullptr;
  engine::Text* skillinfoInfo = nullptr;
  engine::Button* skillLvButton = nullptr;
  engine::Text* SkilllvPt = nullptr;

  // The value slot num adds: 0 attack, 1 defence, 2 experience, 3 drop,
  // 4 attack speed, 5 critical chance, 6 health, 7 mana. 0 for id 0 or an
  // id without a row.
  float GetSkillstat(int num) const;
  // Reads the record's skill list into MyGuildpassive and the views. A "412"
  // (no guild) zeroes the ids; any other failure keeps them.
  void GetGuildPassive();
  void Bt_ShowSkillInfoV2(const std::string& id, int index);
  void Bt_LvSkill();
};

}  // namespace game
