// The guild screen in the real main scene: creating a guild and its fee, the
// passives entering the stats, leaving, joining and being expelled, the
// skill level-up, the member and applicant throttles and the older level-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/typed_value.h"
#include "shell/ui_manager.h"
#include "social/chat/chat_link_seam.h"
#include "tests/social/guild_scene.h"

namespace game::testing {
namespace {

// Follows one guild from creation to its end, with the stats measured against the health taken
// before it existed. Creation and leaving differ on purpose: the gain waits for a SetStat, while
// the loss shows without one.
TEST_F(GuildSceneTest, CreateThePanelThePassivesFromTheNextSetStatThenLeave) {
  GiveFire(5000);
  ASSERT_TRUE(T().Click("Bt_ButtonTab"));
  ASSERT_TRUE(T().Click("Bt_FindGuild"));
  T().Settle();
  EXPECT_TRUE(T().IsActive("recomenGuildPanel"));
  const float health = P().MaxHealth;

  CreateThroughPanel("달빛");
  EXPECT_EQ(Toast(), "길드 생성 완료!");
  // The fee is 2000 fire, so 5000 leaves 3000.
  EXPECT_EQ(P().GetFire(), core::Decimal(3000));
  EXPECT_TRUE(T().IsActive("Myguildpanel"));
  EXPECT_EQ(T().TextOf("MyGuildText0"), "달빛");
  EXPECT_EQ(T().TextOf("MyGuildText6"), "Lv.1");
  EXPECT_EQ(T().TextOf("MyGuildText1"), "0.00%");
  EXPECT_TRUE(Entry().GuildButtons[1]->ActiveSelf());
  EXPECT_EQ(T().Game().Service<ChatLinkSeam>().MyGuildName(), "달빛");
  // The passives are read now and count from the next full recomputation.
  EXPECT_EQ(Skills().MyGuildpassive[6], 1060);
  // Exact equality is meant here: reading the passives must not recompute the stats by itself. The
  // SetStat that follows then adds the 100 health.
  EXPECT_EQ(P().MaxHealth, health);
  GameManagers::Instance().SetStat();
  EXPECT_FLOAT_EQ(P().MaxHealth, health + 100);

  // The member tab gives the grade every right check asks.
  Info().ShowGuildMember();
  EXPECT_EQ(Info().myposition, "master");
  ASSERT_TRUE(T().Click("Bt_GuildTab0"));
  // The player is the sole member, so leaving dissolves the guild and the toast speaks of a
  // disbanding. With others still inside, a master's leave is refused instead.
  ASSERT_TRUE(T().Click("Bt_LeaveGuild"));
  T().Settle();
  EXPECT_EQ(Toast(), "길드가 해체 되었습니다.");
  // Leaving forgets the record and the grade, and the stats lose the passives at once.
  EXPECT_TRUE(Info().myposition.empty());
  EXPECT_TRUE(Info().myguilddata.empty());
  EXPECT_EQ(Skills().MyGuildpassive[6], 0);
  EXPECT_FLOAT_EQ(P().MaxHealth, health);
  EXPECT_TRUE(T().IsActive("recomenGuildPanel"));
  EXPECT_FALSE(Entry().GuildButtons[1]->ActiveSelf());
  EXPECT_EQ(T().Game().Service<ChatLinkSeam>().MyGuildName(), "") << "the chat's own guild goes with the guild";
}

// The fee is held first and paid only for a guild made.
TEST_F(GuildSceneTest, TheCreationFeeIsPaidOnlyForAGuildMade) {
  auto other = Other("taken01", "먼저온이");
  ASSERT_TRUE(other->CreateGuild("있는이름", backend::Param()).success);
  struct Case {
    int fire;
    const char* name;
    const char* toast;
    int fire_after;
  };
  // The order matters, because the last case really creates a guild and the refusals before it
  // must leave the player without one. 1999 is one short of the fee; the taken name and the markup
  // name are refused with all 2000 fire still in hand.
  const std::vector<Case> cases = {
      {1999, "새길드", "불꽃이 부족합니다", 1999},
      {2000, "있는이름", "중복된 길드명 입니다.", 2000},
      {2000, "<b>굵게", "생성 조건에 맞지 않습니다.", 2000},
      {2000, "새길드", "길드 생성 완료!", 0},
  };
  for (const Case& c : cases) {
    GiveFire(c.fire);
    CreateThroughPanel(c.name);
    EXPECT_EQ(Toast(), c.toast) << c.name;
    EXPECT_EQ(P().GetFire(), core::Decimal(c.fire_after)) << c.name;
  }
  // Asked through a second client, so the answer comes from the service and not from what the
  // screen remembers.
  EXPECT_EQ(GuildIdOf(*SecondDevice()).empty(), false);
}

// Grades rank master above viceMaster above member, and a check admits the asked grade or a higher
// one. An empty grade, as before the member list is read or after leaving, is refused.
TEST_F(GuildSceneTest, GradeChecksAndTheExperienceBar) {
  struct Grade {
    const char* position;
    const char* asked;
    bool admitted;
  };
  for (const Grade& g : {Grade{"master", "master", true}, Grade{"master", "viceMaster", true},
                         Grade{"viceMaster", "viceMaster", true}, Grade{"viceMaster", "master", false},
                         Grade{"member", "viceMaster", false}, Grade{"", "viceMaster", false}}) {
    Info().myposition = g.position;
    EXPECT_EQ(Info().CheckPosition(g.asked), g.admitted) << g.position << " asked " << g.asked;
  }
  // Level 1 needs 1000 experience; a level without a row has no percent and no button.
  struct Bar {
    int level;
    int exp;
    const char* position;
    float percent;
    bool button;
  };
  // The percent is experience over the level's need, capped at 300: 999 of 1000 gives 99.9 and no
  // button, 5000 of 1000 would be 500 but gives 300. The button needs both a full bar and at least
  // viceMaster, so a plain member at 100 percent sees none.
  for (const Bar& b : {Bar{1, 1000, "master", 100, true}, Bar{1, 999, "master", 99.9F, false},
                       Bar{1, 1000, "viceMaster", 100, true}, Bar{1, 1000, "member", 100, false},
                       Bar{1, 5000, "master", 300, true}, Bar{99, 5000, "master", 0, false}}) {
    Info().myposition = b.position;
    backend::Json guild = backend::Json::object();
    guild["level"] = backend::WrapNumber(std::int64_t{b.level});
    guild["GuildEXP"] = backend::WrapNumber(std::int64_t{b.exp});
    backend::Json data = backend::Json::object();
    data["guild"] = guild;
    // This call also switches lvbutton as a side effect, judging by myposition, which is why the
    // grade is set before it and the button is checked after it.
    EXPECT_FLOAT_EQ(Info().GetGuildPercentV2(data), b.percent) << b.level << " " << b.exp;
    EXPECT_EQ(System().lvbutton->ActiveSelf(), b.button) << b.level << " " << b.exp << " " << b.position;
  }
  // Slot ids without a row, or 0, add nothing.
  for (int id : {0, 999999}) {
    Skills().MyGuildpassive[0] = id;
    EXPECT_EQ(Skills().GetSkillstat(0), 0.0F) << id;
  }
  Skills().MyGuildpassive[0] = 1000;
  EXPECT_EQ(Skills().GetSkillstat(0), 10.0F);
}

// Runs the same raise through three outcomes in turn: a failed read of the guild, a refusal by the
// service, and a success. The slot id must stay 1000 until the service has accepted the raise.
TEST_F(GuildSceneTest, TheSkillLevelUpStopsOnAFailedReadAndTakesTheServersIds) {
  GiveFire(2000);
  CreateThroughPanel("달빛");
  Info().ShowGuildMember();
  // The experience and the level come from a second client, so this screen's own record is behind
  // the service when the raise begins. The raise therefore depends on a new read of the guild.
  auto device = SecondDevice();
  ASSERT_TRUE(device->AddGuildExp("1000").success);
  ASSERT_TRUE(device->GuildLevelUp("1").success);  // 10 points
  Skills().Bt_ShowSkillInfoV2("1000", 0);
  EXPECT_TRUE(T().IsActive("Bt_LvSkill"));
  // Each injected fault is used up by one call, so the later presses go through. With the read
  // failing, no GuildSkillUp request may be sent, which the call count of 0 confirms.
  Faulty().Inject("GetMyGuildInfo", backend::Fault::Fail("503"));
  Skills().Bt_LvSkill();
  EXPECT_EQ(Skills().MyGuildpassive[0], 1000);
  EXPECT_EQ(Faulty().Calls("GuildSkillUp"), 0U);
  // A refused raise leaves the local ids as they were.
  Faulty().Inject("GuildSkillUp", backend::Fault::Fail("412"));
  Skills().Bt_LvSkill();
  EXPECT_EQ(Skills().MyGuildpassive[0], 1000);
  Skills().Bt_LvSkill();
  EXPECT_EQ(Toast(), "길드 스킬 레벨업 성공");
  EXPECT_EQ(Skills().MyGuildpassive[0], 1001);
  // The skill panel is reopened with the new id 1001 before the next raise. That raise fails for
  // lack of points, since the earlier one has already spent from the 10.
  Skills().Bt_ShowSkillInfoV2("1001", 0);
  Skills().Bt_LvSkill();
  EXPECT_EQ(Toast(), "스킬 포인트가 부족합니다.");
}

// Approved by the master while playing: the approval's push brings the guild
// menu and the passives without a restart.
TEST_F(GuildSceneTest, AnApprovalWhilePlayingShowsTheOwnGuildAtOnce) {
  FitToJoin();
  auto master = Other("master01", "길드장");
  ASSERT_TRUE(master->CreateGuild("별빛", backend::Param().Add("GuildMinLV", 0)).success);
  // The guild has no immediate registration, so this application only waits. The own-guild button
  // staying hidden afterwards shows that applying is not joining.
  ASSERT_TRUE(SecondDevice()->ApplyGuild(GuildIdOf(*master)).success);
  T().Settle();
  EXPECT_FALSE(Entry().GuildButtons[1]->ActiveSelf());
  const float health = P().MaxHealth;
  ASSERT_TRUE(master->ApproveApplicant(Account()).success);
  // Settling lets the approval's push arrive. Nothing on this screen is pressed between the
  // approval and the checks, so the menu, the record and the passives can change through the push
  // alone.
  T().Settle();
  EXPECT_TRUE(Entry().GuildButtons[1]->ActiveSelf());
  EXPECT_FALSE(Entry().GuildButtons[0]->ActiveSelf());
  EXPECT_FALSE(Info().myguilddata.empty());
  EXPECT_EQ(Skills().MyGuildpassive[6], 1060);
  // Unlike after a creation, the health rises here without the test calling SetStat.
  EXPECT_FLOAT_EQ(P().MaxHealth, health + 100);
}

TEST_F(GuildSceneTest, JoiningReadsThePassivesAndAnExpulsionPushEndsTheMembership) {
  FitToJoin();
  auto master = Other("master01", "길드장");
  ASSERT_TRUE(master->CreateGuild("별빛", backend::Param().Add("GuildMinLV", 0)).success);
  // Immediate registration turns the application below into a join, with no approval step in
  // between.
  ASSERT_TRUE(master->SetGuildImmediateRegistration("true").success);
  const std::string guild = GuildIdOf(*master);
  backend::Json row = backend::Json::object();
  row["inDate"] = backend::WrapText(guild);
  // The card is opened from a row that holds just the guild's inDate; the join button then acts on
  // the guild this card shows.
  Info().ShowGuildInfoV3(row);
  EXPECT_EQ(T().TextOf("GuildCardText6"), "즉시 가입");
  const float health = P().MaxHealth;
  Info().Bt_JoinGuildV2();
  T().Settle();
  EXPECT_EQ(Toast(), "길드 가입 완료");
  EXPECT_EQ(Skills().MyGuildpassive[6], 1060);
  EXPECT_FLOAT_EQ(P().MaxHealth, health + 100);
  // Joining must also move the account to the guild's chat channel, which the service keeps under
  // the guild's id.
  EXPECT_EQ(T().Service().GuildChannelOf(Account()), guild);

  ASSERT_TRUE(master->ExpelMember(Account()).success);
  T().Settle();
  // The expulsion undoes what the join brought: the slot returns to 0, the health to its value
  // before joining, and the record and the menu button go too.
  EXPECT_EQ(Skills().MyGuildpassive[6], 0);
  EXPECT_FLOAT_EQ(P().MaxHealth, health);
  EXPECT_TRUE(Info().myguilddata.empty());
  EXPECT_FALSE(Entry().GuildButtons[1]->ActiveSelf());

  // A join limit that is no number is not judged.
  backend::Json odd = backend::Json::object();
  odd["GuildMinLV"] = backend::WrapText("쉰");
  // The guild on the card is replaced directly, so the join button meets a level limit that is
  // text. It must answer with the retry message and not read the text as a level of 0.
  Info().nowguilddata = backend::Json{{"guild", odd}};
  Info().Bt_JoinGuildV2();
  EXPECT_EQ(Toast(), "잠시 후 시도해주세요.");
}

TEST_F(GuildSceneTest, TheMemberListIsKeptTenSecondsUnlessItChangesAndApplicantsFiveSeconds) {
  GiveFire(2000);
  CreateThroughPanel("달빛");
  auto member = Other("member01", "길드원");
  auto applicant = Other("apply01", "신청자");
  // Registration is open while the first player applies and closed before the second, which leaves
  // one full member and one waiting applicant.
  ASSERT_TRUE(SecondDevice()->SetGuildImmediateRegistration("true").success);
  ASSERT_TRUE(member->ApplyGuild(GuildIdOf(*SecondDevice())).success);
  ASSERT_TRUE(SecondDevice()->SetGuildImmediateRegistration("false").success);
  ASSERT_TRUE(applicant->ApplyGuild(GuildIdOf(*SecondDevice())).success);

  Info().ShowGuildMember();
  Info().ShowGuildMember();
  EXPECT_EQ(Faulty().Calls("GetGuildMemberList"), 1U) << "kept for 10 seconds";
  EXPECT_TRUE(T().IsActive("GuildMemberSlot1"));
  // Slot 1 is the member, below the master in slot 0. Opening the member's info picks whom
  // Bt_Expel acts on, so it has to come first.
  Info().guildmemeberv2[1].bt_showguildmemeberinfo();
  ASSERT_TRUE(T().Click("Bt_Expel"));
  EXPECT_EQ(Toast(), "추방 되었습니다..");
  EXPECT_EQ(Faulty().Calls("GetGuildMemberList"), 2U) << "an expulsion drops the kept list";
  EXPECT_FALSE(T().IsActive("GuildMemberSlot1"));
  // Once the keeping time has passed, the next opening asks the service again, which makes the
  // third call.
  T().AdvanceGame(GuildInfo::kMemberCache);
  Info().ShowGuildMember();
  EXPECT_EQ(Faulty().Calls("GetGuildMemberList"), 3U);

  T().Settle();
  // Applicants may already have been read by earlier steps, so the count is taken after settling
  // and compared by difference.
  const std::size_t before = Faulty().Calls("GetApplicants");
  Info().Bt_ShowWaitingMember();
  Info().Bt_ShowWaitingMember();
  EXPECT_EQ(Toast(), "잠시 후 눌러주세요.");
  EXPECT_EQ(Faulty().Calls("GetApplicants"), before + 1);
  EXPECT_EQ(T().TextOf("GuildWaitingName0"), "신청자");
  ASSERT_TRUE(T().Click("Bt_Approve0"));
  EXPECT_EQ(Toast(), "수락 완료");
  // The two are the master and the approved applicant; the expelled member must have left the
  // channel.
  EXPECT_EQ(T().Service().GuildChannelMembers(GuildIdOf(*SecondDevice())).size(), 2U);
}

// The older level-up: judged on the service; the cover goes, the message only for a level gained.
TEST_F(GuildSceneTest, TheOlderLevelUpHidesItsCoverAndCelebratesOnlyALevel) {
  struct Case {
    std::int64_t funds;
    const char* toast;
  };
  // Both guilds hold the same amount of good 3 and differ in good 1, so the funds alone decide
  // between the level-up and the refusal.
  for (const Case& c : {Case{3'000'000, "길드 레벨업!!!"}, Case{10, "조건에 충족되지 않았습니다!"}}) {
    auto device = SecondDevice();
    // The second pass must leave the guild of the first before another is seeded with the same
    // account as its member.
    if (!GuildIdOf(*device).empty()) {
      ASSERT_TRUE(device->WithdrawGuild().success);
    }
    T().Service().SeedGuild({.name = "옛길드" + std::to_string(c.funds), .generation = backend::GuildGeneration::kPrevious,
                             .level = 3, .members = {std::string(kId)}, .goods = {{1, c.funds}, {3, 3000}}});
    GuildFunction::Instance().GuildLevelUp();
    EXPECT_EQ(Toast(), c.toast) << c.funds;
    EXPECT_FALSE(UIManager::Instance().LoadingPanel->ActiveSelf()) << c.funds;
  }
  // The account is still in the guild of the last pass, as its master, and gets 3; an id outside
  // that guild gets 1.
  EXPECT_EQ(GuildFunction::Instance().GetMyGuildStatus(Account()), 3);
  EXPECT_EQ(GuildFunction::Instance().GetMyGuildStatus("someone else"), 1);
  // A member may look at the offer but not take it.
  auto master = Other("master01", "길드장");
  // The goods equal those of the successful case, so a refusal here can come only from the
  // player's grade and not from a shortage.
  T().Service().SeedGuild({.name = "남의길드", .generation = backend::GuildGeneration::kPrevious, .level = 3,
                           .members = {"master01"}, .goods = {{1, 3'000'000}, {3, 3000}}});
  ASSERT_TRUE(SecondDevice()->WithdrawGuild().success);
  ASSERT_TRUE(master->SetGuildImmediateRegistration("true").success);
  ASSERT_TRUE(master->ModifyGuildKeys(backend::Param().Add("GuildMinLV", 0)).success);
  FitToJoin();
  ASSERT_TRUE(SecondDevice()->ApplyGuild(GuildIdOf(*master)).success);
  GuildFunction::Instance().GuildLevelUp();
  EXPECT_EQ(Toast(), "권한이 없습니다.");
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The guild is placed on the service before the relaunch and no button is pressed afterwards, so
// the menu face and the passives must come from the start's own check.
TEST_F(GuildSceneTest, TheEntryShowsTheOwnGuildsFaceFromTheStart) {
  T().Service().SeedGuild({.name = "달빛", .generation = backend::GuildGeneration::kCurrent, .level = 1,
                           .members = {std::string(kId)}, .goods = {}});
  Relaunch();
  T().Settle();
  EXPECT_EQ(Skills().MyGuildpassive[0], 1000);
  EXPECT_TRUE(Entry().GuildButtons[1]->ActiveSelf());
  EXPECT_FALSE(Entry().GuildButtons[0]->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
