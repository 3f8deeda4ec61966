#pragma once
// The fight bench of the combat tests with the effects' own data: skill rows
// a test writes itself, target monsters with plenty of HP and no attack, and
// gathering maps with their targets and drops. Floating texts are recorded
// by the fight bench unless a test puts the real pools back.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/battle_item_manager.h"
#include "combat/monsterslot.h"
#include "data/table_set.h"
#include "player/player_visual_manager.h"
#include "tests/combat/combat_harness.h"

namespace game::testing {

// Monsters.
inline constexpr int kTarget = 910001;       // Lv 1, 350,000 HP, never attacks, armour and resistances 0
inline constexpr int kDotProof = 910002;     // as the target, damage over time resisted whole
inline constexpr int kMagicTarget = 910003;  // as the target, magic resistance 0.2
inline constexpr int kBiter = 910004;        // hits for 6 every 2 s with a crit chance of 0
inline constexpr int kScarecrow = 910005;    // 35 HP, hits for 6 every 2 s
inline constexpr int kTree = 920001;         // gathering: 100 HP, drop 9201 (leather, always, 1)
inline constexpr int kStone = 920002;        // gathering: 100 HP, drop 9202 (gem x3, always; an alert item)
inline constexpr int kOre = 920003;          // gathering: 300 HP, drop 9203 (nothing)

// Maps.
inline constexpr int kTargetField = 1001;  // kTarget only
inline constexpr int kBiterField = 1002;   // kBiter only
inline constexpr int kWoods = 1003;        // gathering: tree, stone, ore
inline constexpr int kQuarry = 1005;       // gathering: six targets
inline constexpr int kBareWoods = 1006;    // gathering map without targets
inline constexpr int kScarecrowField = 1007;
inline constexpr int kTargetCave = 2001;  // dungeon map: one item 1005 to enter

// Items.
inline constexpr int kPickaxe = 31300;  // gathering tool, hit effect "Effect/Chop"
inline constexpr int kLeather = 1004;
inline constexpr int kGem = 8003;  // its drops are announced in the bag window

// One row of the item and monster skill table; unnamed cells are "0".
struct SkillRowSpec {
  int id = 0;
  std::string SkillType = "Attack";
  std::string SkillSubType;
  std::vector<std::pair<std::string, std::string>> cells;
};

std::shared_ptr<const TableSet> EffectTables(const std::vector<SkillRowSpec>& skills);

class EffectsHarness {
 public:
  explicit EffectsHarness(const std::vector<SkillRowSpec>& skills = {}, std::uint64_t seed = 1234);

  CombatHarness& H() { return h_; }
  engine::Game& G() { return h_.G(); }
  Player& P() { return h_.P(); }
  Monsterslot& Slot(int i) { return h_.Slot(i); }
  NewBattleManager& Battle() { return h_.Battle(); }
  BattleItemManager& Items() { return BattleItemManager::Instance(); }
  PlayerVisualManager& Visual() { return PlayerVisualManager::Instance(); }

  // Builds slots 0..count-1 with `monster` as a field fight would (no fight runs).
  void Build(int monster, int count = 1);
  // The next whole-number draw from 0 to 99, without using it up.
  int PeekRoll();
  // Floating texts over monster slot `slot` recorded so far.
  std::vector<std::string> MonTexts(int slot) const;
  std::vector<std::string> PlayerTexts() const;
  // The real floating-text pools back on the fight's hooks.
  void UseRealTexts();

 private:
  CombatHarness h_;
};

}  // namespace game::testing
