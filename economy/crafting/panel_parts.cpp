/*
 * Creates captioned buttons and closed root panels, and lays panels out from a table. The name
 * given to AddRootPanel is the key Apply searches for later, so both must use the same text.
 */
#include "economy/crafting/panel_parts.h"

#include "platform/engine/widget_tree.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game::panel_parts {

engine::Button& AddButton(engine::Widget& parent, std::string name, std::string_view caption_key,
                          std::function<void()> click) {
  auto& button = parent.Add<engine::Button>(std::move(name), UiText(caption_key));
  button.AddOnClick(std::move(click));
  return button;
}

engine::Panel& AddRootPanel(engine::Game& game, const engine::SceneObject& owner, std::string name) {
  auto& panel = game.Ui().AddRootOwnedBy<engine::Panel>(&owner, std::move(name));
  panel.SetActive(false);
  return panel;
}

// A panel that was not built is skipped without an error.
void Apply(engine::Game& game, std::string_view panel, std::span<const engine::LayoutEntry> table) {
  if (engine::Widget* w = game.Ui().Find(panel)) {
    engine::ApplyLayout(*w, table, OverlayStack::kBody.width, OverlayStack::kBody.height);
  }
}

}  // namespace game::panel_parts
