// The exchange shop's offers, in the main scene.
#include <gtest/gtest.h>

#include <string>

#include "combat/new_battle_manager.h"
#include "economy/trade_shop.h"
#include "tests/economy/item_use_scene.h"

namespace game {
namespace {

constexpr int kGoldOffer = 9;   // 1000 gold for one red potion
constexpr int kItemOffer = 10;  // 3 enchant stones for one blue potion
constexpr int kBothOffer = 3;   // 100,000 gold and 20 enchant stones for a sword
constexpr int kStone = 1001;

// Builds offer slots by hand on top of the item scene and gives them a count field that the
// fixture owns, so tests can type a count without the panel's own input.
class TradeShopTest : public testing::ItemUseScene {
 protected:
  // Adds two cheap single-cost offers to the shop table. In row 9 the cost is 1000 gold, the
  // second cost is none (없음), and the reward is one of item 13101. Other paths still go through
  // the base scene's edits.
  std::string EditTable(std::string_view path, std::string text) override {
    if (path == "CSV/TradeShop") {
      return testing::AppendLines(std::move(text), {"9,4,물약,골드,1000,10001,없음,0,0,1,13101",
                                                    "10,5,물약,아이템,3,1001,없음,0,0,1,13102"});
    }
    return ItemUseScene::EditTable(path, std::move(text));
  }
  // ShopID is set before OpenSkill so the slot opens on the wanted offer. The slots made here
  // share field_, so a count typed for one is also what another reads.
  TradeShopSlot& Slot(int offer) {
    TradeShopSlot& slot = T().Game().Create<TradeShopSlot>("TradeShopSlot" + std::to_string(offer));
    slot.ShopID = offer;
    slot.OpenSkill();
    slot.Countinput = &field_;
    return slot;
  }
  // Assigns the balance outright, so earlier funds in the same test do not add up.
  void Funds(std::int64_t gold) { P().Money = core::Decimal(gold); }
  std::int64_t Gold() { return P().GetMoney().ToInt64(); }
  // Sets the exact number held: whatever is there is removed first, and for 0 nothing is given
  // back.
  void Stones(int howmany) {
    Bag().removeSelectItem_Find(kStone, Held(kStone));
    if (howmany > 0) Give(kStone, howmany);
  }
  engine::InputField field_{"Countinput"};
};

struct MaxCase {
  int offer;
  std::int64_t gold;
  int stones;
  int most;
};

TEST_F(TradeShopTest, TheLargestCountIsTheSmallestLineAndFitsAWholeNumber) {
  // Each cost line is divided and rounded down, and the smallest result wins. 4500 gold at 1000
  // gives 4. For the sword, 1,000,000 gold would pay for 10 but 40 stones only for 2. 150,000 gold
  // pays for 1 although the stones would do for 2. The last case would be 5,000,000,000 and is
  // held to the largest int.
  const MaxCase cases[] = {
      {kGoldOffer, 4500, 0, 4},       {kGoldOffer, 999, 0, 0},
      {kItemOffer, 0, 10, 3},         {kItemOffer, 0, 2, 0},
      {kBothOffer, 1000000, 40, 2},   {kBothOffer, 150000, 40, 1},
      {kGoldOffer, 5000000000000, 0, 2147483647},
  };
  for (const MaxCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.offer) + " " + std::to_string(c.gold) + " " + std::to_string(c.stones));
    Funds(c.gold);
    Stones(c.stones);
    TradeShopSlot& slot = Slot(c.offer);
    EXPECT_EQ(slot.maxcount(), c.most);
    slot.shopbuy();
    EXPECT_EQ(field_.GetText(), std::to_string(c.most)) << "the field opens at the largest count";
  }
}

TEST_F(TradeShopTest, BuyingTakesTheCostsWholeAndGivesTheRewards) {
  Funds(4500);
  TradeShopSlot& slot = Slot(kGoldOffer);
  slot.shopbuy();
  // Buys the count that shopbuy put in the field: 4 potions for 4000 gold, leaving 500.
  slot.Buy();
  EXPECT_EQ(Gold(), 500);
  EXPECT_EQ(Held(13101), 4);
  EXPECT_FALSE(slot.isOpen);
  const auto logs = LogsOf("인장소교환");
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs.back().fields.dump().find("골드"), std::string::npos) << logs.back().fields.dump();

  // 10 stones at 3 each pay for 3 potions and leave 1.
  Stones(10);
  TradeShopSlot& items = Slot(kItemOffer);
  items.shopbuy();
  items.Buy();
  EXPECT_EQ(Held(kStone), 1);
  EXPECT_EQ(Held(13102), 3);
}

TEST_F(TradeShopTest, TenBuysWithFundsForSixBuySixAndRefuseFour) {
  Funds(6000);
  TradeShopSlot& slot = Slot(kGoldOffer);
  slot.shopbuy();
  // Replaces the 6 that shopbuy filled in, so each of the ten buys is for one potion. The seventh
  // finds no gold, and the six before it stand.
  field_.SetTextWithoutNotify("1");
  slot.BuyTenTime();
  EXPECT_EQ(Held(13101), 6);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Toast(), Player::Localization("SystemMassage/재료부족"));
  EXPECT_FALSE(slot.isOpen);
}

TEST_F(TradeShopTest, RefusedCountsAndAFightSpendNothing) {
  Funds(10000);
  TradeShopSlot& slot = Slot(kGoldOffer);
  // Zero, a negative number, no text and a number too large for an int are all refused with the
  // same message.
  for (const char* typed : {"0", "-5", "", "99999999999"}) {
    field_.SetTextWithoutNotify(typed);
    slot.Buy();
    EXPECT_EQ(Toast(), Player::Localization("SystemMassage/0개이상입력")) << typed;
  }
  // A valid count that the 10,000 gold covers, so the fight is the only reason left to refuse.
  field_.SetTextWithoutNotify("2");
  NewBattleManager::Instance().BattleState = true;
  slot.Buy();
  EXPECT_EQ(Toast(), Player::Localization("SystemMassage/전투중교환불가"));
  NewBattleManager::Instance().BattleState = false;
  EXPECT_EQ(Gold(), 10000);
  EXPECT_EQ(Held(13101), 0);
}

TEST_F(TradeShopTest, RewardsThatDoNotFitChargeNothing) {
  Funds(1000000);
  while (!Bag().Inventoryfull()) Give(30000);  // swords take a cell each
  // Frees a single cell, while the two swords bought below need two. The gold and the 40 stones
  // cover both swords, so the refusal can only come from the lack of room, and it must come before
  // any cost is taken.
  Bag().removeSelectItem_Find(30000, 1);
  TradeShopSlot& slot = Slot(kBothOffer);  // the sword reward, one cell each
  Stones(40);
  field_.SetTextWithoutNotify("2");
  slot.Buy();
  EXPECT_EQ(Gold(), 1000000);
  EXPECT_EQ(Held(kStone), 40);
}

// One buy panel serves every offer: the one opened last owns its lines and
// buttons, and an earlier offer's close leaves it open.
TEST_F(TradeShopTest, TheSharedPanelActsOnTheOfferOpenedLast) {
  Funds(4500);
  Stones(10);
  TradeShopSlot& gold = Slot(kGoldOffer);
  TradeShopSlot& stones = Slot(kItemOffer);
  TredeManager& panel = TredeManager::Instance();
  gold.shopbuy();
  EXPECT_TRUE(panel.BuyPanel->ActiveSelf());
  // Sets the two closing timers 10 s apart. After 11 s more the gold offer is 21 s old and past
  // its twenty, while the stone offer is only 11 s old and must keep the panel.
  T().AdvanceGame(10);
  stones.shopbuy();
  EXPECT_EQ(field_.GetText(), "3");
  EXPECT_TRUE(panel.needitempanel[0]->ActiveSelf());
  EXPECT_FALSE(panel.needitempanel[1]->ActiveSelf()) << "one cost line";
  T().AdvanceGame(11);
  EXPECT_FALSE(gold.isOpen);
  EXPECT_TRUE(panel.BuyPanel->ActiveSelf());
  ASSERT_TRUE(T().Click("Bt_TradeYes"));
  // 10 stones less 9 for three potions. The untouched gold shows that the button did not buy the
  // first offer.
  EXPECT_EQ(Held(kStone), 1);
  EXPECT_EQ(Gold(), 4500);
  EXPECT_FALSE(panel.BuyPanel->ActiveSelf());
}

TEST_F(TradeShopTest, TheOpenPanelClosesItselfAfterTwentySeconds) {
  Funds(1000);
  TradeShopSlot& slot = Slot(kGoldOffer);
  slot.shopbuy();
  T().AdvanceGame(19);
  EXPECT_TRUE(slot.isOpen);
  T().AdvanceGame(2);
  EXPECT_FALSE(slot.isOpen);
}

}  // namespace
}  // namespace game
