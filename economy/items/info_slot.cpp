/*
 * Drives the item panel: showInfo records the item's id, kinds and lock state, fills the card,
 * compares it with the worn piece and ends by switching the action buttons on or off. The button
 * handlers run later and work from that recorded state, so showInfo must have run for the item
 * first. Shown holds the rules for which action is offered, and ButtonActive applies them to the
 * widgets. The work behind the buttons goes to the bag window, the shop manager, the consumable
 * system and the hook services.
 */
#include "economy/items/info_slot.h"

#include "data/cell.h"
#include "economy/chat_hooks.h"
#include "economy/consum_system.h"
#include "economy/items/item_action_hooks.h"
#include "economy/items/item_words.h"
#include "economy/items/shop_manager.h"
#include "player/inventory.h"
#include "player/inventory_manager.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "player/quick_slot.h"
#include "player/quick_slot_placing.h"
#include "shell/overlay_stack.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr int kConsumable = 4;
constexpr int kBoxWhole = 4;   // opens whole; its contents are shown read-only
constexpr int kBoxChosen = 8;  // opens in the box view
constexpr int kPotion = 9;
constexpr int kScrollTicket = 10;

// Types 0 to 2 can be worn; a negative type falls outside and counts as not gear.
bool IsGear(int type) { return type >= 0 && type <= 2; }

// A cell that yields no bool counts as false, so the button it decides stays hidden.
bool Flag(const ITEMDB::Row& item, TextCell ITEMDB::Row::*column) {
  return TryCellBool(item.*column).value_or(false);
}

ItemActionHooks& Actions() { return engine::Game::Current().Service<ItemActionHooks>(); }

}  // namespace

// An id without a row returns before any field changes, so the panel keeps its former item.
void InfoSlot::showInfo(int ID, int Howmany, int invennum, bool islock) {
  const ITEMDB::Row* item = FindItem(ID);
  if (item == nullptr) return;
  ItemID = ID;
  Itemhowmany = Howmany;
  // The lock state and both kinds must be stored before ButtonActive runs, because Shown reads
  // them.
  CheckLockItem(islock);
  Type = ItemInt(*item, &ITEMDB::Row::ItemType);
  S_Type = ItemInt(*item, &ITEMDB::Row::ItemSecondType);
  FillItemCard(card, ID, *item);
  if (card.count != nullptr) {
    // Howmany only picks the label; the number shown is read from the bag at invennum. With
    // Howmany 5 the stack's count appears, with 1 the enchant level, which is blank at level 0.
    if (Itemhowmany > 1) {
      ShowCount(*card.count, Inventory::Instance().GetInvenStackIndexHowmany(invennum));
    } else {
      ShowEnchantLevel(*card.count, ItemInt(*item, &ITEMDB::Row::Enhancement));
    }
  }
  const PlayerGears* gears = PlayerGears::TryInstance();
  // For gear, S_Type also serves as the key of the worn slot, and a gear id of 0 there means
  // nothing is worn.
  if (S_Type != 0 && IsGear(Type) && gears != nullptr && gears->GetGearID(S_Type) != 0) {
    ShowEquippedInfo();
  } else {
    HideEquipped();
  }
  ButtonActive();
}

// Takes the gear instance without a check, so the caller must have tested it first, as showInfo
// does.
void InfoSlot::ShowEquippedInfo() {
  const int worn = PlayerGears::Instance().GetGearID(S_Type);
  const ITEMDB::Row* item = FindItem(worn);
  if (item == nullptr) return;
  if (EquippedInfoWindow != nullptr) EquippedInfoWindow->SetActive(true);
  FillItemCard(equipped, worn, *item);
  if (equipped.count != nullptr) ShowEnchantLevel(*equipped.count, ItemInt(*item, &ITEMDB::Row::Enhancement));
}

void InfoSlot::HideEquipped() {
  if (EquippedInfoWindow != nullptr) EquippedInfoWindow->SetActive(false);
}

// Answers from ItemID, Type, S_Type and isLock alone. For example, type 4 with second type 8
// offers use but no quick slot, while second type 9 offers a quick slot but no use.
bool InfoSlot::Shown(Action action) const {
  const ITEMDB::Row* item = FindItem(ItemID);
  if (item == nullptr) return false;
  const bool consumable = Type == kConsumable;
  switch (action) {
    case kQuickSlot: return consumable && S_Type != kBoxChosen;
    case kEquip: return IsGear(Type);
    case kConsume: return consumable && S_Type != kPotion && S_Type != kScrollTicket;
    case kShowBoxInfo: return consumable && S_Type == kBoxWhole;
    // The lock hides this action and the four below it; equipping and using stay open on a locked
    // item.
    case kEnchant: return Flag(*item, &ITEMDB::Row::CanEnchant) && !isLock;
    case kSell: return Flag(*item, &ITEMDB::Row::CanSell) && !isLock;
    case kDestroy: return ItemInt(*item, &ITEMDB::Row::DestroyResultID) != 0 && !isLock;
    case kExtract: return ItemInt(*item, &ITEMDB::Row::EnchantMotherID) != 0 && !isLock;
    case kReturn: return ItemInt(*item, &ITEMDB::Row::ReturnNum) != 0 && !isLock;
    case kItemLink: return GetGame().Service<ChatHooks>().chatStatus();
    // kActions is the number of actions, not a button, and falls through to false.
    case kActions: break;
  }
  return false;
}

void InfoSlot::ButtonActive() {
  // The array is indexed by Action; an entry that was never built is null and is passed over.
  for (int a = 0; a < kActions; ++a) {
    if (engine::Button* button = buttons[static_cast<std::size_t>(a)]) button->SetActive(Shown(static_cast<Action>(a)));
  }
}

void InfoSlot::CheckLockItem(bool islock) {
  isLock = islock;
  // Sprite 0 is the locked picture and sprite 1 the unlocked one.
  if (LockImage != nullptr) LockImage->SetSprite(LockItemsprite[isLock ? 0 : 1]);
}

void InfoSlot::RefreshBag() {
  HideEquipped();
  if (InventoryManager* window = InventoryManager::TryInstance()) window->CheckKinds();
}

// ---- Buttons -----------------------------------------------------------------------------------

void InfoSlot::Bt_ChangeLock() {
  // The flip comes first, so the bag cell below receives the new state.
  CheckLockItem(!isLock);
  InventoryManager& window = InventoryManager::Instance();
  window.LockInventorySlot(window.NowselectInvennum, isLock);
  // A locked item can no longer be sold, enchanted or broken.
  ButtonActive();
}

void InfoSlot::GiveComponenttoButton_Sell() {
  // Acts on the cell selected in the bag window, not on ItemID.
  InventoryManager& window = InventoryManager::Instance();
  window.RemovefromInventory(window.NowselectInvennum);
  window.CheckKinds();
}

void InfoSlot::GiveComponenttoButton_Equip() {
  if (Inventory::Instance().Inventoryfull()) {
    UIManager::Toast(Player::Localization("SystemMassage/가방칸부족"), false);
    return;
  }
  InventoryManager& window = InventoryManager::Instance();
  // Only a successful equip closes the panels; the bag is refreshed either way.
  if (PlayerVisualManager::Instance().EquipGears(ItemID)) {
    window.CloseBackpanel();
    // The item left the bag: its panel closes with it.
    if (window.InfoPanel != nullptr) window.InfoPanel->SetActive(false);
  }
  RefreshBag();
}

void InfoSlot::GiveComponenttoButton_Enchant() {
  const ITEMDB::Row* item = FindItem(ItemID);
  if (item != nullptr && Flag(*item, &ITEMDB::Row::CanEnchant)) {
    Actions().OpenEnchantPanel(ItemID);
    HideEquipped();
    InventoryManager::Instance().CloseBackpanel();
  }
  RefreshBag();
}

void InfoSlot::GiveComponenttoButton_ShowBoxInfo() { ShopManager::Instance().ShowPackageInfo_RealButton(ItemID); }

void InfoSlot::GiveComponenttoButton_ShowBox() { ShopManager::Instance().ShowPackageInfo_Button(ItemID); }

void InfoSlot::GiveComponenttoButton_ReturnItem() { Actions().ReturnSetItem(ItemID); }

void InfoSlot::GiveComponenttoButton_LinkItem() { GetGame().Service<ChatHooks>().Itemlink(Key(ItemID)); }

void InfoSlot::GiveComponenttoButton_Consume() {
  // A box of picks or draws opens in the box view; every other use is the item-use effects'.
  if (Type == kConsumable && S_Type == kBoxChosen) {
    GiveComponenttoButton_ShowBox();
    return;
  }
  ConsumeUsing(ItemID);
}

void InfoSlot::ConsumeUsing(int ID) {
  ConsumSystem::Instance().Use(ID);
  HideEquipped();
  RefreshBag();
}

void InfoSlot::GiveComponenttoButton_PutItemtoSlot() {
  quick_slots::SetItemtoSlot(ItemID);
  if (QuickSlotChangePanel != nullptr) QuickSlotChangePanel->SetActive(true);
  // The quick slots lie under the open panels: they close so the next tap reaches a slot.
  if (OverlayStack* stack = OverlayStack::TryInstance()) {
    // Closes one overlay per turn until CloseTop reports false; the body is empty on purpose.
    while (stack->CloseTop()) {
    }
  }
}

void InfoSlot::AutoSlotButton() {
  isAutoSloton = !isAutoSloton;
  for (QuickSlot* slot : quick_slots::All()) {
    // An id of 0 marks an empty quick slot, which has nothing to start or stop.
    if (slot->ID == 0) continue;
    if (isAutoSloton) {
      slot->StartAuto();
    } else {
      slot->StopAuto();
    }
  }
}

}  // namespace game
