#pragma once
// What travel asks of the guild raid until it is built. Defaults: nothing shown.
#include <functional>

namespace game {

struct ModeHooks {
  // GuildInfo.RefreshGuildinfov2 and GuildRaidManager.RefreshRaidMonSter.
  std::function<bool()> RefreshGuildinfov2 = [] { return false; };
  std::function<void()> RefreshRaidMonSter = [] {};
};

}  // namespace game
