#pragma once
// The main scene's UI hub. This part holds the two toast lines; the rest of
// the UI shell joins the same class in files of its own.
//
//   UIManager::Instance().AlertChat("골드가 부족합니다", false);
//
// Each line has at most one pending removal, a timed call of the hub named
// after the line; showing or removing a line touches only that call.
#include <string>
#include <string_view>

#include "platform/engine/animator.h"
#include "platform/engine/color.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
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

 protected:
  void Awake() override;

 private:
  void BuildToastWidgets();
  engine::Panel* root_ = nullptr;
};

}  // namespace game
