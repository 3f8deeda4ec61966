// Package grants into a nearly full bag, and the tooltip of a set item with
// two pieces worn, each beside a raw baseline of the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "economy/gift_event.h"
#include "economy/items/item_tooltip.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "shell/ui_manager.h"
#include "tests/support/test_game.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBatch = 64;

constexpr int kMaterialBox = 13203;  // 20 each of three materials
constexpr int kMaterials[] = {1001, 1002, 1003};
constexpr int kOldSword = 30000;
constexpr int kHelmet = 30400;  // set 500
constexpr int kArmor = 30500;   // set 500

struct Scene {
  game::testing::TestGame test;
  Scene() {
    engine::Game& g = test.Game();
    g.Create<game::UIManager>("UIManager");
    game::Player::Ensure(g);
    g.Create<game::Inventory>("Inventory", 200);
    g.Create<game::GiftEvent>("GiftEvent");
    g.Create<game::PlayerGears>("PlayerGears");
    g.Create<game::PlayerVisualManager>("PlayerVisualManager");
  }
};

// The bag holds 199 entries, the package's three materials among them: each
// grant grows three stacks and the bag stays at 199.
void BM_PackageGrant_199EntryBag(benchmark::State& state) {
  Scene scene;
  game::Inventory& bag = game::Inventory::Instance();
  for (int i = 0; i < 196; ++i) bag.AddtoInventory_Lobby(kOldSword, 1);
  for (int id : kMaterials) bag.AddtoInventory_Lobby(id, 1);
  const game::GiftEvent& gifts = game::GiftEvent::Instance();
  // The raw baseline: the same three counts added straight into an array.
  std::vector<int> counts(199, 1);
  double raw = 0;
  double grant = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int k = 0; k < kBatch; ++k) {
      for (std::size_t at = 196; at < 199; ++at) counts[at] += 20;
      benchmark::DoNotOptimize(counts.data());
    }
    const auto t1 = Clock::now();
    for (int k = 0; k < kBatch; ++k) gifts.GiveGiftToInvenTory_Lobby(kMaterialBox);
    const auto t2 = Clock::now();
    raw += std::chrono::duration<double>(t1 - t0).count();
    grant += std::chrono::duration<double>(t2 - t1).count();
  }
  const auto n = static_cast<double>(state.iterations()) * kBatch;
  state.counters["grants_per_s"] = n / grant;
  state.counters["raw_adds_per_s"] = n / raw;
  state.counters["x_raw_add"] = grant / raw;
  state.counters["entries"] = bag.GetInvenCount();
}
BENCHMARK(BM_PackageGrant_199EntryBag);

void BM_Tooltip_SetItemTwoWorn(benchmark::State& state) {
  Scene scene;
  game::Inventory& bag = game::Inventory::Instance();
  for (int piece : {kHelmet, kArmor}) {
    bag.AddtoInventory_Lobby(piece, 1);
    game::PlayerVisualManager::Instance().EquipGears(piece);
  }
  const std::string sample = game::ItemTooltipText(kHelmet);
  // The raw baseline: the tooltip's bytes copied into a buffer.
  std::string copy(sample.size(), ' ');
  double raw = 0;
  double tooltip = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int k = 0; k < kBatch; ++k) {
      std::memcpy(copy.data(), sample.data(), sample.size());
      benchmark::DoNotOptimize(copy.data());
    }
    const auto t1 = Clock::now();
    for (int k = 0; k < kBatch; ++k) benchmark::DoNotOptimize(game::ItemTooltipText(kHelmet));
    const auto t2 = Clock::now();
    raw += std::chrono::duration<double>(t1 - t0).count();
    tooltip += std::chrono::duration<double>(t2 - t1).count();
  }
  const auto n = static_cast<double>(state.iterations()) * kBatch;
  state.counters["tooltips_per_s"] = n / tooltip;
  state.counters["raw_copies_per_s"] = n / raw;
  state.counters["x_raw_copy"] = tooltip / raw;
  state.counters["bytes"] = static_cast<double>(sample.size());
}
BENCHMARK(BM_Tooltip_SetItemTwoWorn);

}  // namespace
