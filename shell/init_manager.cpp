/*
 * Runs the main scene's start-up from two constant tables of named steps, one for Awake and one
 * for Start. Run walks a table from front to back, notes each name in doneSteps and calls the step
 * with the game. A step reaches its subsystem through a seam service or a scene singleton.
 * Position in the table is the only thing that sets the order, so moving a row changes what later
 * steps find ready.
 */
#include "shell/init_manager.h"

#include <array>

#include "modes/arena/arena_manager.h"
#include "modes/pvp_content.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/game_managers.h"
#include "shell/gear_seams.h"
#include "shell/start_up_seams.h"

namespace game {
namespace {

// The seams are looked up when a step runs, not when the tables are built, so functions installed
// before that moment are the ones called.
StartUpSeams& S(engine::Game& g) {
  return g.Service<StartUpSeams>();
}
GearSeams& Gear(engine::Game& g) {
  return g.Service<GearSeams>();
}

// Step::run is a plain function pointer, so a step's lambda may not capture anything; what it
// needs must come from the game or a singleton.
constexpr std::array kCreation = {
    InitManager::Step{"InitDungeonCollect", [](engine::Game& g) { S(g).InitDungeonCollect(); }},
    InitManager::Step{"InitPlayerVisulalManager",
                      [](engine::Game& g) { Gear(g).InitPlayerVisulalManager(); }},
    InitManager::Step{"AwakeSkillInven", [](engine::Game& g) { S(g).AwakeSkillInven(); }},
};

// Step 7's recomputation reads the state loaded in step 2 and the bonuses
// steps 3 to 6 prepared; step 9 recomputes again with the collection.
constexpr std::array kStart = {
    InitManager::Step{"InitInventory", [](engine::Game& g) { S(g).InitInventory(); }},
    InitManager::Step{"LoadGameManager", [](engine::Game&) { GameManagers::Instance().LoadGameManager(); }},
    InitManager::Step{"LoadPrefSkils", [](engine::Game& g) { S(g).LoadPrefSkils(); }},
    InitManager::Step{"RefreshPlayerVisualManager",
                      [](engine::Game& g) { Gear(g).RefreshPlayerVisualManager(); }},
    InitManager::Step{"RefreshPassive", [](engine::Game& g) { S(g).RefreshPassive(); }},
    InitManager::Step{"TotemRefresh", [](engine::Game& g) { S(g).TotemRefresh(); }},
    InitManager::Step{"SetStat", [](engine::Game&) { GameManagers::Instance().SetStat(); }},
    InitManager::Step{"LoadMap", [](engine::Game& g) { S(g).LoadMap(); }},
    InitManager::Step{"CheckDungeonCorrectStat", [](engine::Game& g) { S(g).CheckDungeonCorrectStat(); }},
    InitManager::Step{"InvokePremium", [](engine::Game&) { GameManagers::Instance().InvokePremium(); }},
    InitManager::Step{"InitSave", [](engine::Game&) { BackendInGame::Instance().InitSave(); }},
    InitManager::Step{"CheckEventTime", [](engine::Game&) { Player::Instance().CheckEventTime(); }},
    InitManager::Step{"GetGuildPassive", [](engine::Game& g) { S(g).GetGuildPassive(); }},
    InitManager::Step{"GetSlotEnchant", [](engine::Game&) { BackendInGame::Instance().GetSlotEnchant(); }},
    InitManager::Step{"InitMonlevel", [](engine::Game& g) { S(g).InitMonlevel(); }},
    InitManager::Step{"InfinityFieldRefreshPanel", [](engine::Game& g) { S(g).InfinityFieldRefreshPanel(); }},
    InitManager::Step{"InfinityTowerGetLevel", [](engine::Game& g) { S(g).InfinityTowerGetLevel(); }},
    InitManager::Step{"VillageRefreshTimer", [](engine::Game& g) { S(g).VillageRefreshTimer(); }},
    InitManager::Step{"PVPInitSpec",
                      [](engine::Game&) {
                        // Without a PVPContent the step does nothing, yet its name still enters
                        // doneSteps. The ArenaManager step below works the same way.
                        if (PVPContent* c = PVPContent::TryInstance()) c->InitSpec();
                      }},
    InitManager::Step{"ArenaGetRating",
                      [](engine::Game&) {
                        if (ArenaManager* a = ArenaManager::TryInstance()) a->GetRating();
                      }},
};

}  // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const InitManager::Step> InitManager::CreationSteps() {
  return kCreation;
}
std::span<const InitManager::Step> InitManager::StartSteps() {
  return kStart;
}

void InitManager::Run(std::span<const Step> steps) {
  for (const Step& step : steps) {
    // The name is noted before the call, so if a step throws, the last name in doneSteps is the
    // one that failed, and the steps after it do not run.
    doneSteps.push_back(step.name);
    step.run(GetGame());
  }
}

void InitManager::Awake() {
  Run(CreationSteps());
}

void InitManager::Start() {
  // Names are appended after Awake's three, so SetStat, seventh in its table, ends up at index 9.
  Run(StartSteps());
}

}  // namespace game
