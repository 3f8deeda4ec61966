/*
 * Creates the objects behind the bag, quick slots, gear presets, altar and passives, together with
 * the widgets they drive. The builders share one pattern: create the object, add a root owned by
 * it, store widget pointers in its fields and give the buttons callbacks into it. Because a root
 * is destroyed with its owner, those callbacks can hold plain pointers to the object. The bag
 * window reads the bag's capacity while it is being built, so the Inventory has to be ready before
 * that.
 */
#include "player/bag_window_builder.h"

#include <memory>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/input_field.h"
#include "player/inventory.h"
#include "player/inventory_manager.h"
#include "player/inventory_seams.h"
#include "player/passive_system.h"
#include "player/potion_system.h"
#include "player/quick_slot.h"
#include "player/quick_slot_placing.h"
#include "player/player_gears.h"
#include "player/quickslotmanager.h"
#include "player/totem_system.h"

namespace game {
namespace {

// Gives repeated widgets distinct names, as the tree's lookup by name returns only the first
// match: "InvenSlot" and 3 make "InvenSlot3".
std::string Numbered(std::string_view name, int n) { return std::string(name) + std::to_string(n); }

void BuildInventoryWindow(engine::Game& game) {
  InventoryManager& window = game.Create<InventoryManager>("InventoryManager");
  InventoryManager* w = &window;
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(w, "InventoryManager");
  window.InvenAni = &root.Add<engine::Animator>("InventoryAnimator");
  window.ExtendAni = &root.Add<engine::Animator>("InventoryExtendAnimator");
  // The bag is its whole root: shown while open.
  engine::Panel* bag = &root;
  // The root is made active before OpenInventory runs, and closing hides it only after
  // CloseInventory has run, so both handlers work on an active window.
  root.Add<engine::Button>("OpenInventory", "가방").AddOnClick([w, bag] {
    bag->SetActive(true);
    w->OpenInventory();
  });
  root.Add<engine::Button>("CloseInventory", "닫기").AddOnClick([w, bag] {
    w->CloseInventory();
    bag->SetActive(false);
  });
  root.Add<engine::Button>("StartExtend", "확장").AddOnClick([w] { w->StartExtend(); });
  root.Add<engine::Button>("Button_ItemSort", "정렬").AddOnClick([w] { w->Button_ItemSort(); });
  window.InvenNumText = &root.Add<engine::Text>("InvenNumText");

  struct Filter {
    const char* name;
    const char* caption;
    void (InventoryManager::*handler)();
  };
  // Row order matters: a filter's position here is also its index in ShowButtonHighlight.
  const Filter filters[InventoryManager::kFilters] = {
      {"ShowAllItemButton", "전체", &InventoryManager::ShowAllItemButton},
      {"ShowOnlyGearButton", "장비", &InventoryManager::ShowOnlyGearButton},
      {"ShowOnlyConsumeButton", "소비", &InventoryManager::ShowOnlyConsumeButton},
      {"ShowOnlyResourceButton", "재료", &InventoryManager::ShowOnlyResourceButton},
      {"ShowOnlyEtcButton", "기타", &InventoryManager::ShowOnlyEtcButton},
      {"ShowOnlyTradeButton", "무역", &InventoryManager::ShowOnlyTradeButton}};
  for (int i = 0; i < InventoryManager::kFilters; ++i) {
    const Filter& f = filters[i];
    engine::Button& button = root.Add<engine::Button>(f.name, f.caption);
    // Copied out of the row because the table is a local array, gone by the time a button is
    // tapped.
    auto handler = f.handler;
    button.AddOnClick([w, handler] { (w->*handler)(); });
    engine::Image& light = button.Add<engine::Image>(Numbered("ShowButtonHighlight", i));
    // The window starts with the first filter, "전체", lit.
    light.SetActive(i == 0);
    window.ShowButtonHighlight[static_cast<std::size_t>(i)] = &light;
  }

  window.InvenScroll = &root.Add<engine::ScrollView>("InvenScroll");
  // The capacity is read once, and the loop makes one cell for each place: a capacity of 100 gives
  // InvenSlot0 to InvenSlot99.
  const int cells = Inventory::Instance().MaxInventoryNum;
  for (int k = 0; k < cells; ++k) {
    // Each cell is allocated on its own so that its address stays the same while InventorySlots
    // grows; the tap callback keeps that address.
    auto cell = std::make_unique<InventorySlot>();
    InventorySlot* c = cell.get();
    engine::Panel& panel = window.InvenScroll->Content().Add<engine::Panel>(Numbered("InvenSlot", k));
    c->root = &panel;
    c->Inventorynum = k;
    c->button = &panel.Add<engine::Button>(Numbered("InvenSlotButton", k));
    c->button->AddOnClick([c] { c->ShowinfoSlot(); });
    // The tile's pictures lie on its button, so a tap on them reaches it.
    engine::Button& tile = *c->button;
    c->icon.icon = &tile.Add<engine::Image>(Numbered("InvenSlotIcon", k));
    c->icon.frame = &tile.Add<engine::Image>(Numbered("InvenSlotFrame", k));
    c->icon.number = &tile.Add<engine::Text>(Numbered("InvenSlotNumber", k));
    c->SelectImage = &tile.Add<engine::Image>(Numbered("InvenSlotSelect", k));
    c->DisalbeItem = &tile.Add<engine::Image>(Numbered("InvenSlotDisable", k));
    c->LockItem = &tile.Add<engine::Image>(Numbered("InvenSlotLock", k));
    // Called last, when all the cell's widget pointers are set.
    c->ResetInvenItem();
    // Only the ownership moves into the window; `c` in the callback still points to the same cell.
    window.InventorySlots.push_back(std::move(cell));
  }

  window.InfoPanel = &root.Add<engine::Panel>("InvenInfoPanel");
  window.InfoPanel->SetActive(false);
  window.Window_Info = &root.Add<engine::Panel>("InvenWindowInfo");
  window.Window_Info->SetActive(false);
  window.Backpanel = &root.Add<engine::Panel>("InvenBackpanel");
  window.Backpanel->SetActive(false);

  // The count, the gold text and the keypad all hang under this one panel, so showing or hiding it
  // switches them together.
  engine::Panel& cal = root.Add<engine::Panel>("InvenRemoveCal");
  cal.SetActive(false);
  window.RemoveCal = &cal;
  window.RemoveCountText = &cal.Add<engine::Text>("InvenRemoveCount");
  window.RemoveGoldText = &cal.Add<engine::Text>("InvenRemoveGold");
  // Ten keys share one handler. The digit is captured by value, so the key "7" calls
  // InvenremoveCal(7).
  for (int digit = 0; digit <= 9; ++digit) {
    cal.Add<engine::Button>(Numbered("InvenremoveCal", digit), std::to_string(digit)).AddOnClick([w, digit] {
      w->InvenremoveCal(digit);
    });
  }
  cal.Add<engine::Button>("RemoveButton", "←").AddOnClick([w] { w->RemoveButton(); });
  cal.Add<engine::Button>("ClickAllcal", "전체").AddOnClick([w] { w->ClickAllcal(); });
  cal.Add<engine::Button>("RemoveStackItemfromInventory_remove_Button", "확인").AddOnClick([w] {
    w->RemoveStackItemfromInventory_remove_Button();
  });

  engine::Panel& toast = root.Add<engine::Panel>("DropToast");
  toast.SetActive(false);
  window.DropToast = &toast;
  window.DropToastImage = &toast.Add<engine::Image>("DropToastImage");
  window.DropToastName = &toast.Add<engine::Text>("DropToastName");
  window.DropToastAni = &toast.Add<engine::Animator>("DropToastAnimator");

  // With kDebugItemGrant off, no input field is made and TestGiveItemInput is not set here. This
  // is not a template, so the block must still compile in that case.
  if constexpr (kDebugItemGrant) {
    window.TestGiveItemInput = &root.Add<engine::InputField>("TEST_GIVEITEMINPUTFIELD");
    window.TestGiveItemInput->AddOnEndEdit([w](const std::string& text) { w->TEST_GIVEITEMINPUTFIELD(text); });
  }
}

void BuildQuickSlots(engine::Game& game) {
  game.Create<PotionSystem>("PotionSystem");
  // Lets code that knows only InventorySeams redraw the quick slots. The function captures
  // nothing, so it depends on no widget or slot built below.
  game.Service<InventorySeams>().RefreshQuickSlot = [] { quick_slots::RefreshQuickSlot(); };
  for (int n = 0; n < QuickSlot::kSlots; ++n) {
    // Unlike the bag's cells, each quick slot is a scene object with a root of its own. It gets
    // its number twice, in the name and as the constructor argument.
    QuickSlot& slot = game.Create<QuickSlot>(Numbered("QuickSlot", n), n);
    QuickSlot* q = &slot;
    engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(q, Numbered("QuickSlot", n));
    slot.button = &root.Add<engine::Button>(Numbered("QuickSlotButton", n));
    // A tap, a press and a release of the one button go to three different handlers.
    slot.button->AddOnClick([q] { q->UsingItem(); });
    // A hold of the slot switches automatic use.
    slot.button->AddOnPress([q] { q->PressAuto(); });
    // The other end of the hold that PressAuto begins; the two belong on the same button.
    slot.button->AddOnRelease([q] { q->PullAuto(); });
    // The slot's pictures lie on its button, so a tap on them reaches it.
    engine::Button& button = *slot.button;
    slot.icon = &button.Add<engine::Image>(Numbered("QuickSlotIcon", n));
    slot.countText = &button.Add<engine::Text>(Numbered("QuickSlotCount", n));
    slot.coolText = &button.Add<engine::Text>(Numbered("QuickSlotCoolText", n));
    slot.coolFill = &button.Add<engine::Image>(Numbered("QuickSlotCoolFill", n));
    slot.autoMark = &button.Add<engine::Image>(Numbered("QuickSlotAuto", n));
  }
}

void BuildGearPresets(engine::Game& game) {
  Quickslotmanager& presets = game.Create<Quickslotmanager>("Quickslotmanager");
  Quickslotmanager* m = &presets;
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(m, "Quickslotmanager");
  root.Add<engine::Button>("SaveQuickslot", "세트 저장").AddOnClick([m] { m->SaveQuickslot(); });
  root.Add<engine::Button>("LoadQuickSlot", "세트 장착").AddOnClick([m] { m->LoadQuickSlot(); });
  engine::Panel& toggles = root.Add<engine::Panel>("QuickEquipToggles");
  for (int n = 0; n < Quickslotmanager::kPresets; ++n) {
    // Allocated on its own so that the toggle's callback can keep the address after the preset
    // moves into `quickslots`.
    auto preset = std::make_unique<Quickequipslot>();
    Quickequipslot* p = preset.get();
    // Counted from 0, while the label shows n + 1: preset 0 reads "1" on screen.
    p->num = n;
    engine::Panel& panel = toggles.Add<engine::Panel>(Numbered("Quickequipslot", n));
    p->toggle = &panel.Add<engine::Toggle>(Numbered("QuickEquipToggle", n));
    // The set's number beside its switch.
    p->toggle->Add<engine::Text>(Numbered("QuickEquipLabel", n), std::to_string(n + 1));
    // The callback also runs when a toggle goes off; only switching on selects a preset.
    p->toggle->AddOnValueChanged([p](bool on) {
      if (on) p->SelectToggle();
    });
    // Sized to kSlots so that a gear slot number is the index itself. Slot 0 gets no tile: its
    // itemroot stays null and its icon has no widgets, so a walk over these lists must start at 1
    // or check for null. Both lists get their full size before the loop, which takes references
    // into itemslot.
    p->itemslot.resize(PlayerGears::kSlots);
    p->itemroot.resize(PlayerGears::kSlots, nullptr);
    for (int k = 1; k < PlayerGears::kSlots; ++k) {
      // The preset and slot numbers are both in the name: preset 0, slot 1 is "Quickequipslot0_1".
      engine::Panel& tile = panel.Add<engine::Panel>(Numbered("Quickequipslot" + std::to_string(n) + "_", k));
      tile.SetActive(false);
      ItemIcon& icon = p->itemslot[static_cast<std::size_t>(k)];
      // "Icon", "Frame" and "Number" repeat in every tile, so a lookup by bare name finds only the
      // first one; reaching a given tile's picture takes the full path from the root.
      icon.icon = &tile.Add<engine::Image>("Icon");
      icon.frame = &tile.Add<engine::Image>("Frame");
      icon.number = &tile.Add<engine::Text>("Number");
      // Tiles start hidden, and this pointer is the handle for showing one.
      p->itemroot[static_cast<std::size_t>(k)] = &tile;
    }
    presets.quickslots.push_back(std::move(preset));
  }
}

// The altar's picture, its level text and the open button sit on the root, outside TotemPanel, so
// they stay when the panel is closed.
void BuildAltar(engine::Game& game) {
  TotemSystem& altar = game.Create<TotemSystem>("TotemSystem");
  TotemSystem* a = &altar;
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(a, "TotemSystem");
  altar.NowTotemImages = &root.Add<engine::Image>("NowTotemImages");
  altar.TotemLvs_Text = &root.Add<engine::Text>("TotemLvs_Text");
  root.Add<engine::Button>("Button_OpenTotemPanel", "제단").AddOnClick([a] { a->Button_OpenPanel(); });
  engine::Panel& panel = root.Add<engine::Panel>("TotemPanel");
  panel.SetActive(false);
  altar.TotemPanel = &panel;
  altar.NowTotemImage = &panel.Add<engine::Image>("NowTotemImage");
  altar.TotemLv_Text = &panel.Add<engine::Text>("TotemLv_Text");
  altar.TotemInfo_Text = &panel.Add<engine::Text>("TotemInfo_Text");
  altar.GoldPerUpgrade_Text = &panel.Add<engine::Text>("GoldPerUpgrade_Text");
  altar.ExpGauge = &panel.Add<engine::Image>("ExpGauge");
  altar.NowExpPercent_Text = &panel.Add<engine::Text>("NowExpPercent_Text");
  panel.Add<engine::Button>("GiveMoney", "기부").AddOnClick([a] { a->GiveMoney(); });
  // Closing only hides the panel and does not call the altar. The captured reference names a
  // widget held by the tree, not a local, so it stays valid after this function returns.
  panel.Add<engine::Button>("CloseTotemPanel", "닫기").AddOnClick([&panel] { panel.SetActive(false); });
}

void BuildPassive(engine::Game& game) {
  PassiveSystem& passive = game.Create<PassiveSystem>("PassiveSystem");
  PassiveSystem* s = &passive;
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(s, "PassiveSystem");
  passive.NowPassiveText = &root.Add<engine::Text>("NowPassiveText");
  passive.NowPassiveInfoText = &root.Add<engine::Text>("NowPassiveInfoText");
  engine::Panel& panel = root.Add<engine::Panel>("PassivePanel");
  passive.BuyPassiveText = &panel.Add<engine::Text>("BuyPassiveText");
  passive.BuyPassiveInfoText = &panel.Add<engine::Text>("BuyPassiveInfoText");
  passive.PassiveAniamtor = &panel.Add<engine::Animator>("PassiveAniamtor");
  // The three ways to pay are children of this button, so hiding it hides them all.
  engine::Button& buy = panel.Add<engine::Button>("BuyPassiveButton");
  passive.BuyPassiveButton = &buy;
  buy.Add<engine::Button>("Bt_ChangePassiveUsingGold", "골드").AddOnClick([s] { s->Bt_ChangePassiveUsingGold(); });
  buy.Add<engine::Button>("Bt_ChangePassiveUsingGold_Double", "골드 x2").AddOnClick([s] {
    s->Bt_ChangePassiveUsingGold_Double();
  });
  buy.Add<engine::Button>("Bt_ChangePassiveUsingFire", "불꽃").AddOnClick([s] { s->Bt_ChangePassiveUsingFire(); });
  // A sibling of the buy button, not a child, so the choice between taking back and keeping can be
  // shown while the buy buttons are hidden. It starts hidden.
  engine::Panel& choice = panel.Add<engine::Panel>("FireYesNoButton");
  choice.SetActive(false);
  passive.FireYesNoButton = &choice;
  choice.Add<engine::Button>("Bt_ReturnPassive", "되돌리기").AddOnClick([s] { s->Bt_ReturnPassive(); });
  choice.Add<engine::Button>("Bt_KeepPassive", "유지").AddOnClick([s] { s->Bt_KeepPassive(); });
}

}  // namespace

// No builder uses a widget made by another; each needs only the game, so a further part of the
// window can be added as one more call.
void BuildBagWindow(engine::Game& game) {
  BuildInventoryWindow(game);
  BuildQuickSlots(game);
  BuildGearPresets(game);
  BuildAltar(game);
  BuildPassive(game);
}

}  // namespace game
