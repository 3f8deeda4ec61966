/*
 * Carries an item through enchant attempts, with ITEMDB rows giving the chance, the material and
 * the ids that follow success and failure. Opening the panel loads an item; the start button
 * checks the material and then plays the work clip or, in fast mode, finishes at once. The finish
 * checks again, takes the cost, rolls, changes the bag and refreshes the panel for the next
 * attempt. isStartingEnchant marks an attempt in progress, and nowselectitemid follows the item as
 * its id changes. The cost is taken at the finish, so closing the panel midway loses nothing.
 */
#include "economy/crafting/enchant_manager.h"

#include <string>

#include "data/cell.h"
#include "economy/chat_hooks.h"
#include "economy/items/item_words.h"
#include "economy/items/shop_manager.h"
#include "economy/quest_progress_hooks.h"
#include "economy/town/village_links.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "shell/backend_in_game.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr engine::Color kYellow{1, 0.9215686F, 0.0156863F, 1};
// Compared with ItemType, and used just to choose the failure hint; the id an item falls to comes
// from FailsReward.
constexpr int kKindResetsOnFailure = 2;
// A second draw at or under this keeps a protected item.
constexpr int kProtectionHolds = 60;
// Attempts at this chance or less are logged and announced.
constexpr float kRareChance = 10;

// An unknown id reads as 0, which the callers also take as no item, no fallback or no level.
int Column(int id, TextCell ITEMDB::Row::*column) {
  const ITEMDB::Row* item = FindItem(id);
  return item == nullptr ? 0 : ItemInt(*item, column);
}

float Chance(int id) {
  const ITEMDB::Row* item = FindItem(id);
  return item == nullptr ? 0 : CellFloat(*item, &ITEMDB::Row::SuccessPercent);
}

// An unknown item or an unreadable cell counts as not enchantable, which makes the refresh close
// the panel.
bool Enchantable(int id) {
  const ITEMDB::Row* item = FindItem(id);
  return item != nullptr && TryCellBool(item->CanEnchant).value_or(false);
}

std::string ItemName(int id) {
  const ITEMDB::Row* item = FindItem(id);
  return item == nullptr ? std::string() : item->DisplayName_KOR;
}

void SetSprite(engine::Image* image, int id) {
  if (image == nullptr) return;
  const ITEMDB::Row* item = FindItem(id);
  image->SetSprite(item == nullptr ? std::nullopt : ItemSprite(item->ItemSprite));
}

// Level 0 clears the text, so a reused tile does not keep the number of the item before it.
void ShowLevel(engine::Text* text, int id) {
  if (text == nullptr) return;
  const int level = Column(id, &ITEMDB::Row::Enhancement);
  if (level >= 1) {
    UIManager::ShowEnchantNum(*text, level);
  } else {
    text->SetText("");
  }
}

// Leaves the icon alone; callers set the sprite themselves.
void ShowTile(const EnchantTile& tile, int id) {
  ShowLevel(tile.level, id);
  if (tile.name != nullptr) {
    tile.name->SetText(Inventory::ChangeItemNameColor(ItemName(id), Column(id, &ITEMDB::Row::Rare)));
  }
}

void SetText(engine::Text* text, const std::string& value, engine::Color color) {
  if (text == nullptr) return;
  text->SetText(value);
  text->SetColor(color);
}

void SaveBag() {
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
}

// Gives 0 to 99, as the upper bound is excluded.
int Percent() { return engine::Game::Current().Service<engine::Random>().Range(0, 100); }

}  // namespace

// The end of the work clip is what finishes a normal attempt. State is set to idle explicitly
// because kWorking is 0, so a parameter left at zero would read as working.
void EnchantManager::BindAnimator() {
  if (ani == nullptr) return;
  ani->DriveBy(*this);
  ani->AddClip("Enchanting", kWorkSeconds, engine::ClipCue::OnInteger("State", kWorking),
               [this] { FinishEnchant_Ani(); });
  ani->AddClip("Result", kResultSeconds, engine::ClipCue::OnInteger("State", kResult), [this] { ChangeToIdle_ani(); });
  ani->SetInteger("State", kIdle);
}

// The panel is shown before the refresh because the refresh closes it again for an item that
// cannot be enchanted. In the other order an empty panel would stay open.
void EnchantManager::OpenEnchantPanel(int itemnum) {
  nowselectitemid = itemnum;
  if (EnchantPanel != nullptr) EnchantPanel->SetActive(true);
  SetSprite(now.icon, itemnum);
  SetSprite(next.icon, Column(itemnum, &ITEMDB::Row::SuccessReward));
  RefreshEnchantItem(nowselectitemid);
}

void EnchantManager::RefreshEnchantItem(int itemnum) {
  nowselectitemnextid = Column(itemnum, &ITEMDB::Row::SuccessReward);
  // Also reached right after a success that brings the item to the end of its chain: the panel
  // then closes and the selected id becomes 0.
  if (!Enchantable(itemnum)) {
    CloseEnchantPanel();
    UIManager::Toast("강화수치가 최대입니다.\n축하합니다!", true);
    return;
  }
  SetSprite(now.icon, itemnum);
  SetSprite(next.icon, nowselectitemnextid);
  ShowTile(now, itemnum);
  ShowTile(next, nowselectitemnextid);

  NeedItemID = Column(itemnum, &ITEMDB::Row::EnchantNeedItemID);
  const int fail = Column(itemnum, &ITEMDB::Row::FailsReward);
  if (fail != 0) {
    // The item kind is tested first, so its hint wins even where the fallback id equals the item.
    // Otherwise an item 20 with fallback 20 keeps its step, and with fallback 19 it shows the hint
    // for dropping one.
    const char* hint = Column(itemnum, &ITEMDB::Row::ItemType) == kKindResetsOnFailure ? "실패 시 강화 수치가 0이 됩니다."
                       : fail == itemnum ? "실패 시 강화 단계가 유지됩니다."
                                         : "실패 시 강화 수치가 한 단계 내려갑니다.";
    if (FailHintText != nullptr) FailHintText->SetText(hint);
  }
  if (FailHintPanel != nullptr) FailHintPanel->SetActive(fail != 0);
  CheckIsSaveItem(itemnum, fail);

  SetSprite(NeedItemIcon, NeedItemID);
  Itemhowmany = Column(itemnum, &ITEMDB::Row::EnchantNeedItemCount);
  if (NeedItemCount != nullptr) NeedItemCount->SetText(std::to_string(Itemhowmany) + "개");
}

// When failure leaves the item as it is, an orb would protect nothing, so the toggle is switched
// off and locked. For other items it is unlocked but not switched back on.
void EnchantManager::CheckIsSaveItem(int itemid, int failrw) {
  if (ShieldToggle == nullptr) return;
  if (failrw == itemid) {
    ShieldToggle->SetIsOn(false);
    SaveEnchantCheck = false;
    ShieldToggle->SetInteractable(false);
  } else {
    ShieldToggle->SetInteractable(true);
  }
}

// The pieces over every entry, since the attempt takes them across entries.
bool EnchantManager::CheckItem() const {
  return Itemhowmany <= 0 || Inventory::Instance().CountHeld(NeedItemID) >= Itemhowmany;
}

bool EnchantManager::CheckSavingItem() const { return Inventory::Instance().isCheckHaveItem_find(SavingItemnum) > 0; }

void EnchantManager::StartEnchant_Button() {
  // A press during a running attempt is dropped here, so one work clip cannot pay for two
  // attempts.
  if (!DeviceGuardPasses() || Inventory::Instance().isInventoryFull() || isStartingEnchant) return;
  if (!CheckItem()) {
    UIManager::Toast("강화 재료가 부족합니다. ", false);
    return;
  }
  // Must be set before the fast path, because FinishEnchant_Ani ignores a call made while no
  // attempt is marked as running.
  isStartingEnchant = true;
  if (SaveFastEnchantCheck) {
    FinishEnchant_Ani();
    return;
  }
  if (ani != nullptr) ani->SetInteger("State", kWorking);
  if (ButtonText != nullptr) ButtonText->SetText("취소");
}

void EnchantManager::FinishEnchant_Ani() {
  // An end that comes after the panel closed or the attempt was abandoned
  // belongs to no attempt: nothing is taken, no item changes.
  if (!isStartingEnchant || nowselectitemid == 0) return;
  // The id and its row values are copied first, since nowselectitemid moves to another id further
  // down.
  const int id = nowselectitemid;
  const float chance = Chance(id);
  const int successId = Column(id, &ITEMDB::Row::SuccessReward);
  const int failId = Column(id, &ITEMDB::Row::FailsReward);
  const int roll = Percent();
  Inventory& bag = Inventory::Instance();

  // Checked again because the bag can change while the work clip plays. A refusal takes nothing
  // and returns the panel to idle. A missing orb matters only if the item has a fallback id.
  if ((failId != 0 && SaveEnchantCheck && !CheckSavingItem()) || !bag.GetInvenContain(id) || !CheckItem()) {
    if (failId != 0 && SaveEnchantCheck && !CheckSavingItem() && ShieldToggle != nullptr && ShieldToggle->IsOn()) {
      UIManager::Toast("보호구슬이 부족합니다", false);
    }
    if (ani != nullptr) ani->SetInteger("State", kIdle);
    isStartingEnchant = false;
    if (ButtonText != nullptr) ButtonText->SetText("강화");
    RefreshEnchantItem(nowselectitemid);
    return;
  }

  // From here the material is spent whether the roll wins or loses.
  bag.TakeCost(NeedItemID, Itemhowmany);
  // With a chance of 30, rolls 0 to 30 succeed and 31 to 99 fail.
  if (static_cast<float>(roll) <= chance) {
    bag.ChangeInventoryItem(id, successId);
    SaveBag();
    // Lets the refresh in EndAttempt load the new item, so the next attempt continues from it.
    nowselectitemid = successId;
    PlayClip(0);
    SetText(ResultText, "강화에 성공하셨습니다", kYellow);
    if (chance <= kRareChance) {
      if (BackendInGame* row = BackendInGame::TryInstance()) row->Log_Enchant(true, ItemName(successId));
      GetGame().Service<ChatHooks>().ItemAlert_Enchant(successId);
    }
    ShowResultTile(successId, nowselectitemnextid);
    GetGame().Service<QuestProgressHooks>().Quest_EnchantCheck(successId);
  } else {
    // A fallback id of 0 or of the item itself means the item stays, and then no orb is used.
    bool fallBack = failId != 0 && failId != id;
    if (fallBack && SaveEnchantCheck) {
      // The orb goes before the second draw, so it is spent whether or not it holds. Draws 0 to 60
      // keep the item and 61 to 99 let it drop.
      bag.removeSelectItem_Find(SavingItemnum, 1);
      if (Percent() <= kProtectionHolds) {
        fallBack = false;
        UIManager::Toast("아이템이 보호 되었습니다.", true);
      } else {
        if (chance <= kRareChance) {
          if (BackendInGame* row = BackendInGame::TryInstance()) row->Log_Enchant(false, ItemName(id));
        }
        UIManager::Toast("아이템 강화방어 실패.", false);
      }
    }
    if (fallBack) {
      // Removing first lets an entry with a single copy give up its place to the fallback item.
      bag.removeSelectItem_Find(id, 1);
      bag.AddtoInventory_Lobby(failId, 1);
      nowselectitemid = failId;
    }
    SaveBag();
    PlayClip(1);
    SetText(ResultText, "강화에 실패하셨습니다", engine::Color::Red());
    ShowResultTile(nowselectitemid, nowselectitemid);
  }
  EndAttempt();
}

void EnchantManager::PlayClip(std::size_t which) {
  if (audioSource == nullptr || which >= clip.size()) return;
  audioSource->SetClip(clip[which]);
  audioSource->Play();
}

void EnchantManager::ShowResultTile(int id, int levelOf) {
  SetSprite(result.icon, id);
  ShowLevel(result.level, levelOf);
}

// The order matters. The frame colour needs nowselectitemnextid before the refresh moves it on;
// after a success it is the item just gained. The result state is set before the refresh too,
// because a refresh that closes the panel has to leave the animator idle.
void EnchantManager::EndAttempt() {
  if (resultFrame != nullptr) {
    resultFrame->SetColor(Inventory::Instance().Itemrarecolor(Column(nowselectitemnextid, &ITEMDB::Row::Rare)));
  }
  if (ani != nullptr) ani->SetInteger("State", kResult);
  isStartingEnchant = false;
  if (ButtonText != nullptr) ButtonText->SetText("강화");
  RefreshEnchantItem(nowselectitemid);
  SaveBag();
}

void EnchantManager::ChangeToIdle_ani() {
  if (ani != nullptr) ani->SetInteger("State", kIdle);
}

// Zeroing the id and clearing the attempt flag make a later end of the work clip do nothing.
void EnchantManager::CloseEnchantPanel() {
  if (ani != nullptr) ani->SetInteger("State", kIdle);
  nowselectitemid = 0;
  CancelEnchant();
  if (EnchantPanel != nullptr) EnchantPanel->SetActive(false);
}

// Protection is switched off so that the next item does not spend an orb unasked. The fast setting
// is kept.
void EnchantManager::CancelEnchant() {
  isStartingEnchant = false;
  if (ButtonText != nullptr) ButtonText->SetText("강화");
  SaveEnchantCheck = false;
  if (ShieldToggle != nullptr) ShieldToggle->SetIsOn(false);
}

// Reads the toggle instead of flipping the flag, so the two agree even when code changes the
// toggle.
void EnchantManager::IsUseShieldButton() { SaveEnchantCheck = ShieldToggle != nullptr && ShieldToggle->IsOn(); }

void EnchantManager::IsUseFastEnchantButton() { SaveFastEnchantCheck = FastToggle != nullptr && FastToggle->IsOn(); }

void EnchantManager::ShowNowItemInfo_button() const {
  ShopManager::Instance().ShowPackInfo_Detail(nowselectitemid, Column(nowselectitemid, &ITEMDB::Row::Enhancement));
}

void EnchantManager::ShowNextItemInfo_button() const {
  ShopManager::Instance().ShowPackInfo_Detail(nowselectitemnextid,
                                              Column(nowselectitemnextid, &ITEMDB::Row::Enhancement));
}

}  // namespace game
