// Automatic field hunting with and without the fight's effects: the same
// three-scarecrow waves, once on neutral hooks and once with equipment that
// poisons, bleeds, hits on criticals, heals on hits and carries a weapon
// whose attack speed follows the HP, so every hit runs the effect engine,
// every slot ticks damage over time and the meter and texts run.
#include <benchmark/benchmark.h>

#include "combat/battle_feedback_hooks.h"
#include "combat/battle_item_hooks.h"
#include "combat/status_effect_hooks.h"
#include "tests/combat/effects_harness.h"

namespace game::testing {
namespace {

constexpr double kGameSeconds = 600;  // ten game-minutes per iteration

std::vector<SkillRowSpec> WornSkills() {
  return {
      {8001, "Attack", "독", {{"Hit", "100"}, {"AttackCount", "2"}}},
      {8002, "Attack", "출혈", {{"Hit", "50"}, {"AttackCount", "1"}}},
      {8003, "Attack", "공격력피해", {{"Hit", "30"}, {"DamagePercent", "0.5"}, {"AttackCount", "1"}}},
      {8004, "A_Buff", "회복", {{"Hit", "20"}, {"HPperTurn", "5"}, {"MPperTurn", "1"}}},
      {8005, "AttackCrit", "치명추가", {{"Hit", "100"}, {"SkillDamage", "3"}}},
      {8006, "Def", "스턴", {{"Hit", "20"}, {"AttackCount", "2"}}},
      {8007, "슬레이어", "슬레이어", {{"RequiredHP", "0.5"}, {"AttackSpeed", "10"}}},
      {8008, "염화검", "염화검", {{"RequiredHP", "2"}}},
  };
}

void Hunt(benchmark::State& state, EffectsHarness& e) {
  e.H().StandOn(kScarecrowField);
  e.Battle().Bt_UpMonsterLevel();
  e.Battle().Bt_UpMonsterLevel();
  e.Battle().AutoToggle->SetIsOn(true);
  e.Battle().SpawnMonster_Field();
  for (auto _ : state) {
    e.H().Step(kGameSeconds);
    e.H().texts.clear();
    benchmark::DoNotOptimize(e.P().EXP);
  }
  state.counters["game_hours_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kGameSeconds / 3600, benchmark::Counter::kIsRate);
}

void BM_FieldHunting_WithoutEffects(benchmark::State& state) {
  EffectsHarness e({}, 42);
  engine::Game& g = e.G();
  g.Service<BattleItemHooks>() = BattleItemHooks{};
  g.Service<StatusEffectHooks>() = StatusEffectHooks{};
  BattleFeedbackHooks& feedback = g.Service<BattleFeedbackHooks>();
  feedback.StartDps = [] {};
  feedback.AddDps = [](float) {};
  Hunt(state, e);
}
BENCHMARK(BM_FieldHunting_WithoutEffects)->Unit(benchmark::kMillisecond);

void BM_FieldHunting_WithEffects(benchmark::State& state) {
  EffectsHarness e(WornSkills(), 42);
  e.H().Stats().CritPercent = 30;
  e.H().ApplyStats();
  Player& p = e.P();
  p.Debuff_PoisonDmg = 2;
  p.Debuff_BloodyDmg = 2;
  PlayerVisualManager& v = e.Visual();
  v.AttackSkillsID = {8001, 8002, 8003};
  v.AttackBuffSkillsID = {8004};
  v.AttackCritSkillsID = {8005};
  v.DefenseID = {8006};
  v.Weapon7 = {8007};
  v.Weapon1 = {8008};
  Hunt(state, e);
}
BENCHMARK(BM_FieldHunting_WithEffects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game::testing
