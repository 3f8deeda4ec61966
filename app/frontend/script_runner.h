#pragma once
// Plays a script against a game with no window: taps by widget name or
// caption, typing, the back key, waits in game seconds, expectations on what
// the screen shows, and text dumps of the screen.
#include <iosfwd>
#include <string>

#include "app/frontend/script.h"

namespace engine {
class Game;
class Widget;
}  // namespace engine

namespace frontend {

struct ScriptResult {
  bool ok = true;
  int line = 0;  // of the failed step
  std::string message;
};

class ScriptRunner {
 public:
  // Dumps go to `out`.
  ScriptRunner(engine::Game& game, std::ostream& out);

  // Runs the steps in order and stops at the first that fails.
  ScriptResult Run(const Script& script);
  // One step; an empty text when it passed, else why it failed.
  std::string RunStep(const ScriptStep& step);

  // The active, interactable-or-not widget a click step names: by name or path
  // first, else the button or toggle whose caption reads so.
  engine::Widget* FindClickTarget(const std::string& name_or_caption) const;
  // Every active text of the screen, tags dropped, one per line; input fields
  // give their placeholder while empty, their text unless it is a password.
  std::string ScreenText() const;

 private:
  std::string Expect(const ScriptStep& step);
  void Frame();
  void Settle();

  engine::Game& game_;
  std::ostream& out_;
};

}  // namespace frontend
