#pragma once
// Plays on one game_server: the server on loopback over a database in a temp
// folder, and game executables on it, headless, each on a script of its own,
// all at once. A play for several players is one file whose steps name their
// player ("A: click ...", "B: wait_for ..."); the players keep in step only
// by what their own screens (or their own reads of the service) show.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/remote_client.h"
#include "platform/backend/remote_options.h"
#include "tests/support/child_process.h"

namespace app_test {

// Each player's scripts of a play, one a game he plays in turn: the player's
// own steps at their lines, the others' lines left empty, so a failure names
// the line of the play.
struct RoleScripts {
  std::map<std::string, std::vector<std::string>> scripts;
  std::string error;
  int error_line = 0;
};

// "A: click X" is A's step; comments and empty lines are nobody's. A role is
// a capital letter or a word; a step line without one is refused. "A: restart"
// ends A's game (it saves and quits as at a script's end) and starts the next
// on the same data folder.
inline RoleScripts SplitRoles(std::string_view text) {
  RoleScripts out;
  struct Line {
    std::string role;
    std::string step;
    std::size_t game = 0;
  };
  std::vector<Line> lines;
  std::map<std::string, std::size_t> games;  // each role's game count so far, less one
  int number = 0;
  while (!text.empty()) {
    ++number;
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') {
      lines.emplace_back();
      continue;
    }
    const auto colon = line.find(':', first);
    const std::string_view role = colon == std::string_view::npos ? std::string_view{} : line.substr(first, colon - first);
    const bool named = !role.empty() && role.find_first_of(" \t\"") == std::string_view::npos;
    if (!named) {
      out.error = "a step names its player (\"A: ...\")";
      out.error_line = number;
      out.scripts.clear();
      return out;
    }
    std::string step(line.substr(colon + 1));
    std::size_t& game = games[std::string(role)];
    const auto from = step.find_first_not_of(" \t");
    const auto to = step.find_last_not_of(" \t\r");
    if (from != std::string::npos && step.substr(from, to + 1 - from) == "restart") {
      ++game;
      lines.emplace_back();
      continue;
    }
    lines.push_back({std::string(role), std::move(step), game});
  }
  for (const auto& [role, last] : games) {
    std::vector<std::string>& scripts = out.scripts[role];
    scripts.resize(last + 1);
    for (std::size_t game = 0; game <= last; ++game) {
      for (const Line& line : lines) {
        if (line.role == role && line.game == game) scripts[game] += line.step;
        scripts[game] += '\n';
      }
    }
  }
  return out;
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One player of a play: his name, the scripts of his games in turn (each
// starts when the one before has passed), the seed of their generators.
struct GameRun {
  std::string player;
  std::vector<std::filesystem::path> scripts;
  int seed = 1;
};

struct GameResult {
  std::string player;
  int exit = -1;
  bool stopped = false;  // ended by the play, not by itself
  std::string output;
  bool Passed() const { return exit == 0 && output.find("script passed") != std::string::npos; }
};

struct PlayResult {
  std::vector<GameResult> games;
  bool Passed() const {
    for (const auto& game : games) {
      if (!game.Passed()) return false;
    }
    return !games.empty();
  }
  // Every game's log, the failed one's ending with its last screen.
  std::string Logs() const {
    std::string out;
    for (const auto& game : games) {
      out += "---- " + game.player + (game.stopped ? " (stopped)" : " (exit " + std::to_string(game.exit) + ")") +
             " ----\n" + game.output;
    }
    return out;
  }
};

class ServerPlay {
 public:
  // The server on a new database in `dir` (made empty first), listening on a free loopback port.
  explicit ServerPlay(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    server_ = std::make_unique<game::testing::ChildProcess>(
        std::vector<std::string>{GAME_SERVER_EXECUTABLE, "--db", (dir_ / "server.sqlite3").string()});
    if (const auto listening = server_->ReadUntil("listening on")) {
      url_ = "http://127.0.0.1:" + listening->substr(listening->rfind(':') + 1);
    }
  }
  ~ServerPlay() {
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ServerPlay(const ServerPlay&) = delete;
  ServerPlay& operator=(const ServerPlay&) = delete;

  bool Serving() const { return !url_.empty(); }
  const std::string& Url() const { return url_; }
  const std::filesystem::path& Dir() const { return dir_; }
  std::string ServerOutput() { return server_->Output(); }
  // A client of the server, for seeding players and reading what it keeps.
  std::unique_ptr<backend::RemoteClient> Client() const {
    return std::make_unique<backend::RemoteClient>(*backend::ParseServerUrl(url_));
  }
  // SIGTERM; the server's exit status.
  int Stop() {
    if (stopped_) return stop_status_;
    stopped_ = true;
    server_->Signal(SIGTERM);
    stop_status_ = server_->Wait();
    return stop_status_;
  }

  // Each game in a data folder of its player's, all at once, until every one
  // has ended. A game that fails stops the others; none runs past `limit`.
  PlayResult Play(const std::vector<GameRun>& runs, std::chrono::seconds limit = std::chrono::seconds(180)) {
    const auto start = [&](const GameRun& run, std::size_t game) {
      return std::make_unique<game::testing::ChildProcess>(std::vector<std::string>{
          GAME_EXECUTABLE, "--data-dir", (dir_ / run.player).string(), "--server", url_, "--seed",
          std::to_string(run.seed), "--script", run.scripts[game].string()});
    };
    std::vector<std::unique_ptr<game::testing::ChildProcess>> games;
    std::vector<std::size_t> playing(runs.size(), 0);  // which of the player's games
    PlayResult result;
    for (const auto& run : runs) {
      games.push_back(start(run, 0));
      result.games.push_back(GameResult{run.player, -1, false, {}});
    }
    std::vector<bool> open(games.size(), true);
    bool failed = false;
    for (std::size_t i = 0; i < games.size(); ++i) {
      if (!games[i]->Started()) {
        open[i] = false;
        failed = true;
      }
    }
    bool server_open = true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      std::vector<pollfd> ready;
      std::vector<std::size_t> which;
      for (std::size_t i = 0; i < games.size(); ++i) {
        if (!open[i]) continue;
        ready.push_back({games[i]->OutputFd(), POLLIN, 0});
        which.push_back(i);
      }
      // The server's own lines, so its pipe never fills.
      ready.push_back({server_open ? server_->OutputFd() : -1, POLLIN, 0});
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (which.empty() || failed || left.count() <= 0) break;
      if (::poll(ready.data(), ready.size(), static_cast<int>(left.count())) < 0) break;
      for (std::size_t k = 0; k < which.size(); ++k) {
        const std::size_t i = which[k];
        if (ready[k].revents == 0 || games[i]->ReadAvailable()) continue;
        result.games[i].exit = games[i]->Wait();
        failed = failed || result.games[i].exit != 0;
        if (!failed && playing[i] + 1 < runs[i].scripts.size()) {
          result.games[i].output += games[i]->Output();
          games[i] = start(runs[i], ++playing[i]);
          failed = !games[i]->Started();
        } else {
          open[i] = false;
        }
      }
      if (ready.back().revents != 0) server_open = server_->ReadAvailable();
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
      if (open[i]) {
        games[i]->Signal(SIGKILL);
        result.games[i].exit = games[i]->Wait();
        result.games[i].stopped = true;
      }
      result.games[i].output += games[i]->Output();
    }
    return result;
  }

  // A play of several players from one file: each player's script beside the
  // database, each game seeded by its player's place among them.
  PlayResult PlayRoles(const std::filesystem::path& play, std::chrono::seconds limit = std::chrono::seconds(180)) {
    const RoleScripts roles = SplitRoles(ReadFile(play));
    if (!roles.error.empty()) {
      return {{{"play", 2, false, play.string() + ":" + std::to_string(roles.error_line) + ": " + roles.error + "\n"}}};
    }
    std::vector<GameRun> runs;
    for (const auto& [role, scripts] : roles.scripts) {
      GameRun run{role, {}, static_cast<int>(runs.size()) + 1};
      for (std::size_t game = 0; game < scripts.size(); ++game) {
        run.scripts.push_back(dir_ / (role + "_" + std::to_string(game + 1) + ".play"));
        std::ofstream(run.scripts.back(), std::ios::binary) << scripts[game];
      }
      runs.push_back(std::move(run));
    }
    return Play(runs, limit);
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<game::testing::ChildProcess> server_;
  std::string url_;
  bool stopped_ = false;
  int stop_status_ = -1;
};

}  // namespace app_test
