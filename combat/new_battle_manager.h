#pragma once
// The one battle controller of the main scene. Every fighting content starts
// its fight through a spawn operation; every fight then runs the same cycle:
// up to three monster slots are built, HP and MP refilled, the fight starts
// after the content's delay, the player and each monster attack on their own
// timers, and the fight ends when all monsters or the player are dead. A
// 2.4-second cool-down follows, then fighting is allowed again or, with
// automatic hunting on, the next wave spawns.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "combat/battle_state_holder.h"
#include "combat/toast_ring.h"
#include "core/date_time.h"
#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"

namespace game {

class Monsterslot;

class NewBattleManager : public engine::SceneSingleton<NewBattleManager> {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kToastPanels = 6;
  static constexpr double kStartDelay = 1.4;
  static constexpr double kNextRoundDelay = 1.2;
  static constexpr double kRaidDelay = 10.0;
  static constexpr double kGodDelay = 3.0;
  static constexpr double kCoolDown = 2.4;
  static constexpr double kLastStand = 3.0;
  static constexpr double kToastSeconds = 5.5;
  static constexpr int kInfinityMap = 9002;
  static constexpr std::string_view kBattleStart = "BattleStart";
  static constexpr std::string_view kPlayerAttack = "PlayerAttack";
  static constexpr std::string_view kCanTouchBattle = "CanTouchBattle";
  static constexpr std::string_view kCanTouchDungeon = "CanTouchDungeon";
  static constexpr std::string_view kSpawnAuto = "SpawnMonsterAuto";
  static constexpr std::string_view kSpawnAutoInfi = "SpawnMonsterAutoInfi";
  static constexpr std::string_view kDeathToast = "사망하였습니다.";
  static constexpr std::string_view kNoMonsterToast = "몬스터 정보를 불러올 수 없습니다.";
  static constexpr std::string_view kMonLevelInfo =
      "난이도는 1~3까지 있으며\n난이도에 따른 몬스터가 소환 됩니다.";
  static constexpr std::array<std::string_view, 10> Debuffs = {"독",   "출혈", "감염", "석화", "감전",
                                                               "동결", "화상", "서리", "스턴", "슈퍼아머"};

  // The shared flags live in the holder, so code that runs without a main
  // scene (saves, equipping) reads the same values.
  explicit NewBattleManager(BattleStateHolder& flags);

  std::array<Monsterslot*, kSlots> Monster{};
  std::vector<int> NowMapMonster;
  bool& CantBattle;
  bool& BattleState;
  int& MonLevel;
  core::DateTime& RaidStartTime;
  core::DateTime& RaidEndTime;
  bool isAuto = false;
  std::string Type;
  int MonHowmany = 0;
  std::string WeaponEffect;
  std::array<std::string, 3> weaponrandom = {"Skills/1", "Skills/2", "Skills/3"};
  int TargetNum = -1;
  float CritRandom = 0;
  float TotalDmg = 0;
  int MonDeathCount = 0;
  bool isPlayerDie = false;
  bool neverdie = false;
  bool neverdietimer = false;
  std::array<int, 10> Player_Debuff_Count{};
  std::array<float, 10> Player_Debuff_Dmg{};
  bool isSuperArmor = false;
  float HitRandom = 0;
  int dmg_count = 0;

  // ---- Widgets (made in Awake) ------------------------------------------------
  engine::Toggle* AutoToggle = nullptr;
  engine::Toggle* AutoToggle_Infi = nullptr;
  engine::Text* MonLevelText = nullptr;
  engine::Panel* ItemDropPanel = nullptr;
  engine::Image* Player_DamageEffect = nullptr;
  engine::Animator* Player_DamageEffect_Ani = nullptr;
  ToastRing ItemEarnPanel;

  // ---- Spawns --------------------------------------------------------------------
  // Each is true when its fight is set up; a refused one (a fight on, no entry,
  // no monster row for any used slot) pays nothing and changes no fight state.
  bool SpawnMonster_Field();
  bool SpawnMonster_Infi_Field();
  bool SpawnMonster_DojunMon(int monid);
  bool SpawnMonster_GuildRaidMon(int monid, const std::string& hp);
  void DungeonStartButton();
  bool SpawnMonster_Dungeon();
  bool SpawnMonster_Dungeon_NextRound();
  bool SpawnMonster_Raid(int MONID, int head, int body, int wing);
  bool SpawnMonster_God(int MONID);
  bool SpawnMonster_SpawnBoss(int MonID);
  void SpawnMonsterAuto();
  void SpawnMonsterAutoInfi();

  // ---- Fight cycle -----------------------------------------------------------------
  void BattleStart();
  void PlayerAttack();
  int SelectLiveMonster();
  bool isCritical();
  void TakeDamage(float Damage, const std::string& AttackType, bool isCrit, const std::string& EffectID);
  void CheckDeath();
  void BattleDone();
  void DungeonDone();
  void CanTouchBattle();
  void CanTouchDungeon();
  void ShowPlayerDamagedText(const std::string& Damage, const std::string& Type, bool isCrit);
  void DamageEffect_Player(const std::string& EffectID);
  void SetPlayerEffect();
  void PlayerDebuffCheck();

  // ---- HP and MP (never above the maxima) --------------------------------------------
  void ReduceHpMp(float Hp, float Mp);
  void IncreaseHpMp(float Hp, float Mp);
  void IncreaseHpMpPotion(float Hp, float Mp);

  // ---- Automatic hunting and field difficulty --------------------------------------------
  void SpawnMonster_Field_Auto();
  void SpawnMonster_Field_infi_Auto();
  void False_Auto();
  // isAuto and both automatic switches together.
  void SetAuto(bool on);
  void Bt_UpMonsterLevel();
  void Bt_DownMonsterLevel();
  void RefreshMonlevel() const;
  void InitMonlevel();
  void ShowMonLevelInfo();
  void GetMonster();

  // ---- Drops and toasts (kill_reward.cpp) -----------------------------------------------
  void GiveDropToInvenTory_Lobby(int DropID);
  void GiveDropToInvenTory_Event(const std::string& type, int Nowmon, int monlv);
  void ShowItemPanel(int itemID, int Howmany);
  void Stop(int num);

  int nowOpenPaneled() const { return ItemEarnPanel.nowOpenPaneled; }

 protected:
  void Awake() override;

 private:
  // Steps 5 to 7 of a spawn: item effects, HP and MP refill, the start timer.
  void ArmFight(double delay);
  // True (after hiding the slots and a toast) when no used slot holds a monster.
  bool RefuseEmptyWave();
  // True (with the travel toast) during a travel's transition.
  bool RefuseWhileTravelling();
  // RefuseEmptyWave, else CantBattle and ArmFight.
  bool StartWave(double delay);
  // The automatic respawns' steps 5, 6 and 4, or the chain's end for an empty wave.
  void RespawnWave();
  // A random monster of the current map.
  int RandomMapMonster();
  engine::Sequence LastStand();
  engine::Sequence StopToast(int num, std::uint64_t ticket);
};

}  // namespace game
