/*
 * Changes the character's race in two steps: a race button stores the choice in ChooseRaceId, and
 * the confirmation spends one item and applies it. Awake builds the panel hidden, and
 * OpenChagingJob shows it with the question closed. ButtonPressYes uses ChooseRaceId as it stands,
 * so the choice is checked in ButtonPressSelectJob, before the question opens.
 */
#include "player/changing_job.h"

#include <string>

#include "data/cell.h"
#include "data/tables/race_db.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/gear_links.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {

void ChangingJob::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "ChangingJob");
  ChangingJobPanel = &root.Add<engine::Panel>("ChangingJobPanel");
  ChangingJobPanel->SetActive(false);
  for (const RaceDB::Row& row : RaceDB::Instance().GetRowList()) {
    const auto race = TryCellInt(row.RaceID);
    // A race without a numeric id gets no button.
    if (!race) continue;
    const int id = *race;
    ChangingJobPanel->Add<engine::Button>("Bt_SelectRace" + row.RaceID, row.Name).AddOnClick([this, id] {
      ButtonPressSelectJob(id);
    });
  }
  ChangingJobPanel->Add<engine::Button>("Bt_CloseChangingJob", "닫기").AddOnClick([this] {
    CloseChangingJob();
  });
  YesNoPanel = &ChangingJobPanel->Add<engine::Panel>("RaceYesNoPanel");
  YesNoPanel->SetActive(false);
  YesNoPanel->Add<engine::Button>("Bt_RaceChangeYes", "예").AddOnClick([this] { ButtonPressYes(); });
  YesNoPanel->Add<engine::Button>("Bt_RaceChangeNo", "아니오").AddOnClick([this] {
    YesNoPanel->SetActive(false);
  });
}

void ChangingJob::OpenChagingJob() {
  ChangingJobPanel->SetActive(true);
  YesNoPanel->SetActive(false);
}

void ChangingJob::CloseChangingJob() {
  ChangingJobPanel->SetActive(false);
  YesNoPanel->SetActive(false);
}

void ChangingJob::ButtonPressSelectJob(int raceid) {
  BackendInGame* guard = BackendInGame::TryInstance();
  // Without a BackendInGame in the scene, or when its check fails, the press does nothing.
  if (guard == nullptr || !guard->CheckIsRealID()) return;
  // Stops the player from spending an item on the race they already have.
  if (raceid == Player::Instance().Racenum) {
    UIManager::Toast(kSameRace, false);
    return;
  }
  ChooseRaceId = raceid;
  YesNoPanel->SetActive(true);
}

void ChangingJob::ButtonPressYes() {
  Inventory* bag = Inventory::TryInstance();
  // The change is paid with the item: without one in the bag nothing changes.
  if (bag == nullptr || !bag->removeSelectItem_Find(kRaceChangeItem, 1)) {
    UIManager::Toast(kNoItem, false);
    CloseChangingJob();
    return;
  }
  // Reached only once the item is gone. The race must be set before the stats are recomputed.
  Player::Instance().Racenum = ChooseRaceId;
  gear_links::SetStatKeepingFight();
  // Saved after the removal, so the stored bag no longer holds the spent item.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
  CloseChangingJob();
}

}  // namespace game
