#pragma once
// The chat's scene objects and their widgets, under one root panel: the
// ticker, the channel list, the line lists with their tabs and inputs, the
// participant lists, the participant popup and the report panel. The main
// scene opens the root on its overlay stack; the chat test scene shows it.
#include <string_view>

namespace engine {
class Game;
class Widget;
}  // namespace engine

namespace game {

inline constexpr std::string_view kChatPanel = "ChatPanel";

// Creates the chat objects and the root "ChatPanel" (hidden), with the more
// menu's "Bt_OpenChat" inside it until the menu takes it.
engine::Widget& BuildChatPanel(engine::Game& game);
// Places the panel's widgets in a body of that size.
void LayOutChatPanel(engine::Game& game, float body_width, float body_height);

// Where the rows of a line, participant or channel list go (a scroll view's
// content), and the rows placed again after the list changed.
engine::Widget& RowsOf(engine::Widget& list);
void LayOutChatRows(engine::Widget& list);

}  // namespace game
