// The toast lines of the UI hub.
#include <string>

#include "shell/screen_layers.h"
#include "shell/ui_manager.h"

namespace game {

void UIManager::Awake() { BuildToastWidgets(); }

void UIManager::BuildToastWidgets() {
  root_ = &GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "UIManager");
  // Toasts lie over every screen and take no taps.
  root_->SetRect(engine::Rect{0, 0, 480, 800});
  root_->SetLayer(screen_layers::kToast);
  root_->SetLayered(true);
  AlertPanel = &root_->Add<engine::Panel>("AlertPanel");
  AlertText = &AlertPanel->Add<engine::Text>("AlertText");
  ani = &AlertPanel->Add<engine::Animator>("AlertAnimator");
  AlertPanel_Sub = &root_->Add<engine::Panel>("AlertPanel_Sub");
  AlertSubText = &AlertPanel_Sub->Add<engine::Text>("AlertSubText");
  anisub = &AlertPanel_Sub->Add<engine::Animator>("AlertSubAnimator");
  AlertPanel->SetRect(engine::Rect{24, 160, 432, 64});
  AlertText->SetRect(engine::Rect{0, 0, 432, 64});
  AlertPanel_Sub->SetRect(engine::Rect{24, 232, 432, 56});
  AlertSubText->SetRect(engine::Rect{0, 0, 432, 56});
  AlertPanel->SetActive(false);
  AlertPanel_Sub->SetActive(false);
}

// Each line cancels only its own pending removal: the other line and the
// hub's unrelated timed calls keep theirs.
void UIManager::AlertChat(std::string_view text, bool isblue) {
  AlertPanel->SetActive(true);
  CancelInvoke(kRemoveAlert);
  AlertText->SetText(std::string(text));
  AlertText->SetColor(isblue ? kAlertBlue : kAlertRed);
  ani->SetTrigger("Start");
  Invoke(std::string(kRemoveAlert), kAlertSeconds, [this] { RemoveAlert(); });
}

void UIManager::AlertChat_Sub(std::string_view text, bool isblue) {
  AlertPanel_Sub->SetActive(true);
  CancelInvoke(kRemoveAlertSub);
  AlertSubText->SetText(std::string(text));
  AlertSubText->SetColor(isblue ? kAlertSubBlue : kAlertRed);
  anisub->SetTrigger("Start");
  Invoke(std::string(kRemoveAlertSub), kAlertSubSeconds, [this] { RemoveAlert_Sub(); });
}

void UIManager::RemoveAlert() {
  AlertText->SetText("");
  AlertPanel->SetActive(false);
  CancelInvoke(kRemoveAlert);
}

void UIManager::RemoveAlert_Sub() {
  AlertSubText->SetText("");
  AlertPanel_Sub->SetActive(false);
  CancelInvoke(kRemoveAlertSub);
}

void UIManager::Toast(std::string_view text, bool isblue) {
  if (UIManager* hub = TryInstance()) hub->AlertChat(text, isblue);
}

}  // namespace game
