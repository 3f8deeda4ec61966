// Restoration from the item panel: an item exchanged into a random item of
// its row's package at the end of the bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/decimal.h"
#include "economy/crafting/return_system.h"
#include "tests/economy/item_rows.h"
#include "tests/economy/package_rows.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

constexpr int kOneRow = 74100;    // restores into package 9101: one row
constexpr int kLastRow = 74101;   // package 9102: the table's last row
constexpr int kNoPackage = 74102;  // names a package without rows
constexpr int kStacked = 74103;   // stacks, restores into package 9101
constexpr int kResult = 30100;
constexpr int kLast = 30200;

class RestorationTest : public testing::BagSceneTest {
 protected:
  std::string EditTable(std::string_view path, std::string text) override {
    if (path == "CSV/ItemDatabase") {
      return testing::AppendItems(std::move(text), {{kOneRow, {{"ReturnNum", "9101"}}},
                                                    {kLastRow, {{"ReturnNum", "9102"}}},
                                                    {kNoPackage, {{"ReturnNum", "9199"}}},
                                                    {kStacked, {{"ReturnNum", "9101"}, {"CanStack", "True"}}}});
    }
    if (path == "CSV/ItemPackageList") {
      return testing::AppendPackages(std::move(text), {{9101, kResult, 1}, {9102, kLast, 1}});
    }
    return text;
  }
  void SetUp() override {
    BagSceneTest::SetUp();
    T().Open("InventoryManager");
    Bag().ResetInventory();
    P().SetMoney(core::Decimal(R().GoldCount) * core::Decimal(3));
  }
  ReturnSystem& R() { return ReturnSystem::Instance(); }
  // Gives the item and the cost, and opens the panel from its item panel.
  void Open(int id) {
    Bag().AddtoInventory_Lobby(id, 1);
    Bag().AddtoInventory_Lobby(R().UsingItemID, R().UsingItemHowmany);
    ASSERT_TRUE(T().Click("InvenSlotButton" + std::to_string(Bag().GetInvenIndexItem(id))));
    ASSERT_TRUE(T().Click("InfoReturnButton"));
    T().Frames(1);
    ASSERT_TRUE(T().IsActive("ReturnPanel"));
  }
  void RunBar() { T().AdvanceGame(ReturnSystem::kBarSeconds + 0.1); }
  int Held(int id) { return static_cast<int>(Bag().CountHeld(id)); }
};

TEST_F(RestorationTest, TheItemGoesOutTheResultComesInAndThePriceIsPaidOnce) {
  struct Case {
    int item;
    int result;
  };
  for (const Case c : {Case{kOneRow, kResult}, Case{kLastRow, kLast}}) {
    SCOPED_TRACE(c.item);
    Bag().ResetInventory();
    const core::Decimal gold = P().GetMoney();
    const std::size_t logs = LogsOf("초월").size();
    Open(c.item);
    ASSERT_TRUE(T().Click("Bt_StartReturn"));
    EXPECT_TRUE(R().isstart);
    EXPECT_EQ(Held(c.item), 1);
    RunBar();
    EXPECT_EQ(Held(c.item), 0);
    EXPECT_EQ(Held(c.result), 1);
    EXPECT_EQ(Held(R().UsingItemID), 0);
    EXPECT_EQ(P().GetMoney(), gold - core::Decimal(R().GoldCount));
    EXPECT_EQ(LogsOf("초월").size(), logs + 1);
    EXPECT_FALSE(T().IsActive("ReturnPanel"));
    EXPECT_FALSE(R().isstart);
    T().Open("InventoryManager");
  }
}

// The bar fills over its clip, and is full once the exchange is made.
TEST_F(RestorationTest, TheBarFillsAsItsClipRuns) {
  Open(kOneRow);
  ASSERT_TRUE(T().Click("Bt_StartReturn"));
  EXPECT_FLOAT_EQ(R().ProgressBar->FillAmount(), 0);
  for (const float at : {0.25F, 0.5F, 0.75F}) {
    SCOPED_TRACE(at);
    T().AdvanceGame(ReturnSystem::kBarSeconds / 4);
    EXPECT_NEAR(R().ProgressBar->FillAmount(), at, 0.03);
    EXPECT_EQ(Held(kOneRow), 1);
  }
  RunBar();
  EXPECT_FLOAT_EQ(R().ProgressBar->FillAmount(), 1);
  EXPECT_EQ(Held(kResult), 1);
  EXPECT_FALSE(R().IsInvoking("FillBar"));
}

TEST_F(RestorationTest, ASecondPressWhileRunningIsRefused) {
  Open(kOneRow);
  ASSERT_TRUE(T().Click("Bt_StartReturn"));
  ASSERT_TRUE(T().Click("Bt_StartReturn"));
  EXPECT_EQ(Toast(), "이미 진행중 입니다.");
}

// What the end of the bar finds decides; when it is short, nothing changes.
TEST_F(RestorationTest, NothingChangesWhenTheEndFindsThePriceGoneOrThePanelClosed) {
  Open(kOneRow);
  ASSERT_TRUE(T().Click("Bt_StartReturn"));
  Bag().removeSelectItem_Find(R().UsingItemID, 1);
  const core::Decimal gold = P().GetMoney();
  RunBar();
  EXPECT_EQ(Held(kOneRow), 1);
  EXPECT_EQ(Held(kResult), 0);
  EXPECT_EQ(P().GetMoney(), gold);
  EXPECT_FALSE(T().IsActive("ReturnPanel"));

  // Closed while the bar runs: its end exchanges nothing.
  T().Open("InventoryManager");
  Bag().ResetInventory();
  Open(kOneRow);
  ASSERT_TRUE(T().Click("Bt_StartReturn"));
  ASSERT_TRUE(T().Click("Bt_CloseReturn"));
  RunBar();
  R().FinishReturn();
  EXPECT_EQ(Held(kOneRow), 1);
  EXPECT_EQ(Held(kResult), 0);
  EXPECT_EQ(P().GetMoney(), gold);
}

TEST_F(RestorationTest, NoCandidateOrNoRoomStartsOrPaysNothing) {
  Open(kNoPackage);
  ASSERT_TRUE(T().Click("Bt_StartReturn"));
  EXPECT_FALSE(R().isstart);
  EXPECT_EQ(Held(kNoPackage), 1);

  // A full bag where neither the item's stack nor the cost's empties: the result cannot go in.
  T().Click("Bt_CloseReturn");
  T().Open("InventoryManager");
  Bag().ResetInventory();
  Bag().AddtoInventory_Lobby(kStacked, 2);
  Bag().AddtoInventory_Lobby(R().UsingItemID, 2 * R().UsingItemHowmany);
  while (Bag().GetInvenCount() < Bag().MaxInventoryNum) Bag().AddtoInventory_Lobby(kLast, 1);
  R().SetItem(kStacked);
  R().isstart = true;
  const core::Decimal gold = P().GetMoney();
  R().FinishReturn();
  EXPECT_EQ(Held(kStacked), 2);
  EXPECT_EQ(Held(R().UsingItemID), 2 * R().UsingItemHowmany);
  EXPECT_EQ(P().GetMoney(), gold);
  EXPECT_EQ(Held(kResult), 0);
}

}  // namespace
}  // namespace game
