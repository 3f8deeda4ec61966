#pragma once
// What travel asks of the arena and the guild raid until those are built.
// Defaults: nothing shown.
#include <functional>

namespace game {

struct ModeHooks {
  // ArenaManager.GetRating, then TimeManager.RefreshCount(ArenaCount, 9).
  std::function<void()> ArenaGetRating = [] {};
  std::function<void()> ArenaRefreshCount = [] {};
  // GuildInfo.RefreshGuildinfov2 and GuildRaidManager.RefreshRaidMonSter.
  std::function<bool()> RefreshGuildinfov2 = [] { return false; };
  std::function<void()> RefreshRaidMonSter = [] {};
};

}  // namespace game
