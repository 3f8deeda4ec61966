// The friends screen through the real main scene on one service: the friend
// list and the requests drawn from others' public rows, the request, accept,
// reject and remove answers, and the profile's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/typed_value.h"
#include "shell/ui_manager.h"
#include "social/players/rich_literal.h"
#include "tests/social/players_scene.h"

namespace game::testing {
namespace {

using backend::Json;
using FriendsTest = PlayersSceneTest;

// FriendRowOf is tested on its own, with a fixed time and without the scene. A level column of
// 1999 is drawn as Lv.1000 and 1000 as Lv.1, so the shown level is the column less 999. The weapon
// comes from the second element of the equipment list, where 0 or a missing list gives the empty
// picture.
TEST(FriendRowTest, ARowIsDrawnFromThePublicRowWithItsFallbacks) {
  // Dates are month first. From 05/07 11:00 to this noon is three days and an hour, drawn as 3;
  // this morning's save is drawn as 0. A date that cannot be parsed is drawn as unknown and does
  // not fail the row.
  const core::DateTime now = *core::DateTime::Parse("05/10/2024 12:00:00");
  struct Case {
    const char* what;
    const char* row;  // null: no row
    FriendSystem::FriendRow drawn;
  };
  const Case cases[] = {
      {"all columns, saved today",
       R"({"nickname":{"S":"친구1"},"레벨번호":{"N":"1999"},"GuildName":{"S":"늑대"},
           "CloudDate":{"S":"05/10/2024 08:00:00"},"장착아이템":{"L":[{"N":"0"},{"N":"30000"}]}})",
       {"친구1", "<color=orange>Lv.1000</color> 친구1", "길드: 늑대", "마지막 저장 날짜: 0일 전", "Item/30000"}},
      {"no guild, saved three days ago, empty weapon slot",
       R"({"nickname":{"S":"친구2"},"레벨번호":{"N":"1000"},"CloudDate":{"S":"05/07/2024 11:00:00"},
           "장착아이템":{"L":[{"N":"0"},{"N":"0"}]}})",
       {"친구2", "<color=orange>Lv.1</color> 친구2", "길드: 없음", "마지막 저장 날짜: 3일 전", "Item/Weapon/Main/none"}},
      {"an unreadable date and a guild name with markup",
       R"({"nickname":{"S":"친구3"},"레벨번호":{"N":"1000"},"GuildName":{"S":"<b>길드</b>"},"CloudDate":{"S":"어제"}})",
       {"친구3", "<color=orange>Lv.1</color> 친구3", "길드: " + RichLiteral("<b>길드</b>"), "마지막 저장 날짜: 알수없음",
        "Item/Weapon/Main/none"}},
      {"no row", nullptr,
       {"목록이름", "알수없음", "길드: 없음", "마지막 저장 날짜: 알수없음", "Item/Weapon/Main/none"}},
  };
  engine::Game game;
  game.MakeCurrent();
  GameData::Install(game, TableSet::Load([](std::string_view path) { return engine::Resources().LoadText(path); }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Json row = c.row != nullptr ? Json::parse(c.row) : Json();
    // A missing row is passed as a null pointer, not as a null Json. The name from the list then
    // becomes the nickname, while the drawn name reads as unknown.
    const FriendSystem::FriendRow drawn = FriendSystem::FriendRowOf(c.row != nullptr ? &row : nullptr, "목록이름", now);
    EXPECT_EQ(drawn.nickname, c.drawn.nickname);
    EXPECT_EQ(drawn.level_and_name, c.drawn.level_and_name);
    EXPECT_EQ(drawn.guild, c.drawn.guild);
    EXPECT_EQ(drawn.date, c.drawn.date);
    EXPECT_EQ(drawn.weapon, c.drawn.weapon);
  }
}

class FriendsSceneTest : public FriendsTest {
 protected:
  // b has a row, c never saved one; both are the player's friends, b first.
  void MakeFriends() {
    b_ = Other("fr-b", "비이", backend::Param().Add("레벨번호", 1999).Add("Name", "비이"));
    c_ = Other("fr-c", "씨이", std::nullopt);
    // The order of the ids fixes the order of the rows that the tests read. Each friend asks and
    // the player accepts through a second client on the player's own account, so the friends
    // screen has not loaded anything by the time a test opens it.
    for (const char* id : {"fr-b", "fr-c"}) {
      ASSERT_TRUE(As(id)->RequestFriend(Me()).success);
      backend::EmbeddedClient mine(T().SharedService());
      mine.CustomLogin(kId, kPassword, "");
      ASSERT_TRUE(mine.AcceptFriend(As(id)->GetUserInfo().body["row"]["inDate"].get<std::string>()).success);
    }
  }
  // The friends button is reached through the tab, so the two clicks keep this order. Settling
  // then lets the list load before its rows are read.
  void OpenFriends() {
    ASSERT_TRUE(T().Click("Bt_ButtonTab"));
    ASSERT_TRUE(T().Click("Bt_OpenFriend"));
    T().Settle();
  }
  // Account ids as the service gives them, empty until MakeFriends has run. They are compared with
  // friend_list and with the profile's current user.
  std::string b_, c_;
};

// A friend without a row shows that it is unknown, never the friend before it.
TEST_F(FriendsSceneTest, TheListDrawsEachFriendFromItsOwnRowOrAsUnknown) {
  MakeFriends();
  OpenFriends();
  EXPECT_TRUE(T().IsActive("FriendPanel"));
  const auto& rows = Friends().FriendSlots;
  ASSERT_TRUE(rows[0]->Shown());
  EXPECT_EQ(rows[0]->texts[FriendSlot::레벨및이름]->GetText(), "<color=orange>Lv.1000</color> 비이");
  ASSERT_TRUE(rows[1]->Shown());
  EXPECT_EQ(rows[1]->texts[FriendSlot::레벨및이름]->GetText(), "알수없음");
  EXPECT_EQ(rows[1]->texts[FriendSlot::마지막접속날짜]->GetText(), "마지막 저장 날짜: 알수없음");
  // Two sources meet in this row: the drawn text falls back to unknown because there is no public
  // row, but the name from the friend list is kept for the lookup on a tap.
  EXPECT_EQ(rows[1]->Nickname, "씨이") << "the list's name still opens the profile";
  EXPECT_FALSE(rows[2]->Shown());
  EXPECT_EQ(Friends().friend_list, (std::vector<std::string>{b_, c_}));
  // A friend's tap opens the profile, which offers the removal.
  ASSERT_TRUE(T().Click("FriendRow0"));
  EXPECT_TRUE(Profile().Panel->ActiveSelf());
  EXPECT_EQ(Profile().NowUserIndate, b_);
  EXPECT_TRUE(Profile().UserinfoButton[UserInfo::친구삭제]->ActiveSelf());
  EXPECT_FALSE(Profile().UserinfoButton[UserInfo::친구신청]->ActiveSelf());
}

TEST_F(FriendsSceneTest, RemovingAFriendReloadsTheListAndTurnsTheButtonBack) {
  MakeFriends();
  // The profile picks its button from the loaded friend list. That list is still empty, so an
  // actual friend is offered the request button.
  Profile().GetUserData("비이");
  EXPECT_TRUE(Profile().UserinfoButton[UserInfo::친구신청]->ActiveSelf()) << "the list was never loaded";
  OpenFriends();
  // The profile is opened again now that the list is loaded. RemoveFriend takes no argument and
  // works on the user the profile shows, so this has to come first.
  Profile().GetUserData("비이");
  Friends().RemoveFriend();
  EXPECT_EQ(T().Toast(), "친구 삭제 완료");
  EXPECT_EQ(Friends().friend_list, std::vector<std::string>{c_});
  EXPECT_TRUE(Profile().UserinfoButton[UserInfo::친구신청]->ActiveSelf());
  EXPECT_FALSE(Profile().UserinfoButton[UserInfo::친구삭제]->ActiveSelf());
  EXPECT_TRUE(As("fr-b")->GetFriendList().Rows().empty()) << "gone on the service too";
}

TEST_F(FriendsSceneTest, ReceivedRequestsAreAcceptedOrRejectedOnTheirRows) {
  Other("rq-b", "신청자", backend::Param().Add("레벨번호", 1999).Add("Name", "신청자").Add("장착아이템", std::vector<int>{0, 30000}));
  Other("rq-c", "행없음", std::nullopt);
  const std::string b = As("rq-b")->GetUserInfo().body["row"]["inDate"];
  ASSERT_TRUE(As("rq-b")->RequestFriend(Me()).success);
  ASSERT_TRUE(As("rq-c")->RequestFriend(Me()).success);
  OpenFriends();
  ASSERT_TRUE(T().Click("Bt_FriendRequests"));
  const auto& rows = Friends().FriendReceiveSlots;
  ASSERT_TRUE(rows[0]->Shown());
  EXPECT_EQ(rows[0]->texts[0]->GetText(), "<color=orange>Lv.1000</color> 신청자");
  EXPECT_EQ(rows[0]->texts[1]->GetText(), "길드: 없음");
  EXPECT_EQ(rows[0]->FriendMainWeaponImage->Sprite(), "Item/30000");
  ASSERT_TRUE(rows[1]->Shown());
  EXPECT_EQ(rows[1]->texts[0]->GetText(), "알수없음") << "never the row before";
  EXPECT_EQ(rows[1]->FriendMainWeaponImage->Sprite(), "Item/Weapon/Main/none");
  ASSERT_TRUE(T().Click("Bt_AcceptFriend0"));
  EXPECT_FALSE(rows[0]->Shown());
  // Accepting the first request hides its row but does not move the second up, so the second is
  // still pressed by index 1.
  ASSERT_TRUE(T().Click("Bt_RejectFriend1"));
  EXPECT_FALSE(rows[1]->Shown());
  EXPECT_EQ(As("rq-b")->GetFriendList().Rows().size(), 1U);
  EXPECT_TRUE(As("rq-c")->GetFriendList().Rows().empty());
  // A fresh client on the player's account asks the service directly, so these checks do not
  // depend on what the screen has cached.
  backend::EmbeddedClient mine(T().SharedService());
  mine.CustomLogin(kId, kPassword, "");
  EXPECT_TRUE(mine.GetReceivedRequestList().Rows().empty());
  EXPECT_EQ(*backend::ReadText(mine.GetFriendList().Rows()[0], "inDate"), b);
}

TEST_F(FriendsTest, ARequestIsToldByTheServicesAnswer) {
  Other("ask-b", "받는이");
  Profile().GetUserData("받는이");
  struct Case {
    const char* status;  // empty: passed to the service
    std::optional<std::string> toast;
  };
  // The first two cases both reach the service and differ by its state: the first makes the
  // request, the second finds it already there. The other two are answered by the hook, and 503 is
  // expected to give no toast.
  const Case cases[] = {{"", "친구 신청 완료"},
                        {"", "이미 신청된 유저 입니다."},
                        {"412", "가능 친구 수가 최대입니다."},
                        {"503", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    std::string status = c.status;
    // An empty optional lets the call through; a reply replaces the service's answer. The status
    // is captured by value because the hook stays installed after this pass's string is gone.
    Hooked().before = [status](std::string_view call) -> std::optional<backend::Reply> {
      if (call != "RequestFriend" || status.empty()) return std::nullopt;
      return backend::Reply::Fail(status, "x", "refused");
    };
    // The toast of the case before is cleared, or the case that expects none would read the old
    // one.
    UIManager::Instance().RemoveAlert();
    ASSERT_TRUE(T().Click("Bt_InviteFriend"));
    EXPECT_EQ(T().Toast(), c.toast);
  }
}

TEST_F(FriendsTest, AnAcceptRefusedForAFullListKeepsTheRow) {
  Other("full-b", "가득");
  ASSERT_TRUE(As("full-b")->RequestFriend(Me()).success);
  Hooked().before = [](std::string_view call) -> std::optional<backend::Reply> {
    if (call == "AcceptFriend") return backend::Reply::Fail("412", "PreconditionFailed", "full");
    return std::nullopt;
  };
  Friends().ShowReceivedRequestList();
  Friends().FriendReceiveSlots[0]->AcceptFriend();
  EXPECT_EQ(T().Toast(), "가능 친구 수가 최대입니다.");
  // The request still stands on the service, so the row stays for the player to accept later.
  EXPECT_TRUE(Friends().FriendReceiveSlots[0]->Shown());
}

}  // namespace
}  // namespace game::testing
