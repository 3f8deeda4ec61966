// Two players on one service, each in the real main scene of its own game:
// they find each other in the rankings, view each other's profiles, and
// become friends by request and accept, every step a tap a player could make.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/typed_value.h"
#include "player/player.h"
#include "shell/main_scene.h"
#include "social/players/friend_system.h"
#include "social/players/ranking_system.h"
#include "social/players/user_info.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {
namespace {

class PlayersScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    a_ = std::make_unique<TestGame>();
    TestGameOptions b;
    b.shared_service = a_->SharedService();
    b.device_id = "device-B";
    b_ = std::make_unique<TestGame>(b);
    Use(*a_);
    a_->CreateAccount("playerA", "pw1234", "용사A");
    a_->CreateAccount("playerB", "pw1234", "용사B");
    for (auto [t, id] : {std::pair{a_.get(), "playerA"}, std::pair{b_.get(), "playerB"}}) {
      Use(*t);
      ReachMainScene(*t, id, "pw1234");
      ASSERT_EQ(t->Scene(), kMainScene);
      t->Settle();
    }
  }
  TestGame& Use(TestGame& t) {
    t.Game().MakeCurrent();
    return t;
  }
  // The more-menu tab and one of its buttons.
  void OpenFromTab(TestGame& t, std::string_view button) {
    Use(t);
    ASSERT_TRUE(t.Click("Bt_ButtonTab"));
    ASSERT_TRUE(t.Click(button));
    t.Settle();
  }

  std::unique_ptr<TestGame> a_;
  std::unique_ptr<TestGame> b_;
};

TEST_F(PlayersScenario, TwoPlayersMeetInTheRankingsViewProfilesAndBecomeFriends) {
  // A finds B in the level ranking and opens B's profile from the row.
  OpenFromTab(*a_, "Bt_OpenRanking");
  const RankingSystem& ranks = RankingSystem::Instance();
  int rowOfB = -1;
  for (std::size_t i = 0; i < ranks.LvRankObj.size(); ++i) {
    if (ranks.LvRankObj[i]->Shown() && ranks.LvRankObj[i]->PlayerNickname == "용사B") rowOfB = static_cast<int>(i);
  }
  ASSERT_GE(rowOfB, 0) << "both players stand in the level ranking";
  ASSERT_TRUE(a_->Click("LvRow" + std::to_string(rowOfB)));
  a_->Frames(1);
  ASSERT_TRUE(a_->IsActive("UserInfoPanel"));
  EXPECT_EQ(UserInfo::Instance().NameText->GetText().find("용사B") != std::string::npos, true);
  const std::string accountB = UserInfo::Instance().NowUserIndate;
  ASSERT_TRUE(a_->Click("Bt_InviteFriend"));
  EXPECT_EQ(a_->Toast(), "친구 신청 완료");

  // B sees the request, opens A's profile by the search, and accepts.
  OpenFromTab(*b_, "Bt_OpenFriend");
  ASSERT_TRUE(b_->Type("UserNicknameInput", "용사A"));
  ASSERT_TRUE(b_->Click("Bt_ShowUserNickname"));
  b_->Frames(1);
  ASSERT_TRUE(b_->IsActive("UserInfoPanel"));
  EXPECT_NE(UserInfo::Instance().NameText->GetText().find("용사A"), std::string::npos);
  const std::string accountA = UserInfo::Instance().NowUserIndate;
  ASSERT_TRUE(b_->Click("OverlayClose"));
  b_->Frames(1);
  ASSERT_TRUE(b_->Click("Bt_FriendRequests"));
  ASSERT_TRUE(FriendSystem::Instance().FriendReceiveSlots[0]->Shown());
  EXPECT_EQ(FriendSystem::Instance().FriendReceiveSlots[0]->ThisFriendIndate, accountA);
  ASSERT_TRUE(b_->Click("Bt_AcceptFriend0"));
  EXPECT_FALSE(FriendSystem::Instance().FriendReceiveSlots[0]->Shown());

  // A's friend list now holds B, whose profile offers the removal.
  Use(*a_);
  ASSERT_TRUE(a_->Click("OverlayClose"));
  a_->Frames(1);
  OpenFromTab(*a_, "Bt_OpenFriend");
  EXPECT_EQ(FriendSystem::Instance().friend_list, std::vector<std::string>{accountB});
  ASSERT_TRUE(a_->Click("FriendRow0"));
  a_->Frames(1);
  EXPECT_TRUE(a_->IsActive("Bt_RemoveFriend"));
  EXPECT_FALSE(a_->IsActive("Bt_InviteFriend"));
}

}  // namespace
}  // namespace game::testing
