#pragma once
// A modal message box with one close button.
#include <string>
#include <string_view>

#include "platform/engine/button.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class ModalPanel : public engine::SceneObject {
 public:
  engine::Text* alert = nullptr;
  engine::Button* button = nullptr;
  engine::Panel* alertModalPanelObject = nullptr;
  // Stands for the layout fitter that sizes the box to its text.
  bool contentSizeFitter = false;
  int relayouts = 0;

  // The scene's box; none (and a warning in the log) when the scene has no
  // active one.
  static ModalPanel* Instance();

  void AlertShow(std::string_view text);
  void CloseAlertPanel() const;

 protected:
  void Awake() override;
};

}  // namespace game
