#pragma once
// A deterministic fight bench for the combat tests: a TestGame (seeded random,
// stepped clock, in-memory storage) on the fight's fixture tables, with the
// objects of the main scene that a fight touches, a character of fixed stats,
// and recorders on the fight's hooks.
#include <memory>
#include <string>
#include <vector>

#include "combat/battle_manager.h"
#include "combat/locate_manager.h"
#include "combat/monsterslot.h"
#include "data/table_set.h"
#include "combat/new_battle_manager.h"
#include "player/inventory.h"
#include "player/player.h"
#include "tests/support/test_game.h"

namespace game::testing {

// The character's stats: written by every stat computation, so level-ups and
// refills never change them.
struct FixtureStats {
  float Atk = 20;
  float Def = 0;
  float Hit = 1;  // every monster of the fixture then has evasion below 0
  float Dodge = 0;
  float CritPercent = -1;  // no critical hits unless a test asks
  float CritDmgUpPercent = 1.5F;
  float MaxHealth = 1000;
  float MaxMana = 100;
  float Battle_Term = 1;  // the player attacks every 2 s
};

struct FloatingText {
  int slot;  // -1: over the player
  std::string text;
  std::string type;
};

class CombatHarness {
 public:
  // `tables`: the fight's fixture tables when none are given.
  explicit CombatHarness(std::uint64_t seed = 1234, FixtureStats stats = {},
                         std::shared_ptr<const TableSet> tables = nullptr);

  TestGame& T() { return game_; }
  engine::Game& G() { return game_.Game(); }
  NewBattleManager& Battle() { return NewBattleManager::Instance(); }
  BattleManager& BM() { return BattleManager::Instance(); }
  LocateManager& Locate() { return LocateManager::Instance(); }
  Monsterslot& Slot(int i) { return *Battle().Monster[static_cast<std::size_t>(i)]; }
  Player& P() { return Player::Instance(); }
  Inventory& Bag() { return Inventory::Instance(); }

  FixtureStats& Stats() { return stats_; }
  // Writes the fixture stats into the record now (as a stat computation would).
  void ApplyStats();
  // Puts the player on a map without travelling (as a load would) and shows it.
  void StandOn(int map);

  // Exactly that much game time.
  void Step(double seconds) { game_.AdvanceGame(seconds); }

  std::vector<FloatingText> texts;
  std::vector<std::string> events;  // hook calls in order: "Quest_KillCheck 900001", ...

 private:
  TestGame game_;
  FixtureStats stats_;
};

}  // namespace game::testing
