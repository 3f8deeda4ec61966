/*
 * Exchanges a chosen item for a random one from its package once a progress bar has run. SetItem
 * selects the item and shows the price, the start button checks that the exchange is possible, and
 * the end of the bar's clip calls FinishReturn. Nothing is taken until that last step, which
 * repeats the checks, so closing the panel early costs nothing. isstart marks a running bar and is
 * cleared by ClosePanel, which ends both refused and completed exchanges.
 */
#include "economy/crafting/return_system.h"

#include "core/decimal.h"
#include "data/cell.h"
#include "core/number_format.h"
#include "economy/item_package.h"
#include "economy/items/item_words.h"
#include "economy/town/village_links.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/bag_fit.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "shell/ui_text.h"

namespace game {
namespace {

void ShowSprite(engine::Image* image, int id) {
  if (image == nullptr) return;
  const ITEMDB::Row* item = FindItem(id);
  image->SetSprite(item == nullptr ? std::nullopt : ItemSprite(item->ItemSprite));
}

std::string ItemName(int id) {
  const ITEMDB::Row* item = FindItem(id);
  return item == nullptr ? std::string() : item->DisplayName_KOR;
}

// Starting and cancelling the repeating fill must use this same name, or the timer would keep
// running.
constexpr std::string_view kFillTimer = "FillBar";

}  // namespace

void ReturnSystem::BindAnimator() {
  if (ani == nullptr) return;
  ani->DriveBy(*this);
  ani->AddClip("ReturnBar", kBarSeconds, engine::ClipCue::OnTrigger("Start"), [this] { FinishReturn(); });
}

// Both pictures show the chosen item until a result is drawn. An unknown id leaves PackID at 0.
void ReturnSystem::SetItem(int id) {
  SetID = id;
  ShowSprite(PreImage, id);
  ShowSprite(NextImage, id);
  const ITEMDB::Row* item = FindItem(id);
  PackID = item == nullptr ? 0 : ItemInt(*item, &ITEMDB::Row::ReturnNum);
  if (ProgressBar != nullptr) ProgressBar->SetFillAmount(0);
  if (PriceText != nullptr) {
    PriceText->SetText(UiText("RestorePrice") + " " + core::FormatN0(GoldCount) + "G, " + ItemName(UsingItemID) + " " +
                       std::to_string(UsingItemHowmany) + "개");
  }
  if (panel != nullptr) panel->SetActive(true);
}

// Checks that gold and cost items are held but takes neither; it runs at the start and again at
// the finish.
bool ReturnSystem::PricePaid() const {
  return Player::Instance().HaveGold(core::Decimal(GoldCount)) &&
         Inventory::Instance().isCheckHaveItem_find(UsingItemID) >= UsingItemHowmany;
}

// Whether the result goes in once the item and the cost left the bag.
bool ReturnSystem::ResultFits(int result) const {
  const Inventory& bag = Inventory::Instance();
  // A stackable result that is already held joins its entry, so it needs no free place.
  if (IsReservedItem(result) || (Inventory::IsStackable(result) && bag.GetInvenContain(result))) return true;
  int entries = bag.GetInvenCount();
  const int at = bag.GetInvenIndexItem(SetID);
  // The last copy of the item frees its entry. In a bag of 50 with 50 entries, 49 remain and the
  // result fits; with two copies the count stays 50 and it does not.
  if (at >= 0 && bag.GetInvenStackIndexHowmany(at) <= 1) --entries;
  const int cost = bag.GetInvenIndexItem(UsingItemID);
  // Skipped when the cost item shares the entry of the restored item, so one entry is not
  // subtracted twice.
  if (cost >= 0 && cost != at && bag.GetInvenStackIndexHowmany(cost) <= UsingItemHowmany) --entries;
  return entries < bag.MaxInventoryNum;
}

void ReturnSystem::Bt_startReturn() {
  if (!DeviceGuardPasses() || SetID == 0) return;
  if (isstart) {
    UIManager::Toast("이미 진행중 입니다.", false);
    return;
  }
  // A row naming no package has nothing to restore into.
  if (PackageRows(PackID).empty()) {
    UIManager::Toast(Player::Localization("SystemMassage/아이템부족"), false);
    return;
  }
  if (!PricePaid()) {
    UIManager::Toast("아이템이 부족합니다.", false);
    return;
  }
  // Set before the bar starts, so a second press is refused and the clip's end is accepted.
  isstart = true;
  StartReutnBar();
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveAllLocal();
}

void ReturnSystem::StartReutnBar() {
  if (ProgressBar != nullptr) ProgressBar->SetFillAmount(0);
  if (ani == nullptr) return;
  ani->SetTrigger("Start");
  // The fill follows the clip; the clip's end (scheduled first) stops it.
  InvokeRepeating(std::string(kFillTimer), kFillStep, kFillStep, [this] {
    // With a step of 0.05 over a clip of 2 seconds the fill moves about 40 times; after 1 second
    // it stands at 0.5.
    if (ProgressBar != nullptr) ProgressBar->SetFillAmount(static_cast<float>(ani->NormalizedTime()));
  });
}

// The draw is even over rows, not over distinct ids: rows 7, 7 and 9 give item 7 two times in
// three.
int ReturnSystem::GetItem(int packid) {
  Items.clear();
  for (const PackageRow* row : PackageRows(packid)) Items.push_back(CellInt(*row, &PackageRow::ITemID));
  if (Items.empty()) return 0;
  const int pick = GetGame().Service<engine::Random>().Range(0, static_cast<int>(Items.size()));
  return Items[static_cast<std::size_t>(pick)];
}

void ReturnSystem::FinishReturn() {
  CancelInvoke(kFillTimer);
  // A bar that ends after the panel closed exchanges nothing.
  if (!isstart) return;
  Inventory& bag = Inventory::Instance();
  // Gold and items may have changed while the bar ran, so both are checked again before a result
  // is drawn.
  const bool ready = PricePaid() && bag.GetInvenContain(SetID);
  const int result = ready ? GetItem(PackID) : 0;
  if (result == 0) {
    UIManager::Toast(Player::Localization("SystemMassage/아이템부족"), false);
    ClosePanel();
    return;
  }
  // Room depends on which item was drawn, so this test follows the draw but still comes before the
  // payment.
  if (!ResultFits(result)) {
    bag.isInventoryFull();
    ClosePanel();
    return;
  }
  // Cost and item leave before the result enters, the order ResultFits counts on.
  Player::Instance().UsingGold(core::Decimal(GoldCount));
  bag.removeSelectItem_Find(UsingItemID, UsingItemHowmany);
  bag.removeSelectItem_Find(SetID, 1);
  bag.AddtoInventory_Lobby(result, 1);
  ShowSprite(NextImage, result);
  if (ProgressBar != nullptr) ProgressBar->SetFillAmount(1);
  if (BackendInGame* row = BackendInGame::TryInstance()) row->Log_Chowol(ItemName(SetID));
  UIManager::Toast(ItemName(result) + "\n" + Player::Localization("SystemMassage/복원성공"), true);
  ClosePanel();
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
}

// Clearing isstart makes a clip that ends later exchange nothing.
void ReturnSystem::ClosePanel() {
  CancelInvoke(kFillTimer);
  isstart = false;
  if (panel != nullptr) panel->SetActive(false);
}

}  // namespace game
