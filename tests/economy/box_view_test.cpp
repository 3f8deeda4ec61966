// The box view in the main scene: picks of a choice box, random boxes one
// by one and automatically, and the read-only contents of a box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/items/shop_manager.h"
#include "tests/economy/item_rows.h"
#include "tests/economy/package_rows.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

using testing::ItemLine;
using testing::PackageLine;

// Drives the shop's box view with clicks and direct calls, then checks the bag, the toasts, the
// widgets and the shop's public state. The fixture adds test boxes to the item table and their
// contents to the package table, and opens the inventory. A test usually puts boxes in the bag,
// shows one by its item id, then picks tiles or starts an opening. The shop is a single instance,
// so the state of one shown box is still there when the next is shown, and some tests rely on
// that.
constexpr int kIronOre = 1002;
constexpr int kWood = 1003;
constexpr int kRedPotion = 13101;
constexpr int kOldSword = 30000;

// Boxes (item id) and their packages.
constexpr int kTwoPicks = 73001;      // choice of 2 from ore, wood, potions
constexpr int kSameTwice = 73002;     // choice of 1; ore on two tiles
constexpr int kRandomOne = 73003;     // one draw
constexpr int kNoDraws = 73004;       // random, 0 draws
constexpr int kNoPackage = 73005;     // its package has no row
constexpr int kTenRows = 73006;       // read-only contents of ten rows
constexpr int kPackTwoPicks = 5401;
constexpr int kPackSameTwice = 5402;
constexpr int kPackRandomOne = 5403;
constexpr int kPackNoDraws = 5404;
constexpr int kPackTenRows = 5406;

class BoxViewTest : public testing::BagSceneTest {
 protected:
  // Takes a table's text and returns it with the test rows added; other tables come back
  // unchanged. Both tables have to agree on the package id, which a box carries in its Skill1
  // column.
  std::string EditTable(std::string_view path, std::string text) override {
    if (path == "CSV/ItemDatabase") {
      auto box = [](int id, int package, int sub) {
        return ItemLine{id, {{"Skill1", std::to_string(package)}, {"ItemSecondType", std::to_string(sub)}}, 90912};
      };
      return testing::AppendItems(std::move(text), {box(kTwoPicks, kPackTwoPicks, 8),
                                                    box(kSameTwice, kPackSameTwice, 8),
                                                    box(kRandomOne, kPackRandomOne, 8), box(kNoDraws, kPackNoDraws, 8),
                                                    box(kNoPackage, 5405, 8), box(kTenRows, kPackTenRows, 4)});
    }
    if (path != "CSV/ItemPackageList") return text;
    // Fields in order: package, item, pieces, choice flag, number of picks, random flag, number of
    // draws. Each row of a package repeats its pick or draw count.
    std::vector<PackageLine> rows = {
        {kPackTwoPicks, kIronOre, 5, "True", 2}, {kPackTwoPicks, kWood, 6, "True", 2},
        {kPackTwoPicks, kRedPotion, 7, "True", 2},
        {kPackSameTwice, kIronOre, 1, "True", 1}, {kPackSameTwice, kIronOre, 2, "True", 1},
        {kPackSameTwice, kWood, 3, "True", 1},
        {kPackRandomOne, kIronOre, 4, "False", 0, "True", 1}, {kPackRandomOne, kWood, 4, "False", 0, "True", 1},
        {kPackNoDraws, kIronOre, 4, "False", 0, "True", 0},
    };
    // Row i holds i + 1 pieces, so a tile's count tells which row it shows: tile 3 reads 4 and
    // tile 9 reads 10.
    for (int i = 0; i < 10; ++i) rows.push_back({kPackTenRows, kIronOre, i + 1});
    return testing::AppendPackages(std::move(text), rows);
  }
  void SetUp() override {
    BagSceneTest::SetUp();
    T().Open("InventoryManager");
  }
  ShopManager& Shop() { return ShopManager::Instance(); }
  // The click succeeds even when the shop refuses the pick and turns the toggle back off, so a
  // test has to check Picked or the selected list afterwards.
  void Pick(int tile) { ASSERT_TRUE(T().Click("PackTileToggle" + std::to_string(tile))); }
  bool Picked(int tile) {
    return T().Game().Ui().Find<engine::Toggle>("PackTileToggle" + std::to_string(tile))->IsOn();
  }
};

TEST_F(BoxViewTest, AChoiceOfTwoRefusesAThirdPickAndTheLastBoxClosesTheViewOnlyThroughTheSingleClaim) {
  Bag().AddtoInventory_Lobby(kTwoPicks, 2);
  Shop().ShowPackageInfo_Button(kTwoPicks);
  EXPECT_EQ(T().TextOf("SelectChoiceText"), "선택한 물품 0 / 2(2개 선택 가능");
  EXPECT_FALSE(T().IsActive("SelectChoiceEarnButton"));
  Pick(0);
  Pick(2);
  EXPECT_TRUE(T().IsActive("SelectChoiceEarnButton"));
  Pick(1);
  EXPECT_EQ(Toast(), "더 이상 선택할수 없습니다.");
  EXPECT_FALSE(Picked(1));
  // The refused wood of tile 1 must leave no trace here, because the claims below pay out from the
  // picks.
  EXPECT_EQ(Shop().SelectItemListID, (std::vector<int>{kIronOre, kRedPotion}));

  // The picks stay for the next box; the multi claim keeps the view open on the last box...
  ASSERT_TRUE(T().Click("PackMultiEarnButton"));
  EXPECT_EQ(Toast(), "수령 완료");
  ASSERT_TRUE(T().Click("SelectChoiceEarnButton"));
  // Two boxes were opened on the same picks: 2 x 5 ore and 2 x 7 potions.
  EXPECT_EQ(Bag().isCheckHaveItem_find(kIronOre), 10);
  EXPECT_EQ(Bag().isCheckHaveItem_find(kRedPotion), 14);
  EXPECT_EQ(Bag().isCheckHaveItem_find(kWood), 0);
  EXPECT_EQ(Bag().isCheckHaveItem_find(kTwoPicks), 0);
  // ...and the single claim of the last box closes it.
  EXPECT_FALSE(T().IsActive("PackageInfoPanel"));
  // The bag reaches the store with a delay, so the stored text is checked after the flush.
  WaitForFlush();
  EXPECT_TRUE(Flushed("InvenH", "14,10,"));  // sorted by the multi claim

  // With the last box gone, the multi claim of a reopened view refuses.
  Shop().ShowPackageInfo_Button(kTwoPicks);
  // Called directly, so the refusal is tested whatever state the button is in.
  Shop().Button_MultiEarnSelectItem();
  EXPECT_EQ(Toast(), "아이템이 부족합니다.");
}

TEST_F(BoxViewTest, PicksBelongToTheirTileSoARefusedToggleTakesNoOtherPick) {
  Bag().AddtoInventory_Lobby(kSameTwice, 1);
  Shop().ShowPackageInfo_Button(kSameTwice);
  Pick(0);
  // The limit of one pick is already used up by tile 0. Turning this toggle back off must not
  // release the pick of tile 0, although both tiles hold ore.
  Pick(1);  // the same item on another tile: refused
  EXPECT_FALSE(Picked(1));
  EXPECT_EQ(Shop().SelectedCount, 1);
  // This list holds the pieces of the picks: 1 belongs to tile 0, while tile 1 would have put 2
  // here.
  EXPECT_EQ(Shop().SelectItemListIDH, (std::vector<int>{1}));
  Pick(0);  // off: its own pick goes
  EXPECT_EQ(Shop().SelectedCount, 0);
  Pick(1);
  ASSERT_TRUE(T().Click("SelectChoiceEarnButton"));
  // Two pieces show that the claim paid tile 1 and not the ore of tile 0.
  EXPECT_EQ(Bag().isCheckHaveItem_find(kIronOre), 2);
}

TEST_F(BoxViewTest, ABoxWithoutAPackageOffersNothingAndABoxWithoutDrawsIsKept) {
  Bag().AddtoInventory_Lobby(kTwoPicks, 1);
  // A box with tiles and two picks is shown first, so the next view has something to clear;
  // otherwise the zero counts and the hidden tile would prove little.
  Shop().ShowPackageInfo_Button(kTwoPicks);
  Shop().ShowPackageInfo_Button(kNoPackage);
  EXPECT_EQ(Shop().SelectChoiceCount, 0);
  EXPECT_EQ(Shop().rancount, 0);
  EXPECT_FALSE(T().IsActive("PackTile0"));

  Bag().AddtoInventory_Lobby(kNoDraws, 1);
  Shop().ShowPackageInfo_Button(kNoDraws);
  // Runs the single and the multi opening through member pointers. Each has to fail on zero draws
  // before it spends the box.
  for (auto open : {&ShopManager::Button_Random_EarnItemBox, &ShopManager::Button_Random_MultiEarnItemBox}) {
    (Shop().*open)();
    EXPECT_EQ(Toast(), "상자 열기 실패");
    EXPECT_EQ(Bag().isCheckHaveItem_find(kNoDraws), 1);
  }
}

TEST_F(BoxViewTest, NothingIsSpentForAClaimThatDoesNotFitTheBag) {
  // The box goes in first, while there is still room, and swords then fill what is left.
  Bag().AddtoInventory_Lobby(kTwoPicks, 1);
  while (!Bag().Inventoryfull()) Bag().AddtoInventory_Lobby(kOldSword, 1);
  Shop().ShowPackageInfo_Button(kTwoPicks);
  Pick(0);
  // Two different new items are picked, so even the entry freed by spending the box would not hold
  // both.
  Pick(1);
  ASSERT_TRUE(T().Click("SelectChoiceEarnButton"));
  EXPECT_EQ(Toast(), Player::Localization("SystemMassage/가방칸포화"));
  EXPECT_EQ(Bag().isCheckHaveItem_find(kTwoPicks), 1);
  EXPECT_EQ(Bag().isCheckHaveItem_find(kIronOre), 0);
}

TEST_F(BoxViewTest, AutomaticOpeningOpensEveryPointFourSecondsUntilTheBoxesRunOut) {
  Bag().AddtoInventory_Lobby(kRandomOne, 2);
  Shop().ShowPackageInfo_Button(kRandomOne);
  ASSERT_TRUE(T().Click("BoxMultiOpenButtons"));
  EXPECT_EQ(T().TextOf("BoxMultiOpenButtons"), "연속 열기 멈춤 \n<size=10>남은 상자 2개</size>");
  // Pairs of seconds to advance and boxes left. The first opening comes a full interval after the
  // click: nothing at 0.39 s, one box gone at 0.41 s, the second at 0.81 s.
  const std::vector<std::pair<double, int>> steps = {{0.39, 2}, {0.02, 1}, {0.4, 0}};
  for (const auto& [seconds, left] : steps) {
    T().AdvanceGame(seconds);
    EXPECT_EQ(Bag().isCheckHaveItem_find(kRandomOne), left);
  }
  // Two draws of four pieces each, tallied by item.
  int tallied = 0;
  for (int n : Shop().earnitem_howmany) tallied += n;
  EXPECT_EQ(tallied, 8);
  // How the pieces split between ore and wood depends on the draws, so the sum is checked.
  EXPECT_EQ(Bag().isCheckHaveItem_find(kIronOre) + Bag().isCheckHaveItem_find(kWood), 8);
  // The third interval finds no box. That ends the automatic mode, resets the label and adds no
  // log entry.
  T().AdvanceGame(0.4);
  EXPECT_EQ(Toast(), "아이템이 부족합니다.");
  EXPECT_FALSE(Shop().iscooltimeautoopen);
  EXPECT_EQ(T().TextOf("BoxMultiOpenButtons"), "연속 열기 시작 \n<size=10>남은 상자 0개</size>");
  EXPECT_EQ(LogsOf("BoxOpen").size(), 2U);
}

TEST_F(BoxViewTest, StoppingAutomaticOpeningBetweenTwoOpeningsOpensNoMore) {
  Bag().AddtoInventory_Lobby(kRandomOne, 3);
  Shop().ShowPackageInfo_Button(kRandomOne);
  ASSERT_TRUE(T().Click("BoxMultiOpenButtons"));
  T().AdvanceGame(0.5);
  ASSERT_TRUE(T().Click("BoxMultiOpenButtons"));
  // One box was opened at 0.4 s and the stop came before 0.8 s. Two more seconds would be enough
  // for the remaining boxes if the timer still ran.
  T().AdvanceGame(2);
  EXPECT_EQ(Bag().isCheckHaveItem_find(kRandomOne), 2);
}

TEST_F(BoxViewTest, TheContentsViewListsEveryRowWithoutPicks) {
  // The bag is given no such box: the contents are shown from the item id alone.
  Shop().ShowPackageInfo_RealButton(kTenRows);
  EXPECT_TRUE(T().IsActive("PackTile9"));
  EXPECT_FALSE(T().IsActive("PackTile10"));
  EXPECT_FALSE(T().IsActive("PackTileToggle0"));
  EXPECT_EQ(T().TextOf("PackTileCount9"), "10");
  EXPECT_EQ(Shop().InfoRectHeight, 140);
  ASSERT_TRUE(T().Click("PackTileInfo3"));
  EXPECT_EQ(T().TextOf("DetailCount"), "4");
}

}  // namespace
}  // namespace game
