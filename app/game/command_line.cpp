/*
 * Reads the argument list in one pass from left to right and fills a CommandLine, copying values
 * out of the argument views. The first bad argument ends the pass with its message in error, and
 * the options read before it stay set. A repeated option overwrites its earlier value. Numbers and
 * zone offsets go through strict helpers that accept a text only when all of it parses.
 */
#include "app/game/command_line.h"

#include <charconv>

#include <fmt/format.h>

namespace game_app {

namespace {

// Needs the number to reach the end of the text, so "7x" fails although out already holds 7;
// callers drop out on failure. from_chars skips no spaces, takes no leading '+' and reports
// overflow as an error.
template <class T>
bool Whole(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

std::optional<core::TimeSpan> ParseUtcOffset(std::string_view text) {
  // Tested before the prefix is cut, because a bare "UTC" would leave an empty text that the sign
  // check refuses.
  if (text == "UTC" || text == "Z") return core::TimeSpan{};
  if (text.starts_with("UTC")) text.remove_prefix(3);
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  const int sign = text[0] == '-' ? -1 : 1;
  text.remove_prefix(1);
  int hours = 0;
  int minutes = 0;
  const auto colon = text.find(':');
  // Without a colon, find gives npos and substr takes the whole text: "+9" means nine hours, while
  // "+0900" reads as 900 hours and fails the range check below.
  if (!Whole(text.substr(0, colon), hours)) return std::nullopt;
  // Minutes need exactly two characters, so "+9:05" passes and "+9:5" does not.
  if (colon != std::string_view::npos && (text.size() - colon - 1 != 2 || !Whole(text.substr(colon + 1), minutes))) {
    return std::nullopt;
  }
  // Zones on Earth run from -12:00 to +14:00.
  if (hours > 14 || minutes >= 60 || (hours == 14 && minutes > 0)) return std::nullopt;
  // The sign applies to the whole sum: "-03:30" gives -(3 * 60 + 30) = -210 minutes, not -150.
  return core::TimeSpan::FromMinutes(static_cast<std::int64_t>(sign) * (hours * 60 + minutes));
}

CommandLine ParseCommandLine(const std::vector<std::string_view>& args,
                             const std::filesystem::path& default_data_dir) {
  CommandLine out;
  out.options.data_dir = default_data_dir;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after the help flag, so a later bad argument can still set error; RunMain
      // looks at help first.
      out.help = true;
      continue;
    }
    if (arg == "--headless") {
      out.options.headless = true;
      continue;
    }
    // Every other option takes a value: "--seed 7" or "--seed=7".
    std::string_view name = arg;
    // Stays unset when there is no '=', which keeps "--seed" (takes the next argument) apart from
    // "--seed=" (refused as empty).
    std::optional<std::string_view> value;
    // Only the first '=' splits, so a value may contain more of them.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    // A new option with a value must be added here and to the chain below: missing here it is
    // refused as unknown, missing there it is accepted and ignored.
    static constexpr std::string_view kValued[] = {"--data-dir", "--db", "--resources", "--settings",
                                                   "--seed", "--time-zone", "--script", "--server", "--ads"};
    bool known = false;
    for (auto k : kValued) known = known || k == name;
    if (!known) {
      out.error = fmt::format("unknown option \"{}\"", arg);
      return out;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        out.error = fmt::format("{} needs a value", name);
        return out;
      }
      // The next argument is taken as it is, even if it looks like an option: "--db --headless"
      // names a database file "--headless".
      value = args[++i];
    }
    if (value->empty()) {
      out.error = fmt::format("{} needs a value", name);
      return out;
    }
    auto& o = out.options;
    if (name == "--data-dir") o.data_dir = std::filesystem::path(*value);
    else if (name == "--db") o.database = std::filesystem::path(*value);
    else if (name == "--resources") o.resources = std::filesystem::path(*value);
    else if (name == "--settings") o.settings = std::filesystem::path(*value);
    else if (name == "--server") o.server = std::string(*value);
    else if (name == "--script") {
      o.script = std::filesystem::path(*value);
      // A script implies headless play, so RunMain never opens a window for it.
      o.headless = true;
    } else if (name == "--seed") {
      // Unsigned, so "-1" is refused; 0 is a real seed, distinct from no seed.
      std::uint64_t seed = 0;
      if (!Whole(*value, seed)) {
        out.error = fmt::format("--seed needs a whole number, not \"{}\"", *value);
        return out;
      }
      o.seed = seed;
    } else if (name == "--ads") {
      o.ads = engine::ParseAdMode(*value);
      if (!o.ads) {
        out.error = fmt::format("--ads needs works, fails or not-ready, not \"{}\"", *value);
        return out;
      }
    } else if (name == "--time-zone") {
      auto offset = ParseUtcOffset(*value);
      if (!offset) {
        out.error = fmt::format("--time-zone needs an offset like +09:00, not \"{}\"", *value);
        return out;
      }
      o.utc_offset = *offset;
    }
  }
  return out;
}

std::string Usage(std::string_view program) {
  // This is an fmt format string: a literal brace in the text would have to be doubled.
  return fmt::format(
      "usage: {} [options]\n"
      "Plays the game in a window, or headless where there is no display.\n"
      "\n"
      "  --data-dir DIR     where the game keeps prefs, credentials and the install id\n"
      "                     (default: $GAME_DATA_DIR, else ~/.local/share/autobattle_rpg)\n"
      "  --db FILE          the embedded backend's database (default: DIR/backend.sqlite3)\n"
      "  --resources DIR    the game data (default: $GAME_RESOURCES, else ./resources)\n"
      "  --settings FILE    a settings file (JSON; default: built-in settings)\n"
      "  --server URL       play on a game server, http://HOST:PORT (default: the settings'\n"
      "                     \"server_url\", else the embedded backend of --db)\n"
      "  --seed N           seed of the shared random generator (default: from the system)\n"
      "  --time-zone +HH:MM the players' offset from UTC (default: +09:00, the device\n"
      "                     clock in the system's zone)\n"
      "  --headless         no window: plays the --script, else the built-in demo\n"
      "                     (a new account from the logo on: give it a fresh --data-dir)\n"
      "  --script FILE      plays this script headless; exits 1 when a step fails\n"
      "  --ads MODE         the local rewarded videos: works, fails or not-ready\n"
      "  --help             this text\n",
      program);
}

}  // namespace game_app
