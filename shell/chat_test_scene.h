#pragma once
// The chat test scene: a login road of its own (LoginScript) that leads to
// the chat channel list, outside the game's start-up.
#include <string_view>

namespace engine {
class Game;
}

namespace game {

inline constexpr std::string_view kChatTestLoginScene = "ChatTest-login";
inline constexpr int kChatTestLoginSceneIndex = 20;

struct ChatTestScene {
  static void Build(engine::Game& game);
  // Registers the login scene (the channel list is the chat's own scene).
  static void Register(engine::Game& game);
};

}  // namespace game
