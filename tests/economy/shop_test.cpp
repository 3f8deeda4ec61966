// The shop's offers, boost time, the quantity panel and the lucky box, in the main scene.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "economy/chat_hooks.h"
#include "economy/items/shop_manager.h"
#include "player/item_book_info_slot.h"
#include "economy/luckbox_manager.h"
#include "tests/economy/item_use_scene.h"

namespace game {
namespace {

// Drives the shop and the lucky box through their singletons and checks balances, bag, boost
// times, toasts and logs. A shop purchase takes two steps: selecting an offer fixes what is
// bought, and the buy call charges for it, so tests can change the balance in between. The
// quantity panel instead takes an item, a price and a typed count from an input field that the
// test lends it. The lucky-box tests replace the random draw with a scripted list, so the tier and
// the prize are known beforehand.
constexpr int kRaceChangeItem = 15002;
constexpr int kRedPotion = 13101;
constexpr int kLuckyBox = 20004;  // box 1 of the lucky-box table

class ShopTest : public testing::ItemUseScene {
 protected:
  ShopManager& Shop() { return ShopManager::Instance(); }
  void Funds(std::int64_t fire, std::int64_t gold) {
    // Sets both balances outright and does not add to them, so a test can also lower them.
    P().Cash_fire2 = core::Decimal(fire);
    P().Money = core::Decimal(gold);
  }
  std::int64_t Fire() { return P().GetFire().ToInt64(); }
  std::int64_t Gold() { return P().GetMoney().ToInt64(); }
  void Buy(int offer) {
    // Selecting must come first, since buying works on the current selection. Tests that change
    // something between the two steps call them separately.
    Shop().SelectCashItem_Button(offer);
    Shop().BuyItem_button();
  }
};

// What one offer takes and gives.
struct OfferCase {
  int offer;
  std::int64_t fire;  // fire it costs
  std::int64_t gold;  // gold it costs
  // 0 stands for an offer that gives no item.
  int item;
  int howmany;
  // 0 means that the offer must leave the boost off.
  int boostMinutes;
};

TEST_F(ShopTest, EachOfferChargesItsPriceForItsGrant) {
  // The boost lengths are whole days less one minute: 4319 is 3 x 1440 - 1, and the others are 1,
  // 7, 15 and 30 days. Offers 0, 6, 16, 17 and 24 cost nothing and give nothing.
  const OfferCase cases[] = {
      {1, 1000, 0, 13200, 1, 0},     {2, 1000, 0, 13201, 1, 0},     {3, 1000, 0, 13202, 1, 0},
      {4, 1000, 0, 13203, 1, 0},     {5, 1000, 0, 13205, 1, 0},     {6, 0, 0, 0, 0, 0},
      {7, 0, 3000000, 0, 0, 4319},   {8, 150, 0, 0, 0, 1439},       {9, 960, 0, 0, 0, 10079},
      {10, 1900, 0, 0, 0, 21599},    {11, 3600, 0, 0, 0, 43199},    {12, 2000, 0, 20004, 5, 0},
      {13, 600, 0, 20001, 1, 0},     {14, 600, 0, 20002, 1, 0},     {15, 1500, 0, 21000, 1, 0},
      {16, 0, 0, 0, 0, 0},           {17, 0, 0, 0, 0, 0},           {18, 150, 0, 20009, 1, 0},
      {19, 150, 0, 20010, 1, 0},     {20, 500, 0, 20011, 1, 0},     {21, 50, 0, 1014, 1, 0},
      {22, 0, 500000, 13102, 5, 0},  {23, 0, 350000, 13101, 5, 0},  {0, 0, 0, 0, 0, 0},
      {24, 0, 0, 0, 0, 0},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.offer);
    // Clears the boost of the case before. Otherwise the next one would extend that end and not
    // count from now.
    P().isPremium = false;
    P().PremiumDeleteTime = {};
    // More than the dearest offer of either currency, so no case fails for lack of funds.
    Funds(10000, 5000000);
    const int before = c.item == 0 ? 0 : Held(c.item);
    const core::DateTime now = P().GetServerTime();
    Buy(c.offer);
    EXPECT_EQ(Fire(), 10000 - c.fire);
    EXPECT_EQ(Gold(), 5000000 - c.gold);
    // Boosts and empty offers have no item to count in the bag.
    if (c.item != 0) {
      EXPECT_EQ(Held(c.item), before + c.howmany);
    }
    EXPECT_EQ(P().isPremium, c.boostMinutes > 0);
    if (c.boostMinutes > 0) {
      EXPECT_EQ(P().PremiumDeleteTime, now.AddMinutes(c.boostMinutes));
    }
  }
  EXPECT_EQ(Bag().isCheckHaveItem_find(20004), 5) << "five in one stack";
}

TEST_F(ShopTest, ExactlyTheFireOfOfferEightBuysADayOfBoost) {
  Funds(150, 0);
  Shop().SelectCashItem_Button(8);
  // CashAmount holds the price only because 150 was enough; one less clears the selection, as a
  // later test shows.
  EXPECT_EQ(Shop().CashAmount, 150) << "a price equal to the balance is affordable";
  const core::DateTime now = P().GetServerTime();
  Shop().BuyItem_button();
  EXPECT_EQ(Fire(), 0);
  EXPECT_EQ(P().PremiumBuyTime, now);
  EXPECT_EQ(P().PremiumDeleteTime, now.AddMinutes(1439));
}

TEST_F(ShopTest, ABoostDuringBoostMovesOnlyTheEnd) {
  Funds(2000, 0);
  Buy(8);
  const core::DateTime bought = P().PremiumBuyTime;
  const core::DateTime end = P().PremiumDeleteTime;
  T().ServerClock().Advance(std::chrono::hours(1));
  Buy(9);
  EXPECT_EQ(P().PremiumBuyTime, bought);
  // The new time is added to the old end, not to the present: 1439 + 10079 = 11518 minutes after
  // the first purchase, although an hour has passed.
  EXPECT_EQ(P().PremiumDeleteTime, end.AddMinutes(10079));
}

TEST_F(ShopTest, AnOfferIsChargedWhenBoughtNotWhenShown) {
  Funds(150, 0);
  Shop().SelectCashItem_Button(8);
  Funds(100, 0);  // spent elsewhere while the panel was open
  // The balance has to be checked again here, as the selection was made while 150 was still there.
  Shop().BuyItem_button();
  EXPECT_EQ(Toast(), "불꽃이 부족합니다");
  EXPECT_EQ(Fire(), 100);
  EXPECT_FALSE(P().isPremium);
}

TEST_F(ShopTest, AnOfferOnALostDeviceBuysNothing) {
  Funds(1000, 0);
  LoseTheDevice();
  Buy(1);
  // Neither half of the purchase may happen: no fire is taken and no item is given.
  EXPECT_EQ(Fire(), 1000);
  EXPECT_EQ(Held(13200), 0);
}

TEST_F(ShopTest, TooLowAPriceForTheBalanceOpensTheNotEnoughPanel) {
  // One short of the 150 that offer 8 costs.
  Funds(149, 0);
  Shop().SelectCashItem_Button(8);
  EXPECT_EQ(Shop().nowSelectCash, 0);
  // With ample fire now, only the cleared selection can be what stops the purchase.
  Funds(1000, 0);
  Shop().BuyItem_button();
  EXPECT_EQ(Fire(), 1000) << "the cleared selection buys nothing";
}

TEST_F(ShopTest, TheQuantityPanelRefusesCountsBelowOne) {
  engine::InputField field("BuyInputField");
  // The shop keeps a plain pointer to this local field, so it is reset before the test returns.
  Shop().BuyInputField = &field;
  Funds(1000000, 0);
  Shop().SetItem(kRedPotion);
  Shop().SetItemPriceButton_Fire(100);
  // Empty text and letters count as no valid number and are refused like 0 and negative counts. A
  // million fire rules out the balance as the cause.
  for (const char* typed : {"", "0", "-5", "abc"}) {
    SCOPED_TRACE(typed);
    field.SetText(typed);
    Shop().ButtonBuyItem();
    EXPECT_EQ(Toast(), "1 이상을 입력해주세요.");
    EXPECT_EQ(Fire(), 1000000);
  }
  Shop().BuyInputField = nullptr;
}

TEST_F(ShopTest, TheQuantityPanelBuysForFireWithALogAndForGoldWithout) {
  engine::InputField field("BuyInputField");
  Shop().BuyInputField = &field;
  Funds(1000, 1000);
  Shop().SetItem(kRedPotion);
  Shop().SetItemPriceButton_Fire(100);
  field.SetText("3");
  Shop().ButtonBuyItem();
  EXPECT_EQ(Toast(), "구매 성공");
  // 3 potions at 100 each take 300 of the 1000.
  EXPECT_EQ(Fire(), 700);
  EXPECT_EQ(Held(kRedPotion), 3);
  ASSERT_EQ(LogsOf("Fireuse").size(), 1u);

  Shop().SetItemPriceButton_Gold(200);
  field.SetText("5");
  Shop().ButtonBuyItem();
  // 5 potions at 200 each take exactly the 1000 gold, so a total equal to the balance is accepted.
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Held(kRedPotion), 8);
  EXPECT_EQ(LogsOf("Fireuse").size(), 1u) << "gold buys write no log";
  // Waits for pending writes first, so that the relaunched game loads the bag as it stood after
  // both purchases.
  WaitForFlush();
  Relaunch();
  EXPECT_EQ(Held(kRedPotion), 8) << "the bag was saved";
  Shop().BuyInputField = nullptr;
}

TEST_F(ShopTest, TheQuantityPanelBoundsTheCountAndTheTotal) {
  engine::InputField field("BuyInputField");
  Shop().BuyInputField = &field;
  Shop().SetItem(kRaceChangeItem);
  Shop().SetItemPriceButton_Gold(1);
  // A single character allows at most 9 of this item in one purchase.
  EXPECT_EQ(field.CharacterLimit(), 1u);
  // A fire total past a 32-bit whole number: refused, never wrapped into a small price.
  Funds(20000000000, 0);
  Shop().SetItem(kRedPotion);
  Shop().SetItemPriceButton_Fire(10000000);  // 999 of them: 9,990,000,000
  field.SetText("99999");
  Shop().ButtonBuyItem();
  // The balance would cover the total, so it is the size of the total that is refused. Wrapped to
  // 32 bits, 9,990,000,000 would become 1,400,065,408, a price this balance could pay as well.
  EXPECT_EQ(Fire(), 20000000000);
  EXPECT_EQ(Held(kRedPotion), 0);
  Shop().BuyInputField = nullptr;
}

constexpr int kTierZeroBox = 20090;  // an item opening box 9, whose prizes are all tier 0

class LuckyBoxTest : public ShopTest {
 protected:
  // The new item copies the lucky box's row and changes only the box number it opens.
  std::vector<testing::ItemLine> TestItems() override { return {{kTierZeroBox, {{"Skill1", "9"}}, kLuckyBox}}; }
  std::string EditTable(std::string_view path, std::string text) override {
    // Box 9's rows stand apart in the table.
    if (path == "CSV/Luckybox") {
      std::string edited = testing::AppendLines(std::move(text), {"9,6,시험 상자,a,13101,2,0"});
      // A row of box 2 goes between the two rows of box 9, so code that stops at the first foreign
      // row would find only one prize.
      return testing::AppendLines(std::move(edited), {"2,7,x,b,13102,1,0", "9,8,시험 상자,c,13102,4,0"});
    }
    // Other tables still go through the base class, so its own edits are not lost.
    return ShopTest::EditTable(path, std::move(text));
  }
  void SetUp() override {
    ShopTest::SetUp();
    // The base has to set up the game first. The text belongs to the fixture, which is why
    // TearDown clears the pointer again.
    Box().Buttontext = &buttonText_;
  }
  void TearDown() override { Box().Buttontext = nullptr; }

  // Draws served in order.
  void Script(std::deque<int> draws) {
    draws_ = std::move(draws);
    // Ignores the requested range and hands out the scripted numbers, so each must fit what is
    // being drawn: first the roll for the tier, then the row within it. The list must hold a
    // number for every draw, because taking one from an empty list is undefined.
    Box().Draw = [this](int, int) {
      const int next = draws_.front();
      draws_.pop_front();
      return next;
    };
  }
  Luckboxmanager& Box() { return Luckboxmanager::Instance(); }
  std::deque<int> draws_;
  engine::Text buttonText_{"Buttontext"};
};

TEST_F(LuckyBoxTest, TheDrawFallsIntoItsTier) {
  // Holds both ends of each band: 0 is tier 4, 1 to 4 tier 3, 5 to 20 tier 2, 21 to 55 tier 1 and
  // 56 to 99 tier 0. A lower roll means a higher tier.
  const std::map<int, int> tiers = {{0, 4}, {1, 3}, {4, 3}, {5, 2}, {20, 2}, {21, 1}, {55, 1}, {56, 0}, {99, 0}};
  for (const auto& [roll, tier] : tiers) EXPECT_EQ(Luckboxmanager::TierOf(roll), tier) << roll;
}

// A scripted tier draw on box 1, and what it pays.
struct DrawCase {
  int roll;
  int prize;
  bool announced;
};

TEST_F(LuckyBoxTest, EachTierPaysItsPrizeAndOnlyTheTopIsAnnounced) {
  std::vector<int> announced;
  // Replaces the chat announcement with a recorder, so the test sees which prizes would be
  // announced.
  T().Game().Service<ChatHooks>().ItemAlert_Pet = [&announced](int item) { announced.push_back(item); };
  // Each roll is the lowest of its tier, from tier 4 down to tier 0.
  const DrawCase cases[] = {{0, 30600, true}, {1, 30200, false}, {5, 1014, false}, {21, 1001, false}, {56, 13101, false}};
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.roll);
    announced.clear();
    Give(kLuckyBox);
    Box().OpenLuckyPanel(kLuckyBox, 1);
    // Counted afresh in each round, so that only what this opening adds is judged.
    const int before = Held(c.prize);
    // The second number picks the first row of the drawn tier.
    Script({c.roll, 0});
    Box().Bt_OpenBOx();
    EXPECT_GT(Held(c.prize), before);
    EXPECT_EQ(Held(kLuckyBox), 0);
    EXPECT_EQ(announced, c.announced ? std::vector<int>{c.prize} : std::vector<int>{});
  }
}

TEST_F(LuckyBoxTest, AnEmptyTierPaysNothingAndKeepsTheBox) {
  Give(kTierZeroBox);
  Box().OpenLuckyPanel(kTierZeroBox, 9);
  EXPECT_EQ(Box().items_Box.size(), 2u) << "rows of one box spread over the table";
  // The panel lists exactly the box's prizes, and nothing won yet.
  const auto shows = [](const ItemBookInfoSlot* tile, int item, int howmany) {
    return tile->Tile->ActiveSelf() && tile->ItemID == item && tile->Howmany == howmany;
  };
  EXPECT_TRUE(shows(Box().itemslot[0], 13101, 2));
  EXPECT_TRUE(shows(Box().itemslot[1], 13102, 4));
  EXPECT_FALSE(Box().itemslot[2]->Tile->ActiveSelf());
  EXPECT_FALSE(Box().itemresultslot->Tile->ActiveSelf());
  // Roll 0 is tier 4, for which box 9 has no rows. Only one number is scripted, so the opening
  // must stop before it draws a row.
  Script({0});
  Box().Bt_OpenBOx();
  EXPECT_EQ(Held(kTierZeroBox), 1);
  EXPECT_FALSE(Box().itemresultslot->Tile->ActiveSelf());
  Script({99, 1});  // tier 0, the second of its rows
  Box().Bt_OpenBOx();
  // The same box that the empty tier left in the bag is used up by this opening.
  EXPECT_EQ(Held(kTierZeroBox), 0);
  EXPECT_EQ(Held(13102), 4);
  EXPECT_TRUE(shows(Box().itemresultslot, 13102, 4));
}

TEST_F(LuckyBoxTest, TheLogCountsTheBoxesBeforeTheOpenedOneLeaves) {
  Give(kLuckyBox, 3);
  Box().OpenLuckyPanel(kLuckyBox, 1);
  EXPECT_EQ(buttonText_.GetText(), "열기 (남은개수 : 3개)");
  // Roll 60 falls into tier 0, and 0 takes its first row.
  Script({60, 0});
  Box().Bt_OpenBOx();
  EXPECT_EQ(buttonText_.GetText(), "열기 (남은개수 : 2개)");
  const std::vector<backend::StoredLog> logs = LogsOf("RandomBox");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs.front().fields.dump().find("남은상자개수:"), std::string::npos);
  // The log holds the count of 3 from before the opening, while the button already shows the 2
  // that remain.
  EXPECT_NE(logs.front().fields.dump().find("3"), std::string::npos) << logs.front().fields.dump();
}

}  // namespace
}  // namespace game
