#include "shell/init_manager.h"

#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/game_managers.h"
#include "shell/gear_seams.h"
#include "shell/start_up_seams.h"

namespace game {

void InitManager::Awake() {
  StartUpSeams& s = GetGame().Service<StartUpSeams>();
  s.InitDungeonCollect();
  GetGame().Service<GearSeams>().InitPlayerVisulalManager();
  s.AwakeSkillInven();
}

void InitManager::Start() {
  StartUpSeams& s = GetGame().Service<StartUpSeams>();
  GearSeams& gear = GetGame().Service<GearSeams>();
  GameManagers& hub = GameManagers::Instance();
  BackendInGame& backend = BackendInGame::Instance();

  s.InitInventory();
  hub.LoadGameManager();  // new player, local save or the cloud row
  s.LoadPrefSkils();
  gear.RefreshPlayerVisualManager();
  s.RefreshPassive();
  s.TotemRefresh();
  hub.SetStat();  // reads what the load and the four steps above prepared
  s.LoadMap();
  s.CheckDungeonCorrectStat();
  hub.InvokePremium();
  backend.InitSave();
  Player::Instance().CheckEventTime();
  s.GetGuildPassive();
  backend.GetSlotEnchant();
  s.InitMonlevel();
  s.InfinityFieldRefreshPanel();
  s.InfinityTowerGetLevel();
  s.VillageRefreshTimer();
  s.PVPInitSpec();
  s.ArenaGetRating();
}

}  // namespace game
