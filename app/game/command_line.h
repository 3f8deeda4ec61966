#pragma once
// The game executable's settings from its command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time_span.h"
#include "platform/engine/ad_service.h"

namespace game_app {

struct AppOptions {
  // Prefs, credentials, the install id and, by default, the backend database.
  std::filesystem::path data_dir;
  // The embedded backend's database file; empty: the one in data_dir.
  std::filesystem::path database;
  // The game-data root; empty: $GAME_RESOURCES, else ./resources.
  std::filesystem::path resources;
  // The settings file (JSON); empty: built-in defaults.
  std::filesystem::path settings;
  // The shared random generator's seed; none: drawn from the system.
  std::optional<std::uint64_t> seed;
  // The players' time zone as an offset from UTC, for the game's calendar and
  // the device's local clock; none: the game's setting (UTC+9) and the system's zone.
  std::optional<core::TimeSpan> utc_offset;
  // How the local video service behaves; none: as the settings say.
  std::optional<engine::AdSettings::Mode> ads;
  // The game server to play on ("http://HOST:PORT"); empty: the settings
  // file's "server_url", else the embedded service.
  std::string server;
  bool headless = false;
  // A play script for the headless front end; empty: the built-in demo.
  std::filesystem::path script;
};

struct CommandLine {
  AppOptions options;
  bool help = false;
  std::string error;  // set when the line does not parse
};

// `args` without the program name. `default_data_dir` fills data_dir when no
// --data-dir is given.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args,
                             const std::filesystem::path& default_data_dir);
// "+09:00", "-03:30", "+9", "UTC" or "Z"; none for anything else.
std::optional<core::TimeSpan> ParseUtcOffset(std::string_view text);
std::string Usage(std::string_view program);

}  // namespace game_app
