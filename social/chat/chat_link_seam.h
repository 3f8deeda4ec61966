#pragma once
// What the chat needs of the guilds: the info card of a guild by name (a
// tapped guild link) and the name of the player's own guild (the guild link
// of the input). The guilds install them; until then nothing opens and the
// player has no guild.
#include <functional>
#include <string>

namespace game {

struct ChatLinkSeam {
  std::function<void(const std::string& guild_name)> ShowGuildInfo = [](const std::string&) {};
  std::function<std::string()> MyGuildName = [] { return std::string(); };
};

}  // namespace game
