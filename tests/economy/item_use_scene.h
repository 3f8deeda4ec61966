#pragma once
// A character in the main scene with test items added to the shipped table,
// and a switch that refuses the backend's row updates.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/reply.h"
#include "shell/time_manager.h"
#include "tests/economy/item_rows.h"
#include "tests/player/bag_scene.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/call_spec.h"

namespace game::testing {

// Row updates that carry `column` meet the fates queued for them, in order
// (true = refused "500"); the rest, and every other call, go through.
class FatedUpdates : public backend::BackendClient {
 public:
  FatedUpdates(std::shared_ptr<backend::BackendClient> inner, std::map<std::string, std::deque<bool>>& fates)
      : inner_(std::move(inner)), fates_(fates) {}
  backend::Reply Call(const backend::CallRequest& request) override {
    if (request.Name() == "Update") {
      for (auto& [column, fates] : fates_) {
        if (fates.empty() || !request.FieldsAt(2).Contains(column)) continue;
        const bool refuse = fates.front();
        fates.pop_front();
        if (refuse) return backend::Reply::Fail("500", "Refused", "refused by the test");
      }
    }
    return inner_->Call(request);
  }

 private:
  std::shared_ptr<backend::BackendClient> inner_;
  std::map<std::string, std::deque<bool>>& fates_;
};

class ItemUseScene : public BagSceneTest {
 protected:
  TestGameOptions Options() override {
    TestGameOptions options = BagSceneTest::Options();
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      return std::make_shared<FatedUpdates>(std::move(inner), updateFates_);
    };
    return options;
  }

  void SetUp() override {
    BagSceneTest::SetUp();
    // Past the daily counters' first read, so a test's counters stay as it sets them.
    T().AdvanceGame(TimeManager::kFirstCheckDelay + 1);
    T().Settle();
  }

  // The test's items, copies of a consumable row with the cells named.
  virtual std::vector<ItemLine> TestItems() { return {}; }

  std::string EditTable(std::string_view path, std::string text) override {
    if (path == "CSV/ItemDatabase") return AppendItems(std::move(text), TestItems());
    return text;
  }

  // Pieces of the item over all its bag entries.
  int Held(int item) {
    int held = 0;
    for (std::size_t i = 0; i < Bag().Inven.size(); ++i) held += Bag().Inven[i] == item ? Bag().InvenStack[i] : 0;
    return held;
  }
  void Give(int item, int howmany = 1) { Bag().AddtoInventory_Lobby(item, howmany); }

  // By column: the fates of the next row updates that carry it.
  std::map<std::string, std::deque<bool>> updateFates_;
};

}  // namespace game::testing
