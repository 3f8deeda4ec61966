/*
 * Builds a hidden message box when the scene object wakes, then refills and shows that same box
 * for each alert. AlertShow and CloseAlertPanel work through the pointers that Awake sets, so
 * Awake must have run first. Callers reach the box through Instance, which can return null.
 */
#include "shell/modal_panel.h"

#include <string>

#include <fmt/core.h>

#include "platform/engine/game.h"
#include "shell/backdrop.h"
#include "shell/screen_layers.h"

namespace game {

void ModalPanel::Awake() {
  alertModalPanelObject = &GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "ModalPanel");
  // A box in the middle over a dimmed screen, above every panel.
  alertModalPanelObject->SetRect(engine::Rect{0, 0, 480, 800});
  alertModalPanelObject->SetLayer(screen_layers::kModal);
  alertModalPanelObject->SetLayered(true);
  AddBackdrop(*alertModalPanelObject, "ModalBackdrop", engine::Rect{0, 0, 480, 800}, kDimmed);
  AddBackdrop(*alertModalPanelObject, "ModalBox", engine::Rect{40, 280, 400, 240}, kBoxColor);
  alert = &alertModalPanelObject->Add<engine::Text>("ModalText");
  alert->SetRect(engine::Rect{56, 296, 368, 140});
  alert->SetFontSize(16);
  button = &alertModalPanelObject->Add<engine::Button>("ModalCloseButton", "확인");
  button->SetRect(engine::Rect{140, 452, 200, 52});
  alertModalPanelObject->SetActive(false);
}

// Looks the box up on each call and keeps no pointer, so a null result must be checked whenever no
// game or no box is found.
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
  // The box is reused, so without this clearing the button would gain one more close handler with
  // each alert.
  button->RemoveAllOnClick();
  button->AddOnClick([this] { CloseAlertPanel(); });
  button->SetActive(true);
}

void ModalPanel::CloseAlertPanel() const { alertModalPanelObject->SetActive(false); }

}  // namespace game
