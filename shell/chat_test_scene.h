#pragma once
// The chat test scenes: a login road of its own (LoginScript) that leads to
// the chat channel list, outside the game's start-up.
#include <string_view>

namespace engine {
class Game;
}

namespace game {

inline constexpr std::string_view kChatTestLoginScene = "ChatTest-login";
inline constexpr int kChatTestLoginSceneIndex = 20;
inline constexpr int kChatTestChannelListSceneIndex = 21;

struct ChatTestScene {
  static void Build(engine::Game& game);
  // The channel list: the chat alone, open.
  static void BuildChannelList(engine::Game& game);
  // Registers the login scene and the channel list it leads to.
  static void Register(engine::Game& game);
};

}  // namespace game
