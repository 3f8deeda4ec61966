/*
 * Checks the passive draw from the roll to the saved id. A click on a draw button pays, rolls a
 * tier, picks a row of PassiveDB and copies its numbers into the shared PassiveBonus values. A
 * plain gold draw is final, while the double gold and the fire draw remember the former passive
 * and wait for the player to keep it or return to it. Tests that draw twice step the game clock
 * past a short lock in between. The fixture opens the panel with 100 million gold and 1000 fire,
 * and the expected balances are counted from there.
 */
#include "player/passive_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cell.h"
#include "data/tables/passive_db.h"
#include "player/passive_bonus.h"
#include "shell/backend_in_game.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

// Each pair holds the two ends of one tier, where an off-by-one would show. For rolls 0 to 99 the
// tiers take 45, 25, 16, 10 and 4 values, from tier 1 to tier 5.
TEST(PassiveTierTest, RollsFallIntoTheirTiers) {
  const std::vector<std::pair<int, std::string>> cases = {{99, "1"}, {55, "1"}, {54, "2"}, {30, "2"}, {29, "3"},
                                                          {14, "3"}, {13, "4"}, {4, "4"},  {3, "5"},  {0, "5"}};
  for (const auto& [roll, tier] : cases) EXPECT_EQ(PassiveSystem::TierOf(roll), tier) << roll;
}

class PassiveSystemTest : public testing::BagSceneTest {
 protected:
  // Runs while the tables load, so noRows_ takes effect at the next launch and not at once.
  std::string EditTable(std::string_view path, std::string text) override {
    if (path != "CSV/PassiveDB" || !noRows_) return text;
    return text.substr(0, text.find('\n') + 1);  // the header alone
  }
  void SetUp() override {
    BagSceneTest::SetUp();
    T().Open("PassivePanel");
    P().SetMoney(core::Decimal(100'000'000));
    P().SetFire(1000);
  }

  PassiveSystem& Passive() { return PassiveSystem::Instance(); }
  const PassiveStats& Bonus() { return T().Game().Service<PassiveBonus>().values; }
  // Gives nullopt when nothing was written or the value is not an int. A missing write therefore
  // cannot pass for a stored 0.
  std::optional<int> FlushedPassive() {
    auto raw = FlushedValue("PassiveID");
    if (!raw || !std::holds_alternative<int>(*raw)) return std::nullopt;
    return std::get<int>(*raw);
  }
  const PassiveDB::Row& Row(int id) { return PassiveDB::Instance().Get_ID(Key(id)); }

  bool noRows_ = false;
};

TEST_F(PassiveSystemTest, AGoldDrawIsPaidOnceWithinTheLockAndIsFinal) {
  EXPECT_EQ(T().TextOf("NowPassiveText"), "없음");
  ASSERT_TRUE(T().Click("Bt_ChangePassiveUsingGold"));
  const int drawn = P().PassiveID;
  ASSERT_NE(drawn, 0);
  // One gold draw costs 5,000,000.
  EXPECT_EQ(P().GetMoney(), core::Decimal(95'000'000));
  const PassiveDB::Row& row = Row(drawn);
  EXPECT_EQ(T().TextOf("NowPassiveText"), Inventory::ChangeItemNameColor(row.Name, std::stoi(row.Rare)));
  EXPECT_EQ(T().TextOf("BuyPassiveInfoText"), row.Description);
  // The table holds text. Both sides come from the same parse, so exact equality is right even for
  // floats.
  EXPECT_EQ(Bonus().STR, std::stof(row.STR));
  EXPECT_EQ(Bonus().ATTACKSPPED, std::stof(row.ATTACKSPPED));
  EXPECT_EQ(FlushedPassive(), drawn);
  EXPECT_FALSE(T().IsActive("FireYesNoButton"));

  // The click's result is ignored on purpose; the unchanged balance is what shows that the lock
  // held.
  T().Click("Bt_ChangePassiveUsingGold");  // still locked
  EXPECT_EQ(P().GetMoney(), core::Decimal(95'000'000));
  T().AdvanceGame(0.61);
  T().Click("Bt_ChangePassiveUsingGold");
  EXPECT_EQ(P().GetMoney(), core::Decimal(90'000'000));
}

TEST_F(PassiveSystemTest, ReturningAfterADrawWithoutAPassiveClearsEveryBonusAndIsSavedAtOnce) {
  for (const char* button : {"Bt_ChangePassiveUsingGold_Double", "Bt_ChangePassiveUsingFire"}) {
    SCOPED_TRACE(button);
    // The second pass would otherwise fall within the lock left by the first pass's draw.
    T().AdvanceGame(0.61);
    ASSERT_TRUE(T().Click(button));
    ASSERT_NE(P().PassiveID, 0);
    // Each pass starts without a passive, so returning has to restore "none" and clear the
    // bonuses, not load a table row for id 0.
    EXPECT_EQ(Passive().PreviousPassive, 0);
    EXPECT_TRUE(T().IsActive("FireYesNoButton"));
    EXPECT_FALSE(T().IsActive("BuyPassiveButton"));
    ASSERT_TRUE(T().Click("Bt_ReturnPassive"));
    EXPECT_EQ(P().PassiveID, 0);
    EXPECT_EQ(T().TextOf("NowPassiveText"), "없음");
    EXPECT_EQ(T().TextOf("NowPassiveInfoText"), "");
    EXPECT_EQ(Bonus().STR, 0);
    EXPECT_EQ(Bonus().HP, 0);
    EXPECT_EQ(Bonus().DrainHPP, 0);
    EXPECT_EQ(FlushedPassive(), 0);
    EXPECT_TRUE(T().IsActive("BuyPassiveButton"));
  }
  // Returning gives nothing back: the double draw cost 10,000,000 gold and the fire draw 400 fire.
  EXPECT_EQ(P().GetMoney(), core::Decimal(90'000'000));
  EXPECT_EQ(P().GetFire(), core::Decimal(600));
}

TEST_F(PassiveSystemTest, KeepingADrawnPassiveAndWhatARestartBringsBack) {
  T().Click("Bt_ChangePassiveUsingGold");
  const int first = P().PassiveID;
  T().AdvanceGame(0.61);
  T().Click("Bt_ChangePassiveUsingGold_Double");
  // The former id is remembered by the second draw, which is what Bt_ReturnPassive would go back
  // to.
  EXPECT_EQ(Passive().PreviousPassive, first);
  const int kept = P().PassiveID;
  ASSERT_TRUE(T().Click("Bt_KeepPassive"));
  EXPECT_FALSE(T().IsActive("FireYesNoButton"));

  Relaunch();
  EXPECT_EQ(P().PassiveID, kept);
  const PassiveDB::Row& row = Row(kept);
  EXPECT_EQ(T().TextOf("BuyPassiveText"), Inventory::ChangeItemNameColor(row.Name, std::stoi(row.Rare)));
  EXPECT_EQ(Bonus().DD, std::stof(row.DD));
  // 100 million less 5 for the plain draw and 10 for the double one, in millions.
  EXPECT_EQ(P().GetMoney(), core::Decimal(85'000'000));
}

TEST_F(PassiveSystemTest, ADrawFromATierWithoutRowsCostsNothing) {
  // Has to be set before Relaunch, which loads the tables again through EditTable. Whatever tier
  // is rolled then has no rows.
  noRows_ = true;
  Relaunch();
  T().Open("PassivePanel");
  P().SetMoney(core::Decimal(100'000'000));
  T().Click("Bt_ChangePassiveUsingGold");
  EXPECT_EQ(Toast(), std::string(PassiveSystem::kNoDraw));
  EXPECT_EQ(P().PassiveID, 0);
  EXPECT_EQ(P().GetMoney(), core::Decimal(100'000'000));
  // The failed draw must not leave the panel marked as animating.
  EXPECT_FALSE(Passive().isanimate);
}

TEST_F(PassiveSystemTest, ADeviceThatDidNotLoadTheLatestSaveCannotDraw) {
  BackendInGame::Instance().isCheckRealID = false;
  // A counter that differs from the stored row marks this device as not holding the latest save.
  // The draw is refused before it touches the fire.
  P().CloudTime = 99;  // not the row's counter
  T().Click("Bt_ChangePassiveUsingFire");
  EXPECT_EQ(P().PassiveID, 0);
  EXPECT_EQ(P().GetFire(), core::Decimal(1000));
  EXPECT_EQ(Toast(), "마지막으로 Load한 기기에서만 가능합니다.\n클라우드를 하신 적이 없다면 클라우드 저장하고 불러오기 해주세요.");
}

}  // namespace
}  // namespace game
