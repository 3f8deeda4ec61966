// Enchanting and crafting in the real main scene on a bag one entry short of
// full (200 entries hold 199, the most an attempt allows): enchant attempts
// in fast mode, and a recipe's material check (its redraw), each beside a
// raw baseline of the same work, a bare loop over the bag's entries.
// The "x_raw" counter is the call's time over the loop's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "economy/craft_system.h"
#include "economy/crafting/enchant_manager.h"
#include "player/inventory.h"
#include "shell/main_scene.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::testing::TestGame;

constexpr int kSword = 30001;     // 60 %, a failure keeps it; a success makes it 30002
constexpr int kStone = 1001;      // its material, two per attempt
constexpr int kFiller = 30300;    // single pieces filling the bag
constexpr int kRecipe = 2;        // iron ore and wood, ten of each
constexpr int kMaterials[] = {1002, 1003};

// The bag: fillers first, the materials last, so every lookup walks it all.
bool FillBag(game::Inventory& bag, std::initializer_list<int> last) {
  bag.ResetInventory();
  const int fillers = bag.MaxInventoryNum - 1 - static_cast<int>(last.size());
  for (int i = 0; i < fillers; ++i) bag.AddtoInventory_Lobby(kFiller, 1);
  for (int id : last) bag.AddtoInventory_Lobby(id, id == kSword ? 1 : 1'000'000);
  return bag.GetInvenCount() == bag.MaxInventoryNum - 1;
}

// What both figures stand on: the bag's entries as plain arrays.
struct RawBag {
  std::vector<int> ids;
  std::vector<int> counts;
  explicit RawBag(const game::Inventory& bag) {
    for (int i = 0; i < bag.GetInvenCount(); ++i) {
      ids.push_back(bag.GetInvenIndexID(i));
      counts.push_back(bag.GetInvenStackIndexHowmany(i));
    }
  }
  // The first entry of an id, as a lookup walks the bag.
  int Find(int id) const {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == id) return static_cast<int>(i);
    }
    return -1;
  }
};

bool Reach(TestGame& t, benchmark::State& state) {
  t.CreateAccount("smith01", "pw1234", "대장장이");
  game::testing::ReachMainScene(t, "smith01", "pw1234");
  if (t.Scene() == game::kMainScene) return true;
  state.SkipWithError("no main scene (run from the repository root)");
  return false;
}

void BM_EnchantFast_199EntryBag(benchmark::State& state) {
  game::testing::TestGameOptions options;
  options.seed = 42;
  TestGame t(options);
  if (!Reach(t, state)) return;
  game::Inventory& bag = game::Inventory::Instance();
  if (!FillBag(bag, {kStone, kSword})) {
    state.SkipWithError("the bag did not fill");
    return;
  }
  game::EnchantManager& enchant = game::EnchantManager::Instance();
  enchant.OpenEnchantPanel(kSword);
  enchant.SaveFastEnchantCheck = true;
  // The raw baseline: the stones counted over every entry, two taken, the sword's entry rewritten.
  RawBag raw_bag(bag);
  double raw = 0;
  double attempts = 0;
  int succeeded = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    int held = 0;
    for (std::size_t i = 0; i < raw_bag.ids.size(); ++i) held += raw_bag.ids[i] == kStone ? raw_bag.counts[i] : 0;
    raw_bag.counts[static_cast<std::size_t>(raw_bag.Find(kStone))] -= 2;
    raw_bag.ids[static_cast<std::size_t>(raw_bag.Find(kSword))] = kSword;
    benchmark::DoNotOptimize(held);
    benchmark::DoNotOptimize(raw_bag.ids.data());
    const auto t1 = Clock::now();
    enchant.StartEnchant_Button();
    const auto t2 = Clock::now();
    raw += std::chrono::duration<double>(t1 - t0).count();
    attempts += std::chrono::duration<double>(t2 - t1).count();
    // Back to the same sword for the next attempt, untimed.
    if (enchant.nowselectitemid != kSword) {
      ++succeeded;
      bag.ChangeInventoryItem(enchant.nowselectitemid, kSword);
      enchant.OpenEnchantPanel(kSword);
    }
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["attempts_per_s"] = n / attempts;
  state.counters["raw_loops_per_s"] = n / raw;
  state.counters["x_raw"] = attempts / raw;
  state.counters["succeeded"] = succeeded / n;
  state.counters["entries"] = bag.GetInvenCount();
}
BENCHMARK(BM_EnchantFast_199EntryBag);

void BM_RecipeMaterialCheck_199EntryBag(benchmark::State& state) {
  TestGame t;
  if (!Reach(t, state)) return;
  game::Inventory& bag = game::Inventory::Instance();
  if (!FillBag(bag, {kMaterials[0], kMaterials[1]})) {
    state.SkipWithError("the bag did not fill");
    return;
  }
  game::CraftSystem& craft = game::CraftSystem::Instance();
  // The raw baseline: each material's first entry found and its count compared.
  const RawBag raw_bag(bag);
  double raw = 0;
  double checks = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    bool enough = true;
    for (int id : kMaterials) {
      const int at = raw_bag.Find(id);
      enough = enough && at >= 0 && raw_bag.counts[static_cast<std::size_t>(at)] >= 10;
    }
    benchmark::DoNotOptimize(enough);
    const auto t1 = Clock::now();
    craft.SelectCraftItem_Bt(kRecipe);
    const auto t2 = Clock::now();
    raw += std::chrono::duration<double>(t1 - t0).count();
    checks += std::chrono::duration<double>(t2 - t1).count();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["checks_per_s"] = n / checks;
  state.counters["raw_loops_per_s"] = n / raw;
  state.counters["x_raw"] = checks / raw;
  state.counters["can_craft"] = craft.CheckCanCraft ? 1 : 0;
}
BENCHMARK(BM_RecipeMaterialCheck_199EntryBag);

}  // namespace
