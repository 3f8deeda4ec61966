/*
 * Keeps one offer in memory in step with its server row and sells bag goods against it.
 * InitTrading loads the row, inserts a fresh draw when there is none, or tries to renew one that
 * is due. Bt_SellITem takes the sold units off the offer and sends the new count to the row.
 * gameindate names that row, and while it is empty UpdateRow does nothing. SetCount and
 * ChangeString both end in RefreshTradeMoney, so the price texts follow the input field.
 */
#include "economy/town/trading_content.h"

#include <exception>

#include "core/number_format.h"
#include "core/text.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "data/tables/trading_db.h"
#include "player/typed_count.h"
#include "economy/town/village_links.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/event_log_sender.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

const core::Decimal kHundred(100);

// A string id is taken bare, because dump() would put quotes around it; any other kind of JSON
// value is written out as text.
std::string AccountKey() {
  const backend::Json& id = Player::Instance().LoginuserIndate;
  return id.is_string() ? id.get<std::string>() : id.dump();
}

// Turns a thrown std::exception into a failed reply, so callers have only the success flag to
// test.
backend::Reply Guarded(const std::function<backend::Reply()>& call) {
  try {
    return call();
  } catch (const std::exception&) {
    return backend::Reply::Fail("", backend::errors::kClient, "the market row could not be reached");
  }
}

// A column that is missing or cannot be read counts as 0.
int Whole(const backend::Json& row, std::string_view name) {
  return static_cast<int>(backend::ReadInt(row, name).value_or(0));
}

}  // namespace

// An empty or non-numeric itemnum, as after an offer without a table row, gives 0.
int TradingContent::GoodsId() const { return core::TryParseInt(itemnum).value_or(0); }

void TradingContent::OpenTrading() {
  InitTrading();
  if (Tradingpanel != nullptr) Tradingpanel->SetActive(true);
}

void TradingContent::InitTrading() {
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply read = Guarded([&] { return client.GetPublicRows(kTable, AccountKey()); });
  // A failed read is not an empty table: going on would draw an offer and try to insert a second
  // row for the player.
  if (!read.success) return;
  const backend::Json& rows = read.Rows();
  if (!rows.is_array() || rows.empty()) {
    // The draw comes first because OfferColumns copies the current fields.
    SetTradingItem();
    backend::Param columns = OfferColumns(true);
    const backend::Reply inserted = Guarded([&] { return client.Insert(kTable, columns); });
    // The new row's id, so a sale in this same opening updates it.
    if (inserted.success) gameindate = backend::ReadText(&inserted.body["inDate"]).value_or(
                              inserted.body.value("inDate", std::string()));
    return;
  }
  const backend::Json& row = rows.front();
  nowtradingitemnum = Whole(row, "trading_num");
  nowpercentnum = Whole(row, "trading_percent");
  nowsellcount = Whole(row, "trading_count");
  // A time that does not read is due now.
  const auto time = backend::ReadText(row, "trading_time");
  const auto parsed = time ? core::DateTime::Parse(*time) : std::nullopt;
  nowselltime = parsed.value_or(core::DateTime());
  gameindate = backend::ReadText(row, "inDate").value_or("");
  // Runs after gameindate is set, since the renewal writes to that row. If the device guard or
  // UsingFire refuses, the loaded offer stays as it is, though its time has passed.
  if (nowselltime <= Player::Instance().GetServerTime()) Bt_ChangeTrade();
  // The row stores only the offer's number, so the item id is looked up from it, whether the offer
  // was just renewed or not.
  const TradingDB::Row* offer = TradingDB::Instance().Find_id(Key(nowtradingitemnum));
  itemnum = offer == nullptr ? std::string() : offer->itemid;
  SetCount("1");
  refreshUI();
}

void TradingContent::SetTradingItem() {
  engine::Random& random = GetGame().Service<engine::Random>();
  const int rows = TradingDB::Instance().NumRows();
  tradinglist.clear();
  // Relies on the table's ids running without gaps from kFirstId: three rows give 1000, 1001 and
  // 1002, and Range(0, 3) picks an index from 0 to 2.
  for (int i = 0; i < rows; ++i) tradinglist.push_back(kFirstId + i);
  if (tradinglist.empty()) return;
  nowtradingitemnum = tradinglist[static_cast<std::size_t>(random.Range(0, rows))];
  nowpercentnum = random.Range(kLowestPercent, kPercentEnd);
  const TradingDB::Row* offer = TradingDB::Instance().Find_id(Key(nowtradingitemnum));
  // The upper end is excluded here too: a mincount of 5 and a maxcount of 10 draw 5 to 9 units.
  nowsellcount = offer == nullptr
                     ? 0
                     : random.Range(CellInt(*offer, &TradingDB::Row::mincount), CellInt(*offer, &TradingDB::Row::maxcount));
  nowselltime = Player::Instance().GetServerTime().AddHours(1);
  itemnum = offer == nullptr ? std::string() : offer->itemid;
  refreshUI();
  // Comes after nowsellcount, nowpercentnum and itemnum are set, because the count is clamped and
  // priced with them.
  SetCount("1");
}

void TradingContent::Bt_ChangeTrade() {
  // The guard is tested first, so UsingFire is not called when it fails.
  if (!DeviceGuardPasses() || !Player::Instance().UsingFire(kRenewalFire)) return;
  SetTradingItem();
  UpdateRow(true);
}

void TradingContent::SetCount(const std::string& text) {
  // Set without notifying, so the one call to ChangeString is the explicit one below.
  if (ItemCountInput != nullptr) ItemCountInput->SetTextWithoutNotify(text);
  ChangeString(text);
}

void TradingContent::ChangeString(const std::string& count) {
  std::string text = count;
  // With 20 units left, a typed 35 becomes 20. Text that is not a number stays in the field and is
  // priced as 0 units.
  if (const auto n = core::TryParseInt(count); n && *n >= nowsellcount) text = std::to_string(nowsellcount);
  if (text == "0") text = "1";
  // Writes only when the text was corrected, which leaves the field untouched during ordinary
  // typing.
  if (ItemCountInput != nullptr && ItemCountInput->GetText() != text) ItemCountInput->SetTextWithoutNotify(text);
  RefreshTradeMoney();
}

void TradingContent::RefreshTradeMoney() {
  const ITEMDBRow* goods = ITEMDB::Instance().Find_Id(itemnum);
  const int price = goods == nullptr ? 0 : CellInt(*goods, &ITEMDBRow::SellPrice);
  const std::string field = ItemCountInput == nullptr ? std::string() : ItemCountInput->GetText();
  const int n = core::TryParseInt(field).value_or(0);
  const float unit = static_cast<float>(price) * (static_cast<float>(nowpercentnum) * 0.01F);
  if (tradetexts[4] != nullptr) tradetexts[4]->SetText(core::FormatN0(unit) + " x " + field);
  // The payout is worked out in Decimal; the float unit price above serves only the text. A price
  // of 200 at 150 % for 3 units gives 200 * 150 / 100 * 3 = 900.
  totalmoney = core::Decimal(price) * core::Decimal(nowpercentnum) / kHundred * core::Decimal(n);
  if (tradetexts[5] != nullptr) tradetexts[5]->SetText(core::FormatN0(totalmoney) + " Gold");
}

void TradingContent::refreshUI() {
  const ITEMDBRow* goods = ITEMDB::Instance().Find_Id(itemnum);
  if (tradeImages[0] != nullptr) {
    tradeImages[0]->SetSprite(goods == nullptr ? std::nullopt : ItemSprite(goods->ItemSprite));
  }
  // Texts 4 and 5 are not set here: they depend on the typed count and belong to
  // RefreshTradeMoney.
  const auto set = [this](std::size_t at, const std::string& text) {
    if (tradetexts[at] != nullptr) tradetexts[at]->SetText(text);
  };
  if (goods != nullptr) {
    set(0, Inventory::ChangeItemNameColor(goods->DisplayName_KOR, CellInt(*goods, &ITEMDBRow::Rare)));
  }
  set(1, "판매 가능 개수: " + std::to_string(nowsellcount));
  set(2, "물가: " + std::to_string(nowpercentnum) + "%");
  const int price = goods == nullptr ? 0 : CellInt(*goods, &ITEMDBRow::SellPrice);
  set(3, "개당: " + core::FormatN0(static_cast<float>(price) * (static_cast<float>(nowpercentnum) * 0.01F)) + "Gold");
  const Inventory* bag = Inventory::TryInstance();
  set(6, "소지한 무역품 : " + std::to_string(bag == nullptr ? 0 : bag->isCheckHaveItem_find(GoodsId())) + "개");
  // Once the due time has passed the span is negative, and the text shows 0 minutes.
  const core::TimeSpan left = nowselltime - Player::Instance().GetServerTime();
  set(7, "새로 고침 시간 : " + std::to_string(left.Ticks() < 0 ? 0 : left.Minutes()) + "분");
}

void TradingContent::Bt_SellITem() {
  if (!DeviceGuardPasses()) return;
  const std::string field = ItemCountInput == nullptr ? std::string() : ItemCountInput->GetText();
  const auto n = ReadTypedCount(field, nowsellcount);
  if (!n) {
    const auto typed = core::TryParseInt(field);
    // A missing n does not say why the count was refused, so the field is parsed again to choose
    // the message.
    UIManager::Toast(typed && *typed > nowsellcount ? "남은 개수 보다 큰 값을 입력 할 수 없습니다."
                                                    : "판매할 개수를 확인해주세요.",
                     false);
    return;
  }
  Inventory* bag = Inventory::TryInstance();
  if (bag == nullptr || bag->isCheckHaveItem_find(GoodsId()) < *n) {
    UIManager::Toast("무역품이 부족합니다", false);
    return;
  }
  // totalmoney is what gets paid, so it is worked out afresh from the field just checked, not left
  // from an earlier edit.
  RefreshTradeMoney();
  bag->removeSelectItem_Find(GoodsId(), *n);
  Player::Instance().SetMoney(totalmoney);
  const ITEMDBRow* goods = ITEMDB::Instance().Find_Id(itemnum);
  backend::Param log;
  log.Add("로그타입", "무역템판매");
  log.Add("무역품 이름:", goods == nullptr ? std::string() : goods->DisplayName_KOR);
  log.Add("판매개수:", field);
  log.Add("퍼센트:", nowpercentnum);
  EventLogSender::Async(GetGame(), "무역템판매", std::move(log));
  // Lowered before UpdateRow and refreshUI, which both read it.
  nowsellcount -= *n;
  UIManager::Toast("무역품 거래 완료", true);
  UpdateRow(false);
  refreshUI();
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveAllLocal();
}

// The renewal time goes along only with a newly drawn offer; a sale sends the other columns and
// leaves the stored time alone.
backend::Param TradingContent::OfferColumns(bool withTime) const {
  backend::Param columns;
  columns.Add("trading_num", nowtradingitemnum);
  columns.Add("trading_percent", nowpercentnum);
  columns.Add("trading_count", nowsellcount);
  if (withTime) columns.Add("trading_time", nowselltime.ToString());
  return columns;
}

void TradingContent::UpdateRow(bool withTime) {
  // No row has been loaded or inserted yet, so there is nothing to address the update to.
  if (gameindate.empty()) return;
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Param columns = OfferColumns(withTime);
  Guarded([&] { return client.Update(kTable, gameindate, columns); });
}

}  // namespace game
