#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/backend/embedded_client.h"
#include "platform/backend/faulty_client.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/layout.h"
#include "platform/engine/widget_tree.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/main_scene.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

struct InsertFaultCase {
  const char* name;
  backend::Fault fault;
  bool rowWritten;  // whether the service applied the failed call
};

void PrintTo(const InsertFaultCase& c, std::ostream* os) { *os << c.name; }

const InsertFaultCase kInsertFaults[] = {
    {"RefusedTwice", backend::Fault::Fail("503", "ServiceUnavailable").Times(2), false},
    {"Thrown", backend::Fault::Throw(), false},
    {"ReplyLost", backend::Fault::LoseReply(), true},
};

// A new account's first session: the character is created while the
// service refuses the insert of its row.
class NewCharacterRowTest : public testing::TestGameTest,
                            public ::testing::WithParamInterface<InsertFaultCase> {
 protected:
  testing::TestGameOptions Options() override {
    testing::TestGameOptions options;
    options.shared_service = service_;
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      inner_ = std::move(inner);
      faulty_ = std::make_shared<backend::FaultyClient>(*inner_);
      return faulty_;
    };
    return options;
  }
  // Whether a tap on the bag's menu button reaches it, as the window's hit test decides.
  bool MenuTakesTaps() {
    engine::Layout layout;
    layout.Compute(T().Game().Ui());
    engine::Widget* bag = T().Game().Ui().Find("OpenInventory");
    const auto rect = bag == nullptr ? std::nullopt : layout.RectOf(*bag);
    if (!rect) return false;
    return layout.HitTest(rect->x + rect->width / 2, rect->y + rect->height / 2) == bag;
  }
  int RowCount() {
    backend::EmbeddedClient editor(T().SharedService());
    editor.CustomLogin("fresh01", "pw1234", "");
    return static_cast<int>(editor.GetMyPrivateRows("character").Rows().size());
  }
  std::shared_ptr<backend::EmbeddedService> service_;  // kept over a restart
  std::shared_ptr<backend::BackendClient> inner_;
  std::shared_ptr<backend::FaultyClient> faulty_;
};

TEST_P(NewCharacterRowTest, TheFirstSessionSurvivesARefusedInsert) {
  T().CreateAccount("fresh01", "pw1234", "새내기");
  faulty_->Inject("Insert", GetParam().fault);
  testing::ReachMainScene(T(), "fresh01", "pw1234");
  ASSERT_EQ(T().Scene(), kMainScene);

  // The failure is said, never taken for a saved row, and the game waits on it.
  const auto toast = T().Toast();
  ASSERT_TRUE(toast.has_value());
  EXPECT_EQ(toast->rfind("캐릭터 정보를 서버에 저장하지 못했습니다.", 0), 0U) << *toast;
  EXPECT_TRUE(T().IsActive("savepanel"));
  EXPECT_FALSE(MenuTakesTaps()) << "play goes on while the row is unsaved";
  EXPECT_EQ(RowCount(), GetParam().rowWritten ? 1 : 0);

  for (int tries = 0; tries < 3; ++tries) T().AdvanceGame(BackendInGame::kInsertRetryDelay + 0.1);
  EXPECT_EQ(RowCount(), 1);  // a lost reply is found, not inserted again
  EXPECT_FALSE(T().IsActive("savepanel"));
  EXPECT_TRUE(MenuTakesTaps());
  EXPECT_FALSE(Player::Instance().GameIndate.empty());

  // The next start finds the row and goes on to the saved character.
  service_ = T().SharedService();
  Restart();
  testing::LogInDirect(T(), "fresh01", "pw1234");
  EXPECT_EQ(Player::Instance().UserData.Rows().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Faults, NewCharacterRowTest, ::testing::ValuesIn(kInsertFaults),
                         [](const ::testing::TestParamInfo<InsertFaultCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game
