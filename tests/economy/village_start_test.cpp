// The village through a new player's first start: character creation, the
// row's insert and the first local save-all, then the village's own load.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/town/vilage_content.h"
#include "platform/backend/typed_value.h"
#include "shell/main_scene.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

// Keeps the columns of every row update it passes on.
class RecordingClient : public backend::BackendClient {
 public:
  explicit RecordingClient(std::shared_ptr<backend::BackendClient> inner) : inner_(std::move(inner)) {}
  // The columns are the third argument of an update, hence index 2. They are noted before the call
  // is passed on, so an update that then fails is recorded too.
  backend::Reply Call(const backend::CallRequest& request) override {
    if (request.Name() == "Update") updates.push_back(request.FieldsAt(2).ToJson());
    return inner_->Call(request);
  }
  std::vector<backend::Json> updates;

 private:
  std::shared_ptr<backend::BackendClient> inner_;
};

class VillageStartTest : public testing::TestGameTest {
 protected:
  testing::TestGameOptions Options() override {
    testing::TestGameOptions options;
    // The test and the game share one recorder, so the updates can still be read here after the
    // game has made them.
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      recorder_ = std::make_shared<RecordingClient>(std::move(inner));
      return recorder_;
    };
    return options;
  }
  std::shared_ptr<RecordingClient> recorder_;
};

TEST_F(VillageStartTest, ANewPlayersRowNeverReceivesTheSlotsBeforeTheyLoaded) {
  T().CreateAccount("new01", "pw1234", "새마을");
  testing::ReachMainScene(T(), "new01", "pw1234");
  ASSERT_EQ(T().Scene(), kMainScene);
  T().Settle();
  // Counts the updates that carry the level column. Without the check that there is at least one,
  // the test would pass when the village was never written at all.
  int village_updates = 0;
  for (const backend::Json& columns : recorder_->updates) {
    const backend::Json* levels = backend::ReadList(columns, VilageContent::kLevelsColumn);
    // Updates of other columns say nothing about the slots and are skipped.
    if (levels == nullptr) continue;
    ++village_updates;
    // A new player's slots start at level 1, so any other number means they were written before
    // their load had filled them.
    for (const backend::Json& level : *levels) EXPECT_EQ(backend::ReadInt(&level), 1) << columns.dump();
  }
  EXPECT_GE(village_updates, 1);
  EXPECT_EQ(VilageContent::Instance().VillageLevel[0], 1);
}

}  // namespace
}  // namespace game
