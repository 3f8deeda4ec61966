#pragma once
// One battle skill button (ShowActiveSkillInfo): the battle values of the
// skill in its equip cell, the cast against the running fight's monsters, the
// cooldown, automatic casting and its long-press toggle.
#include <string>
#include <string_view>

#include "platform/engine/animator.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text.h"

namespace game {

class ShowActiveSkillInfo : public engine::SceneObject {
 public:
  static constexpr float kMinCooldown = 0.35F;
  static constexpr float kMaxMagicReduction = 0.7F;
  static constexpr float kSpeedReduction = 0.007F;
  static constexpr float kItemResetCooldown = 0.1F;
  static constexpr double kAutoRepeat = 0.15;
  static constexpr double kAutoFollow = 0.1;
  static constexpr double kHoldTick = 0.5;
  static constexpr float kHoldFlip = 1.5F;
  static constexpr int kSecondCastChance = 55;
  static constexpr int kSecondCastMode = 4;
  static constexpr std::string_view kUsingSkill = "UsingSkill";
  static constexpr std::string_view kCoolDown = "SkillCoolDown";
  static constexpr std::string_view kHold = "AutoHold";

  explicit ShowActiveSkillInfo(int index) : Index(index) {}

  const int Index;  // its place in Skill.UsingSkillButton

  int ID = 0;
  std::string SkillName;
  std::string Type;
  int Skill_Type = 0;
  float SkillDamage = 0;
  float MainPower = 0;
  int Attacktime = 0;
  int addskill = 0;
  float Require_HP = 0;
  float Require_MP = 0;
  float Scale = 0;
  float time = 0;
  std::string EffectSprite;
  float TotalDamage = 0;
  int MonCount = 0;
  float Curtime = 0;
  bool isDelayed = false;
  bool isAuto = false;
  bool ispress = false;
  float Autogauge = 0;
  float HPup = 0;
  int SkillPercent = 0;

  // ---- Widgets (made in Awake; root "UsingSkillButton<Index>") -------------------
  engine::Button* SkillButton = nullptr;
  engine::Image* SkillImage = nullptr;
  engine::Text* SC_Text = nullptr;
  engine::Image* SC_Panel = nullptr;
  engine::Animator* CoolTimeAni = nullptr;
  engine::Text* AutoText = nullptr;

  void RefreshSkill(int SkillID);
  void CheckDamage();
  void CheckAutoSkill();
  void UsingSkill();
  void PressAuto();
  void PullAuto();
  void AutoStart(bool isAutos);
  void SkillCoolReset();
  void SkillCool_Item();

  // Whether the button holds a skill that can be cast.
  bool IsActive() const { return active_; }
  // The cooldown animator's playback speed (1 / the cooldown).
  float CoolTimeSpeed() const { return cool_speed_; }

 protected:
  void Awake() override;

 private:
  // One cast; false when no live monster was there to aim at.
  bool startskill();
  void UsingSKillItem();
  // The cooldown this kind of skill sets when its cast lands.
  float LandedCooldown() const;
  void SetAuto(bool on);
  void HoldTick();
  void EndHold();

  bool active_ = false;
  float cool_speed_ = 0;
};

}  // namespace game
