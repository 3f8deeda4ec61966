/*
 * Donated item counts are kept per entry, and the stat bonuses are summed afresh from the entries
 * that have reached their goal. InitDungeonCollect sizes the counts to the table and must run
 * before anything is loaded or donated. A tile picks the entry through Bt_SetCorrectionPanel, and
 * Bt_GiveItem then moves items from the bag into its count, tells the listening tiles, saves,
 * redraws and recomputes the bonuses. An entry's number is both its key in the table and its index
 * in DungeonCorrectCount, so the two must match.
 */
#include "modes/dungeon/dungeon_correct_system.h"

#include <string>

#include "data/cell.h"
#include "data/tables/dungeon_correct_db.h"
#include "data/tables/item_db.h"
#include "modes/dungeon/dungon_info_manager.h"
#include "modes/sprite_of.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using Row = DungeonCorrectDB::Row;

// The table's column of each bonus, in the bonuses' order.
constexpr std::array<TextCell Row::*, DungeonCorrectSystem::Length> kColumns = {
    &Row::DD,        &Row::PV,         &Row::DV,         &Row::HIT,        &Row::STR,
    &Row::DEX,       &Row::INT,        &Row::Atkspeed,   &Row::Crit,       &Row::DefIgnore,
    &Row::BloodyDmg, &Row::LevelBonus, &Row::Physic_Dmg, &Row::Magic_Dmg,  &Row::CritDmgPercent,
    &Row::Hp,        &Row::Mp,
};

constexpr engine::Color kGrey{0.5F, 0.5F, 0.5F, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

// Gives null for a number the table lacks; callers check for that.
const Row* Entry(int num) { return DungeonCorrectDB::Instance().Find_Num(Key(num)); }

void SaveCounts() {
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveDungeonCorrect();
}

}  // namespace

void DungeonCorrectSystem::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "DungeonCorrectSystem");
  CorrectPanel = &root.Add<engine::Panel>("CorrectPanel");
  ItemImage = &CorrectPanel->Add<engine::Image>("CorrectItemImage");
  ItemNameText = &CorrectPanel->Add<engine::Text>("CorrectItemNameText");
  ItemNeedText = &CorrectPanel->Add<engine::Text>("CorrectItemNeedText");
  ItemDescription = &CorrectPanel->Add<engine::Text>("CorrectItemDescription");
  ItemHaveImage = &CorrectPanel->Add<engine::Image>("CorrectItemHaveImage");
  ItemHaveHowmany = &CorrectPanel->Add<engine::Text>("CorrectItemHaveHowmany");
  CorrectPanel->Add<engine::Button>("Bt_GiveItem", UiText("Donate")).AddOnClick([this] { Bt_GiveItem(); });
  // ClosePanel only saves the counts, so hiding the panel is done here.
  CorrectPanel->Add<engine::Button>("Bt_CloseCorrectPanel", UiText("Close")).AddOnClick([this] {
    ClosePanel();
    CorrectPanel->SetActive(false);
  });
  CorrectPanel->SetActive(false);
}

// Resets all progress in memory as well as sizing the list, so calling it after a load would lose
// the loaded counts.
void DungeonCorrectSystem::InitDungeonCollect() {
  DungeonHowmany = DungeonCorrectDB::Instance().NumRows();
  DungeonStat.fill(0);
  DungeonCorrectCount.assign(static_cast<std::size_t>(DungeonHowmany), 0);
}

// False for a missing row or a number outside the counts. Reaching the goal exactly is enough.
bool DungeonCorrectSystem::IsComplete(int i) const {
  const Row* row = Entry(i);
  return row != nullptr && i >= 0 && static_cast<std::size_t>(i) < DungeonCorrectCount.size() &&
         DungeonCorrectCount[static_cast<std::size_t>(i)] >= CellInt(*row, &Row::Howmany);
}

// Clears first because SetStat adds to what is there; without that, a second call would count each
// complete entry twice. The managers are told last, once the sums are whole.
void DungeonCorrectSystem::CheckDungeonCorrectStat() {
  ResetStat();
  for (int i = 0; i < DungeonHowmany; ++i) {
    if (IsComplete(i)) SetStat(i);
  }
  if (GameManagers* managers = GameManagers::TryInstance()) managers->SetStat();
}

void DungeonCorrectSystem::ResetStat() {
  DungeonStat.fill(0);
}

void DungeonCorrectSystem::SetStat(int i) {
  const Row* row = Entry(i);
  if (row == nullptr) return;
  // kColumns and DungeonStat share one order, that of enumDeungeonStat; a new bonus needs its
  // place in both the enum and the column list.
  for (std::size_t k = 0; k < kColumns.size(); ++k) DungeonStat[k] += CellFloat(*row, kColumns[k]);
}

void DungeonCorrectSystem::Bt_SetCorrectionPanel(int num) {
  ChooseID = num;
  RefreshPanel();
  CorrectPanel->SetActive(true);
}

void DungeonCorrectSystem::RefreshPanel() {
  const Row* row = Entry(ChooseID);
  if (row != nullptr) {
    const int item = CellInt(*row, &Row::ItemID);
    const int need = CellInt(*row, &Row::Howmany);
    // Before the counts are sized, an entry reads as 0 donated instead of reaching outside the
    // list.
    const int given = static_cast<std::size_t>(ChooseID) < DungeonCorrectCount.size()
                          ? DungeonCorrectCount[static_cast<std::size_t>(ChooseID)]
                          : 0;
    const ITEMDB::Row* info = ITEMDB::Instance().Find_Id(Key(item));
    const std::optional<std::string> sprite = info != nullptr ? SpriteOf(info->ItemSprite) : std::nullopt;
    ItemImage->SetSprite(sprite);
    ItemHaveImage->SetSprite(sprite);
    // Without an item row the bare id is shown as the name, and an unreadable rarity counts as 0.
    ItemNameText->SetText(info != nullptr ? Inventory::ChangeItemNameColor(info->DisplayName_KOR,
                                                                           TryCellInt(info->Rare).value_or(0))
                                          : Key(item));
    ItemNeedText->SetText(std::to_string(given) + " / " + std::to_string(need));
    ItemDescription->SetText(row->Description);
    // The description turns green once the goal is met, for instance at 10 / 10, and is grey at 9
    // / 10.
    ItemDescription->SetColor(given < need ? kGrey : kGreen);
    const int have = Inventory::TryInstance() != nullptr ? Inventory::Instance().isCheckHaveItem_find(item) : 0;
    ItemHaveImage->SetColor(have > 0 ? engine::Color::White() : kGrey);
    ItemHaveHowmany->SetText(std::to_string(have));
  }
  // Runs even when the chosen entry has no row, in which case the panel keeps its earlier
  // contents.
  if (DungonInfoManager* guide = DungonInfoManager::TryInstance()) guide->RefreshDungeonInfo();
}

void DungeonCorrectSystem::Bt_GiveItem() {
  const Row* row = Entry(ChooseID);
  // A negative ChooseID becomes a huge unsigned value in the cast, so this one comparison rejects
  // it too.
  if (row == nullptr || static_cast<std::size_t>(ChooseID) >= DungeonCorrectCount.size()) return;
  int& given = DungeonCorrectCount[static_cast<std::size_t>(ChooseID)];
  const int item = CellInt(*row, &Row::ItemID);
  const int need = CellInt(*row, &Row::Howmany);
  Inventory* bag = Inventory::TryInstance();
  const int have = bag != nullptr ? bag->isCheckHaveItem_find(item) : 0;
  // A count above 0 also proves that the bag exists, so it is used below without another check.
  if (have > 0) {
    if (given >= need) return;
    // Takes no more than the goal still needs: with a need of 10, 7 given and 5 in the bag, 7 + 5
    // exceeds 10, so 3 are taken and 2 stay. With only 2 in the bag, both go and the count becomes
    // 9.
    const int taken = given + have > need ? need - given : have;
    bag->removeSelectItem_Find(item, taken);
    given += taken;
  }
  // The count is already raised here, so the tiles that call IsComplete see the new state. With
  // nothing in the bag, these four steps still run on unchanged counts.
  RefreshCorrectSlots();
  SaveCounts();
  RefreshPanel();
  CheckDungeonCorrectStat();
}

void DungeonCorrectSystem::ClosePanel() {
  SaveCounts();
}

void DungeonCorrectSystem::RefreshCorrectSlots() const {
  // Places emptied by destroyed tiles stay in the list and are passed over.
  for (const auto& listener : itemcorrectslots) {
    if (listener) listener();
  }
}

void DungeonCorrectSystem::LoadCollection() {
  const std::string name = Player::Instance().PlayerName;
  const int howmany = EncryptedPlayerPrefs::GetInt(name + "DungeonHowmany", 0);
  // Stops at the smaller of the saved number and the table's size, so a table that has shrunk does
  // not cause writes past the end. Entries beyond the saved number keep their present count.
  for (int i = 0; i < howmany && static_cast<std::size_t>(i) < DungeonCorrectCount.size(); ++i) {
    DungeonCorrectCount[static_cast<std::size_t>(i)] =
        EncryptedPlayerPrefs::GetInt(name + "DungeonCorrectCount" + std::to_string(i), 0);
  }
  CheckDungeonCorrectStat();
  // The listener list is read when the timer fires, so tiles that subscribe during the delay are
  // refreshed too.
  Invoke("invokeupdate", 2.0, [this] { invokeupdate(); });
}

}  // namespace game
