/*
 * Drives one offer of the skill shop from display to purchase. OpenSkill reads the offer, skill
 * and item tables and stores the reward id, cost kind and amount, and Pay and BuySkill later use
 * those stored values without reading the tables again. A click on the offer's button leads to
 * Skillshopbuy, which points the shared confirmation at this slot. Its Yes button then runs
 * BuySkill, which pays, adds the reward and saves. Since the slots share one confirmation, the
 * slot that opened it last holds its buttons.
 */
#include "player/skill_shop_slot.h"

#include <string>

#include "core/decimal.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "data/tables/skill_db.h"
#include "data/tables/skill_shop_db.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kYellow{1, 0.92F, 0.016F, 1};

}  // namespace

void SkillShopSlot::Awake() {
  const std::string n = std::to_string(SkillShopID);
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "SkillShopSlot" + n);
  SkillImage = &root.Add<engine::Image>("SkillShopImage" + n);
  SkillInfoText = &root.Add<engine::Text>("SkillShopInfoText" + n);
  SkillNameText = &root.Add<engine::Text>("SkillShopNameText" + n);
  SkillTypeText = &root.Add<engine::Text>("SkillShopTypeText" + n);
  UsingCostImage[0] = &root.Add<engine::Image>("SkillShopHpCost" + n);
  UsingCostImage[1] = &root.Add<engine::Image>("SkillShopMpCost" + n);
  UsingCostText = &root.Add<engine::Text>("SkillShopUsingCost" + n);
  CoolTimeText = &root.Add<engine::Text>("SkillShopCoolTime" + n);
  SkillBuyImage = &root.Add<engine::Image>("SkillShopCostImage" + n);
  SkillBuyCost = &root.Add<engine::Text>("SkillShopCost" + n);
  BuyButton = &root.Add<engine::Button>("Bt_SkillShopBuy" + n, "구매");
  BuyButton->AddOnClick([this] { Skillshopbuy(); });
}

void SkillShopSlot::OpenSkill() {
  const SkillShopDB::Row* offer = SkillShopDB::Instance().Find_ID(Key(SkillShopID));
  // Without an offer row BuyTypes keeps its earlier value, which is empty at first, so Pay matches
  // no cost kind and refuses.
  if (offer == nullptr) return;
  RewardID = TryCellInt(offer->RewardID).value_or(0);
  if (const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(RewardID)))
    SkillImage->SetSprite(item->ItemSprite);

  if (const SkillDB::Row* skill = SkillDB::Instance().Find_Id(offer->SKillID)) {
    if (skill->SkillType == "0" || skill->SkillType == "1") {
      SkillTypeText->SetText("PASSIVE");
      SkillTypeText->SetColor(kGreen);
    } else if (skill->SkillType == "물리" || skill->SkillType == "마법") {
      SkillTypeText->SetText("ACTIVE");
    }
    SkillInfoText->SetText(skill->SkilldisplayName);
    SkillInfoText->SetColor(engine::Color::White());
    SkillInfoText->SetFontSize(12);
    SkillNameText->SetText(skill->Description);
    SkillNameText->SetColor(kYellow);
    SkillNameText->SetFontSize(8);
    CoolTimeText->SetText(core::FormatN1(TryCellFloat(skill->Cooltime).value_or(0)) + "s");
    const float hp = TryCellFloat(skill->RequiredHP).value_or(0);
    const float mp = TryCellFloat(skill->RequiredMP).value_or(0);
    // Only the larger of the two costs is shown: HP 0 and MP 50 light the MP icon with the text
    // "50". Equal costs, such as 0 and 0, hide both icons and leave the text empty.
    UsingCostImage[0]->SetActive(mp < hp);
    UsingCostImage[1]->SetActive(mp > hp);
    UsingCostText->SetText(mp < hp ? core::FormatN0(hp) : mp > hp ? core::FormatN0(mp) : std::string());
  }

  BuyTypes = offer->CostType;
  Howmany = TryCellInt(offer->CostCount).value_or(0);
  if (BuyTypes == BuyType[0] || BuyTypes == BuyType[1]) {
    SkillBuyImage->SetSprite(std::string(CostImage[BuyTypes == BuyType[0] ? 0 : 1]));
    SkillBuyCost->SetText(core::FormatN0(Howmany));
  } else if (BuyTypes == BuyType[2]) {
    NeeditemID = TryCellInt(offer->CostID).value_or(0);
    if (const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(NeeditemID))) {
      SkillBuyImage->SetSprite(item->ItemSprite);
      SkillBuyCost->SetText(item->DisplayName_KOR + " " + std::to_string(Howmany) + "개");
    }
  }
}

void SkillShopSlot::Skillshopbuy() {
  // The buttons are shared, so the handlers of the slot that opened the panel before must go
  // first; otherwise one click on Yes would also run that slot's BuySkill.
  buy_.YesButton->RemoveAllOnClick();
  buy_.YesButton->AddOnClick([this] { BuySkill(); });
  buy_.NoButton->RemoveAllOnClick();
  buy_.NoButton->AddOnClick([this] { CloseBuyPanel(); });
  buy_.panel->SetActive(true);
  buy_.BuyPanelAni->SetInteger("Isopen", 1);
  *buy_.opener = this;
  // Cancelling by name first makes a second click on the same offer restart the 20 seconds instead
  // of leaving two timers running.
  CancelInvoke(kCloseTimer);
  // If slot A opens at 0 s and slot B at 15 s, A's timer fires at 20 s, finds B as the opener and
  // does nothing; B's own timer closes the panel at 35 s.
  Invoke(std::string(kCloseTimer), kAutoClose, [this] {
    if (*buy_.opener == this) CloseBuyPanel();
  });
}

bool SkillShopSlot::Pay() {
  Player& p = Player::Instance();
  if (BuyTypes == BuyType[0]) return p.UsingGold(core::Decimal(Howmany));
  if (BuyTypes == BuyType[1]) return p.UsingFire(Howmany);
  if (BuyTypes == BuyType[2]) {
    Inventory* bag = Inventory::TryInstance();
    return bag != nullptr && p.UsingItem(NeeditemID, Howmany) &&
           bag->removeSelectItem_Find(NeeditemID, Howmany);
  }
  return false;
}

void SkillShopSlot::BuySkill() {
  Inventory* bag = Inventory::TryInstance();
  // The room check comes before Pay, so a full bag costs the player nothing. This path leaves the
  // confirmation open, while a failed payment closes it.
  if (bag == nullptr || bag->isInventoryFull()) return;
  if (!Pay()) {
    CloseBuyPanel();
    return;
  }
  bag->AddtoInventory_Lobby(RewardID, 1);
  // Saving comes after both the payment and the new item, so the stored inventory holds the two
  // changes together.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
  UIManager::Toast(kBought, true);
  if (GameManagers* hub = GameManagers::TryInstance()) hub->RefreshMoney();
  CloseBuyPanel();
}

void SkillShopSlot::CloseBuyPanel() {
  buy_.BuyPanelAni->SetInteger("Isopen", 0);
  buy_.panel->SetActive(false);
  CancelInvoke();
}

}  // namespace game
