/*
 * A dungeon run goes through numbered rounds, each with a wave drawn from three monster lists.
 * SetDungeon fills the lists and limits for the player's map, SpawnInvokeDungeonMob picks the wave
 * for DungeonCurRound, and UpRound_Invoke either moves on after a delay or ends the run in Clear.
 * DeathRound sets the round to resume from after a loss. Guild points build up over several clears
 * and are paid together.
 */
#include "modes/dungeon/dungeon_manager.h"

#include <cstdio>
#include <exception>
#include <string>

#include "combat/battle_manager.h"
#include "combat/kill_reward_hooks.h"
#include "combat/new_battle_manager.h"
#include "combat/single_battle.h"
#include "data/cell.h"
#include "data/row_group.h"
#include "data/tables/dungeon_db.h"
#include "data/tables/map_db.h"
#include "modes/dungeon/dungeon_auto_check.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "shell/ui_manager.h"
#include "social/guild_exp.h"

namespace game {
namespace {

// The list must not be empty, as there would be no element to return; SpawnInvokeDungeonMob checks
// this before drawing.
int Draw(const std::vector<int>& list) {
  const int at = engine::Game::Current().Service<engine::Random>().Range(0, static_cast<int>(list.size()));
  return list[static_cast<std::size_t>(at)];
}

void Refuse(const char* why, int map, int round) {
  std::fprintf(stderr, "dungeon: no wave for map %d round %d: %s\n", map, round, why);
}

}  // namespace

void DungeonManager::SetDungeon() {
  // Emptied before the lookup, so if it fails the old map's monsters are gone and
  // SpawnInvokeDungeonMob refuses every wave, although the old limits remain.
  Dungeon_Mob_Normal.clear();
  Dungeon_Mob_Elite.clear();
  Dungeon_Mob_Boss.clear();
  DungeonCurRound = 1;
  std::vector<const DungeonDB::Row*> rows;
  try {
    rows = FindRowGroup(DungeonDB::Instance(), &DungeonDB::Row::MapID, &DungeonDB::Row::Num,
                        Key(Player::Instance().NowLocate));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dungeon: %s\n", e.what());
    return;
  }
  if (rows.empty()) return;
  // The limits and the dungeon's ID are read from the first row alone; the rows together supply
  // the monsters.
  const DungeonDB::Row& first = *rows.front();
  DungeonMaxRound = CellInt(first, &DungeonDB::Row::MaxRound);
  DungeonDeathRound = CellInt(first, &DungeonDB::Row::DeathRound);
  DungeonMiddleBossTerm = CellInt(first, &DungeonDB::Row::MiddleBossTerm);
  MaxMonSpawn = CellInt(first, &DungeonDB::Row::MaxMonSpawn);
  if (BattleManager* bm = BattleManager::TryInstance()) bm->DungeonID = CellInt(first, &DungeonDB::Row::ID);
  RefreshFloor();
  for (const DungeonDB::Row* row : rows) {
    const int mon = CellInt(*row, &DungeonDB::Row::MonID);
    // Type 1 is elite and 2 is boss; any other value counts as normal.
    switch (CellInt(*row, &DungeonDB::Row::Montype)) {
      case 1:
        Dungeon_Mob_Elite.push_back(mon);
        break;
      case 2:
        Dungeon_Mob_Boss.push_back(mon);
        break;
      default:
        Dungeon_Mob_Normal.push_back(mon);
        break;
    }
  }
}

bool DungeonManager::SpawnInvokeDungeonMob() {
  NowSpawnDungeonMob.clear();
  const bool last = DungeonCurRound == DungeonMaxRound;
  // The last round takes precedence over an elite one: with 10 rounds and a term of 5, round 5
  // leads with an elite and round 10 with the boss. A term of 0 means no elites, and testing it
  // first avoids a division by zero.
  const bool elite = !last && DungeonMiddleBossTerm != 0 && DungeonCurRound % DungeonMiddleBossTerm == 0;
  const std::vector<int>* lead = last ? &Dungeon_Mob_Boss : elite ? &Dungeon_Mob_Elite : nullptr;
  // The leader takes one of the wave's places, so a wave of 4 is a boss and 3 normals, or 4
  // normals in a plain round.
  const int draws = MaxMonSpawn - (lead != nullptr ? 1 : 0);
  const int map = Player::Instance().NowLocate;
  // All refusals come before the first draw, so a refused wave leaves NowSpawnDungeonMob empty and
  // not half filled.
  if (MaxMonSpawn <= 0) {
    Refuse("no monsters per wave", map, DungeonCurRound);
    return false;
  }
  if (lead != nullptr && lead->empty()) {
    Refuse(last ? "no boss" : "no elite", map, DungeonCurRound);
    return false;
  }
  if (draws > 0 && Dungeon_Mob_Normal.empty()) {
    Refuse("no normal monsters", map, DungeonCurRound);
    return false;
  }
  // The boss is the first in the list, not a random one; elites and normals are drawn and may
  // repeat.
  if (last) NowSpawnDungeonMob.push_back(Dungeon_Mob_Boss.front());
  if (elite) NowSpawnDungeonMob.push_back(Draw(Dungeon_Mob_Elite));
  for (int i = 0; i < draws; ++i) NowSpawnDungeonMob.push_back(Draw(Dungeon_Mob_Normal));
  return true;
}

void DungeonManager::UpRound_Invoke() {
  if (DungeonCurRound != DungeonMaxRound) {
    // The round is raised at once, but its wave waits for the timer, so NextRoundStart already
    // works with the new number.
    DungeonCurRound += 1;
    Invoke(std::string(kNextRoundTimer), kNextRoundDelay, [this] { NextRoundStart(); });
    return;
  }
  Clear();
}

void DungeonManager::Clear() {
  const MapDB::Row* map = MapDB::Instance().Find_mapID(Key(Player::Instance().NowLocate));
  const DungeonDB::Row* row = map != nullptr ? DungeonDB::Instance().Find_ID(map->DungeonNum) : nullptr;
  // Added before the payout test, so the clear that completes the set is paid with it. A map or
  // dungeon without a row adds 0 but still counts as a clear.
  points += row != nullptr ? CellInt(*row, &DungeonDB::Row::Guildexp) : 0;
  cleardungeon += 1;
  if (cleardungeon >= kClearsPerGuildPay) {
    UIManager::Toast(kGuildExpToast, true);
    GetGame().Service<GuildExp>().EarnGuildExp(points);
    engine::CurrentService<KillRewardHooks>().CountGuildQuest("던전");
    cleardungeon = 0;
    points = 0;
  }
  // On the second line: the clear reward's own toast follows on the first.
  if (UIManager* hub = UIManager::TryInstance()) hub->AlertChat_Sub(kClearToast, true);
  // Set back before the label is redrawn, so the floor shown is that of the next run.
  DungeonCurRound = 1;
  RefreshFloor();
  if (BattleManager* bm = BattleManager::TryInstance()) bm->EarnTotalReward_Dungeon();
  if (NewBattleManager* battle = NewBattleManager::TryInstance()) {
    battle->BattleState = false;
    battle->DungeonDone();
  }
}

void DungeonManager::NextRoundStart() {
  NewBattleManager* battle = NewBattleManager::TryInstance();
  if (battle == nullptr) return;
  // A refused round ends the run's hold on fighting instead of keeping it for good.
  if (!battle->SpawnMonster_Dungeon_NextRound()) battle->CantBattle = false;
  RefreshFloor();
}

void DungeonManager::DeathRound() {
  // Dying short of the checkpoint starts over, otherwise the run resumes there: with a
  // DungeonDeathRound of 5, a loss in round 3 goes to 1, and a loss in round 5 or 8 goes to 5.
  DungeonCurRound = DungeonCurRound < DungeonDeathRound ? 1 : DungeonDeathRound;
  NewBattleManager* battle = NewBattleManager::TryInstance();
  if (battle != nullptr) battle->False_Auto();
  RefreshFloor();
  if (battle != nullptr) battle->DungeonDone();
}

void DungeonManager::AutoDungeonSetting_Button() {
  NewBattleManager* battle = NewBattleManager::TryInstance();
  BattleManager* bm = BattleManager::TryInstance();
  if (battle == nullptr || bm == nullptr || battle->CantBattle || !bm->CheckTicket(true)) return;
  DungeonAutoCheck* check = DungeonAutoCheck::TryInstance();
  // The picture check steps in at a clear count of 3 or after an earlier failed check. It then
  // takes over the start: a right pick spawns the wave itself, so this method returns. Without a
  // DungeonAutoCheck in the scene the run starts directly.
  if (check != nullptr && (bm->dungeonclearCount == 3 || check->isDoingAutoCheck)) {
    check->ShwoAutoCheckPanel(true);
    return;
  }
  if (SingleBattle* older = SingleBattle::TryInstance()) older->CheckStartAutoDungeon();
}

void DungeonManager::RefreshFloor() const {
  if (const BattleManager* bm = BattleManager::TryInstance()) bm->RefreshAndShowFloor();
}

}  // namespace game
