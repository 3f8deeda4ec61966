#pragma once
// One on-screen monster. A spawn builds it from the monster table with the
// scaling of its content (the InitMon family); it then attacks the player on
// its own timer, takes the player's hits with evasion, armour and
// resistances, shows its HP bar and, at 0 HP, dies and pays the kill.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal.h"
#include "platform/engine/animator.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

struct MonDBRow;

class Monsterslot : public engine::SceneObject {
 public:
  static constexpr int kStatusSlots = 14;
  static constexpr int kStackLabels = 7;
  static constexpr double kGuildRaidLimit = 20.0;
  static constexpr double kFirstTick = 2.0;
  static constexpr std::string_view kAttack = "Attack";
  static constexpr std::string_view kTick = "Debuff_TimerStart";
  static constexpr std::string_view kGuildRaidTimer = "SendGuildRaidData";
  // Bar scales (the scene's three sizes).
  static constexpr std::string_view ResetSize = "ResetSize";
  static constexpr std::string_view HpBarSize = "HpBarSize";
  static constexpr std::string_view MonBarSize = "MonBarSize";

  explicit Monsterslot(int slotIndex) : SlotIndex(slotIndex) {}

  const int SlotIndex;  // place in NewBattleManager.Monster

  int NowMon = 0;
  std::string Montype;
  bool isDeath = true;
  float Mon_curhp = 0;
  float Mon_maxhp = 0;
  std::string MonsterName;
  int MonLv = 0;
  float MonDD = 0;
  float MonDV = 0;
  float MonPV = 0;
  float MonHit = 0;
  float MonCrit = 0;
  float MonArmorResist = 0;
  float MonAttackSpeed = 0;
  float MonDotResist = 0;
  core::Decimal MonEXP;
  float MonAtkresist = 0;
  float MonMAtkresist = 0;
  std::string EffectID;
  std::vector<int> Mon_Skills;
  int state = 0;  // 1: cannot act
  std::array<float, kStatusSlots> Debuff_Count{};
  std::array<float, kStatusSlots> Debuff_Timer{};
  float DebuffTime = 0.3F;
  float DmgSaved = 0;
  float HpSaved = 0;
  float dmg = 0;
  float DmgReduce = 0;
  float TotalDamage = 0;
  float ran = 0;
  float random = 0;
  bool isSuperArmor = false;
  std::string Sprite;  // the monster picture shown
  std::string HpbarScale{ResetSize};
  std::string MonbarScale{ResetSize};

  // ---- Widgets (made in Awake) ------------------------------------------------
  engine::Panel* Root = nullptr;
  engine::Image* MonImage = nullptr;
  engine::Text* Mon_NameText = nullptr;
  engine::Image* Mon_HealthBarImage = nullptr;
  engine::Text* Mon_HealthBarText = nullptr;
  engine::Animator* MonsterAni = nullptr;
  engine::Image* Mon_DamageEffect = nullptr;
  engine::Animator* Mon_DamageEffect_Ani = nullptr;
  engine::Button* ShowMonButton = nullptr;
  std::array<engine::Panel*, kStatusSlots> Mon_Debuffpanels{};
  std::array<engine::Text*, kStackLabels> DebuffStack{};

  // ---- Builders ------------------------------------------------------------------
  void InitMon_FieldMon(int MonID, const std::string& type);
  void InitMon_InifinityFieldMon(int MonID, const std::string& type);
  void InitMon_DojunTower(int MonID, const std::string& type);
  void InitMon_Raid(int MonID, const std::string& type, int BodyID, int HeadID, int WingID);
  void InitMon_GuildRaid(int MonID, const std::string& type, const std::string& bosscurhp);
  void InitMon_GodRaid(int MonID, const std::string& type);

  // ---- Fight ---------------------------------------------------------------------
  void Attack();
  float AttackTime() const;
  float AttackDmg(float damage) const;
  void TakeDamage(float Damage, const std::string& AttackType, bool isCrit, const std::string& Effect);
  void ShowMonDamagedText(const std::string& Damage, const std::string& Type, bool isCrit) const;
  void DamageEffect_Mon(const std::string& Effect) const;
  void HealthBarRefresh();
  void DeathMonster();
  void DeathMonster_Removed();
  void RemoveMonster();
  void InvokeStopAttack();
  void RemoveAllBuffs();
  void GetMonSkill(int MonID);
  void ReducePV(float reducepercent) { MonPV *= (1 - reducepercent); }
  float GetCrit() const { return MonCrit; }
  float GetDV() const { return MonDV; }
  void SendGuildRaidData();
  void ShowMon() const;
  // The kill payment (kill_reward.cpp).
  void EarnReward();

  // Whether the slot is shown.
  bool Shown() const { return Root != nullptr && Root->ActiveSelf(); }
  // The spawn flag of the slot's animation ("IsSpawn" or "IsSpawnRaid").
  std::string_view SpawnFlag() const { return Montype == "레이드" ? "IsSpawnRaid" : "IsSpawn"; }

 protected:
  void Awake() override;

 private:
  // Steps 1 to 3 of the field builder; false (slot left dead) for a missing row.
  const MonDBRow* Begin(int MonID, const std::string& type);
  // Step 5: floor at 0, the player's hit, the armour cut.
  void ApplyPlayerAdjustments(bool floorAndHit);
  // Step 6: bars, refresh, show, spawn flag, status tick.
  void Finish(std::string_view hpScale, std::string_view monScale, std::string_view flag);
  void Arm();

  // The bar's " / max" half: the maximum changes only at a spawn, the current
  // value at every hit.
  float barMaxShown_ = -1;
  std::string barMaxText_;
};

}  // namespace game
