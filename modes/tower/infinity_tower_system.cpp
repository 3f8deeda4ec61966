/*
 * Runs the tower from floor to floor: a start checks that the fight may begin, spawns the floor's
 * monster and sets a repeating tick that drains the timer bar. The fight then ends by a climb, a
 * plain stop or a time-out, and each of them cancels the tick. The start, the climb and the reward
 * view share INFITOWERLEVEL, so GetLevel has to fill it before a fight can begin. Awake has to run
 * before the rest, because the other methods use its widgets without a null check.
 */
#include "modes/tower/infinity_tower_system.h"

#include <cstdio>
#include <exception>

#include "combat/new_battle_manager.h"
#include "data/cell.h"
#include "data/row_group.h"
#include "data/tables/dojun_tower_db.h"
#include "data/tables/item_package_db.h"
#include "modes/contents_config.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "player/item_book_info_slot.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "shell/ui_text.h"

namespace game {
namespace {

constexpr int kGold = 10001;
constexpr int kExp = 10000;

// An exception from the lookup is printed to stderr and becomes an empty list, so callers treat a
// failed package like one without rows.
std::vector<const ItemPackageDB::Row*> PackageRows(int packnum) {
  try {
    return FindRowGroup(ItemPackageDB::Instance(), &ItemPackageDB::Row::ID, &ItemPackageDB::Row::num, Key(packnum));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tower: package %d: %s\n", packnum, e.what());
    return {};
  }
}

const DojunTowerDB::Row* FloorRow(int floor) {
  return DojunTowerDB::Instance().Find_floor(Key(floor));
}

}  // namespace

void InfinityTowerSystem::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "InfinityTowerSystem");
  // The floor, the start and the reward view sit in the tower map's button bar.
  engine::Widget* bar = GetGame().Ui().Find("MapButtons8");
  // Without the map's bar the controls go on this system's own root panel, so the widget pointers
  // are set either way.
  engine::Widget& controls = bar != nullptr ? *bar : static_cast<engine::Widget&>(root);
  DojunLevelText = &controls.Add<engine::Text>("DojunLevelText");
  controls.Add<engine::Button>("Bt_StartDojunTower", UiText("TowerStart")).AddOnClick([this] { StartDojunTower(); });
  controls.Add<engine::Button>("Bt_ShowDojunReward", UiText("TowerReward")).AddOnClick([this] {
    ShowPackageInfo_Button();
  });
  controls.Add<engine::Button>("Bt_DojunToolTip", "?").AddOnClick([this] { ShowDojunToolTip(); });
  Dojun_TimerImage = &controls.Add<engine::Image>("Dojun_TimerImage");
  Dojun_TimerImage->SetColor(engine::Color{1, 0.55F, 0, 1});
  PackageInfoPanel = &root.Add<engine::Panel>("DojunRewardPanel");
  Pack_Name = &PackageInfoPanel->Add<engine::Text>("DojunRewardTitle");
  engine::Panel& tiles = PackageInfoPanel->Add<engine::Panel>("DojunRewardItems");
  // The tiles are built once here; ShowPackage hides and refills them for each package.
  for (int i = 0; i < contents_config::kTowerRewardTiles; ++i) {
    const std::string name = "DojunRewardItem" + std::to_string(i);
    auto& tile = GetGame().Create<ItemBookInfoSlot>(name);
    tile.BuildTile(tiles, name);
    Pack_Itempanels.push_back(&tile);
  }
  PackageInfoPanel->SetActive(false);
  RefreshTowerLevel();
}

void InfinityTowerSystem::GetLevel() {
  BackendInGame* backend = BackendInGame::TryInstance();
  // Without a backend the floor goes back to 0, which StartDojunTower refuses as not loaded.
  INFITOWERLEVEL = backend != nullptr ? backend->GetDataInt_MakeParam(kColumn, 1) : 0;
  RefreshTowerLevel();
}

void InfinityTowerSystem::RefreshTowerLevel() {
  DojunLevelText->SetText(std::to_string(INFITOWERLEVEL) + "층");
}

void InfinityTowerSystem::StartDojunTower() {
  BackendInGame* backend = BackendInGame::TryInstance();
  if (backend == nullptr || !backend->CheckIsRealID()) return;
  if (INFITOWERLEVEL == 0) {
    UIManager::Toast(kNotLoaded, false);
    return;
  }
  // Clearing floor 200 stores 201, so this check is what stops a player who has finished the
  // tower.
  if (INFITOWERLEVEL > kLastFloor) {
    UIManager::Toast(kNotReady, false);
    return;
  }
  NewBattleManager& battle = NewBattleManager::Instance();
  // Tested before anything is changed, so a refused start leaves monid and the timer as they were.
  if (battle.CantBattle) return;
  battle.False_Auto();
  const DojunTowerDB::Row* row = FloorRow(INFITOWERLEVEL);
  monid = row != nullptr ? CellInt(*row, &DojunTowerDB::Row::monid) : 0;
  // The clock starts only when the spawn succeeds; a floor without a row asks for monster 0.
  if (battle.SpawnMonster_DojunMon(monid)) StartTimer();
}

void InfinityTowerSystem::StartTimer() {
  InfiTimer = MaxTimer;
  // One floor timer: a start replaces a tick still running.
  CancelInvoke(kTickTimer);
  // The first tick waits for kStartDelay, so the start delay does not eat into the 25 seconds.
  InvokeRepeating(std::string(kTickTimer), NewBattleManager::kStartDelay, kTick, [this] { RefreshTimer(); });
}

void InfinityTowerSystem::RefreshTimer() {
  // The test comes before the subtraction, so the time-out falls on the tick after the one that
  // took the timer below zero. At 0.1 a tick, 25 lasts about 250 ticks.
  if (InfiTimer < 0) {
    finishTimer();
    return;
  }
  InfiTimer -= static_cast<float>(kTick);
  Dojun_TimerImage->SetFillAmount(InfiTimer / MaxTimer);
}

void InfinityTowerSystem::ResetBar() {
  InfiTimer = MaxTimer;
  Dojun_TimerImage->SetFillAmount(1);
  CancelInvoke(kTickTimer);
}

// Differs from StopTimer only in the HP write, which comes once the tick is cancelled.
void InfinityTowerSystem::finishTimer() {
  ResetBar();
  Player::Instance().CurHp = kTimeOutHp;
}

void InfinityTowerSystem::StopTimer() {
  ResetBar();
}

void InfinityTowerSystem::UpLevel() {
  BackendInGame* backend = BackendInGame::TryInstance();
  if (backend == nullptr) {
    StopTimer();
    return;
  }
  backend->GetDataInt(kColumn, 0);  // the row read again before it is written
  // The new floor is stored before anything is paid. If the write fails, no reward is given, the
  // floor in memory stays the same and the tick stops without touching HP.
  if (!backend->ChangeDataInt(kColumn, INFITOWERLEVEL + 1)) {
    StopTimer();
    return;
  }
  UIManager::Toast(Player::Localization("SystemMassage/도전의탑") + std::to_string(INFITOWERLEVEL) +
                       Player::Localization("SystemMassage/도전의탑보상지급"),
                   true);
  // INFITOWERLEVEL still names the floor just beaten: clearing floor 7 stores 8, pays the package
  // of floor 7, and only then moves the label to 8.
  if (const DojunTowerDB::Row* row = FloorRow(INFITOWERLEVEL)) {
    GiveGiftToInvenTory_LobbyQuest(CellInt(*row, &DojunTowerDB::Row::reward));
  }
  INFITOWERLEVEL += 1;
  RefreshTowerLevel();
  finishTimer();
  backend->Log_DojunTower();
}

void InfinityTowerSystem::GiveGiftToInvenTory_LobbyQuest(int GiftID) {
  const std::vector<const ItemPackageDB::Row*> rows = PackageRows(GiftID);
  // An unknown or empty package returns here, before the save.
  if (rows.empty()) return;
  Player& player = Player::Instance();
  for (const ItemPackageDB::Row* row : rows) {
    const int item = CellInt(*row, &ItemPackageDB::Row::ITemID);
    const int howmany = CellInt(*row, &ItemPackageDB::Row::Howmany);
    if (item == kGold) {
      player.SetMoney(core::Decimal(howmany));
      if (GameManagers* managers = GameManagers::TryInstance()) managers->SetStat();
    } else if (item == kExp) {
      // Refused experience shows a toast and the loop goes on, so the package's other rows are
      // still handed out.
      if (!player.EarnExp(core::Decimal(howmany))) UIManager::Toast(kExpRefused, false);
    } else if (Inventory* bag = Inventory::TryInstance()) {
      bag->AddtoInventory_Lobby(item, howmany);
    }
  }
  // One save after the loop covers the whole package.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
}

void InfinityTowerSystem::ShowPackageInfo_Button() {
  // A floor without a row falls back to package 0, while the title still names the floor.
  ShowPackage(FloorRow(INFITOWERLEVEL) != nullptr ? CellInt(*FloorRow(INFITOWERLEVEL), &DojunTowerDB::Row::reward) : 0,
              "도전의 탑 " + std::to_string(INFITOWERLEVEL) + "층 보상");
}

void InfinityTowerSystem::ShowGuildraidReward(int packnum) {
  ShowPackage(packnum, "길드 레이드 보상");
}

void InfinityTowerSystem::ShowPackage(int packnum, const std::string& title) {
  PackageInfoPanel->SetActive(true);
  ItemListID.clear();
  ItemListIDHowmany.clear();
  Pack_Name->SetText(title);
  // Every tile is hidden first, since a shorter package would otherwise leave old ones showing:
  // after five items, a package of two must not keep tiles 2 to 4.
  for (ItemBookInfoSlot* tile : Pack_Itempanels) tile->Tile->SetActive(false);
  const std::vector<const ItemPackageDB::Row*> rows = PackageRows(packnum);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int item = CellInt(*rows[i], &ItemPackageDB::Row::ITemID);
    const int howmany = CellInt(*rows[i], &ItemPackageDB::Row::Howmany);
    // Both lists take every row, also those beyond the last tile, and stay in step: the same index
    // gives an item and its amount.
    ItemListID.push_back(item);
    ItemListIDHowmany.push_back(howmany);
    // A package longer than the view shows its first tiles.
    if (i < Pack_Itempanels.size()) Pack_Itempanels[i]->ShowItem(item, howmany);
  }
}

void InfinityTowerSystem::ShowDojunToolTip() {
  UIManager::Toast(kToolTip, true);
}

}  // namespace game
