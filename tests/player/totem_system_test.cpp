/*
 * Drives the altar through its panel on the bag scene: clicks on the donate button take gold, add
 * a random amount of progress and, at full progress, raise the level, whose bonus then reaches the
 * player's stats. The cases set the level and progress directly to get near an edge and click from
 * there. They also cover saving and reloading the progress, the end of the level table, and a
 * progress range with no width.
 */
#include "player/totem_system.h"

#include <gtest/gtest.h>

#include <string>

#include "player/altar_bonus.h"
#include "player/altar_level_holder.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

class TotemSystemTest : public testing::BagSceneTest {
 protected:
  // The first level's progress range is empty (5 to 5) when a test asks.
  std::string EditTable(std::string_view path, std::string text) override {
    // The flag is read while the tables load, so a test that sets it has to relaunch before the
    // edit takes effect. If the row's text is not found, the table stays as it is.
    if (path != "CSV/TotemCsv" || !emptyRange_) return text;
    const std::string from = "1000,1,0,0,0,5,16,";
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), "1000,1,0,0,0,5,5,");
    return text;
  }

  TotemSystem& Altar() { return TotemSystem::Instance(); }
  void Donate() { ASSERT_TRUE(T().Click("GiveMoney")); }
  void OpenPanel() { ASSERT_TRUE(T().Click("Button_OpenTotemPanel")); }

  bool emptyRange_ = false;
};

TEST_F(TotemSystemTest, StartsOnTheFirstLevelAndShowsItsPanel) {
  EXPECT_EQ(Altar().TotemLvID, TotemSystem::kFirstLevel);
  EXPECT_EQ(Altar().MaxTotemLv, 1020);
  OpenPanel();
  EXPECT_TRUE(T().IsActive("TotemPanel"));
  EXPECT_EQ(T().TextOf("TotemLv_Text"), "Lv. 1");
  EXPECT_EQ(T().TextOf("TotemInfo_Text"), "");  // the first level gives nothing
  EXPECT_EQ(T().TextOf("NowExpPercent_Text"), "0%(5% ~ 16% 랜덤상승)");
  EXPECT_EQ(T().TextOf("GoldPerUpgrade_Text"), "100,000");
}

TEST_F(TotemSystemTest, DonationPastFullProgressRaisesTheLevelAndItsBonusReachesTheStats) {
  OpenPanel();
  Donate();
  EXPECT_EQ(Toast(), "골드가 부족합니다");
  EXPECT_EQ(Altar().curExp, 0);

  P().SetMoney(core::Decimal(1'000'000));
  const float str = P().Str;
  // The smallest roll at this level is 5, so 95 reaches 100 whatever comes out and the level-up
  // does not depend on chance.
  Altar().curExp = 95;
  Donate();
  EXPECT_EQ(P().GetMoney(), core::Decimal(900'000));
  EXPECT_EQ(Altar().TotemLvID, 1001);
  EXPECT_EQ(Altar().curExp, 0);  // the excess is dropped
  EXPECT_EQ(T().TextOf("TotemLv_Text"), "Lv. 2");
  EXPECT_EQ(T().TextOf("TotemLvs_Text"), "Lv. 2");
  EXPECT_EQ(T().TextOf("GoldPerUpgrade_Text"), "200,000");
  EXPECT_EQ(T().TextOf("TotemInfo_Text"),
            "모든 능력치 2상승\n공격력 5상승\n방어력 5상승\n회피율 0.2%\n치명타 0.2%\n치명타 피해 1%\n"
            "공격속도 0.5%\n물리피해 1%\n마법피해 1%\n방어력관통 0.5");
  EXPECT_EQ(T().Game().Service<AltarBonus>().values.Str, 2);
  EXPECT_GT(P().Str, str);

  const auto logs = LogsOf("TotemLv");
  ASSERT_EQ(logs.size(), 1U);
  EXPECT_EQ(logs[0].fields["로그타입"]["S"], "제단레벨업");
}

TEST_F(TotemSystemTest, ProgressSurvivesARestartFromTheLocalSave) {
  P().SetMoney(core::Decimal(1'000'000));
  OpenPanel();
  Donate();
  const float progress = Altar().curExp;
  ASSERT_GE(progress, 5);
  // The lower bound can be rolled and the upper cannot, so one donation at this level gives at
  // least 5 and less than 16.
  ASSERT_LT(progress, 16);
  EXPECT_EQ(FlushedValue("TotemExp"), std::nullopt);  // kept in the store, flushed with the next save
  SaveAndLoad::Instance().SaveInven();
  Relaunch();
  EXPECT_EQ(Altar().TotemLvID, 1000);
  EXPECT_EQ(Altar().curExp, progress);
  EXPECT_EQ(P().GetMoney(), core::Decimal(900'000));
}

TEST_F(TotemSystemTest, TheTopLevelTakesNoMoreDonations) {
  P().SetMoney(core::Decimal(1'000'000));
  // An id past the table must not be looked up or corrected: the donation is refused, and both the
  // id and the gold stay as they were.
  for (const int id : {1020, 1033}) {  // the last row, and an id past the table
    SCOPED_TRACE(id);
    Altar().TotemLvID = id;
    Altar().curExp = 50;
    Altar().Refresh();
    OpenPanel();
    Donate();
    EXPECT_EQ(Toast(), "이미 최고 레벨 입니다.");
    EXPECT_EQ(Altar().TotemLvID, id);
    EXPECT_EQ(P().GetMoney(), core::Decimal(1'000'000));
  }
  Altar().TotemLvID = 1020;
  // Redraws for the last row. The 50 points set in the loop must be gone by the end, as progress
  // has no meaning without a next level.
  Altar().Refresh();
  OpenPanel();
  EXPECT_EQ(T().TextOf("NowExpPercent_Text"), "최고 레벨");
  EXPECT_EQ(T().TextOf("GoldPerUpgrade_Text"), "0");
  EXPECT_EQ(Altar().curExp, 0);
}

TEST_F(TotemSystemTest, AnEmptyProgressRangeGivesItsLowerBound) {
  emptyRange_ = true;
  // Starts the game again so that the tables are read with the flag set.
  Relaunch();
  P().SetMoney(core::Decimal(1'000'000));
  OpenPanel();
  Donate();
  Donate();
  // With both bounds at 5 each donation gives exactly 5, so two of them make 10.
  EXPECT_EQ(Altar().curExp, 10);
}

}  // namespace
}  // namespace game
