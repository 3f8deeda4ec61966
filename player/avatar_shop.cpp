/*
 * Builds the avatar shop's widgets from the avatar table and runs its single action button. A tap
 * on a tile goes to ShowAvartaInfo_Button, which stores the avatar's id, cost, currency and
 * ownership; ButtonStart_Info then acts on those stored fields, so a tile has to be shown first.
 * After a purchase or a change of wear the detail panel is shown again, which re-reads the
 * ownership, and the state text of the tiles is redrawn.
 */
#include "player/avatar_shop.h"

#include <string>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/avarta_db.h"
#include "player/equip_seams.h"
#include "player/gear_links.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

const AvartaDB::Row& Avatar(std::string_view id) { return AvartaDB::Instance().Get_id(id); }

std::string Coloured(std::string_view text, int rare) { return Inventory::ChangeItemNameColor(text, rare); }

std::optional<std::string> Sprite(std::string_view path) {
  return engine::Game::Current().Service<EquipSeams>().GetSprite(path);
}

}  // namespace

// A slot may lack widgets: each one is filled only when its pointer is set.
void AvartaSlot::Start() const {
  const AvartaDB::Row& row = Avatar(AvartaID);
  if (Image != nullptr) Image->SetSprite(Sprite(row.spriteimage));
  if (NameText != nullptr) NameText->SetText(Coloured(row.name, CellInt(row, &AvartaDB::Row::rare)));
  InitSelect();
}

// Reads ownership from the bag on each call and keeps none of it, so calling it again is enough to
// bring a tile up to date.
void AvartaSlot::InitSelect() const {
  if (StateText == nullptr) return;
  const int id = CellInt(Avatar(AvartaID), &AvartaDB::Row::id);
  switch (Inventory::Instance().GetAvartaBool(id)) {
    case 2:
      StateText->SetText(Coloured("위장 중", 3));
      break;
    case 1:
      StateText->SetText(Coloured("보유", 2));
      break;
    default:
      // Not owned: an avatar of type "아이템" has no price, so its tile tells how it is obtained
      // instead of offering a sale.
      StateText->SetText(Avatar(AvartaID).type == "아이템" ? Coloured("아이템 획득", 0) : Coloured("구매 하기", 1));
      break;
  }
}

AvartaShop::AvartaShop(std::vector<int> slotIds) : slotIds_(std::move(slotIds)) {}

// Start fills the tiles made here, so this must run before it.
void AvartaShop::Awake() {
  if (slotIds_.empty()) {
    for (const AvartaDB::Row& row : AvartaDB::Instance().GetRowList()) {
      if (const int id = CellInt(row, &AvartaDB::Row::id); id != 0) slotIds_.push_back(id);
    }
  }
  // The root is owned by the shop, so the button callbacks that hold `this` go away together with
  // it.
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "AvartaShop");
  for (int id : slotIds_) {
    const std::string n = std::to_string(id);
    engine::Panel& tile = root.Add<engine::Panel>("AvartaSlot" + n);
    AvartaSlot slot;
    slot.AvartaID = n;
    slot.Image = &tile.Add<engine::Image>("AvartaSlotImage" + n);
    slot.NameText = &tile.Add<engine::Text>("AvartaSlotName" + n);
    slot.StateText = &tile.Add<engine::Text>("AvartaSlotState" + n);
    // The id is captured by value, which ties each button to its own avatar after the loop has
    // moved on.
    tile.Add<engine::Button>("AvartaSlotButton" + n).AddOnClick([this, id] { ShowAvartaInfo_Button(id); });
    Slots.push_back(slot);
  }
  InfoPanel = &root.Add<engine::Panel>("AvartaInfoPanel");
  InfoImage = &InfoPanel->Add<engine::Image>("AvartaInfoImage");
  InfoName = &InfoPanel->Add<engine::Text>("AvartaInfoName");
  InfoDescription = &InfoPanel->Add<engine::Text>("AvartaInfoDescription");
  InfoButton = &InfoPanel->Add<engine::Button>("Bt_AvartaStart");
  InfoButton->AddOnClick([this] { ButtonStart_Info(); });
  // Nothing is selected yet; the first ShowAvartaInfo_Button shows the panel once there is an
  // avatar to act on.
  InfoPanel->SetActive(false);
}

void AvartaShop::Start() {
  for (const AvartaSlot& slot : Slots) slot.Start();
}

void AvartaShop::Refresh() {
  for (const AvartaSlot& slot : Slots) slot.InitSelect();
}

void AvartaShop::ShowAvartaInfo_Button(int ID) {
  const AvartaDB::Row& row = Avatar(Key(ID));
  InfoPanel->SetActive(true);
  nowSelectAvarta = ID;
  cost = CellInt(row, &AvartaDB::Row::cost);
  type = row.type;
  InfoImage->SetSprite(Sprite(row.spriteimage));
  InfoName->SetText(Coloured(row.name, CellInt(row, &AvartaDB::Row::rare)));
  InfoDescription->SetText(row.description);
  Goodstype = Inventory::Instance().GetAvartaBool(ID);

  Player& player = Player::Instance();
  player.StringRemove();
  // Ownership is tested before currency, so an avatar already owned never shows a price. An
  // unowned one of type "돈" costing 500 gives "<color=yellow>500 G</color>"; the closing tag after
  // the branches serves all of them.
  if (Goodstype == 2) {
    player.StringWrite("<color=green>");
    player.StringWrite("위장 해제");
  } else if (Goodstype == 1) {
    player.StringWrite("<color=green>");
    player.StringWrite("위장 하기");
  } else if (type == "돈") {
    player.StringWrite("<color=yellow>");
    player.StringWrite(core::FormatN0(cost));
    player.StringWrite(" G");
  } else if (type == "불꽃") {
    player.StringWrite("<color=red>");
    player.StringWrite(core::FormatN0(cost));
    player.StringWrite(" 불꽃");
  } else {
    player.StringWrite("<color=white>");
    player.StringWrite("아이템 획득");
  }
  player.StringWrite("</color>");
  player.StringEnd(InfoButton->Caption());
}

void AvartaShop::ButtonStart_Info() {
  if (Goodstype == 2 || Goodstype == 1) {
    if (gear_links::IsFight()) {
      UIManager::Toast(kFightToast, false);
      return;
    }
    // Id 0 is "none": a worn avatar is taken off, an owned one is put on.
    PlayerGears::Instance().EquipAvarta(Goodstype == 2 ? 0 : nowSelectAvarta);
    ShowAvartaInfo_Button(nowSelectAvarta);
    Refresh();
    gear_links::SaveAvarta();
    return;
  }
  Player& player = Player::Instance();
  if (type == "돈") {
    // The balance is checked before anything is taken, so a refused purchase leaves both money and
    // bag as they were.
    if (!player.HaveGold(cost)) {
      UIManager::Toast("돈이 부족합니다.", false);
      return;
    }
    player.SetMoney(-cost);
  } else if (type == "불꽃") {
    if (!player.HaveFire(cost)) {
      UIManager::Toast("불꽃이 부족합니다.", false);
      return;
    }
    player.SetFire(-cost);
  } else {
    UIManager::Toast("교환권이 필요합니다.", false);
    return;
  }
  UIManager::Toast(kBought, true);
  // Showing the avatar again turns Goodstype from 0 to owned, so the next tap on the same button
  // wears it instead of charging a second time.
  AddAvarta(nowSelectAvarta);
  gear_links::SaveAvarta();
}

// The bag comes first because both redraws read ownership back from it. No payment is taken here,
// and the avatar given becomes the selected one.
void AvartaShop::AddAvarta(int avartanum) {
  Inventory::Instance().AddAvarta(avartanum);
  ShowAvartaInfo_Button(avartanum);
  Refresh();
}

}  // namespace game
