/*
 * Plays through the bag window on the shipped tables, partly by tapping widgets and partly by
 * calling the window directly. Most tests put items in the bag, select a cell, act on it, and then
 * compare the bag and money in memory with the texts on screen. Where saving matters they wait for
 * the flush before reading the store, because saves are gathered up and written later. The rest
 * covers filters, cell display, marking for disassembly, gifts, toasts and the debug grant.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "economy/item_panel_seam.h"
#include "economy/items/info_slot.h"
#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "shell/ui_manager.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

constexpr int kOldSword = 30000;  // gear, sells for 100
constexpr int kIronOre = 1002;    // material, stacks, sells for 5
constexpr int kArenaToken = 91014;  // other, stacks, cannot be sold
constexpr int kRedPotion = 13101;   // consumable
constexpr int kSilk = 8001;         // trade goods

// Starts each test in the main scene with the window open. Cell widgets carry the index of their
// bag entry as a suffix, so an index from the bag can be used directly as a cell number.
class BagWindowTest : public testing::BagSceneTest {
 protected:
  void SetUp() override {
    BagSceneTest::SetUp();
    T().Open("InventoryManager");
  }
  // Goes straight into the bag, so tests about saving rely on a later action to write it out.
  void Give(int id, int howmany) { Bag().AddtoInventory_Lobby(id, howmany); }
  // The cell's tap, as the player gives it.
  void Tap(int cell) { ASSERT_TRUE(T().Click("InvenSlotButton" + std::to_string(cell))); }
  int CellOf(int id) { return Bag().GetInvenIndexItem(id); }
  bool CellShown(int cell) { return T().IsActive("InvenSlot" + std::to_string(cell)); }
};

TEST_F(BagWindowTest, SellingTheLastPieceSavesTheGoldWithoutTheItem) {
  Give(kOldSword, 1);
  Give(kIronOre, 5);
  Window().OpenInventory();
  ASSERT_EQ(Bag().GetInvenList(), (std::vector<int>{kOldSword, kIronOre}));
  // The tap sets NowselectInvennum, which the sale on the next line reads.
  Tap(CellOf(kOldSword));
  // A single piece is sold at once, while a stack opens the calculator first.
  Window().RemovefromInventory(Window().NowselectInvennum);

  EXPECT_EQ(P().GetMoney(), core::Decimal(100));
  EXPECT_EQ(Bag().GetInvenList(), (std::vector<int>{kIronOre}));
  // The window counts entries, not pieces: five ores take one place.
  EXPECT_EQ(T().TextOf("InvenNumText"), "1 / " + std::to_string(Bag().MaxInventoryNum));
  // The store never holds the price together with the sold piece.
  WaitForFlush();
  // The store keeps ids as a list with a comma after each, so "1002," means the ore is the only
  // entry left.
  EXPECT_TRUE(Flushed("Inven", "1002,"));
  EXPECT_TRUE(Flushed("Money", "100"));

  // Loading the store into a new game shows that the saved form also reads back correctly.
  Relaunch();
  EXPECT_EQ(Bag().GetInvenList(), (std::vector<int>{kIronOre}));
  EXPECT_EQ(P().GetMoney(), core::Decimal(100));
}

// A stack of five opens the calculator at 0. What is confirmed there is sold at 5 gold a piece, so
// 3 pieces bring 15 and leave 2.
TEST_F(BagWindowTest, SellingSeveralThroughTheTypedCount) {
  Give(kIronOre, 5);
  Window().OpenInventory();
  Tap(0);
  Window().RemovefromInventory(0);
  ASSERT_TRUE(T().IsActive("InvenRemoveCal"));
  EXPECT_EQ(T().TextOf("InvenRemoveCount"), "0개");

  // Each key as the player presses it, and what the calculator shows after it.
  const std::vector<std::tuple<std::string, std::string, std::string>> keys = {
      {"InvenremoveCal9", "5개", "25 Gold"},  // never more than the entry holds
      {"RemoveButton", "0개", "0 Gold"},      // the price follows the count down too
      {"InvenremoveCal0", "0개", "0 Gold"},   // a 0 on "0" does nothing
      {"InvenremoveCal3", "3개", "15 Gold"},
  };
  // The steps build on each other and must stay in order: 9 is cut to the 5 held, the delete key
  // drops that digit to 0, and 3 then starts a new number.
  for (const auto& [key, shown, price] : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(T().Click(key));
    EXPECT_EQ(T().TextOf("InvenRemoveCount"), shown);
    EXPECT_EQ(T().TextOf("InvenRemoveGold"), price);
  }
  ASSERT_TRUE(T().Click("RemoveStackItemfromInventory_remove_Button"));

  EXPECT_EQ(P().GetMoney(), core::Decimal(15));
  EXPECT_EQ(Bag().GetInvenStackList(), (std::vector<int>{2}));
  EXPECT_FALSE(T().IsActive("InvenRemoveCal"));
  EXPECT_EQ(T().TextOf("InvenRemoveGold"), "");
  WaitForFlush();
  // InvenH holds the counts in the same order as the ids in Inven.
  EXPECT_TRUE(Flushed("InvenH", "2,"));
  EXPECT_TRUE(Flushed("Money", "15"));
}

// Two billion is just below the largest 32-bit int, 2,147,483,647. Nine 9s give 999,999,999; a
// tenth would pass the int range, so the count has to stop at the entry's size without wrapping,
// and further keys leave it there.
TEST_F(BagWindowTest, TypedCountStopsAtTheEntryWithoutOverflow) {
  Give(kIronOre, 2'000'000'000);
  Window().NowselectInvennum = 0;
  Window().OpenInvenRemoveCal();
  for (int i = 0; i < 12; ++i) Window().InvenremoveCal(9);
  EXPECT_EQ(Window().count_int, 2'000'000'000);
  EXPECT_EQ(T().TextOf("InvenRemoveCount"), "2000000000개");
  Window().RemoveButton();
  // Deleting a digit divides by ten: 2,000,000,000 becomes 200,000,000.
  EXPECT_EQ(Window().count_int, 200'000'000);
  Window().ClickAllcal();
  // The price is 2,000,000,000 times 5, which does not fit in 32 bits and needs a wider type than
  // the count.
  EXPECT_EQ(T().TextOf("InvenRemoveGold"), "10,000,000,000 Gold");
}

// The token is added after the calculator opens and nothing else saves it. Finding it in the store
// therefore proves that confirming 0 still ran a save.
TEST_F(BagWindowTest, ConfirmingZeroPaysNothingRemovesNothingAndStillSaves) {
  Give(kIronOre, 5);
  Window().NowselectInvennum = 0;
  Window().OpenInvenRemoveCal();
  Give(kArenaToken, 1);  // not yet saved
  Window().RemoveStackItemfromInventory_remove_Button();
  EXPECT_EQ(P().GetMoney(), core::Decimal(0));
  EXPECT_EQ(Bag().GetInvenStackList(), (std::vector<int>{5, 1}));
  WaitForFlush();
  EXPECT_TRUE(Flushed("Inven", "1002,91014,"));
}

// An item without a sale price takes the same road through the calculator; the whole stack of 3
// goes and the gold stays at 0.
TEST_F(BagWindowTest, AnUnsellableItemIsDiscardedForNothing) {
  Give(kArenaToken, 3);
  Window().NowselectInvennum = 0;
  Window().OpenInvenRemoveCal();
  Window().ClickAllcal();
  Window().RemoveStackItemfromInventory_remove_Button();
  EXPECT_EQ(Bag().GetInvenCount(), 0);
  EXPECT_EQ(P().GetMoney(), core::Decimal(0));
  WaitForFlush();
  EXPECT_TRUE(Flushed("Inven", ""));
}

TEST_F(BagWindowTest, FiltersKeepTheirKindAndOpeningShowsEverything) {
  // Given in a different order from the one expected below, so the check after opening shows that
  // OpenInventory() sorts the bag.
  for (int id : {kSilk, kArenaToken, kIronOre, kRedPotion, kOldSword}) Give(id, 1);
  Window().OpenInventory();
  // Sorted: gear, consumables, materials, other, trade goods.
  ASSERT_EQ(Bag().GetInvenList(), (std::vector<int>{kOldSword, kRedPotion, kIronOre, kArenaToken, kSilk}));
  // Each row lists which of the five sorted cells stay visible. Filtering hides cells in place and
  // does not renumber them, which is why fixed positions work for each button.
  const std::vector<std::pair<std::string, std::vector<bool>>> filters = {
      {"ShowOnlyGearButton", {true, false, false, false, false}},
      {"ShowOnlyConsumeButton", {false, true, false, false, false}},
      {"ShowOnlyResourceButton", {false, false, true, false, false}},
      {"ShowOnlyEtcButton", {false, false, false, true, false}},
      {"ShowOnlyTradeButton", {false, false, false, false, true}},
      {"ShowAllItemButton", {true, true, true, true, true}},
  };
  for (std::size_t f = 0; f < filters.size(); ++f) {
    const auto& [button, shown] = filters[f];
    SCOPED_TRACE(button);
    ASSERT_TRUE(T().Click(button));
    for (int cell = 0; cell < 5; ++cell) EXPECT_EQ(CellShown(cell), shown[static_cast<std::size_t>(cell)]) << cell;
  }
  const auto* window = T().Game().FindWidget<engine::Animator>("InventoryAnimator");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetInteger("Isopen"), 1);
  T().Click("CloseInventory");
  EXPECT_EQ(window->GetInteger("Isopen"), 0);
  EXPECT_FALSE(T().IsActive("InventoryManager"));
  T().Open("InventoryManager");
  // Leaves a filter on before the next opening, so the reset to kind 0 and its highlight is a real
  // change.
  T().Click("ShowOnlyTradeButton");
  EXPECT_TRUE(T().IsActive("ShowButtonHighlight5"));
  EXPECT_FALSE(T().IsActive("ShowButtonHighlight0"));
  Window().OpenInventory();
  EXPECT_EQ(Window().nowInvenKindnum, 0);
  for (int cell = 0; cell < 5; ++cell) EXPECT_TRUE(CellShown(cell)) << cell;
  EXPECT_TRUE(T().IsActive("ShowButtonHighlight0"));
}

// Two entries fill cells 0 and 1, so cell 2 is the first one past the end: covered and not
// clickable.
TEST_F(BagWindowTest, CellsShowCountsAndClearPastTheEntries) {
  Give(kIronOre, 7);
  Give(kOldSword, 1);
  Window().RefreshAllInvenItem();
  EXPECT_EQ(T().TextOf("InvenSlotNumber0"), "7");
  EXPECT_EQ(T().TextOf("InvenSlotNumber1"), "");  // a single piece of no enchant level
  EXPECT_FALSE(T().IsActive("InvenSlotDisable0"));
  EXPECT_TRUE(T().IsActive("InvenSlotDisable2"));
  EXPECT_FALSE(T().Click("InvenSlotButton2"));
  // Taking out the whole stack moves the sword to cell 0 and empties cell 1. The cells follow
  // without another call to RefreshAllInvenItem().
  Bag().removeSelectItem_Find(kIronOre, 7);
  EXPECT_EQ(T().TextOf("InvenSlotNumber1"), "");
  EXPECT_TRUE(T().IsActive("InvenSlotDisable1"));
}

// A tap has two meanings, chosen by isChooseDestroyAll: open the item panel, or mark the item for
// disassembly. A second tap on a marked item unmarks it, and a marked cell wears the same cover as
// an empty one.
TEST_F(BagWindowTest, TapOpensThePanelOrMarksForDisassembly) {
  InfoSlot& panel = InfoSlot::Instance();
  Give(kOldSword, 1);
  Give(kIronOre, 4);
  Tap(1);
  EXPECT_EQ(panel.ItemID, kIronOre);
  EXPECT_EQ(panel.Itemhowmany, 4);
  EXPECT_TRUE(T().IsActive("InvenInfoPanel"));
  EXPECT_EQ(Window().NowselectInvennum, 1);
  // Closes the panel left open by the first tap before switching to marking.
  T().Game().Ui().Find("InvenInfoPanel")->SetActive(false);

  panel.isChooseDestroyAll = true;
  Tap(0);
  EXPECT_EQ(panel.DestroyAllItemIDs, (std::vector<int>{kOldSword}));
  EXPECT_TRUE(T().IsActive("InvenSlotDisable0"));
  Tap(1);  // ore gives nothing when taken apart
  EXPECT_EQ(panel.DestroyAllItemIDs, (std::vector<int>{kOldSword}));
  Tap(0);
  EXPECT_TRUE(panel.DestroyAllItemIDs.empty());
  EXPECT_FALSE(T().IsActive("InvenSlotDisable0"));
  EXPECT_EQ(panel.ItemID, kIronOre);  // marking opens no panel
}

TEST_F(BagWindowTest, GiftsGrantTheWholePackageAndGiftsFromTheWindowAreSaved) {
  ItemPanelSeam& panel = T().Game().Service<ItemPanelSeam>();
  int mailChecks = 0;
  // Replaces the mail check with a counter, to show that the OpenInventory button runs it once.
  panel.CheckPostCR = [&] { ++mailChecks; };
  Window().GiveGift(13203);  // the material box: 20 each of three materials
  WaitForFlush();
  // No other action saves between the gift and the flush, so GiveGift() must have asked for the
  // save itself.
  EXPECT_TRUE(Flushed("Inven", "1001,1002,1003,"));
  EXPECT_TRUE(Flushed("InvenH", "20,20,20,"));
  // Whatever it is handed, the lobby gift is package 1000: gold and red potions.
  Window().giveitemfromlobby(5);
  EXPECT_EQ(Bag().isCheckHaveItem_find(kRedPotion), 10);
  EXPECT_EQ(P().GetMoney(), core::Decimal(10000));
  // Three materials and the potions make four entries; the gold goes to the purse and takes no
  // place in the bag.
  EXPECT_EQ(T().TextOf("InvenNumText"), "4 / " + std::to_string(Bag().MaxInventoryNum));
  T().Click("OpenInventory");
  EXPECT_EQ(mailChecks, 1);
}

// Toasts queue up and each stays for 4 seconds: the first name still shows at 3.9 and the second
// replaces it by 4.1. Another 4 seconds empty the queue, and the animator has been triggered once
// per item.
TEST_F(BagWindowTest, ObtainedItemsToastOneAfterAnother) {
  Window().AddToDropList(kRedPotion);
  Window().AddToDropList(kIronOre);
  EXPECT_EQ(T().TextOf("DropToastName"), "빨간 물약");
  T().AdvanceGame(3.9);
  EXPECT_EQ(T().TextOf("DropToastName"), "빨간 물약");
  T().AdvanceGame(0.2);
  EXPECT_EQ(T().TextOf("DropToastName"), "철광석");
  T().AdvanceGame(4.0);
  EXPECT_TRUE(Window().DropList.empty());
  const auto* ani = T().Game().FindWidget<engine::Animator>("DropToastAnimator");
  ASSERT_NE(ani, nullptr);
  EXPECT_EQ(ani->Triggers(), (std::vector<std::string>{"Show", "Show"}));
}

TEST_F(BagWindowTest, DebugGrantReadsOnlyWhatItUnderstands) {
  // The test is not a template, so both branches must compile whichever way the constant is set.
  // With the grant switched off there is no input field, and calling the method directly grants
  // nothing.
  if constexpr (!kDebugItemGrant) {
    EXPECT_EQ(T().Game().FindWidget("TEST_GIVEITEMINPUTFIELD"), nullptr);
    Window().TEST_GIVEITEMINPUTFIELD("13101,3");
    EXPECT_EQ(Bag().GetInvenCount(), 0);
    return;
  }
  struct Case {
    const char* text;
    int count;  // of the red potion afterwards
    std::optional<std::string> toast;
  };
  // Text that is not an id with an optional positive count gives neither item nor toast. The
  // counts add up over the rows, so "13101" makes 1 and "13101,3" then makes 4.
  const std::vector<Case> cases = {
      {"", 0, std::nullopt},         {"abc", 0, std::nullopt},     {"13101,x", 0, std::nullopt},
      {"13101,0", 0, std::nullopt},  {"13101,-2", 0, std::nullopt}, {"99999", 0, std::nullopt},
      {"13101,1,2", 0, std::nullopt}, {"13101", 1, "빨간 물약 생성"}, {"13101,3", 4, "빨간 물약개 생성"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Clears the last message, so that a toast from an earlier row is not taken for this one's.
    if (UIManager* ui = UIManager::TryInstance()) ui->RemoveAlert();
    // Typing may be refused only in the row with no text; elsewhere it must be accepted.
    ASSERT_TRUE(T().Type("TEST_GIVEITEMINPUTFIELD", c.text) || std::string(c.text).empty());
    EXPECT_EQ(Bag().isCheckHaveItem_find(kRedPotion), c.count);
    EXPECT_EQ(Toast(), c.toast);
  }
  WaitForFlush();
  EXPECT_TRUE(Flushed("InvenH", "4,"));
}

}  // namespace
}  // namespace game
