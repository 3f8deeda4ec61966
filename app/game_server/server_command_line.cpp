/*
 * Turns the arguments into a ServerCommandLine and HOST:PORT text into a pair. Parsing ends at the
 * first bad option and reports it in the error field instead of throwing; whether the stores named
 * fit together is checked after the loop.
 */
#include "app/game_server/server_command_line.h"

#include <charconv>

#include <fmt/format.h>

namespace game_server {

std::optional<std::pair<std::string, std::uint16_t>> ParseListen(std::string_view text) {
  // The last colon splits, because an IPv6 host has colons itself: "[::1]:8080" gives port 8080
  // and, without the brackets, host "::1".
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  const std::string_view port_text = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host.empty()) host = "127.0.0.1";
  std::uint16_t port = 0;
  const auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
  // from_chars reports 65536 as out of range for the 16-bit port, and stops at the "a" of "80a",
  // which the end check then refuses.
  if (port_text.empty() || ec != std::errc() || end != port_text.data() + port_text.size()) return std::nullopt;
  return std::make_pair(std::string(host), port);
}

ServerCommandLine ParseServerCommandLine(const std::vector<std::string_view>& args) {
  ServerCommandLine out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    if (name == "--help" || name == "-h") {
      out.help = true;
      continue;
    }
    std::optional<std::string_view> value;
    // Only the first "=" splits, so a value may hold more of them: "--postgres=host=x" gives the
    // value "host=x".
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (name != "--listen" && name != "--db" && name != "--postgres") {
      out.error = fmt::format("unknown option \"{}\"", args[i]);
      return out;
    }
    // Without "=" the next argument is the value, whatever it looks like; the index moves past it
    // so that it is not read as an option.
    if (!value && i + 1 < args.size()) value = args[++i];
    if (!value || value->empty()) {
      out.error = fmt::format("{} needs a value", name);
      return out;
    }
    if (name == "--db") {
      out.database = std::filesystem::path(*value);
    } else if (name == "--postgres") {
      out.postgres = std::string(*value);
    } else if (auto listen = ParseListen(*value)) {
      // A repeated option replaces the earlier value.
      out.host = listen->first;
      out.port = listen->second;
    } else {
      out.error = fmt::format("--listen needs HOST:PORT, not \"{}\"", *value);
      return out;
    }
  }
  // Asking for help needs no store.
  if (!out.help && out.database.empty() && out.postgres.empty()) out.error = "--db FILE or --postgres CONNINFO is needed";
  if (!out.database.empty() && !out.postgres.empty()) out.error = "--db and --postgres name two stores: give one";
  return out;
}

std::string ServerUsage(std::string_view program) {
  return fmt::format(
      "usage: {} (--db FILE | --postgres CONNINFO) [--listen HOST:PORT]\n"
      "Serves the game-server service of FILE (made when missing) to games on the network.\n"
      "\n"
      "  --db FILE          the service's database; backend_admin --db FILE works on it meanwhile\n"
      "  --postgres CONNINFO\n"
      "                     a PostgreSQL database instead (libpq's form, e.g. \"host=/run/postgresql\n"
      "                     dbname=game\"): several servers may share it, each player's pushes and\n"
      "                     sessions reach every one of them\n"
      "  --listen HOST:PORT where to listen (default 127.0.0.1:0; port 0 picks a free one)\n"
      "  --help             this text\n"
      "\n"
      "Prints \"listening on HOST:PORT\" once it serves. SIGTERM or SIGINT stops it: no new\n"
      "connections, the calls in flight are answered, the database is closed.\n",
      program);
}

}  // namespace game_server
