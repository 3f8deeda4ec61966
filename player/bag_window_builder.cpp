#include "player/bag_window_builder.h"

#include <memory>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/input_field.h"
#include "player/inventory.h"
#include "player/inventory_manager.h"

namespace game {
namespace {

std::string Numbered(std::string_view name, int n) { return std::string(name) + std::to_string(n); }

void BuildInventoryWindow(engine::Game& game) {
  InventoryManager& window = game.Create<InventoryManager>("InventoryManager");
  InventoryManager* w = &window;
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(w, "InventoryManager");
  window.InvenAni = &root.Add<engine::Animator>("InventoryAnimator");
  window.ExtendAni = &root.Add<engine::Animator>("InventoryExtendAnimator");
  root.Add<engine::Button>("OpenInventory", "가방").AddOnClick([w] { w->OpenInventory(); });
  root.Add<engine::Button>("CloseInventory", "닫기").AddOnClick([w] { w->CloseInventory(); });
  root.Add<engine::Button>("StartExtend", "확장").AddOnClick([w] { w->StartExtend(); });
  root.Add<engine::Button>("Button_ItemSort", "정렬").AddOnClick([w] { w->Button_ItemSort(); });
  window.InvenNumText = &root.Add<engine::Text>("InvenNumText");

  struct Filter {
    const char* name;
    const char* caption;
    void (InventoryManager::*handler)();
  };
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
    auto handler = f.handler;
    button.AddOnClick([w, handler] { (w->*handler)(); });
    engine::Image& light = button.Add<engine::Image>(Numbered("ShowButtonHighlight", i));
    light.SetActive(i == 0);
    window.ShowButtonHighlight[static_cast<std::size_t>(i)] = &light;
  }

  window.InvenScroll = &root.Add<engine::ScrollView>("InvenScroll");
  const int cells = Inventory::Instance().MaxInventoryNum;
  for (int k = 0; k < cells; ++k) {
    auto cell = std::make_unique<InventorySlot>();
    InventorySlot* c = cell.get();
    engine::Panel& panel = window.InvenScroll->Content().Add<engine::Panel>(Numbered("InvenSlot", k));
    c->root = &panel;
    c->Inventorynum = k;
    c->button = &panel.Add<engine::Button>(Numbered("InvenSlotButton", k));
    c->button->AddOnClick([c] { c->ShowinfoSlot(); });
    c->icon.icon = &panel.Add<engine::Image>(Numbered("InvenSlotIcon", k));
    c->icon.frame = &panel.Add<engine::Image>(Numbered("InvenSlotFrame", k));
    c->icon.number = &panel.Add<engine::Text>(Numbered("InvenSlotNumber", k));
    c->SelectImage = &panel.Add<engine::Image>(Numbered("InvenSlotSelect", k));
    c->DisalbeItem = &panel.Add<engine::Image>(Numbered("InvenSlotDisable", k));
    c->LockItem = &panel.Add<engine::Image>(Numbered("InvenSlotLock", k));
    c->ResetInvenItem();
    window.InventorySlots.push_back(std::move(cell));
  }

  window.InfoPanel = &root.Add<engine::Panel>("InvenInfoPanel");
  window.InfoPanel->SetActive(false);
  window.Window_Info = &root.Add<engine::Panel>("InvenWindowInfo");
  window.Window_Info->SetActive(false);
  window.Backpanel = &root.Add<engine::Panel>("InvenBackpanel");
  window.Backpanel->SetActive(false);

  engine::Panel& cal = root.Add<engine::Panel>("InvenRemoveCal");
  cal.SetActive(false);
  window.RemoveCal = &cal;
  window.RemoveCountText = &cal.Add<engine::Text>("InvenRemoveCount");
  window.RemoveGoldText = &cal.Add<engine::Text>("InvenRemoveGold");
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

  if constexpr (kDebugItemGrant) {
    window.TestGiveItemInput = &root.Add<engine::InputField>("TEST_GIVEITEMINPUTFIELD");
    window.TestGiveItemInput->AddOnEndEdit([w](const std::string& text) { w->TEST_GIVEITEMINPUTFIELD(text); });
  }
}

}  // namespace

void BuildBagWindow(engine::Game& game) { BuildInventoryWindow(game); }

}  // namespace game
