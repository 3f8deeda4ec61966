/*
 * Holds the chance and count draws, the lookup of a drop group and the shared chance factor that
 * callers multiply into a row's rate before they roll.
 */
#include "combat/drop_roll.h"

#include <cstdio>
#include <exception>

#include "combat/fight_links.h"
#include "data/cell.h"
#include "data/row_group.h"
#include "platform/engine/game.h"
#include "social/guild_skill_bonus.h"

namespace game {

bool RollDrop(engine::Random& rng, double chance) {
  // A chance of 250000 drops on draws 0 to 249999, one in four; 0 cannot drop.
  return chance > rng.Range(0, kDropChanceScale);
}

int RollCount(engine::Random& rng, int least, int bound) {
  return rng.Range(least, bound);
}

std::vector<const MonDropDB::Row*> DropGroupRows(int dropId, std::string_view who) {
  try {
    return FindRowGroup(MonDropDB::Instance(), &MonDropDB::Row::ID, &MonDropDB::Row::Num, Key(dropId));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%.*s: drop group %d: %s\n", static_cast<int>(who.size()), who.data(), dropId,
                 error.what());
    return {};
  }
}

double DropChanceFactor() {
  engine::Game& game = engine::Game::Current();
  // The bonuses are added, not multiplied: 0.5 and 0.25 give 1.75.
  return 1.0 + static_cast<double>(engine::CurrentService<FightLinks>().HotTimeDrop()) +
         static_cast<double>(game.Service<GuildSkillBonus>().GetSkillstat(3));
}

}  // namespace game
