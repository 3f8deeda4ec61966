/*
 * Tests the bag with room for three entries. The bag keeps ids and counts in two parallel lists,
 * and the tests compare both after grants, removals and costs. Toasts are counted through the
 * animation triggers of the UI manager, which shows which calls refuse aloud. The last tests cover
 * the owned avatars, the item tile and the coloured item names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/decimal.h"
#include "economy/items/shop_manager.h"
#include "platform/engine/animator.h"
#include "player/inventory.h"
#include "player/inventory_seams.h"
#include "player/item_book_info_slot.h"
#include "player/player.h"
#include "shell/gear_seams.h"
#include "shell/localization_terms.h"
#include "shell/ui_manager.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

constexpr int kStackable = 1001;  // CanStack True in the shipped items
constexpr int kSingle = 30000;    // CanStack False
constexpr int kOtherSingle = 30001;
constexpr const char* kFullText = "가방이 가득 찼습니다";

class InventoryTest : public testing::TestGameTest {
 protected:
  void SetUp() override {
    // Gives the full-bag term a known text, so a toast can be compared with kFullText.
    T().Game().Service<LocalizationTerms>().Set("SystemMassage/가방칸포화", kFullText);
    Player::Ensure(T().Game());
    hub_ = &T().Game().Create<UIManager>("UIManager");
    // Three places are few enough for a test to fill the bag with a handful of ids.
    bag_ = &T().Game().Create<Inventory>("Inventory", 3);
  }
  // Toasts shown so far (each one plays the toast's start animation).
  std::size_t Toasts() const { return hub_->ani->Triggers().size(); }
  void Fill(const std::vector<int>& ids) {
    for (int id : ids) {
      // Adds an id and its count as a pair without asking for room, so this helper can also push
      // the bag past its capacity.
      bag_->AddtoInven(id);
      bag_->AddtoInvenStack(1);
    }
  }

  UIManager* hub_ = nullptr;
  Inventory* bag_ = nullptr;
};

TEST_F(InventoryTest, SinglePiecesTakeOneEntryEachAndAGrantStopsAtTheCapacityWithOneToast) {
  // One place is free in both passes. The large amount shows that the grant ends at the first
  // refusal, as a toast for each piece left over would give 99,999 of them.
  for (const int pieces : {3, 100'000}) {
    bag_->ResetInventory();
    // Toasts() counts the triggers since the last clear, so the second pass must start from zero.
    hub_->ani->ClearTriggers();
    Fill({kOtherSingle, kStackable});
    bag_->AddtoInventory_Lobby(kSingle, pieces);
    EXPECT_EQ(bag_->GetInvenList(), (std::vector<int>{kOtherSingle, kStackable, kSingle})) << pieces;
    EXPECT_EQ(bag_->isCheckHaveItem_findAll(kSingle), 1);
    EXPECT_EQ(Toasts(), 1U) << pieces;
    EXPECT_EQ(T().Toast(), kFullText);
  }
}

TEST_F(InventoryTest, StackableIdStacksOntoItsEntryEvenInAFullBag) {
  Fill({kSingle, kOtherSingle});
  // This takes the third and last place. The next grant still succeeds because it needs no new
  // entry: 4 + 6 = 10 on the same one.
  bag_->AddtoInventory_Lobby(kStackable, 4);
  bag_->AddtoInventory_Lobby(kStackable, 6);
  EXPECT_EQ(bag_->GetInvenCount(), 3);
  EXPECT_EQ(bag_->isCheckHaveItem_find(kStackable), 10);
  EXPECT_EQ(Toasts(), 0U);
  // A new stackable id has no room.
  bag_->AddtoInventory_Lobby(1002, 1);
  EXPECT_EQ(bag_->isCheckHaveItem_find(1002), 0);
  EXPECT_EQ(Toasts(), 1U);
}

TEST_F(InventoryTest, ReservedIdsChangeTheTotalsAndCreateNoEntry) {
  Player& p = Player::Instance();
  // Gold and fire arrive as item ids but go to the player's totals, so the bag stays empty.
  bag_->AddtoInventory_Lobby(Inventory::kGoldItem, 500);
  bag_->AddtoInventory_Lobby(Inventory::kFireItem, 30);
  EXPECT_EQ(p.GetMoney(), core::Decimal(500));
  EXPECT_EQ(p.GetFire(), core::Decimal(30));
  EXPECT_EQ(bag_->GetInvenCount(), 0);
}

TEST_F(InventoryTest, FullMeansAtLeastTheCapacity) {
  Fill({kSingle, kSingle});
  EXPECT_FALSE(bag_->Inventoryfull());
  EXPECT_FALSE(bag_->isInventoryFull());
  EXPECT_EQ(Toasts(), 0U);
  // A package grant may push the bag past its capacity; it stays full.
  Fill({kSingle, kSingle});
  // Four entries against a capacity of three: a test for equality would call this bag not full.
  // Both queries say full, yet only one toast appears, so just one of them shows it.
  EXPECT_TRUE(bag_->Inventoryfull());
  EXPECT_TRUE(bag_->isInventoryFull());
  EXPECT_EQ(Toasts(), 1U);
  bag_->AddtoInventory_Lobby(kOtherSingle, 1);
  EXPECT_EQ(bag_->isCheckHaveItem_find(kOtherSingle), 0);
  // The other add also respects the capacity, so the count stays at 4.
  bag_->AddtoInventory(kOtherSingle, 1);
  EXPECT_EQ(bag_->GetInvenCount(), 4);
}

TEST_F(InventoryTest, RemovalsByIdAndAmount) {
  struct Case {
    const char* name;
    int id;
    int howmany;
    bool done;
    std::vector<int> ids;
    std::vector<int> counts;
  };
  // Asking for more than is held still succeeds and clears the entry: 7 out of 5 leaves nothing.
  // Callers that need the full amount use TakeCost, which refuses instead.
  const std::vector<Case> cases = {
      {"part of a stack", kStackable, 2, true, {kSingle, kStackable}, {1, 3}},
      {"the whole stack", kStackable, 5, true, {kSingle}, {1}},
      {"more than held", kStackable, 7, true, {kSingle}, {1}},
      {"zero", kStackable, 0, false, {kSingle, kStackable}, {1, 5}},
      {"negative, never a gain", kStackable, -3, false, {kSingle, kStackable}, {1, 5}},
      {"an id not held", 424242, 1, false, {kSingle, kStackable}, {1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets both lists again, so no case depends on the one before it.
    bag_->SetInven({kSingle, kStackable}, {1, 5});
    EXPECT_EQ(bag_->removeSelectItem_Find(c.id, c.howmany), c.done);
    EXPECT_EQ(bag_->GetInvenList(), c.ids);
    EXPECT_EQ(bag_->GetInvenStackList(), c.counts);
  }
}

TEST_F(InventoryTest, ACostIsTakenWholeAcrossTheIdsEntriesOrNotAtAll) {
  struct Case {
    const char* name;
    int howmany;
    bool done;
    std::vector<int> ids;
    std::vector<int> counts;
  };
  // Two entries of the stackable id: 3 and 5 pieces, 8 in all.
  const std::vector<Case> cases = {
      {"from the first entry", 2, true, {kStackable, kSingle, kStackable}, {1, 1, 5}},
      {"the first entry and part of the second", 4, true, {kSingle, kStackable}, {1, 4}},
      {"everything held", 8, true, {kSingle}, {1}},
      {"one more than held", 9, false, {kStackable, kSingle, kStackable}, {3, 1, 5}},
      {"zero", 0, false, {kStackable, kSingle, kStackable}, {3, 1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bag_->SetInven({kStackable, kSingle, kStackable}, {3, 1, 5});
    EXPECT_EQ(bag_->CountHeld(kStackable), 8);
    EXPECT_EQ(bag_->TakeCost(kStackable, c.howmany), c.done);
    EXPECT_EQ(bag_->GetInvenList(), c.ids);
    EXPECT_EQ(bag_->GetInvenStackList(), c.counts);
  }
  // A picked cell gives from itself, and only what it holds.
  bag_->SetInven({kStackable, kSingle, kStackable}, {3, 1, 5});
  // Entry 2 holds exactly 5 and goes away. Entry 0 holds 3, so asking it for 4 is refused and its
  // count stays.
  EXPECT_TRUE(bag_->TakeFromEntry(2, 5));
  EXPECT_FALSE(bag_->TakeFromEntry(0, 4));
  EXPECT_EQ(bag_->GetInvenStackList(), (std::vector<int>{3, 1}));
}

TEST_F(InventoryTest, ChangesAndIndexOperationsOnMissingEntriesChangeNothing) {
  bag_->SetInven({kSingle, kStackable}, {1, 5});
  EXPECT_FALSE(bag_->ChangeInventoryItem(424242, kOtherSingle));
  // The id is replaced in place, so the entry keeps its position and count.
  EXPECT_TRUE(bag_->ChangeInventoryItem(kSingle, kOtherSingle));
  EXPECT_EQ(bag_->GetInvenList(), (std::vector<int>{kOtherSingle, kStackable}));
  // Index 2 is one past the end of two entries, and -1 lies before the start; both are refused.
  EXPECT_FALSE(bag_->removeSelectItem(2));
  EXPECT_FALSE(bag_->removeSelectItem(-1));
  EXPECT_FALSE(bag_->SetInvenStackIndexHowmany(5, 1));
  EXPECT_FALSE(bag_->EqualInvenStackIndexHowmany(-1, 1));
  // A position without an entry reads as id 0.
  EXPECT_EQ(bag_->GetInvenIndexID(9), 0);
  EXPECT_EQ(bag_->GetInvenStackList(), (std::vector<int>{1, 5}));
  // The amount is a signed change, 5 - 5 = 0. Unlike a removal by id, it does not drop the emptied
  // entry.
  EXPECT_TRUE(bag_->SetInvenStackIndexHowmany(1, -5));
  EXPECT_EQ(bag_->GetInvenCount(), 2);  // an entry stays at 0
}

TEST_F(InventoryTest, FirstEntryCountAndNumberOfEntries) {
  Fill({kSingle, kOtherSingle, kSingle});
  // The first lookup reports the count of the first matching entry only, so a second entry of the
  // same id is left out; the next one includes both.
  EXPECT_EQ(bag_->isCheckHaveItem_find(kSingle), 1);
  EXPECT_EQ(bag_->isCheckHaveItem_findAll(kSingle), 2);
  EXPECT_EQ(bag_->GetInvenIndexItem(kOtherSingle), 1);
  // An id that is not held gives -1, as 0 is a real position.
  EXPECT_EQ(bag_->GetInvenIndexItem(7), -1);
}

TEST_F(InventoryTest, LoadedListsOfUnequalLengthStaySideBySide) {
  // Three ids but two counts: the lists are cut to the shorter length, so the last id is dropped
  // rather than given a made-up count.
  bag_->SetInven({kSingle, kStackable, kOtherSingle}, {1, 4});
  EXPECT_EQ(bag_->GetInvenList(), (std::vector<int>{kSingle, kStackable}));
  EXPECT_EQ(bag_->GetInvenStackList(), (std::vector<int>{1, 4}));
}

TEST_F(InventoryTest, SilentAddGivesOneSinglePieceWhateverTheAmount) {
  // Three single pieces are asked for and one arrives, while the stackable id takes the full
  // amounts: 3 + 2 = 5 on one entry.
  bag_->AddtoInventory(kSingle, 3);
  bag_->AddtoInventory(kStackable, 3);
  bag_->AddtoInventory(kStackable, 2);
  EXPECT_EQ(bag_->GetInvenList(), (std::vector<int>{kSingle, kStackable}));
  EXPECT_EQ(bag_->GetInvenStackList(), (std::vector<int>{1, 5}));
}

TEST_F(InventoryTest, AvatarsOwnedWornAndKeptForTheRun) {
  // Makes 7 the worn avatar. The result below is 0 when not owned, 1 when owned and 2 when owned
  // and worn, so 7 still gives 0 before it is added.
  T().Game().Service<GearSeams>().GetAvarta = [] { return 7; };
  EXPECT_EQ(bag_->GetAvartaBool(7), 0);
  bag_->AddAvarta(7);
  bag_->AddAvarta(8);
  // Adding an owned avatar again leaves the list unchanged.
  bag_->AddAvarta(7);
  EXPECT_EQ(bag_->GetAvartaList(), (std::vector<int>{7, 8}));
  EXPECT_EQ(bag_->GetAvartaBool(7), 2);
  EXPECT_EQ(bag_->GetAvartaBool(8), 1);
  EXPECT_EQ(bag_->GetAvartaBool(9), 0);
  // A new bag object (the next main scene) sees the same owned list.
  T().Game().Destroy(*bag_);
  T().Frames(1);
  Inventory& again = T().Game().Create<Inventory>("Inventory");
  EXPECT_EQ(again.GetAvartaList(), (std::vector<int>{7, 8}));
}

TEST_F(InventoryTest, ItemTileShowsCountOrEnchantAndOpensThePopup) {
  engine::Panel& list = T().Game().Ui().AddRoot<engine::Panel>("List");
  ItemBookInfoSlot& tile = T().Game().Create<ItemBookInfoSlot>("Tile");
  tile.BuildTile(list, "Tile");
  // Id 0 stands for no item and hides the whole tile, whatever the count.
  tile.ShowItem(0, 3);
  EXPECT_FALSE(tile.Tile->ActiveSelf());
  tile.ShowItem(kStackable, 3);
  EXPECT_TRUE(tile.Tile->ActiveSelf());
  EXPECT_EQ(tile.ItemNumText->GetText(), "3");
  EXPECT_EQ(tile.ItemRareImage->GetColor(), (engine::Color{0, 1, 0, 1}));  // rarity 1
  tile.ShowItem(30002, 0);                                                 // enchant level 2
  EXPECT_EQ(tile.ItemNumText->GetText(), "+2");
  // The click below reaches the shop, so it has to exist by then.
  ShopManager& shop = T().Game().Create<ShopManager>("ShopManager");
  T().Click("Tile_Button");
  EXPECT_EQ(shop.nowitem, 30002);  // opened through the book entry
}

// Needs no game or fixture, because the colouring is a static function of name and rarity.
TEST(InventoryColours, NamePrefixesByRarity) {
  struct Case {
    int rare;
    const char* expected;
  };
  // The rarities 8 and -1 have no colour, so the name comes back bare, without a closing tag.
  const Case cases[] = {
      {0, "<color=#ffffffff>검</color>"},
      {3, "<color=#ffff00ff>검</color>"},
      {5, "<color=#FF8C00>검</color>"},
      {7, "<color=#ff00ffff>검</color>"},
      {8, "검"},
      {-1, "검"},
  };
  for (const Case& c : cases) EXPECT_EQ(Inventory::ChangeItemNameColor("검", c.rare), c.expected) << c.rare;
}

}  // namespace
}  // namespace game
