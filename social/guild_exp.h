#pragma once
// Guild experience earned by dungeon clears and repeat quests
// (GuildSystem.EarnGuildExp). Without a guild service installed it behaves as
// a player without a guild: nothing is added. The guild core installs the
// real call (game.Service<GuildExp>().EarnGuildExp = ...).
#include <functional>

namespace game {

struct GuildExp {
  std::function<void(int amount)> EarnGuildExp = [](int) {};
};

}  // namespace game
