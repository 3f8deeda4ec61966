#pragma once
// Gathering ("채집"): with a gathering tool worn the player switches automatic
// gathering on; a target of the current map is struck every Gather_Term
// seconds for the gathering power; a finished target pays its drops and the
// gathering event drops into the bag, and with automatic gathering still on
// the next target follows after a short pause. It runs on the battle
// manager's shared flags (isFight, isPressFight, Autobattle) and its own
// display slot; the battle controller takes no part.
//
// The target build and the status entries here are shared with the older
// single-monster loop (SingleBattle).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "combat/toast_ring.h"
#include "platform/engine/animator.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

struct MonDBRow;

class BattleGathering : public engine::SceneSingleton<BattleGathering> {
 public:
  static constexpr int kStrokes = 200;
  static constexpr int kMaxTargets = 20;
  static constexpr double kFirstStroke = 1.5;
  static constexpr double kHideDelay = 1.0;
  static constexpr double kAfterTime = 3.0;
  static constexpr int kStatusEntries = 10;
  static constexpr int kToastPanels = 6;
  static constexpr std::string_view kStroke = "DamageStart_Gather";
  static constexpr std::string_view kNoTool = "장착된 채집 장비가 없습니다.";
  static constexpr std::string_view kCaptionOff = "자동 채집";
  static constexpr std::string_view kCaptionOn = "취소";
  // The gathering power each further reachable target needs.
  static constexpr std::array<float, 5> kTiers = {10, 50, 100, 200, 250};

  // ---- The current target ---------------------------------------------------------
  int NowMon = 0;
  int AttackCount = 0;  // strokes left
  std::string attackeffectnum = "0";
  std::string MonsterName;
  float Mon_curhp = 0;
  float Mon_maxhp = 0;
  float Mon_curmp = 0;
  float Mon_maxmp = 0;
  int MonLv = 0;
  float MonDD = 0;
  float MonDV = 0;
  float MonPV = 0;
  float MonHit = 0;
  float MonCrit = 0;
  std::vector<int> Mon_Skills;

  // ---- Status entries of the older loop (monster and player) ---------------------------
  std::array<int, kStatusEntries> Mon_Debuff_Count{};
  std::array<int, kStatusEntries> Player_Debuff_Count{};
  std::array<float, kStatusEntries> Mon_Debuff_Dmg{};
  std::array<float, kStatusEntries> Player_Debuff_Dmg{};
  std::array<int, 2> Player_Buff_Count{};
  std::array<float, 2> Player_Buff_Dmg{};
  bool IsSuperArmor = false;
  float Dps = 0;
  float Dps_AttackCount = 0;

  // ---- Widgets (made in Awake) -------------------------------------------------------------
  engine::Panel* MonsterObject = nullptr;
  engine::Image* MonImage = nullptr;
  engine::Animator* MonsterAni = nullptr;
  engine::Text* Mon_NameText = nullptr;
  engine::Image* Mon_HealthBarImage = nullptr;
  engine::Text* Mon_HealthBarText = nullptr;
  engine::Image* Mon_DamageEffect = nullptr;
  engine::Animator* Mon_DamageEffect_Ani = nullptr;
  engine::Image* Mon_DamageEffect_Raid = nullptr;
  engine::Animator* Mon_DamageRaidEffect_Ani = nullptr;
  engine::Button* GatherButton = nullptr;
  engine::Text* GatherButtonText = nullptr;
  engine::Image* PlayerBuffImage = nullptr;
  std::array<engine::Panel*, kStatusEntries> Mon_Debuffpanels{};
  std::array<engine::Panel*, 2> Player_Buffpanels{};
  ToastRing ItemEarnPanel;

  // ---- Operations --------------------------------------------------------------------------
  void AutoGatherSetting_Button();
  void AutoBattleEnd() const;
  void StartingGather_button();
  void GatherSetting(int ID);
  void DamageStart_Gather();
  void GiveDropToInvenTory_Lobby(int DropID);
  void GiveDropToInvenTory_Event(const std::string& type);
  void ShowItemPanel(int itemID, int Howmany);
  void HealthBarRefresh() const;

  // The target build of `ID` (with the level adjustment of gathering, or
  // with the older loop's floor HP); null when the monster row is missing.
  const MonDBRow* BuildTarget(int ID, bool levelAdjust, float extraHp);
  // Shows the built target and resets every status entry and battle bonus.
  void ShowTarget();
  void ResetAllbuff();
  // The hit effect of a stroke or a blow.
  void DamageEffect_Mon();
  // The after-time: 3 seconds, then the press flag clears unless a gathering runs.
  engine::Sequence AfterTime();

 protected:
  void Awake() override;

 private:
  void NoTool() const;
  void EarnReward_Gather();
  void PlayerDefeat_Gahter();
  void DropSteps(int item, int count);
  engine::Sequence falseMonObject_Gather();
};

}  // namespace game
