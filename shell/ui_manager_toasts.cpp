// The toast lines of the UI hub.
#include <string>

#include "platform/engine/image.h"
#include "shell/screen_layers.h"
#include "shell/ui_manager.h"

namespace game {

namespace {

// A dark band behind the line, so the toast reads over any panel; it lets
// taps through like the rest of the toast.
void AddToastBackdrop(engine::Panel& panel, engine::Rect rect) {
  auto& back = panel.Add<engine::Image>(panel.Name() + "_Back");
  back.SetRect(rect);
  back.SetColor(engine::Color{0.05F, 0.06F, 0.1F, 0.82F});
  back.SetPassesTaps(true);
  back.SetLayered(true);
}

}  // namespace

void UIManager::Awake() { BuildToastWidgets(); }

void UIManager::BuildToastWidgets() {
  root_ = &GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "UIManager");
  // Toasts lie over every screen and take no taps.
  root_->SetRect(engine::Rect{0, 0, 480, 800});
  root_->SetLayer(screen_layers::kToast);
  root_->SetLayered(true);
  AlertPanel = &root_->Add<engine::Panel>("AlertPanel");
  AddToastBackdrop(*AlertPanel, engine::Rect{0, 0, 432, 64});
  AlertText = &AlertPanel->Add<engine::Text>("AlertText");
  ani = &AlertPanel->Add<engine::Animator>("AlertAnimator");
  AlertPanel_Sub = &root_->Add<engine::Panel>("AlertPanel_Sub");
  AddToastBackdrop(*AlertPanel_Sub, engine::Rect{0, 0, 432, 56});
  AlertSubText = &AlertPanel_Sub->Add<engine::Text>("AlertSubText");
  anisub = &AlertPanel_Sub->Add<engine::Animator>("AlertSubAnimator");
  AlertPanel->SetRect(engine::Rect{24, 160, 432, 64});
  // Inset from the band's ends, in a size that sits the line in its middle.
  AlertText->SetRect(engine::Rect{16, 0, 400, 64});
  AlertText->SetFontSize(18);
  AlertPanel_Sub->SetRect(engine::Rect{24, 232, 432, 56});
  AlertSubText->SetRect(engine::Rect{16, 0, 400, 56});
  AlertSubText->SetFontSize(16);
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
