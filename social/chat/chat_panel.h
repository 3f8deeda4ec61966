#pragma once
// The chat's scene objects and their widgets, under one root panel: the
// channel list, the line lists with the inputs, the ticker, the participant
// popup and the report panel. Used by the chat test scene and the main scene.
#include <string_view>

namespace engine {
class Game;
class Widget;
}  // namespace engine

namespace game {

inline constexpr std::string_view kChatPanel = "ChatPanel";

// Creates the chat objects and their widgets under `parent` (the root
// "ChatPanel"); the returned root starts hidden when `hidden`.
engine::Widget& BuildChatPanel(engine::Game& game, engine::Widget& parent, bool hidden);

}  // namespace game
