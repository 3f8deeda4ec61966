#pragma once
// The older fight loop: one monster at a time against the player, each side
// on its own turn timer with ten status entries, monster skills, a dungeon of
// floors with several monsters per floor, and a raid form. No road of the
// running game starts it; a scene reaches it only through its handlers
// (StartDungeon_Button, AutoDungeonSetting_Button, CheckStartAutoDungeon,
// DungeonSetting_NEW). It shares the gathering's target build and status
// entries (BattleGathering) and the battle manager's flags.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_builder.h"
#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class BattleGathering;
class DamageTextPool;

class SingleBattle : public engine::SceneSingleton<SingleBattle> {
 public:
  static constexpr int kTextPool = 45;
  static constexpr int kFloorMonsters = 20;
  static constexpr double kFirstTurn = 1.5;
  static constexpr double kFalseBattle = 3.0;
  static constexpr double kStopToast = 5.5;
  static constexpr std::string_view kPlayerTurn = "DamageTomonster";
  static constexpr std::string_view kMonsterTurn = "DamageToPlayer";
  static constexpr std::string_view kSkillStart = "UsingSkillStart";
  static constexpr std::string_view kFalseBattleTimer = "FalseBattle";
  // The ten status entries of each side, in the order of Debuffs.
  static constexpr std::array<std::string_view, 10> Debuffs = {"독",   "출혈", "감염", "석화", "감전",
                                                               "동결", "화상", "서리", "스턴", "슈퍼아머"};
  static constexpr std::array<std::string_view, 2> Buffs = {"정신쉴드", "슈퍼아머"};

  // ---- Dungeon progress -------------------------------------------------------------
  int NowDungeonFloor = 0;
  int MaxDungeonFloor = 0;
  int NowDungeonMonPerFloor = 0;
  int MaxDungeonMonPerFloor = 0;
  int NowDungeonRounds = 0;
  int DungeonTotalMobCount = 0;
  std::vector<int> DungeonmonID = std::vector<int>(kFloorMonsters, 0);
  int KillMonSave = 0;
  int NowDungeonMon = 0;  // the monster the last dungeon start took
  core::TextBuilder sb;

  // ---- Widgets (made in Awake) ---------------------------------------------------------
  engine::Text* DungeonButtonText = nullptr;
  engine::Text* BattleLog = nullptr;
  engine::Image* Player_DamageEffect = nullptr;
  engine::Animator* Player_DamageEffect_Ani = nullptr;
  engine::Animator* RaidAni = nullptr;
  DamageTextPool* DamageTexts_Mon_obj = nullptr;
  DamageTextPool* DamageTexts_obj = nullptr;

  // ---- Handlers -------------------------------------------------------------------------
  void StartDungeon_Button();
  void AutoDungeonSetting_Button();
  void CheckStartAutoDungeon();
  // False when nothing started (cost unpaid, busy, or no such monster).
  bool DungeonSetting(bool isPass);
  void DungeonSetting_NEW(bool isPass) const;
  void ResetAllMonster_Raid(int HeadID, int BodyID, int WingID);
  void SpawnMonster_Raid() const;
  void EarnReward();
  void EarnReward_Dungeon();
  void SaveMonDate_Dungen();
  void IncreaseHpMp(float Hp, float Mp);
  void DmgToGather(float Damage);
  float GetMonCurHp() const;
  void Log_Reset();
  void Stop(int num);
  void CheckDps() {}
  float DmgToPlayer(float /*damage*/) { return 0; }

  // ---- Turns ------------------------------------------------------------------------------
  void DamageTomonster();
  void DamageToPlayer();
  // The older weapon effects on an outgoing blow.
  float CheckTotalDamage(float Dmg, const std::string& Type);
  // The armour rule and the no-armour rule; the damage taken.
  float DmgToMon(float damage);
  float DmgToMonNoArmor(float damage);
  // The monster's id a dungeon start takes.
  int DungeonMonsterId() const;

 protected:
  void Awake() override;

 private:
  BattleGathering& Target() const;
  // One status tick of a side; true when a stun entry holds its turn.
  bool MonsterStatusTick();
  bool PlayerStatusTick();
  void MonsterSkills();
  void ShowMonText(const std::string& text, const std::string& type) const;
  void ShowPlayerText(const std::string& text, const std::string& type) const;
  void EndByMode();
  void PlayerDefeat();
  void PlayerDefeat_Dungeon();
  void PlayerDefeat_Raid();
  void MonsterDown();
  void ArmPlayerTurn();
  void ArmMonsterTurn();
  void EndRefusedRun();
  engine::Sequence PlainSequence();
  engine::Sequence DungeonSequence();
  engine::Sequence StopPanel(int num);
};

}  // namespace game
