/*
 * Builds the map screen and carries out travel between maps. ChangeMap waits out the transition,
 * writes Player.NowLocate and only then redraws, while LoadMap redraws the current place without a
 * travel. Both go through MapButtonSetting, which picks picture and buttons from NowLocate's map
 * type, so that field has to be right beforehand. The travelling_ flag covers the whole wait. Most
 * managers of other contents are looked up at the moment of use and skipped when absent.
 */
#include "combat/locate_manager.h"

#include <exception>

#include "combat/battle_manager.h"
#include "combat/fight_links.h"
#include "combat/map_system.h"
#include "combat/mode_hooks.h"
#include "combat/new_battle_manager.h"
#include "data/cell.h"
#include "data/tables/map_db.h"
#include "modes/arena/arena_manager.h"
#include "modes/dungeon/dungeon_manager.h"
#include "modes/raid/godmodemanager.h"
#include "modes/tower/infinity_tower_system.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/save_and_load.h"
#include "shell/time_manager.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

const MapDB::Row* MapRow(int id) {
  return MapDB::Instance().Find_mapID(Key(id));
}

// An unknown map or an unreadable type counts as type 0, so callers need no null check of their
// own.
int MapTypeOf(const MapDB::Row* row) {
  return row != nullptr ? TryCellInt(row->MapType).value_or(0) : 0;
}

}  // namespace

void LocateManager::Awake() {
  // The map's picture lies under everything else of the battle view.
  MapBackground = &GetGame().Ui().AddRootOwnedBy<engine::Image>(this, "MapBackground");
  MapBackground->SetLayer(-1);
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "LocateManager");
  LocateText = &root.Add<engine::Text>("LocateText");
  MapAni = &root.Add<engine::Animator>("MapAni");
  Con_QuestPanel = &root.Add<engine::Panel>("Con_QuestPanel");
  Con_QuestPanel->SetActive(false);
  // One bar per map type, with the type as index. All of them are created here, even those without
  // buttons yet, because MapButtonSetting walks the array without null checks.
  for (int t = 0; t < kMapTypes; ++t) {
    engine::Panel& bar = root.Add<engine::Panel>("MapButtons" + std::to_string(t));
    bar.SetActive(false);
    MapButtons[static_cast<std::size_t>(t)] = &bar;
  }
  // The content starts each bar offers; the other contents add theirs to
  // their bar when they are built.
  MapButtons[1]->Add<engine::Button>("Bt_Hunt", "사냥").AddOnClick([] {
    NewBattleManager::Instance().SpawnMonster_Field();
  });
  MapButtons[4]->Add<engine::Button>("Bt_DungeonStart", "던전 입장").AddOnClick([] {
    NewBattleManager::Instance().DungeonStartButton();
  });
  MapButtons[7]->Add<engine::Button>("Bt_StartRaid", "레이드").AddOnClick([] {
    BattleManager::Instance().StartingRaid_button();
  });
  MapButtons[9]->Add<engine::Button>("Bt_InfiHunt", "무한 사냥").AddOnClick([] {
    NewBattleManager::Instance().SpawnMonster_Infi_Field();
  });
}

void LocateManager::LoadMap() {
  const MapDB::Row* row = MapRow(Player::Instance().NowLocate);
  LocateText->SetText(row != nullptr ? row->mapDisplayName : std::string());
  MapButtonSetting();
}

// The checks run in order: busy, unknown map, level, dungeon fight. Each refusal returns before
// travelling_ is set, so a later request is not blocked by it. An unknown map is refused without a
// toast, and missing battle managers count as idle.
void LocateManager::GoAnotherMap(int MapID) {
  const BattleManager* bm = BattleManager::TryInstance();
  const NewBattleManager* battle = NewBattleManager::TryInstance();
  const bool busy = (bm != nullptr && (bm->isFight || bm->Autobattle || bm->isPressFight)) ||
                    (battle != nullptr && battle->CantBattle);
  // One travel at a time: a second request during the transition would land
  // twice and save the half-changed state.
  if (busy || travelling_) {
    UIManager::Toast(kCantMove, false);
    return;
  }
  const MapDB::Row* target = MapRow(MapID);
  if (target == nullptr) return;
  Player& player = Player::Instance();
  const int required = TryCellInt(target->RequiredLv).value_or(0);
  // Reaching the level is enough: a map requiring 30 admits level 30 and refuses 29. An unreadable
  // requirement becomes 0.
  if (player.Lv < required) {
    player.StringRemove();
    player.StringWrite("레벨 제한 : ");
    player.StringWrite(required);
    player.StringWrite("이상");
    UIManager::Toast(player.StringEnd_NoText(), false);
    return;
  }
  if (bm != nullptr && bm->isdungeonFight) {
    UIManager::Toast(kInDungeon, false);
    return;
  }
  // Raised before the sequence starts, because ChangeMap lowers it when it ends.
  travelling_ = true;
  StartSequence(ChangeMap(MapID));
  MapAni->SetTrigger("Open");
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveOther();
}

// The part after the wait runs kTransition seconds later, so the managers it uses are looked up
// there instead of being carried across the suspension.
engine::Sequence LocateManager::ChangeMap(int MapID) {
  if (MapSystem* map = MapSystem::TryInstance()) map->CloseMapPanel();
  co_await engine::Wait(kTransition);
  Player& player = Player::Instance();
  // Has to precede MapButtonSetting, which reads the map from the player and not from MapID.
  player.NowLocate = MapID;
  const MapDB::Row* row = MapRow(MapID);
  BattleManager* bm = BattleManager::TryInstance();
  // Entering a dungeon map resets the dungeon state and the earned rewards, so an earlier run's
  // tally does not carry over.
  if (MapTypeOf(row) == 4) {
    if (DungeonManager* dungeon = DungeonManager::TryInstance()) dungeon->SetDungeon();
    if (bm != nullptr) {
      bm->resetalldungeon();
      bm->ResetDungeonEarnedReward();
    }
  } else if (bm != nullptr) {
    bm->ClosePanel();
  }
  FightLinks& links = engine::CurrentService<FightLinks>();
  links.ButtonTab_Close();
  LocateText->SetText(row != nullptr ? row->mapDisplayName : std::string());
  MapButtonSetting();
  links.ChangeBackground();
  // Lowered last, so no new travel is accepted until the screen matches the new map.
  travelling_ = false;
}

void LocateManager::MapButtonSetting() {
  int t = MapTypeOf(MapRow(Player::Instance().NowLocate));
  // The picture uses the type before 2 is folded into 1 below: a type 2 map shows "Map/2" with the
  // buttons of bar 1.
  MapBackground->SetSprite("Map/" + std::to_string(t));
  for (engine::Panel* bar : MapButtons) bar->SetActive(false);
  Con_QuestPanel->SetActive(false);
  // Zeroed before GetMonster runs, so the previous map's value is gone by then.
  if (BattleManager* bm = BattleManager::TryInstance()) bm->NowmonType = 0;
  if (NewBattleManager* battle = NewBattleManager::TryInstance()) battle->GetMonster();
  FightLinks& links = engine::CurrentService<FightLinks>();
  if (t == 0) {
    if (links.CloseContinueQuestPanel) links.CloseContinueQuestPanel();
  } else {
    // ShowMapType ignores type 2, so without this step such a map would show no bar at all.
    if (t == 2) t = 1;
    if (t == 5) links.TotemRefreshImage();
    Con_QuestPanel->SetActive(true);
  }
  ShowMapType(t);
}

// Only switches a bar on; hiding the previous one is left to MapButtonSetting. Types outside 0 to
// 13 are ignored, which keeps the array index in range.
void LocateManager::ShowMapType(int Type) {
  if (Type < 0 || Type >= kMapTypes || Type == 2) return;
  MapButtons[static_cast<std::size_t>(Type)]->SetActive(true);
  ModeHooks& modes = engine::CurrentService<ModeHooks>();
  switch (Type) {
    case 8:
      if (InfinityTowerSystem* tower = InfinityTowerSystem::TryInstance()) tower->GetLevel();
      break;
    case 11:
      ArenaStart();
      break;
    case 12:
      modes.RefreshGuildinfov2();
      modes.RefreshRaidMonSter();
      break;
    case 13:
      if (Godmodemanager* god = Godmodemanager::TryInstance()) god->RefreshCount();
      break;
    default:
      break;
  }
}

// Runs on each showing of the arena bar. A failed rating request does not stop the daily counter
// from being refreshed afterwards.
void LocateManager::ArenaStart() {
  ArenaManager* arena = ArenaManager::TryInstance();
  if (arena != nullptr) arena->GetRating();
  try {
    const backend::Reply reply = BackendLink::Client(GetGame()).GetMyPrivateRows("PVPRANK");
    const backend::Json& rows = reply.Rows();
    // No rating row yet: the arena keeps the row id it had.
    if (reply.success && rows.is_array() && !rows.empty()) {
      if (auto inDate = backend::ReadText(rows[0], "inDate")) Player::Instance().GamePVPIndate = *inDate;
    }
  } catch (const std::exception&) {
    // The rating row's id is read again at the next arena visit.
  }
  if (TimeManager* counts = TimeManager::TryInstance(); counts != nullptr && arena != nullptr) {
    counts->RefreshCount(arena->ArenaCount, ArenaManager::kDailyCounter);
  }
}

bool LocateManager::isDungeon() const {
  // During a transition this still answers for the old map, since NowLocate changes only after the
  // wait.
  return MapTypeOf(MapRow(Player::Instance().NowLocate)) == 4;
}

void LocateManager::GoScene(const std::string& Scenename) {
  // Emptied before the load, so the new scene starts without any stored preference.
  GetGame().Service<engine::Prefs>().DeleteAll();
  GetGame().LoadScene(Scenename);
}

}  // namespace game
