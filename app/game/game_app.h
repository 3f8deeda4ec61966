#pragma once
// The game as the executable runs it: one Game built from the command-line
// settings, played in a window or headless by a script.
#include <iosfwd>
#include <memory>

#include "app/game/command_line.h"

namespace backend {
class ManualExecutor;
}
namespace engine {
class DataDirLock;
class Game;
}
namespace frontend {
struct Script;
}

namespace game_app {

class GameApp {
 public:
  // Builds the game (services over files in the data folder, the embedded
  // backend, the scenes). Headless, backend calls run between frames instead
  // of on a worker thread, so a script plays the same every time.
  // Throws std::runtime_error when the data folder or settings file cannot be
  // used, or another game runs on the same data folder.
  explicit GameApp(const AppOptions& options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  engine::Game& GetGame() { return *game_; }
  // Loads the first scene.
  void Start();
  // What closing the window does: saves the game locally as the back-key
  // quit does, and writes the prefs to their file. False when that failed.
  bool SaveForQuit();

  // Plays a script headless, then saves as the quit does; 0 when every step
  // passed and the save was written. Dumps go to `out`, a failure's reason to `err`.
  // On a game server its waits count real seconds, at the frame rate.
  int RunScript(const frontend::Script& script, std::ostream& out, std::ostream& err);
  // The window front end until it closes or the game quits; 2 when no
  // window can be opened (no display, no font), 1 when the quit's save failed.
  int RunWindow(std::ostream& err);

 private:
  // Declared first: held until the game and its files are closed.
  std::unique_ptr<engine::DataDirLock> lock_;
  std::unique_ptr<engine::Game> game_;
  std::shared_ptr<backend::ManualExecutor> worker_;
  bool on_server_ = false;
};

// The main of the executable, for tests to run whole.
int RunMain(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace game_app
