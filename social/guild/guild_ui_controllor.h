#pragma once
// The guild entry's two faces: [0] for a player in no guild, [1] in one.
#include <array>

#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"

namespace game {

class GuildUIControllor : public engine::SceneSingleton<GuildUIControllor> {
 public:
  std::array<engine::Widget*, 2> GuildButtons{};
  void ShowGuildBt();
};

}  // namespace game
