#pragma once
// One quick slot of the battle screen: it holds a consumable item id and uses
// it on a tap or, in automatic mode, every 0.2 seconds; potions wait their
// cooldown. The slot's id is kept under Player.PlayerName + "QuickSlot" + n.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class QuickSlot : public engine::SceneObject {
 public:
  static constexpr int kSlots = 6;
  static constexpr double kAutoPeriod = 0.2;
  static constexpr double kGaugePeriod = 0.5;
  static constexpr double kLoadDelay = 1.0;
  static constexpr float kGaugeToggle = 2;
  static constexpr int kSummonAltarMap = 6001;
  static constexpr std::string_view kUseTimer = "UsingItem";
  static constexpr std::string_view kCoolTimer = "CheckCoolTime";
  static constexpr std::string_view kGaugeTimer = "Invoke_AutoGaugeUp";
  static constexpr std::string_view kRefreshTimer = "RefreshItem";

  explicit QuickSlot(int slotnum) : slotnum(slotnum) {}

  int slotnum;
  int ID = 0;
  bool isMoving = false;  // the item panel is placing an item: a tap places it
  int Require_LV = 0;
  float time = 0;         // cooldown of the item
  float Curtime = 0;      // cooldown in force, 0 none
  bool isDelayed = false;
  int itemtype = 0;
  int itemsubtype = 0;
  std::vector<int> Skills;  // nonzero Skill1..Skill5 of the item
  float Autogauge = 0;
  bool isAuto = false;

  // ---- Widgets (made by the builder) ------------------------------------------------
  engine::Button* button = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* countText = nullptr;
  engine::Text* coolText = nullptr;
  engine::Image* coolFill = nullptr;
  engine::Widget* autoMark = nullptr;

  void Noitem();
  void RefreshItem();
  void SetSkills(int iD);
  void RefreshHowmany();
  void RemoveItem();
  void PutItemLoad(int newID);
  int GetID() const { return ID; }
  void StartAuto();
  void StopAuto();
  void CheckAutoSkill();
  void CheckCoolTime() { isDelayed = false; }
  void PressAuto();
  void Invoke_AutoGaugeUp();
  void PullAuto();
  // The tap and the automatic repetition.
  void UsingItem();

  std::string Key() const;

 protected:
  void Awake() override { Noitem(); }
  void Start() override;

 private:
  void ClearCooldown();
  void PlaceChosenItem();
  void UseKind4();
  bool UseLevelUp();
};

}  // namespace game
