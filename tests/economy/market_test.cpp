// The trade-goods market over the player's "lifesystem" row.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "economy/town/trading_content.h"
#include "tests/economy/village_scene.h"

namespace game {
namespace {

// Runs the trade-goods market through the village scene's real panel and compares three places:
// the fields of the market object, the texts on screen and the player's stored row. A test opens
// the panel first, because that draws an offer and creates the row. Most then overwrite the drawn
// offer with a fixed one, type a count and press the sell button. The stored side is read through
// a separate client, so it shows what reached the service.
constexpr int kSilk = 8001;

class MarketTest : public testing::VillageSceneTest {
 protected:
  // Silk sells for 35 here, the price the sums below are worked in.
  std::string EditTable(std::string_view path, std::string text) override {
    // Splits the silk row at its commas, replaces the price cell and joins it again. The search
    // starts with a line break so that 8001 matches only as the first cell of a row, not as a
    // number inside another one.
    if (path != "CSV/ItemDatabase") return text;
    const std::size_t at = text.find("\n8001,");
    const std::size_t end = text.find('\n', at + 1);
    std::vector<std::string> cells;
    std::stringstream line(text.substr(at + 1, end - at - 1));
    for (std::string cell; std::getline(line, cell, ',');) cells.push_back(cell);
    cells[42] = "35";
    std::string joined;
    for (std::size_t i = 0; i < cells.size(); ++i) joined += (i == 0 ? "" : ",") + cells[i];
    return text.substr(0, at + 1) + joined + text.substr(end);
  }
  TradingContent& Market() { return TradingContent::Instance(); }
  void OpenMarket() {
    T().Open("VillagePanel");
    ASSERT_TRUE(T().Click("Bt_OpenMarket"));
  }
  backend::Reply Rows() {
    // A client of its own, logged in as the same player, reads the service's data and not what the
    // game holds in memory.
    backend::EmbeddedClient client(T().SharedService());
    client.CustomLogin(kId, kPassword, "");
    return client.GetPublicRows("lifesystem", P().LoginuserIndate.get<std::string>());
  }
  int Stored(std::string_view column) {
    // Needs the row to exist, so call it only after OpenMarket has succeeded. A column that does
    // not read as a whole number gives -1, which no expected count equals.
    return static_cast<int>(backend::ReadInt(Rows().Rows().front(), column).value_or(-1));
  }
  // The offer of the tests: silk at 123 %, `count` units left.
  void SilkOffer(int count) {
    // Changes only the market's fields. The refresh at the end is needed to bring the texts in
    // line with them.
    Market().nowtradingitemnum = 1000;
    Market().itemnum = std::to_string(kSilk);
    Market().nowpercentnum = 123;
    Market().nowsellcount = count;
    Market().refreshUI();
  }
  std::string Text(std::string_view name) { return T().TextOf(name).value_or("<none>"); }
};

TEST_F(MarketTest, AFirstOpeningDrawsAnOfferAndCreatesTheRow) {
  ASSERT_TRUE(Rows().Rows().empty());
  OpenMarket();
  ASSERT_EQ(Rows().Rows().size(), 1U);
  EXPECT_TRUE(T().IsActive("Tradingpanel"));
  EXPECT_EQ(Text("ItemCountInput"), "1");
  EXPECT_EQ(Text("TradeText1"), "판매 가능 개수: " + std::to_string(Market().nowsellcount));
  // The percentage is random, so only its range is checked: 120 to 249, with 250 excluded.
  EXPECT_GE(Market().nowpercentnum, 120);
  EXPECT_LT(Market().nowpercentnum, 250);
  EXPECT_EQ(Stored("trading_count"), Market().nowsellcount);
  // A few seconds later the hour shows as its last minute.
  AdvanceServer(std::chrono::seconds(5));
  // 59 minutes and 55 seconds are left by now, and the text shows whole minutes only.
  Market().refreshUI();
  EXPECT_EQ(Text("TradeText7"), "새로 고침 시간 : 59분");
}

TEST_F(MarketTest, ASaleRightAfterTheRowWasCreatedUpdatesThatRow) {
  OpenMarket();
  SilkOffer(5);
  Bag().AddtoInventory_Lobby(kSilk, 3);
  ASSERT_TRUE(T().Type("ItemCountInput", "3"));
  // One unit is worth 35 x 1.23 = 43.05, shown without its fraction.
  EXPECT_EQ(Text("TradeText4"), "43 x 3");
  ASSERT_TRUE(T().Click("Bt_SellItem"));
  EXPECT_EQ(Toast(), "무역품 거래 완료");
  // The payment keeps the fraction that the text drops: 43.05 x 3 = 129.15, not 43 x 3 = 129.
  EXPECT_EQ(P().GetMoney(), *core::Decimal::Parse("129.15"));
  EXPECT_EQ(Bag().isCheckHaveItem_find(kSilk), 0);
  EXPECT_EQ(Stored("trading_count"), 2);
  const auto logs = LogsOf("무역템판매");
  ASSERT_EQ(logs.size(), 1U);
}

TEST_F(MarketTest, AnExpiredOfferIsRenewedForFireOnOpening) {
  OpenMarket();
  const std::string first_time = Market().nowselltime.ToString();
  AdvanceServer(std::chrono::hours(1));
  GiveFire(100);  // short of the 150
  OpenMarket();
  EXPECT_EQ(Toast(), "불꽃이 부족합니다");
  // A renewal that cannot be paid must leave the old end time in place.
  EXPECT_EQ(Market().nowselltime.ToString(), first_time);
  GiveFire(150);
  OpenMarket();
  // Zero is left only if GiveFire sets the balance: added to the earlier 100 it would make 250,
  // and 100 would remain.
  EXPECT_EQ(P().GetFire(), core::Decimal(0));
  EXPECT_EQ(Market().nowselltime, P().GetServerTime().AddHours(1));
}

TEST_F(MarketTest, TheCountFieldStaysWithinTheUnitsLeft) {
  OpenMarket();
  SilkOffer(4);
  // Pairs of typed and shown text with 4 units left: 9 comes down to 4, 0 goes up to 1, and values
  // within 1 to 4 stay.
  const std::vector<std::pair<std::string, std::string>> typed = {{"9", "4"}, {"4", "4"}, {"0", "1"}, {"2", "2"}};
  for (const auto& [in, shown] : typed) {
    SCOPED_TRACE(in);
    ASSERT_TRUE(T().Type("ItemCountInput", in));
    EXPECT_EQ(Text("ItemCountInput"), shown);
  }
}

TEST_F(MarketTest, ASaleOfNoWholeCountOrMoreThanHeldIsRefused) {
  OpenMarket();
  SilkOffer(4);
  Bag().AddtoInventory_Lobby(kSilk, 2);
  struct Case {
    std::string count;
    std::string toast;
  };
  const Case cases[] = {{"-1", "판매할 개수를 확인해주세요."}, {"", "판매할 개수를 확인해주세요."}, {"3", "무역품이 부족합니다"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Setting the text without notifying skips the field's own correction, so the bad count
    // reaches the sale and its own checks must refuse it. The 3 is within the 4 units left but
    // above the 2 held.
    Market().ItemCountInput->SetTextWithoutNotify(c.count);
    ASSERT_TRUE(T().Click("Bt_SellItem"));
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(Bag().isCheckHaveItem_find(kSilk), 2);
    EXPECT_EQ(Market().nowsellcount, 4);
  }
  // Selling the last units leaves an offer of none until its renewal.
  Bag().AddtoInventory_Lobby(kSilk, 2);
  Market().ItemCountInput->SetText("4");
  ASSERT_TRUE(T().Click("Bt_SellItem"));
  EXPECT_EQ(Text("TradeText1"), "판매 가능 개수: 0");
  // The bag is empty of silk too by now, so this toast also shows that the units left are checked
  // before the bag.
  Market().ItemCountInput->SetTextWithoutNotify("1");
  ASSERT_TRUE(T().Click("Bt_SellItem"));
  EXPECT_EQ(Toast(), "남은 개수 보다 큰 값을 입력 할 수 없습니다.");
}

TEST_F(MarketTest, AFailedReadChangesNothing) {
  Faulty().Inject("GetPublicRows", backend::Fault::Fail("500"));
  OpenMarket();
  // A failed read must not be taken for a player without a row, or opening would create one.
  EXPECT_TRUE(Rows().Rows().empty());
  EXPECT_EQ(Market().nowsellcount, 0);
}

}  // namespace
}  // namespace game
