// The guild screen's rules as tables, in the real main scene: the creation
// keys and emblem arrows, the join button by limits and answers, the join
// level bound, the move of an older record, browsing and search, and the
// approval bound.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/typed_value.h"
#include "social/guild/guild_record.h"
#include "tests/social/guild_scene.h"

namespace game::testing {
namespace {

// The names are compared as a sequence, so a moved, missing or renamed key fails, and the uneven
// capitals of keys such as GUildRaidMonID count as well.
TEST_F(GuildSceneTest, TheCreationKeysInOrderAndTheEmblemArrows) {
  std::vector<std::string> names;
  const backend::Param keys = GuildSystem::CreationKeys(4);
  for (const auto& [key, value] : keys.Entries()) names.push_back(key);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "level", "Emblem", "GuildMinLV", "GuildMinBattlePoint", "GuildSkill", "GuildPoint", "GuildEXP",
                       "GuildInfo", "GuildInfoInvite", "Guild_RaidFinish", "Guild_QuestFinish", "Guild_QuestID",
                       "Guild_RaidID", "GuildRaidStartTime", "GuildRaidExpireTime", "GUildRaidMonID", "GUildRaidDrop",
                       "GuildRaidMonCurHP", "GuildRaidDmgMeterName", "GuildRaidDmgMeterDmg"}));
  struct Arrow {
    int from;
    int step;
    int to;
  };
  // Emblem 0 is reached only by the draw at opening; the arrows stop at 1 and the last.
  for (const Arrow& a : {Arrow{1, -1, 1}, Arrow{2, -1, 1}, Arrow{2, 1, 3}, Arrow{GuildSystem::kEmblemCount - 1, 1,
                                                                                  GuildSystem::kEmblemCount - 1},
                         Arrow{0, 1, 1}}) {
    // The selection is set directly, so no case depends on where an earlier arrow stopped. From 1
    // a step back stays at 1, and from kEmblemCount - 1 a step forward stays there.
    System().Cre_NowSelectEmblem = a.from;
    System().Bt_CreChangeNextEmblem(a.step);
    EXPECT_EQ(System().Cre_NowSelectEmblem, a.to) << a.from << " " << a.step;
  }
}

// The limits are judged on the client before any request, and the service's refusals are then
// turned into messages by status code. The call counter separates the two kinds of refusal.
TEST_F(GuildSceneTest, TheJoinButtonByTheLimitsAndTheServicesAnswer) {
  auto master = Other("master01", "길드장");
  ASSERT_TRUE(master->CreateGuild("별빛", backend::Param().Add("GuildMinLV", 10)).success);
  ASSERT_TRUE(master->ModifyGuildKeys(backend::Param().Add("GuildMinBattlePoint", 100)).success);
  backend::Json row = backend::Json::object();
  row["inDate"] = backend::WrapText(GuildIdOf(*master));
  // Loads the guild into the card, which supplies the limits of 10 and 100 that the join button
  // compares with.
  Info().ShowGuildInfoV3(row);
  struct Case {
    int level;
    float battle_point;
    std::optional<std::string> answer;  // the status the service is made to answer
    const char* toast;
    bool asked;
  };
  // Both limits are strict: equal values refuse before the service is asked.
  const std::vector<Case> cases = {
      {10, 500, std::nullopt, "가입 조건에 맞지 않습니다.", false},
      {11, 100, std::nullopt, "가입 조건에 맞지 않습니다.", false},
      {11, 101, "409", "이미 가입신청한 길드입니다.", true},
      {11, 101, "412", "이미 길드에 속해 있습니다.", true},
      {11, 101, "429", "더 이상 가입할 수 없습니다.", true},
  };
  for (const Case& c : cases) {
    P().Lv = c.level;
    P().BattlePoint = c.battle_point;
    // The refusals are injected, so no application is really lodged and the same guild serves each
    // case. Level 11 with battle point 101 is the smallest whole pair that passes both limits and
    // reaches the service.
    if (c.answer) Faulty().Inject("ApplyGuild", backend::Fault::Fail(*c.answer));
    const std::size_t before = Faulty().Calls("ApplyGuild");
    Info().Bt_JoinGuildV2();
    T().Settle();
    EXPECT_EQ(Toast(), c.toast) << c.level << " " << c.battle_point;
    EXPECT_EQ(Faulty().Calls("ApplyGuild") > before, c.asked) << c.level << " " << c.battle_point;
  }
}

TEST_F(GuildSceneTest, TheJoinLevelBoundAndTheApprovalBound) {
  GiveFire(2000);
  CreateThroughPanel("달빛");
  // Reads the player's own grade, without which the rights checks behind the level change and the
  // approval would not see a master.
  Info().ShowGuildMember();
  struct Level {
    const char* typed;
    const char* toast;
  };
  for (const Level& l : {Level{"999", "가입 제한 레벨이 변경되었습니다."}, Level{"1000", "1000이상 설정 불가능합니다."},
                         Level{"쉰", "잠시 후 시도해주세요."}}) {
    Info().ChangeLevel(l.typed);
    EXPECT_EQ(Toast(), l.toast) << l.typed;
  }
  // The refused 1000 and the text that is no number came after 999, so finding 999 on the service
  // shows that neither overwrote it.
  EXPECT_EQ(GuildInt(GuildObjectOf(SecondDevice()->GetMyGuildInfo().body), "GuildMinLV"), 999);

  // Approval is refused at 100 members by the last read, before the service is asked.
  GuildWaitingSlot& row = Info().guildwaitingmemeberv2[0];
  row.Refresh("someone", "신청자");
  for (const int members : {100, 99}) {
    // The count is changed in the local record alone, while the guild on the service keeps its
    // real size. This puts the bound to the test without a hundred accounts.
    Info().myguilddata["guild"]["memberCount"] = backend::WrapNumber(std::int64_t{members});
    const std::size_t before = Faulty().Calls("ApproveApplicant");
    row.ApplyMember();
    // At 99 a single request must go out. Its answer is left unchecked, because the row was filled
    // by hand and no such applicant exists.
    EXPECT_EQ(Faulty().Calls("ApproveApplicant") - before, members == 100 ? 0U : 1U) << members;
    if (members == 100) {
      EXPECT_EQ(Toast(), "길드인원이 최대입니다.");
    }
  }
}

// The button is pressed in three states: grade unknown, another member still present, and master
// alone. Each refusal must leave the older record in place, or the later presses would have
// nothing to move.
TEST_F(GuildSceneTest, TheMoveOfAnOlderRecordAsksTheMasterAlone) {
  auto member = Other("member01", "길드원");
  T().Service().SeedGuild({.name = "옛길드", .generation = backend::GuildGeneration::kPrevious, .level = 3,
                           .members = {std::string(kId), "member01"}, .goods = {}});
  Info().Bt_Openguildpanel();
  EXPECT_TRUE(T().IsActive("Newguildmake")) << "an older record";
  // Before the member list is drawn the player's grade is not known.
  ASSERT_TRUE(T().Click("Newguildmake"));
  EXPECT_EQ(Toast(), "자신이 길드장이라면 길드원목록을 누르고 다시 시도해주세요.");
  Info().ShowGuildMember();
  // The panel is opened again after the member list has supplied the grade. The next refusal is
  // then about the remaining member and no longer about the unknown grade.
  Info().Bt_Openguildpanel();
  ASSERT_TRUE(T().Click("Newguildmake"));
  EXPECT_EQ(Toast(), "자신을 제외한 모든 길드원을 추방해야합니다.");
  // The member leaves through their own client, and the next press succeeds without the panel or
  // the member list being opened again.
  ASSERT_TRUE(member->WithdrawGuild().success);
  ASSERT_TRUE(T().Click("Newguildmake"));
  EXPECT_EQ(Toast(), "길드 버전업 성공");
  // The screen's own record is inspected, so the move must also have refreshed it. The name and
  // level 3 carry over, and GuildMinBattlePoint is among the keys a newly created guild gets.
  const backend::Json& moved = GuildObjectOf(Info().myguilddata);
  EXPECT_EQ(GuildText(moved, "guildName"), "옛길드");
  EXPECT_EQ(GuildInt(moved, "level"), 3);
  EXPECT_TRUE(moved.contains("GuildMinBattlePoint"));
  EXPECT_FALSE(T().IsActive("Newguildmake"));
}

TEST_F(GuildSceneTest, TheMasterCannotLeaveWhileOthersRemain) {
  GiveFire(2000);
  CreateThroughPanel("달빛");
  auto member = Other("member01", "길드원");
  ASSERT_TRUE(member->ApplyGuild(GuildIdOf(*SecondDevice())).success);
  ASSERT_TRUE(T().Click("Bt_LeaveGuild"));
  EXPECT_EQ(Toast(), "남은 길드원이 있습니다.");
  EXPECT_FALSE(GuildIdOf(*SecondDevice()).empty());
  // A refused leave must not run the clean-up of a real one, which would set this slot to 0.
  EXPECT_EQ(Skills().MyGuildpassive[0], 1000) << "still in the guild, still its passives";
}

TEST_F(GuildSceneTest, BrowsingShowsEachCandidateOnceAndSearchNeedsTheWholeName) {
  // Three guilds with a join mode (candidates) and one older record without (not shown).
  std::vector<std::unique_ptr<backend::EmbeddedClient>> masters;
  for (const char* name : {"하나", "둘", "셋"}) {
    masters.push_back(Other(std::string("m") + std::to_string(masters.size()), std::string("장") + name));
    ASSERT_TRUE(masters.back()->CreateGuild(name, backend::Param()).success);
    // Setting the join mode is what makes a guild a candidate for the list; the older guild seeded
    // below never gets one.
    ASSERT_TRUE(masters.back()->SetGuildImmediateRegistration("true").success);
  }
  auto older = Other("old01", "옛장");
  T().Service().SeedGuild({.name = "옛길드", .generation = backend::GuildGeneration::kPrevious, .level = 1,
                           .members = {"old01"}, .goods = {}});
  Info().Bt_Openguildpanel();
  // The names are gathered in a set, so the order in which the list shows the guilds does not
  // matter.
  std::set<std::string> shown;
  for (int n = 0; n < 5; ++n) {
    const std::string at = std::to_string(n);
    if (T().IsActive("GuildListSlot" + at)) shown.insert(T().TextOf("GuildListName" + at).value_or(""));
  }
  EXPECT_EQ(shown, (std::set<std::string>{"하나", "둘", "셋"}));

  struct Search {
    const char* typed;
    std::optional<std::string> toast;
    const char* first_row;
  };
  // "하" is the beginning of the existing "하나" and still finds nothing, while "둘" is a whole name
  // and fills the first row alone. An empty input is turned away with a message of its own.
  for (const Search& s : {Search{"", "길드이름을 입력해주세요.", ""}, Search{"하", "길드 찾기 실패", ""},
                          Search{"둘", std::nullopt, "둘"}}) {
    // Clears the message of the case before. A successful search shows none, so an old one would
    // be mistaken for its result.
    UIManager::Instance().RemoveAlert();
    Info().WriteNicknameV2(s.typed);
    Info().Bt_ShowGuidV2();
    EXPECT_EQ(Toast(), s.toast) << s.typed;
    if (*s.first_row != '\0') {
      EXPECT_EQ(T().TextOf("GuildListName0"), s.first_row);
      EXPECT_FALSE(T().IsActive("GuildListSlot1"));
    }
  }
  // A guild without a welcome text says so.
  guildlistslotv2& row = Info().guildlistv2[0];
  // The row gets a record with nothing but a name, so the introduction has to fall back to the
  // default text.
  row.Refresh(backend::Json{{"guildName", backend::WrapText("무명")}});
  EXPECT_EQ(T().TextOf("GuildListIntro0"), "길드 소개글 입니다.");
}

}  // namespace
}  // namespace game::testing
