// The older guild panel in the real main scene: the grade it reads, the
// dungeon rental, the passive upgrade offer of the option mode, and the
// member list with its grade buttons; and the guild screen's last-seen line
// and grade mark.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/typed_value.h"
#include "tests/social/guild_scene.h"

namespace game::testing {
namespace {

// The older panel is reached through Older(), while guild changes that the panel should not know
// of are made through SecondDevice(), another client on the same player's account. What the panel
// then shows has to come from the service.
class GuildFunctionTest : public GuildSceneTest {
 protected:
  GuildFunction& Older() { return GuildFunction::Instance(); }
  static std::string AccountOf(backend::BackendClient& client) {
    return client.GetUserInfo().body["row"].value("inDate", "");
  }
  // A guild of this player (its master) and `others`, level and funds as given.
  void SeedOwnGuild(backend::GuildGeneration generation, std::int64_t level, std::int64_t funds,
                    const std::vector<std::string>& others = {}) {
    // The player goes first in the member list, ahead of the others; the grade test reads this
    // account as master.
    std::vector<std::string> members = {std::string(kId)};
    members.insert(members.end(), others.begin(), others.end());
    T().Service().SeedGuild({.name = "옛길드", .generation = generation, .level = level, .members = members,
                             .goods = {{1, funds}}});
  }
};

TEST_F(GuildFunctionTest, TheGradeIsReadFromTheOlderRow) {
  auto plain = Other("plain01", "길드원");
  auto vice = Other("vice01", "부길드장");
  SeedOwnGuild(backend::GuildGeneration::kCurrent, 1, 0, {"plain01", "vice01"});
  ASSERT_TRUE(SecondDevice()->NominateViceMaster(AccountOf(*vice)).success);
  struct Case {
    std::string account;
    int grade;
  };
  // Master, vice master and plain member read as 3, 2 and 1. An account that is not in the guild
  // also reads as 1, so 1 alone does not prove membership; 0 is kept for a failed read.
  for (const Case& c : {Case{Account(), 3}, Case{AccountOf(*vice), 2}, Case{AccountOf(*plain), 1},
                        Case{"no such account", 1}}) {
    EXPECT_EQ(Older().GetMyGuildStatus(c.account), c.grade) << c.account;
  }
  // A failed read: grade 0, and the option mode refuses.
  Faulty().Inject("GetMyGuildInfo", backend::Fault::Fail("503"));
  EXPECT_EQ(Older().GetMyGuildStatus(Account()), 0);
  // The fault is injected again because the grade check above used up the first one, and the
  // option panel makes its own read.
  Faulty().Inject("GetMyGuildInfo", backend::Fault::Fail("503"));
  System().OpenGuildOptionPanel();
  EXPECT_EQ(Toast(), "권한 : 길드장");
  EXPECT_FALSE(System().isStartOption);
}

// The rental is the service's: paid once from the funds, three days on from
// the later of now and its end; the panel tells the date it answered.
TEST_F(GuildFunctionTest, TheDungeonRentalRunsOnFromItsEndAndNeedsTheFunds) {
  // The funds cover two rentals and leave 5, so the third attempt in the cases below is the one
  // that fails.
  SeedOwnGuild(backend::GuildGeneration::kPrevious, 2, 2 * GuildFunction::DungeonBorrowCost + 5);
  GiveFire(0);
  Info().Bt_Openguildpanel();
  ASSERT_TRUE(T().Click("Bt_OpenGuildFunction"));
  EXPECT_EQ(T().TextOf("GuildStatusText3"), "던전 대여 : 대여 기간 없음");
  EXPECT_FALSE(Older().checkguilddungeon());
  // Taken before the first rental, this is the base from which the expected end dates are counted.
  const core::DateTime start = P().GetServerTime();
  struct Case {
    int hours_later;
    std::optional<std::string> toast;
    double days_after_start;
    std::int64_t funds_after;
  };
  // The hours add up from case to case. The first rental ends on day 3. The second is bought on
  // day 1 and ends on day 6, not day 4, because it runs on from the end of the first. The third is
  // refused and changes neither the date nor the funds.
  const std::vector<Case> cases = {
      {0, std::nullopt, 3, GuildFunction::DungeonBorrowCost + 5},
      {24, std::nullopt, 6, 5},              // still running: on from its end
      {0, "길드 자금이 부족합니다.", 6, 5},  // the price is not held
  };
  for (const Case& c : cases) {
    AdvanceServer(std::chrono::hours(c.hours_later));
    ASSERT_TRUE(T().Click("Bt_ShowGuildDungeon"));
    EXPECT_TRUE(T().IsActive("GuildDungeonpanel"));
    UIManager::Instance().RemoveAlert();
    ASSERT_TRUE(T().Click("Bt_BuyGuildDungeon"));
    EXPECT_EQ(Toast(), c.toast);
    // A paid rental closes the panel; a refusal leaves it open together with its toast.
    EXPECT_EQ(T().IsActive("GuildDungeonpanel"), c.toast.has_value()) << c.hours_later;
    EXPECT_EQ(Older().GetGuildMoney(), c.funds_after);
    Older().DrawStatus();
    EXPECT_EQ(T().TextOf("GuildStatusText3"), "던전 대여 : " + start.AddDays(c.days_after_start).ToString());
  }
  EXPECT_TRUE(Older().checkguilddungeon());
  // The clock already stands one day after the start, so six more days make it day 7, past the end
  // on day 6.
  AdvanceServer(std::chrono::hours(24 * 6));
  EXPECT_FALSE(Older().checkguilddungeon()) << "ended";
}

// In the option mode a passive below the guild's level offers its next
// level, which the skill level-up then takes; outside it the slot tells
// what the skill does.
TEST_F(GuildFunctionTest, TheOptionModeOffersTheNextLevelOfAPassive) {
  SeedOwnGuild(backend::GuildGeneration::kCurrent, 1, 0);
  Skills().GetGuildPassive();
  // This runs before the panel opens because the level-up made from the offer checks the grade it
  // loads.
  Info().ShowGuildMember();  // the grade the skill level-up asks
  Info().Bt_Openguildpanel();
  ASSERT_TRUE(T().Click("Bt_OpenGuildFunction"));
  ASSERT_TRUE(T().Click("GuildPassiveSlot0"));
  EXPECT_EQ(Toast(), "공격 강화\n길드원 전원의 공격력 +10");
  ASSERT_TRUE(T().Click("Bt_GuildOption"));
  EXPECT_TRUE(T().IsActive("GuildOptionPanel"));
  ASSERT_TRUE(T().Click("GuildPassiveSlot0"));
  EXPECT_EQ(Toast(), Player::Localization("SystemMassage/길드레벨부족")) << "skill level 1 in a guild of level 1";
  EXPECT_FALSE(T().IsActive("GuildSkillShowPanel"));

  auto device = SecondDevice();
  ASSERT_TRUE(device->AddGuildExp("1000").success);
  ASSERT_TRUE(device->GuildLevelUp("1").success);  // level 2, 10 points
  // The same tap that was refused now gives an offer, without the panel being reopened: the guild
  // is at level 2 and the skill still at 1.
  ASSERT_TRUE(T().Click("GuildPassiveSlot0"));
  ASSERT_TRUE(T().IsActive("GuildSkillShowPanel"));
  EXPECT_EQ(T().TextOf("GuildSkillShowPanelText"),
            "길드 스킬을 업그레이드 하시겠습니까?\n\n\n\n공격 강화\n길드원 전원의 공격력 +10\n\n▼\n\n공격 강화\n길드원 "
            "전원의 공격력 +20\n\n\n필요한 길드 자금\n\n필요한 길드 포인트\n<color=magenta><size=20>10 "
            "pt</size></color>");
  ASSERT_TRUE(T().Click("Bt_UpgradeOfferedSkill"));
  EXPECT_EQ(Toast(), "길드 스킬 레벨업 성공");
  // The passive is stored as a number offset from the level it shows: 1001 here is drawn as Lv.2
  // below.
  EXPECT_EQ(Skills().MyGuildpassive[0], 1001);
  EXPECT_FALSE(T().IsActive("GuildSkillShowPanel"));
  EXPECT_EQ(T().TextOf("GuildPassiveLv0"), "Lv.2");
  ASSERT_TRUE(T().Click("Bt_FinishGuildOption"));
  EXPECT_FALSE(System().isStartOption);
}

TEST_F(GuildFunctionTest, TheMemberListAndItsGradeButtons) {
  SeedOwnGuild(backend::GuildGeneration::kCurrent, 1, 0);
  auto member = Other("member01", "길드원");
  // Immediate registration is set before the application, so the member joins at once and takes
  // the second row of the list.
  ASSERT_TRUE(SecondDevice()->SetGuildImmediateRegistration("true").success);
  ASSERT_TRUE(member->ApplyGuild(GuildIdOf(*SecondDevice())).success);
  ASSERT_TRUE(SecondDevice()->Insert("Guild", backend::Param().Add("Guildpt", 70).Add("Mypt", 70)).success);
  // The guild's name is written to the player's character row so that the check after the
  // expulsion has a value that could be lost.
  ASSERT_TRUE(SecondDevice()->Update("character", characterRow_, backend::Param().Add("GuildName", "옛길드")).success);
  Info().Bt_Openguildpanel();
  ASSERT_TRUE(T().Click("Bt_OpenGuildFunction"));
  ASSERT_TRUE(T().Click("Bt_OlderTab1"));
  EXPECT_TRUE(T().IsActive("GuildMasterPanel"));
  EXPECT_EQ(T().TextOf("GuildOlderGrade0"), "길드장");
  EXPECT_EQ(T().TextOf("GuildOlderPt0"), "70 pt") << "the player's own Guild row";
  EXPECT_EQ(T().TextOf("GuildOlderGrade1"), "길드원");
  EXPECT_EQ(T().TextOf("GuildOlderPt1"), "0 pt");

  struct Press {
    const char* pick;  // "" none
    const char* button;
    const char* toast;
  };
  // The first press has no member picked, so the empty string skips the pick. The second picks the
  // player's own row, the master's, which the grade buttons refuse to change.
  for (const Press& p : {Press{"", "Bt_UpLevel", "길드원을 선택해주세요."},
                         Press{"Bt_PickMember0", "Bt_DownLevel", "자기 자신을 변경할 수 없습니다."}}) {
    if (*p.pick != '\0') {
      ASSERT_TRUE(T().Click(p.pick));
    }
    ASSERT_TRUE(T().Click(p.button));
    EXPECT_EQ(Toast(), p.toast) << p.button;
  }
  ASSERT_TRUE(T().Click("Bt_PickMember1"));
  EXPECT_EQ(T().TextOf("GuildPickedText"), "길드원");
  ASSERT_TRUE(T().Click("Bt_UpLevel"));
  EXPECT_EQ(T().TextOf("GuildOlderGrade1"), "부 길드장");
  // The member is already vice master by now; the injected 403 stands in for the service refusing
  // the nomination, and the panel tells it as a missing right.
  Faulty().Inject("NominateViceMaster", backend::Fault::Fail("403"));
  ASSERT_TRUE(T().Click("Bt_UpLevel"));
  EXPECT_EQ(Toast(), "권한이 없습니다.");
  ASSERT_TRUE(T().Click("Bt_OutMember"));
  EXPECT_FALSE(T().IsActive("GuildOlderMember1"));
  EXPECT_FALSE(T().Service().GuildChannelOf(AccountOf(*member)).has_value());
  // Expelling another is no reason to clear this player's own row.
  EXPECT_EQ(backend::ReadText(Row(), "GuildName"), "옛길드");

  ASSERT_TRUE(T().Click("Bt_OlderTab2"));
  EXPECT_FALSE(T().IsActive("GuildOlderWaitingSlot0")) << "no applicants";
}

TEST_F(GuildFunctionTest, TheMemberRowTellsTheDaysSinceTheLastSaveAndThePopupMarksTheGrade) {
  auto member = Other("member01", "길드원");
  SeedOwnGuild(backend::GuildGeneration::kCurrent, 1, 0);
  ASSERT_TRUE(SecondDevice()->SetGuildImmediateRegistration("true").success);
  ASSERT_TRUE(member->ApplyGuild(GuildIdOf(*SecondDevice())).success);
  // The member's row is left alone from here on, while the player's is saved after 3 days and 5
  // hours. Two more days make 2 days for the player and 5 days 5 hours for the member, drawn as 5
  // since the part of a day is dropped.
  AdvanceServer(std::chrono::hours(24 * 3 + 5));
  ASSERT_TRUE(SecondDevice()->Update("character", characterRow_, backend::Param().Add("전투력", 1)).success);
  AdvanceServer(std::chrono::hours(24 * 2));
  Info().Bt_Openguildpanel();
  Info().ShowGuildMember();
  EXPECT_EQ(T().TextOf("GuildMemberLast0"), "2일 전");
  EXPECT_EQ(T().TextOf("GuildMemberLast1"), "5일 전");

  ASSERT_TRUE(T().Click("Bt_MemberManage1"));
  // Gives the three marks in index order, so each comparison also shows that exactly one is lit.
  // Index 2 is lit for the plain member, and pressing grade 1 moves the mark and the stored choice
  // together.
  const auto marked = [&] {
    std::vector<bool> out;
    out.reserve(3);
    for (int g = 0; g < 3; ++g) out.push_back(T().IsActive("GuildGradeMark" + std::to_string(g)));
    return out;
  };
  EXPECT_EQ(marked(), (std::vector<bool>{false, false, true}));
  ASSERT_TRUE(T().Click("Bt_Grade1"));
  EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Info().memberinfopanel.GradeDropdown, 1);
}

}  // namespace
}  // namespace game::testing
