#include "shell/modal_panel.h"

#include <string>

#include <fmt/core.h>

#include "platform/engine/game.h"

namespace game {

void ModalPanel::Awake() {
  alertModalPanelObject = &GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "ModalPanel");
  alert = &alertModalPanelObject->Add<engine::Text>("ModalText");
  button = &alertModalPanelObject->Add<engine::Button>("ModalCloseButton", "확인");
  alertModalPanelObject->SetActive(false);
}

ModalPanel* ModalPanel::Instance() {
  engine::Game* game = engine::Game::TryCurrent();
  ModalPanel* found = game == nullptr ? nullptr : game->FindObject<ModalPanel>();
  if (found == nullptr) {
    fmt::print(stderr, "warning: this scene needs one active ModalPanel\n");
  }
  return found;
}

void ModalPanel::AlertShow(std::string_view text) {
  alert->SetText(std::string(text));
  contentSizeFitter = true;
  ++relayouts;
  alertModalPanelObject->SetActive(true);
  button->RemoveAllOnClick();
  button->AddOnClick([this] { CloseAlertPanel(); });
  button->SetActive(true);
}

void ModalPanel::CloseAlertPanel() const { alertModalPanelObject->SetActive(false); }

}  // namespace game
