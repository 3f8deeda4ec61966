/*
 * Builds a small running game for the combat tests: tables, a player, the shell objects and the
 * combat and modes scenes, started and standing on a field map. Player stats come from the fixture
 * through the GetTotalStats seam, not from gear. Texts and reward calls are caught by hooks and
 * kept in texts and events, where tests read them back. StandOn moves the player to another map.
 */
#include "tests/combat/combat_harness.h"

#include <fmt/format.h>

#include "combat/battle_feedback_hooks.h"
#include "combat/combat_scene.h"
#include "combat/kill_reward_hooks.h"
#include "data/game_data.h"
#include "modes/dungeon/dungeon_manager.h"
#include "modes/modes_scene.h"
#include "player/player_gears.h"
#include "player/stat_sources.h"
#include "shell/game_managers.h"
#include "shell/player_seams.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

TestGameOptions Seeded(std::uint64_t seed) {
  TestGameOptions options;
  options.seed = seed;
  return options;
}

}  // namespace

CombatHarness::CombatHarness(std::uint64_t seed, FixtureStats stats, std::shared_ptr<const TableSet> tables)
    : game_(Seeded(seed)), stats_(stats) {
  engine::Game& game = G();
  // The tables go in first, since ApplyStats and the scenes read from them; a null argument
  // selects the fixture tables.
  GameData::Install(game, tables ? std::move(tables) : FixtureTables());
  Player& player = Player::Ensure(game);
  player.PlayerName = "tester";
  player.JobID = Player::kFirstJobRow;
  player.Lv = 1;
  PlayerSeams& seams = game.Service<PlayerSeams>();
  // This and the hooks below capture this, so the harness must stay at one address while its game
  // runs.
  seams.GetTotalStats = [this] { ApplyStats(); };
  game.Create<UIManager>("UIManager");
  game.Create<Inventory>("Inventory");
  game.Create<SaveAndLoad>("SaveAndLoad");
  game.Create<GameManagers>("GameManagers");
  game.Create<PlayerGears>("PlayerGears");
  CombatScene::Build(game);
  ModesScene::Build(game);

  // Set after the scenes are built, so the recorders replace whatever was in place by then.
  BattleFeedbackHooks& feedback = game.Service<BattleFeedbackHooks>();
  feedback.ShowPlayerText = [this](const std::string& text, const std::string& type, bool) {
    // Slot -1 marks a text over the player; monster texts carry their slot index.
    texts.push_back({-1, text, type});
  };
  feedback.ShowMonText = [this](int slot, const std::string& text, const std::string& type, bool) {
    texts.push_back({slot, text, type});
  };
  KillRewardHooks& rewards = game.Service<KillRewardHooks>();
  rewards.Quest_KillCheck = [this](int mon, int n) {
    events.push_back(fmt::format("Quest_KillCheck {} {}", mon, n));
  };
  rewards.Quest_GatherCheck = [this](int item, int n) {
    events.push_back(fmt::format("Quest_GatherCheck {} {}", item, n));
  };
  rewards.CountGuildQuest = [this](const std::string& kind) { events.push_back("CountGuildQuest " + kind); };
  rewards.TotalDmgToRaid = [this](float dmg) { events.push_back(fmt::format("TotalDmgToRaid {}", dmg)); };
  rewards.EarnGuildexp = [this](int exp) { events.push_back(fmt::format("EarnGuildexp {}", exp)); };

  GameManagers::Instance().SetStat();
  game_.Frames(1);  // every object started
  StandOn(kField);
}

void CombatHarness::ApplyStats() {
  Player& p = Player::Instance();
  // Without a level row for the job, MaxExp keeps its old value.
  if (auto row = ReadLevelRow(p.JobID)) p.MaxExp = row->RequiredExp;
  p.Atk = stats_.Atk;
  p.S_Atk = stats_.Atk;
  p.Def = stats_.Def;
  p.Hit = stats_.Hit;
  p.Dodge = stats_.Dodge;
  p.CritPercent = stats_.CritPercent;
  p.CritDmgUpPercent = stats_.CritDmgUpPercent;
  p.MaxHealth = stats_.MaxHealth;
  p.MaxMana = stats_.MaxMana;
  p.Battle_Term = stats_.Battle_Term;
}

void CombatHarness::StandOn(int map) {
  // LoadMap takes no argument, so the location has to be set first.
  P().NowLocate = map;
  Locate().LoadMap();
  // A dungeon map readies its run as arriving there does.
  if (Locate().isDungeon()) DungeonManager::Instance().SetDungeon();
}

}  // namespace game::testing
