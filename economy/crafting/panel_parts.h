#pragma once
// Small builders the item-improving panels share.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/widget.h"

namespace game::panel_parts {

// A button with a caption from the term list.
engine::Button& AddButton(engine::Widget& parent, std::string name, std::string_view caption_key,
                          std::function<void()> click);
// A root panel owned by `owner`, closed until opened.
engine::Panel& AddRootPanel(engine::Game& game, const engine::SceneObject& owner, std::string name);
// Lays a panel out in the overlay body.
void Apply(engine::Game& game, std::string_view panel, std::span<const engine::LayoutEntry> table);

}  // namespace game::panel_parts
