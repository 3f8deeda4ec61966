// The daily raid and the weekday god boss in the main scene, their tries in
// the daily counters of the "character" row, the server's clock set by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "combat/monsterslot.h"
#include "combat/new_battle_manager.h"
#include "modes/contents_config.h"
#include "modes/raid/godmodemanager.h"
#include "modes/raid/raid_manager.h"
#include "player/item_book_info_slot.h"
#include "player/player.h"
#include "shell/time_manager.h"
#include "tests/shell/shell_services_fixture.h"

namespace game::testing {
namespace {

// Both bosses fight through the one NewBattleManager, so CantBattle and Monster[0] show the
// outcome of a raid start and of a god start alike.
class RaidTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Enter();
    T().Settle();
  }
  RaidManager& Raid() { return RaidManager::Instance(); }
  Godmodemanager& God() { return Godmodemanager::Instance(); }
  NewBattleManager& Battle() { return NewBattleManager::Instance(); }
  TimeManager& Days() { return TimeManager::Instance(); }
  // The stored tries: `raid` of counter 0 and `god` of counter 6, the rest full.
  void StoreTries(int raid, int god) {
    // The copy of the standard counts keeps the other counters full, so only the two under test
    // differ from a fresh day.
    std::vector<int> counts(Days().DailyTimeStandardNum.begin(), Days().DailyTimeStandardNum.end());
    counts[0] = raid;
    counts[6] = god;
    WriteRow(backend::Param().Add("RaidCount", counts));
    // Writing the row changes the stored side only; this call brings the new counts into
    // DailyTimeCount, which the starts spend from.
    Days().CheckDailyTime();
  }
  // Settles first, so that a log still on its way to the service is counted too.
  int Logs(std::string_view type) {
    T().Settle();
    int n = 0;
    for (const auto& log : T().Service().LogsOfAccount(kId)) n += log.log_type == type ? 1 : 0;
    return n;
  }
};

// The pairs straddle the edges: 299 to 300 moves from band 0 to 1, and 699 to 700 from 2 to 3.
// Levels 50 and 2000 lie outside the bands and give -1. Band is static, so no scene is needed.
TEST(RaidBands, LevelsChooseTheMainMonster) {
  struct Case {
    int level, band;
  };
  for (const Case c : {Case{100, 0}, Case{299, 0}, Case{300, 1}, Case{699, 2}, Case{700, 3}, Case{1999, 3},
                       Case{50, -1}, Case{2000, -1}}) {
    EXPECT_EQ(RaidManager::Band(c.level), c.band) << c.level;
  }
}

TEST_F(RaidTest, AStartSpendsOneTryLogsAndAssemblesTheBoss) {
  StoreTries(2, 2);
  Player::Instance().Lv = 50;  // no band yet: band 0
  Raid().SpawnRaid();
  EXPECT_TRUE(Battle().CantBattle);
  EXPECT_EQ(Days().DailyTimeCount[0], 1);
  EXPECT_EQ(Battle().Monster[0]->NowMon, contents_config::kRaidMainMonNumber[0]);
  // The body is picked at the start, so the test follows rn_body instead of fixing a value; chest
  // and pants must share that one index.
  EXPECT_EQ(Raid().RaidMon_Image[RaidManager::상체]->Sprite(), Raid().Body_Chest[static_cast<std::size_t>(Raid().rn_body)]);
  EXPECT_EQ(Raid().RaidMon_Image[RaidManager::하체]->Sprite(), Raid().Body_Pants[static_cast<std::size_t>(Raid().rn_body)]);
  EXPECT_EQ(T().TextOf("RaidCount"), "남은 하루 제한 1/2");
  EXPECT_TRUE(Raid().RaidInfoPanel->ActiveSelf()) << "the boss fills the info panel";
  EXPECT_EQ(T().TextOf("RaidInfoText0")->rfind("Lv.", 0), 0U);
  EXPECT_EQ(Logs("SingleRaid"), 1);
  // CantBattle is still set from the first start, so this call may neither spend the remaining try
  // nor write a second log.
  Raid().SpawnRaidMob();  // the fight is on: nothing
  EXPECT_EQ(Days().DailyTimeCount[0], 1);
  EXPECT_EQ(Logs("SingleRaid"), 1);
}

TEST_F(RaidTest, ALevelOutsideTheBandsKeepsThePreviousBand) {
  StoreTries(2, 2);
  // Band(2000) is -1, which must not reach the monster table as an index. The 2 set here has to
  // survive the start and choose the monster.
  Raid().rn_main = 2;
  Player::Instance().Lv = 2000;
  Raid().SpawnRaidMob();
  EXPECT_EQ(Raid().rn_main, 2);
  EXPECT_EQ(Battle().Monster[0]->NowMon, contents_config::kRaidMainMonNumber[2]);
}

TEST_F(RaidTest, NoTriesLeftIsSaidAndNothingStarts) {
  StoreTries(0, 0);
  Raid().SpawnRaidMob();
  EXPECT_EQ(T().Toast(), "일일 횟수 부족");
  EXPECT_FALSE(Battle().CantBattle);
  God().SpawnGod();
  EXPECT_EQ(T().Toast(), "일일 횟수 부족");
  EXPECT_FALSE(Battle().CantBattle);
  EXPECT_EQ(Logs("SingleRaid"), 0);
}

TEST_F(RaidTest, SkillIconsAndTheSkillDetailStayWithinTheBossesSkills) {
  StoreTries(2, 2);
  Raid().SpawnRaidMob();
  Monsterslot& boss = *Battle().Monster[0];
  boss.Mon_Skills = {711, 712, 713, 711, 712, 713, 711};  // more than the icons
  Raid().ShowSkillIcon(boss);
  int shown = 0;
  // An icon is shown or hidden through its parent object, so the parent's state is what gets
  // counted.
  for (engine::Image* icon : Raid().RaidInfoSkills) shown += icon->Parent()->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, contents_config::kRaidSkillIcons);
  // Going from seven skills down to one checks that icons lit by the earlier call are switched off
  // again.
  boss.Mon_Skills = {712};
  Raid().ShowSkillIcon(boss);
  EXPECT_TRUE(Raid().RaidInfoSkills[0]->Parent()->ActiveSelf());
  EXPECT_FALSE(Raid().RaidInfoSkills[1]->Parent()->ActiveSelf());
  // With one skill left, only index 0 is valid; 3 is past the end and -1 before the start, and
  // both must leave the panel closed.
  Raid().ShowRaidMonsterSkillInfo(3);
  EXPECT_FALSE(Raid().SkillInfoPanel->ActiveSelf()) << "no fourth skill to show";
  Raid().ShowRaidMonsterSkillInfo(-1);
  EXPECT_FALSE(Raid().SkillInfoPanel->ActiveSelf());
  Raid().ShowRaidMonsterSkillInfo(0);
  EXPECT_TRUE(Raid().SkillInfoPanel->ActiveSelf());
  EXPECT_FALSE(T().TextOf("RaidSkillInfoName")->empty());
  Raid().FinishRaid();
  EXPECT_FALSE(Raid().RaidInfoPanel->ActiveSelf());
  EXPECT_FALSE(Raid().SkillInfoPanel->ActiveSelf());
}

using GodTest = RaidTest;

TEST_F(GodTest, PastMidnightTheScreenKeepsYesterdaysBossUntilTheStart) {
  // The clock starts on a Saturday, index 6 in the list of names below, so the next day also tests
  // the wrap: (6 + 1) % 7 = 0, Sunday.
  SetServerTime(2026, 12, 26, 12);
  God().CheckDate();
  God().RefreshCount();
  const int yesterday = God().today;
  const std::string name = *T().TextOf("GodDayText");
  T().ServerClock().Advance(std::chrono::hours(24));
  // The refresh after midnight renews the tries but not the boss; only SpawnGod moves today
  // forward, and it spends one of the two new tries.
  God().RefreshCount();
  EXPECT_EQ(God().today, yesterday);
  EXPECT_EQ(T().TextOf("GodDayText"), name);
  EXPECT_EQ(T().TextOf("GodCountText"), "남은 하루 제한 2/2") << "the new day refilled the tries";
  God().SpawnGod();
  const int today = (yesterday + 1) % 7;
  EXPECT_EQ(God().today, today);
  EXPECT_EQ(God().daytalk(), (std::array<std::string, 7>{"일요일", "월요일", "화요일", "수요일", "목요일",
                                                        "금요일", "토요일"}[static_cast<std::size_t>(today)]));
  EXPECT_EQ(Battle().Monster[0]->NowMon, God().monid[static_cast<std::size_t>(today)]);
  EXPECT_EQ(Battle().Type, "신의길");
  EXPECT_EQ(T().TextOf("GodCountText"), "남은 하루 제한 1/2");
  // A god start is logged under the same type as a raid start.
  EXPECT_EQ(Logs("SingleRaid"), 1);
}

TEST_F(GodTest, TheDaysSkillsAndDropsShowAndABossWithoutSkillsLeavesThem) {
  God().RefreshCount();
  const std::size_t day = static_cast<std::size_t>(God().today);
  EXPECT_TRUE(God().skillpanel->ActiveSelf());
  EXPECT_TRUE(God().godskills[0]->ActiveSelf());
  EXPECT_TRUE(God().godskills[1]->ActiveSelf());
  EXPECT_FALSE(God().godskills[2]->ActiveSelf()) << "two skills";
  EXPECT_TRUE(God().dropitemslot[0]->Tile->ActiveSelf());
  // Kept to compare with after the next refresh, which must leave the slot's item as it is.
  const int drop = God().dropitemslot[0]->ItemID;
  God().monid[day] = 140201;  // no first skill
  God().RefreshCount();
  EXPECT_TRUE(God().godskills[1]->ActiveSelf());
  EXPECT_EQ(God().dropitemslot[0]->ItemID, drop);
  God().monid[day] = 140101;  // skills, but no drop rows
  God().RefreshCount();
  EXPECT_FALSE(God().dropitemslot[0]->Tile->ActiveSelf());
  // Valid days run from 0 to 6; anything else gets the fallback text instead of reading past the
  // names.
  God().today = 9;
  EXPECT_EQ(God().daytalk(), "dd");
}

}  // namespace
}  // namespace game::testing
