/*
 * Plays through whole sessions to check that a character survives a restart, a change of device
 * and a failed cloud load. Each TestGame is a client of its own, and sharing files or a service
 * between two of them is what lets one see the other's data. Most steps go through the buttons a
 * player uses, and results are read from the toasts, the Player and the service's row. With two
 * games alive, Instance() answers for the current one, so a test has to switch games first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_server/game_server.h"
#include "core/decimal.h"
#include "platform/backend/embedded_client.h"
#include "platform/backend/remote_client.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/prefs_file_storage.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/character_select.h"
#include "shell/game_setup.h"
#include "shell/main_scene.h"
#include "shell/save_and_load.h"
#include "tests/support/hooked_client.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

using testing::TestGame;
using testing::TestGameOptions;

constexpr int kStackable = 1001;
constexpr int kSingle = 30000;

// The account's one "character" row as the service holds it.
backend::Json RowOf(TestGame& t) {
  // The client comes from t, but the name comes from the current game's Player. Both devices log
  // in to the same account, so the name fits whichever of them is current.
  const backend::Reply reply =
      BackendLink::Client(t.Game()).GetPublicRows("character", Player::Instance().PlayerName);
  // An account without a row gives a default Json, since front() of an empty list would be
  // undefined.
  return reply.Rows().empty() ? backend::Json() : reply.Rows().front();
}

TEST(KeepPlayerScenario, ACreatedCharacterComesBackAfterARestartOnTheSameFiles) {
  // The folder and the options outlive the first game, so the second one opens the same database
  // and prefs file.
  testing::TempDir dir;
  TestGameOptions options;
  options.backend_path = (dir.Path() / "backend.db").string();
  options.prefs_storage = std::make_shared<engine::FilePrefsStorage>(dir.Path() / "prefs.txt");
  std::vector<int> ids;
  std::vector<int> counts;
  {
    TestGame t(options);
    t.CreateAccount("keeper01", "pw1234", "지킴이");
    testing::LogInDirect(t, "keeper01", "pw1234");
    t.LoadScene(kSelectCharacterScene);
    t.Frames(1);
    t.Click("Button_Race2");
    t.Click("Button_Sex1");
    t.Click("Button_NextHair");
    t.Click("Button_NextHair");
    t.Click("Button_NextBread");
    // Four, three and three clicks spend ten points in all, which brings the remaining count to 0.
    for (int i = 0; i < 4; ++i) t.Click("Button_Upstat0");
    for (int i = 0; i < 3; ++i) t.Click("Button_Upstat1");
    for (int i = 0; i < 3; ++i) t.Click("Button_Upstat2");
    EXPECT_EQ(t.TextOf("Stats_Text"), "남은 포인트: 0");
    // The label counts from one and the stored value from zero: two clicks show 3/6 here, and the
    // row checked below holds 2.
    EXPECT_EQ(t.TextOf("HairCount"), "3/6");
    t.Click("Button_Finish");
    t.Frames(1);
    ASSERT_EQ(t.Scene(), kLoadingScene);
    EXPECT_EQ(t.TextOf("loadingText"), "VELM에 오신걸 환영합니다.");
    testing::PassLoading(t);
    ASSERT_EQ(t.Scene(), kMainScene);
    EXPECT_EQ(t.Toast(), "이벤트 아이템 지급 완료");
    EXPECT_EQ(t.TextOf("IDTEXT"), "지킴이");
    t.AdvanceGame(1.3);

    Inventory& bag = Inventory::Instance();
    EXPECT_EQ(bag.isCheckHaveItem_find(90911), 1);
    EXPECT_EQ(bag.isCheckHaveItem_find(90912), 1);
    // The new row went to the service with the character as created.
    const backend::Json row = RowOf(t);
    EXPECT_EQ(backend::ReadInt(row, "종족"), 2);
    EXPECT_EQ(backend::ReadInt(row, "성별"), 1);
    EXPECT_EQ(backend::ReadInt(row, "머리"), 2);
    EXPECT_EQ(backend::ReadInt(row, "수염"), 1);

    Player::Instance().SetMoney(core::Decimal(1500));
    bag.AddtoInventory_Lobby(kStackable, 7);
    bag.AddtoInventory_Lobby(kSingle, 2);
    // One of the two gifts is taken away again, so the comparison after the restart covers a
    // removal as well as additions.
    bag.removeSelectItem_Find(90911, 1);
    SaveAndLoad::Instance().SaveInven();
    // The lists in memory become the expected values for the second session. They are compared as
    // whole vectors, so order and stack sizes have to come back too.
    ids = bag.GetInvenList();
    counts = bag.GetInvenStackList();
    EXPECT_EQ(t.TextOf("MoneyText"), "1,500");

    // The first back closes the new player's welcome; two more quit the way a player leaves.
    t.Device().PressBack();
    t.Frames(1);
    t.Device().PressBack();
    t.Frames(1);
    // Only 0.1 game seconds lie between the two presses, which keeps them close enough to count as
    // a double press. The 3.1 after the second one outlast the delay before the quit.
    t.AdvanceGame(0.1);
    t.Device().PressBack();
    t.Frames(1);
    t.AdvanceGame(3.1);
    EXPECT_TRUE(t.Device().QuitRequested());
  }
  TestGame t(options);
  testing::LogInDirect(t, "keeper01", "pw1234");
  // The login must already have brought the character's row, because the loading scene then shows
  // the plain loading text and not the welcome of a new character.
  ASSERT_FALSE(Player::Instance().UserData.Rows().empty());
  t.LoadScene(kLoadingScene);
  t.Frames(1);
  EXPECT_EQ(t.TextOf("loadingText"), "로딩 중.....");
  testing::PassLoading(t);
  ASSERT_EQ(t.Scene(), kMainScene);
  const Player& p = Player::Instance();
  EXPECT_EQ(p.GetMoney(), core::Decimal(1500));
  EXPECT_EQ(p.Racenum, 2);
  EXPECT_EQ(p.SexNum, 1);
  EXPECT_EQ(p.hairNum, 2);
  EXPECT_EQ(p.BeardNum, 1);
  EXPECT_EQ(p.JobID, Player::kFirstJobRow);
  EXPECT_EQ(Inventory::Instance().GetInvenList(), ids);
  EXPECT_EQ(Inventory::Instance().GetInvenStackList(), counts);
  EXPECT_EQ(t.TextOf("MoneyText"), "1,500");
  EXPECT_EQ(t.TextOf("InfoText1"), "여");
}

// Two phones on one account and one service, each with its own local store.
// Two devices on one service: in process, and each on a network client of
// one game server over that service.
class TwoDeviceTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    TestGameOptions a;
    a.device_id = "device-A";
    TestGameOptions b;
    b.device_id = "device-B";
    if (GetParam()) {
      a.wrap_client = b.wrap_client = [this](const std::shared_ptr<backend::BackendClient>& inner) {
        // Both games use this one lambda, and a_ is built first, so the server starts on a_'s
        // service. The call for b_ finds it running and only connects.
        if (!server_) {
          auto& embedded = dynamic_cast<backend::EmbeddedClient&>(*inner);
          // This shared_ptr points at the service but shares ownership of the client that holds
          // it, so the service cannot go away while the server uses it.
          server_ = std::make_unique<game_server::GameServer>(
              std::shared_ptr<backend::EmbeddedService>(inner, &embedded.Service()), game_server::ServerOptions{});
          // The server is started before Port() is read, since each client needs the port it
          // really listens on.
          server_->Start();
        }
        backend::RemoteOptions options;
        options.port = server_->Port();
        return std::make_shared<backend::RemoteClient>(options);
      };
    }
    a_ = std::make_unique<TestGame>(a);
    // Set before b_ is built, because the options are taken at construction. Without it the second
    // device would not see the first one's account and row.
    b.shared_service = a_->SharedService();
    b_ = std::make_unique<TestGame>(b);
    // The account is created with a_ as the current game, whatever building b_ left current.
    a_->Game().MakeCurrent();
    a_->CreateAccount("twophone", "pw1234", "두폰");
  }
  void Use(TestGame& t) { t.Game().MakeCurrent(); }
  BackendInGame& Row(TestGame& t) {
    Use(t);
    return BackendInGame::Instance();
  }
  void SaveToCloud(TestGame& t) {
    Use(t);
    t.Open("CloudPanel");
    t.Click("Bt_SaveToCloud");
    t.AdvanceGame(1.1);
  }

  // Declared before b_, which uses its service: members are destroyed in reverse order, so b_ goes
  // first.
  std::unique_ptr<TestGame> a_;
  std::unique_ptr<TestGame> b_;
  std::unique_ptr<game_server::GameServer> server_;  // stopped before the games go
};
INSTANTIATE_TEST_SUITE_P(Clients, TwoDeviceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Remote" : "Embedded"; });

TEST_P(TwoDeviceTest, OnlyTheDeviceThatLoadedTheLatestSavePasses) {
  testing::ReachMainScene(*a_, "twophone", "pw1234");
  ASSERT_EQ(a_->Scene(), kMainScene);
  EXPECT_TRUE(Row(*a_).CheckIsRealID());
  EXPECT_EQ(backend::ReadText(RowOf(*a_), "LoadDevice"), "device-A");

  Player::Instance().SetMoney(core::Decimal(777));
  SaveToCloud(*a_);
  EXPECT_EQ(a_->Toast(), "저장성공");
  // The save raises CloudTime to 1 in both the Player and the row, and leaves CloudCount at 1, the
  // one load this save allows.
  EXPECT_EQ(Player::Instance().CloudTime, 1);
  EXPECT_EQ(backend::ReadInt(RowOf(*a_), "CloudTime"), 1);
  EXPECT_EQ(backend::ReadInt(RowOf(*a_), "CloudCount"), 1);

  // B has no local save: it starts from the row and takes the row's number.
  testing::ReachMainScene(*b_, "twophone", "pw1234");
  ASSERT_EQ(b_->Scene(), kMainScene);
  EXPECT_EQ(Player::Instance().GetMoney(), core::Decimal(777));
  EXPECT_EQ(Player::Instance().CloudTime, 1);

  b_->Open("CloudPanel");
  b_->Click("Bt_LoadCloud");
  testing::PassLoading(*b_);
  ASSERT_EQ(b_->Scene(), kMainScene);
  // The load used up the permission, so CloudCount falls from 1 to 0. It also made B the device
  // that loaded last, which is why A fails the check below although its save number still matches.
  EXPECT_EQ(backend::ReadInt(RowOf(*b_), "CloudCount"), 0);
  EXPECT_TRUE(Row(*b_).CheckIsRealID());

  EXPECT_FALSE(Row(*a_).CheckIsRealID());
  EXPECT_EQ(
      a_->Toast(),
      "마지막으로 Load한 기기에서만 가능합니다.\n클라우드를 하신 적이 없다면 클라우드 저장하고 불러오기 "
      "해주세요.");

  Use(*b_);
  // With no save in between, CloudCount is still 0 and a second load is refused.
  b_->Open("CloudPanel");
  b_->Click("Bt_LoadCloud");
  EXPECT_EQ(b_->Toast(), "사용 할 수 없습니다.");

  // B saves again: A is one number behind and may not save over it.
  SaveToCloud(*b_);
  EXPECT_EQ(b_->Toast(), "저장성공");
  // A still holds number 1 while B's save has moved the row to 2, so the numbers differ and the
  // save is refused.
  SaveToCloud(*a_);
  EXPECT_EQ(a_->Toast(), "저장번호가 다릅니다.");
  // A save that went through would have made this 3.
  EXPECT_EQ(backend::ReadInt(RowOf(*a_), "CloudTime"), 2);
}

TEST(CloudLoadScenario, ALoadThatCannotReadTheRowKeepsItsPermission) {
  // The hook captures both counters by reference, so they are declared before the game that uses
  // it. fail_at stays at -1, which reads never equals, until the test arms it.
  int reads = 0;
  int fail_at = -1;
  TestGameOptions options;
  options.wrap_client = [&](std::shared_ptr<backend::BackendClient> inner) {
    auto client = std::make_shared<testing::HookedClient>(std::move(inner));
    client->before = [&](std::string_view call) -> std::optional<backend::Reply> {
      // The call name is tested first, so only GetPublicRows raises the count.
      if (call == "GetPublicRows" && ++reads == fail_at) {
        return backend::Reply::Fail("503", backend::errors::kServiceUnavailable, "down");
      }
      return std::nullopt;
    };
    return client;
  };
  TestGame t(options);
  t.CreateAccount("oneload", "pw1234", "한번");
  testing::ReachMainScene(t, "oneload", "pw1234");
  t.Open("CloudPanel");
    t.Click("Bt_SaveToCloud");
  t.AdvanceGame(1.1);
  // RowOf goes through the hooked client too, so it adds to reads and has to run before fail_at is
  // computed. With reads at 5, fail_at becomes 7: read 6 passes, read 7 fails, and the RowOf after
  // the click is a later read that passes again.
  ASSERT_EQ(backend::ReadInt(RowOf(t), "CloudCount"), 1);
  // The permission read passes; the whole load's own read fails.
  fail_at = reads + 2;
  t.Open("CloudPanel");
  t.Click("Bt_LoadCloud");
  EXPECT_EQ(t.Toast(), "잘못된 유저정보 입니다.\n잠시 후 게임이 종료됩니다.");
  // Still 1: a load that fails on its own read must not spend the permission, so the player can
  // try again.
  EXPECT_EQ(backend::ReadInt(RowOf(t), "CloudCount"), 1);
  EXPECT_EQ(t.Scene(), kMainScene);
}

}  // namespace
}  // namespace game
