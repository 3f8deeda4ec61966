// One full stat recomputation of a fully geared character on the shipped
// tables: twelve worn pieces with a set, two engraved slots, six skills and
// an avatar.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "data/tables/skill_db.h"
#include "economy/slot_enchant_holder.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "player/skill_holder.h"
#include "player/total_stats.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "tests/support/test_game.h"

namespace {

// Cells one recompute of this character reads from the tables.
constexpr std::size_t kCellsRead = 509;

void BM_GetTotalStats_FullyGeared(benchmark::State& state) {
  game::testing::TestGame test;
  engine::Game& g = test.Game();
  g.Create<game::UIManager>("UIManager");
  game::Player& player = game::Player::Ensure(g);
  g.Create<game::Inventory>("Inventory", 200);
  game::PlayerGears& gears = g.Create<game::PlayerGears>("PlayerGears");
  g.Create<game::PlayerVisualManager>("PlayerVisualManager");
  player.JobID = 1500;
  player.Racenum = 1;

  // Slots 1..12: weapon, shield, the four set pieces, pet, cape, necklace, ring, rune, pickaxe.
  const int worn[] = {30003, 30300, 30400, 30500, 30600, 30700, 30800, 30900, 31000, 31100, 31200, 31302};
  for (int id : worn) {
    const int slot = game::CellInt(game::ITEMDB::Instance().Get_Id(game::Key(id)), &game::ITEMDB::Row::ItemSecondType);
    gears.AddGear(slot, id);
  }
  game::SlotEnchantHolder& engravings = g.Service<game::SlotEnchantHolder>();
  engravings.E1 = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  engravings.E2 = {0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  game::PlayerVisualManager::Instance().CheckSetItem();
  game::SkillHolder& skills = g.Service<game::SkillHolder>();
  int k = 0;
  for (const auto& row : game::SkillDB::Instance().GetRowList()) {
    if (k < 6) skills.Equip_Skills[static_cast<std::size_t>(k++)] = game::CellInt(row, &game::SkillDB::Row::Id);
  }
  gears.Avarta = 2;

  // The raw baseline: as many floats as the recompute reads, summed from one
  // array. Both are timed in batches, so the clock's own cost drops out.
  constexpr int kBatch = 64;
  std::vector<float> cells(kCellsRead, 1.0F);
  using Clock = std::chrono::steady_clock;
  double raw = 0;
  double recompute = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int k = 0; k < kBatch; ++k) {
      float sum = 0;
      for (float cell : cells) sum += cell;
      benchmark::DoNotOptimize(sum);
    }
    const auto t1 = Clock::now();
    for (int k = 0; k < kBatch; ++k) {
      player.GetTotalStats();
      benchmark::DoNotOptimize(player.Atk);
    }
    const auto t2 = Clock::now();
    raw += std::chrono::duration<double>(t1 - t0).count();
    recompute += std::chrono::duration<double>(t2 - t1).count();
  }
  const auto n = static_cast<double>(state.iterations()) * kBatch;
  state.counters["recompute_us"] = recompute / n * 1e6;
  state.counters["raw_sum_us"] = raw / n * 1e6;
  state.counters["x_raw_sum"] = recompute / raw;
  state.counters["effects"] = static_cast<double>(game::PlayerVisualManager::Instance().StatsSkillID.size());
}
BENCHMARK(BM_GetTotalStats_FullyGeared);

}  // namespace
