#pragma once
// The game server's settings from its command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game_server {

struct ServerCommandLine {
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;
  std::filesystem::path database;
  std::string postgres;  // a conninfo, instead of the file; never printed (it may hold a password)
  bool help = false;
  std::string error;  // set when the line does not parse
};

// `args` without the program name.
ServerCommandLine ParseServerCommandLine(const std::vector<std::string_view>& args);
// "HOST:PORT", "[v6 address]:PORT" or ":PORT"; none for anything else.
std::optional<std::pair<std::string, std::uint16_t>> ParseListen(std::string_view text);
std::string ServerUsage(std::string_view program);

}  // namespace game_server
