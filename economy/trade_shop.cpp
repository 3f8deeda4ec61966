/*
 * Runs offers that trade gold or items for a reward. A TradeShopSlot loads one offer with up to
 * two cost lines, marks which lines the player can pay, and carries out the purchase; TredeManager
 * is the one buy panel that the slots share. shopbuy binds the panel to its slot and opens it,
 * ChangeInput redraws the costs for a typed count, and Buy checks everything again before it takes
 * payment. The bound slot is shared state: it decides whose request to close the panel is obeyed.
 */
#include "economy/trade_shop.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "data/tables/trade_shop_db.h"
#include "economy/items/shop_manager.h"
#include "player/typed_count.h"
#include "player/bag_fit.h"
#include "player/gear_links.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr std::string_view kGold = "골드";
constexpr std::string_view kItem = "아이템";
// The largest count in int range, held in 64 bits so it can be compared with gold amounts without
// narrowing them.
constexpr std::int64_t kMostCount = std::numeric_limits<int>::max();

const ITEMDB::Row* Item(int id) { return ITEMDB::Instance().Find_Id(Key(id)); }
std::string ItemName(int id) {
  const ITEMDB::Row* item = Item(id);
  return item == nullptr ? std::string() : item->DisplayName_KOR;
}
std::string ColoredName(int id) {
  const ITEMDB::Row* item = Item(id);
  return item == nullptr ? std::string() : Inventory::ChangeItemNameColor(item->DisplayName_KOR, CellInt(*item, &ITEMDB::Row::Rare));
}
// Used here only for gold's picture; the amount comes from the player's money.
constexpr int kGoldItem = 10001;
std::optional<std::string> Sprite(int id) {
  const ITEMDB::Row* item = Item(id);
  return item == nullptr ? std::nullopt : ItemSprite(item->ItemSprite);
}
std::int64_t Gold() { return Player::Instance().GetMoney().ToInt64(); }
int BagCount(int id) { return Inventory::Instance().isCheckHaveItem_find(id); }

}  // namespace

// The order matters: isCanbuys reads the cost arrays and the line count that OpenSkill fills.
void TradeShopSlot::Start() {
  OpenSkill();
  isCanbuys();
}

void TradeShopSlot::OpenSkill() {
  const TradeShopDB::Row* row = TradeShopDB::Instance().Find_ID(Key(ShopID));
  // An unknown offer leaves the slot's fields and widgets as they were.
  if (row == nullptr) return;
  RewardID = CellInt(*row, &TradeShopDB::Row::RewardID);
  // The cost arrays have two places and later loops index them by this count, so a table value of
  // 3 becomes 2 and -1 becomes 0.
  count = std::clamp(CellInt(*row, &TradeShopDB::Row::Count), 0, 2);
  BuyTypes = {row->CostType1, row->CostType2};
  NeeditemID = {CellInt(*row, &TradeShopDB::Row::CostID1), CellInt(*row, &TradeShopDB::Row::CostID2)};
  Howmany = {CellInt(*row, &TradeShopDB::Row::CostCount1), CellInt(*row, &TradeShopDB::Row::CostCount2)};
  if (ItemImage != nullptr) ItemImage->SetSprite(Sprite(RewardID));
  if (NameText != nullptr) NameText->SetText(ColoredName(RewardID));
  // Both lines are drawn whatever the count says; one that is neither gold nor item gets an empty
  // label and a hidden picture.
  for (std::size_t i = 0; i < 2; ++i) {
    if (BuyTypes[i] != kGold && BuyTypes[i] != kItem) ItemhaveCheck[i] = Mark::kGray;
    std::optional<std::string> sprite;
    std::string label;
    if (BuyTypes[i] == kGold) {
      sprite = Sprite(kGoldItem);
      label = core::FormatGroupedInteger(std::int64_t{Howmany[i]});
    } else if (BuyTypes[i] == kItem) {
      sprite = Sprite(NeeditemID[i]);
      label = ColoredName(NeeditemID[i]) + " " + std::to_string(Howmany[i]) + "개";
    }
    if (BuyImage[i] != nullptr) {
      BuyImage[i]->SetSprite(sprite);
      BuyImage[i]->SetActive(sprite.has_value());
    }
    if (BuyCost[i] != nullptr) BuyCost[i]->SetText(label);
  }
  DrawMarks();
}

void TradeShopSlot::DrawMarks() const {
  static constexpr engine::Color kGreen{0.2F, 0.8F, 0.3F, 1};
  static constexpr engine::Color kRed{0.9F, 0.2F, 0.2F, 1};
  static constexpr engine::Color kGray{0.5F, 0.5F, 0.5F, 1};
  for (std::size_t i = 0; i < 2; ++i) {
    if (MarkImage[i] == nullptr) continue;
    // Lines beyond the offer's count show gray, whatever mark is stored for them.
    const Mark mark = i < static_cast<std::size_t>(count) ? ItemhaveCheck[i] : Mark::kGray;
    MarkImage[i]->SetColor(mark == Mark::kGreen ? kGreen : mark == Mark::kRed ? kRed : kGray);
  }
}

bool TradeShopSlot::isCanbuys() { return isCanbuy(1); }

// Does not stop at the first line that falls short, so the marks of all the offer's lines are
// brought up to date in one call.
bool TradeShopSlot::isCanbuy(std::int64_t howmany) {
  bool all = true;
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    // Widened before multiplying: 50,000 each for 100,000 units is 5,000,000,000, more than an int
    // holds.
    const std::int64_t need = std::int64_t{Howmany[i]} * howmany;
    bool affordable = false;
    if (BuyTypes[i] == kGold) affordable = Gold() >= need;
    if (BuyTypes[i] == kItem) affordable = BagCount(NeeditemID[i]) >= need;
    ItemhaveCheck[i] = affordable ? Mark::kGreen : Mark::kRed;
    all = all && affordable;
  }
  DrawMarks();
  return all;
}

// The scarcest line decides: 1000 gold at 300 each allows 3, 10 items at 5 each allow 2, so the
// answer is 2.
int TradeShopSlot::maxcount() const {
  std::int64_t most = kMostCount;
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    // Stays 0 for a line with no positive cost or of neither type, which also keeps the divisions
    // below away from zero.
    std::int64_t allows = 0;
    if (Howmany[i] > 0 && BuyTypes[i] == kGold) allows = Gold() / Howmany[i];
    if (Howmany[i] > 0 && BuyTypes[i] == kItem) allows = BagCount(NeeditemID[i]) / Howmany[i];
    most = std::min(most, allows);
  }
  // Without cost lines the loop would leave the int limit as the answer.
  if (count == 0) most = 0;
  return static_cast<int>(std::max<std::int64_t>(most, 0));
}

void TradeShopSlot::shopbuy() {
  TredeManager& panel = TredeManager::Instance();
  // ShowLine only switches lines on, so an offer with one cost would otherwise still show the
  // second line of the offer before it.
  for (engine::Widget* line : panel.needitempanel) {
    if (line != nullptr) line->SetActive(false);
  }
  isCanbuys();
  // Set without notifying, because the panel may still be bound to another slot here; ChangeInput
  // is called by hand once the binding has changed.
  if (Countinput != nullptr) Countinput->SetTextWithoutNotify(std::to_string(maxcount()));
  // The panel's buttons and field act on this offer from now on.
  panel.bound = this;
  ChangeInput(Countinput == nullptr ? std::string() : Countinput->GetText());
  SetOpen(true);
  // Restarts the countdown, so opening the panel again gives it the full time.
  CancelInvoke(kCloseTimer);
  Invoke(std::string(kCloseTimer), kCloseSeconds, [this] { CloseBuyPanel(); });
}

void TradeShopSlot::ChangeInput(const std::string& text) {
  // Text that gives no count is taken as 0, and the lines then show a total of 0.
  const int n = ReadTypedCount(text, static_cast<int>(kMostCount)).value_or(0);
  TredeManager& panel = TredeManager::Instance();
  for (int i = 0; i < count && i < 2; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (BuyTypes[at] == kGold) panel.SetItem_Gold(Howmany[at], n, i);
    if (BuyTypes[at] == kItem) panel.SetItem(NeeditemID[at], Howmany[at], n, i);
  }
}

int TradeShopSlot::TypedCount() const {
  return ReadTypedCount(Countinput == nullptr ? std::string() : Countinput->GetText(), static_cast<int>(kMostCount))
      .value_or(0);
}

void TradeShopSlot::Buy() {
  if (!BackendInGame::Instance().CheckIsRealID()) return;
  Inventory& bag = Inventory::Instance();
  if (bag.isInventoryFull()) return;
  const int n = TypedCount();
  if (n <= 0) {
    UIManager::Toast(Player::Localization("SystemMassage/0개이상입력"), false);
    return;
  }
  if (gear_links::BattleState()) {
    UIManager::Toast(Player::Localization("SystemMassage/전투중교환불가"), false);
    return;
  }
  // Checked again because the field accepts more than maxcount suggested, and gold or items may
  // have been spent since the panel opened.
  if (!isCanbuy(n)) {
    CloseBuyPanel();
    UIManager::Toast(Player::Localization("SystemMassage/재료부족"), false);
    return;
  }
  // Nothing is taken for rewards that would not go into the bag.
  const ItemGrant reward{RewardID, n};
  if (!GrantFitsOrToast(bag, {&reward, 1}, GrantRule::Bag)) return;
  Player& player = Player::Instance();
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    // For an item line the narrowing to int below loses nothing, since isCanbuy has just held this
    // amount against an int bag count.
    const std::int64_t need = std::int64_t{Howmany[i]} * n;
    bool paid = false;
    if (BuyTypes[i] == kGold) paid = player.UsingGold(core::Decimal(need));
    // Affordable means one stack holds it all: it is taken whole from that stack.
    if (BuyTypes[i] == kItem) paid = bag.removeSelectItem_Find(NeeditemID[i], static_cast<int>(need));
    if (paid) UIManager::Toast(Player::Localization("SystemMassage/구매완료"), true);
    if (BuyTypes[i] != kGold && BuyTypes[i] != kItem) ItemhaveCheck[i] = Mark::kGray;
  }
  bag.AddtoInventory_Lobby(RewardID, n);
  SaveAndLoad::Instance().SaveInven();
  if (GameManagers* hub = GameManagers::TryInstance()) hub->RefreshMoney();
  SetOpen(false);
  // A gold first line names gold and the gold left; an item line its item and the bag's count.
  const bool goldFirst = BuyTypes[0] == kGold;
  const ITEMDB::Row* first = Item(NeeditemID[0]);
  const std::string paidWith = goldFirst ? std::string(kGold) : (first == nullptr ? std::string() : first->Description_KOR);
  const std::int64_t left = goldFirst ? Gold() : BagCount(NeeditemID[0]);
  // Gold left can exceed an int, so the logged figure is capped at 2,147,483,647.
  BackendInGame::Instance().Log_BuyInjang(ItemName(RewardID), n, paidWith,
                                          static_cast<int>(std::min<std::int64_t>(left, kMostCount)));
  // Drops the automatic close, since the panel was closed above.
  CancelInvoke();
}

// Each round buys the typed count, so 3 asks for 30 in all. The checks run every time, and later
// rounds take nothing once the materials run out.
void TradeShopSlot::BuyTenTime() {
  for (int i = 0; i < 10; ++i) Buy();
}

void TradeShopSlot::CloseBuyPanel() {
  SetOpen(false);
  CancelInvoke();
}

void TradeShopSlot::SetOpen(bool open) {
  isOpen = open;
  TredeManager* panel = TredeManager::TryInstance();
  // A close from a slot that is no longer bound is ignored: if one slot's timer fires after
  // another slot has taken over the panel, the panel stays open.
  if (panel == nullptr || panel->BuyPanel == nullptr || (!open && panel->bound != this)) return;
  panel->BuyPanel->SetActive(open);
}

void TradeShopSlot::ShowItemInfo_Button() const { ShopManager::Instance().ShowPackInfo_Tooltip(RewardID); }

void TredeManager::SetItem_Gold(int cost, int count, int num) {
  // ShowLine indexes its arrays without a test of its own, so both setters refuse any line but 0
  // and 1.
  if (num < 0 || num > 1) return;
  const auto at = static_cast<std::size_t>(num);
  lines[at] = " x <color=yellow>" + core::FormatGroupedInteger(std::int64_t{cost} * count) + "</color> (가방: <color=yellow>" +
              core::FormatGroupedInteger(Gold()) + " Gold</color>)";
  ShowLine(num, Sprite(kGoldItem));
}

void TredeManager::SetItem(int itemid, int itemhowmany, int count, int num) {
  if (num < 0 || num > 1) return;
  const auto at = static_cast<std::size_t>(num);
  // Puts the total for the typed count beside what the bag holds, so a shortfall can be seen
  // before buying.
  lines[at] = ColoredName(itemid) + " x " + std::to_string(std::int64_t{itemhowmany} * count) + " (가방: " +
              std::to_string(BagCount(itemid)) + "개)";
  ShowLine(num, Sprite(itemid));
}

// The caller must have stored the line's text already. Each widget is optional, and the row is
// switched on last, after its text and picture are set.
void TredeManager::ShowLine(int num, std::optional<std::string> sprite) {
  const auto at = static_cast<std::size_t>(num);
  if (needitemtext[at] != nullptr) needitemtext[at]->SetText(lines[at]);
  if (needitemimage[at] != nullptr) needitemimage[at]->SetSprite(std::move(sprite));
  if (needitempanel[at] != nullptr) needitempanel[at]->SetActive(true);
}

}  // namespace game
