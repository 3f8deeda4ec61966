#pragma once
// The main scene's UI hub. This part holds the two toast lines; the rest of
// the UI shell joins the same class in files of its own.
//
//   UIManager::Instance().AlertChat("골드가 부족합니다", false);
//
// Each line has at most one pending removal, a timed call of the hub named
// after the line; showing or removing a line touches only that call.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/color.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"
#include "shell/modal_panel.h"

namespace game {

class UIManager : public engine::SceneSingleton<UIManager> {
 public:
  static constexpr double kAlertSeconds = 4.0;
  static constexpr double kAlertSubSeconds = 7.0;
  static constexpr engine::Color kAlertBlue{0, 1, 1, 1};
  static constexpr engine::Color kAlertRed{1, 0, 0, 1};
  static constexpr engine::Color kAlertSubBlue{1, 0.9215686F, 0.0156863F, 1};
  static constexpr std::string_view kRemoveAlert = "RemoveAlert";
  static constexpr std::string_view kRemoveAlertSub = "RemoveAlert_Sub";

  // Toast widgets (made in Awake under the hub's own root "UIManager").
  engine::Panel* AlertPanel = nullptr;
  engine::Panel* AlertPanel_Sub = nullptr;
  engine::Text* AlertText = nullptr;
  engine::Text* AlertSubText = nullptr;
  engine::Animator* ani = nullptr;
  engine::Animator* anisub = nullptr;

  // Main line: cyan for success (isblue), red for failure; 4 seconds.
  void AlertChat(std::string_view text, bool isblue);
  // Second line: yellow (isblue) or red; 7 seconds.
  void AlertChat_Sub(std::string_view text, bool isblue);
  void RemoveAlert();
  void RemoveAlert_Sub();

  // The hub's widget root, for the other parts of the UI shell.
  engine::Panel* Root() const { return root_; }

  // A toast through the scene's hub; nothing when the scene has none.
  static void Toast(std::string_view text, bool isblue);

  // ---- UI shell (ui_manager_shell.cpp) --------------------------------------------------
  static constexpr int kStatInfoCount = 17;
  static constexpr double kLoadingRound = 1.3;
  static constexpr double kOptionRefreshDelay = 2.0;
  static constexpr double kReviewNoticeDelay = 2.0;
  static constexpr int kReviewGiftItem = 15001;
  static constexpr int kReviewGiftCount = 20;
  static constexpr std::string_view kSetPPHPMPTimer = "SetPPHPMP";
  static constexpr std::string_view kShowaTimer = "Showa";
  // Option keys after Player.PlayerName, in slider order HP1, HP2, MP1, MP2.
  static constexpr std::array<std::string_view, 4> kPotionKeys{"PPHP1", "PPHP2", "PPMP1", "PPMP2"};

  engine::Panel* ReviewPanel = nullptr;
  std::vector<engine::Panel*> PlayerStatInfo;
  int NowPage = 0;
  std::vector<engine::Panel*> PlayerPanel;
  std::vector<engine::Animator*> PlayerPanel_ani;
  engine::Animator* GearButtonTabAni = nullptr;
  engine::Animator* ButtonTabAni = nullptr;
  bool isopenedButtonTab = false;
  bool isopenedGearButtonTab = false;
  std::vector<engine::Panel*> Inven_StatInfoPanel;
  std::vector<engine::Text*> Inven_StatInfoText;
  bool canboolreview = false;
  bool isDungeonVibratorOn = false;
  engine::Toggle* Toggle_vibrate = nullptr;
  engine::Panel* LoadingPanel = nullptr;
  bool isfinishLoading = false;
  // Automatic-potion thresholds in HP or MP points.
  float PotionPercent_HP1 = 0;
  float PotionPercent_HP2 = 0;
  float PotionPercent_MP1 = 0;
  float PotionPercent_MP2 = 0;
  std::array<engine::Slider*, 4> PotionPercentSlider{};
  std::array<engine::Text*, 4> PotionPercentText{};
  // Display switches, true meaning hidden: player effects, player numbers,
  // monster effects, monster numbers.
  std::array<engine::Toggle*, 4> Optical_Select{};
  std::array<bool, 4> Optical_Bool{};

  void LoadingStart();
  void Button_ShowStat(int Num);
  void SelectStatInfo(int Infonum);
  // 1 to 10 "+n", 11 to 15 "Ⅰ" to "Ⅴ", anything else empty.
  static void ShowEnchantNum(engine::Text& text, int enchantnum);
  static std::string EnchantLabel(int enchantnum);
  void ChangeValue_PPHP1();
  void ChangeValue_PPHP2();
  void ChangeValue_PPMP1();
  void ChangeValue_PPMP2();
  void SaveOption(int saveopt);
  void LoadOption();
  void SetPPHPMP();
  // The thresholds recomputed from the sliders and the current HP and MP
  // maxima, after every stat recompute (level-up, gear change).
  void FollowPotionMaxima();
  void isOptical_PlayerEffectONOFF();
  void isOptical_PlayerTextONOFF();
  void isOptical_MonsterEffectONOFF();
  void isOptical_MonsterTextONOFF();
  void CheckDungeonVibrate();
  void LocalSave();
  void ShowReviewPanel();
  void GoReview();
  void Showa();
  void GoURL(std::string_view url);
  void ButtonTab_Open();
  void ButtonTab_Close();
  void GearButtonTab_Open();
  // Back to the top: the rect's anchored position becomes (0, 0).
  static void SetRectReset(engine::Widget& rect);
  void ShowPlayerPanel() {}
  void Showpanel(int /*i*/) {}
  // The shell's widgets under the hub's root; made once, at the latest when the hub starts.
  void BuildShellWidgets();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildToastWidgets();
  void ShowButtonTab();
  engine::Panel* root_ = nullptr;
  // UI shell.
  engine::Sequence LoadingSequence();
  void ChangePotionValue(int slider);
  float ThresholdOf(int slider) const;
  std::array<bool, 4> threshold_set_{};
  bool shell_built_ = false;
};

}  // namespace game
