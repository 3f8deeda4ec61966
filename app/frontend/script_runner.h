#pragma once
// Plays a script against a game with no window: taps by widget name or
// caption, typing, the back key, waits in game seconds, expectations on what
// the screen shows, and text dumps of the screen.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/frontend/script.h"
#include "platform/engine/layout.h"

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

// The clock the waiting steps count in. Without one they count the game's
// real time, which their frames advance; a game whose news comes from other
// processes counts seconds of the world and paces its frames by them.
struct WaitClock {
  std::function<double()> now;                   // seconds
  std::function<void(double)> sleep_until;       // a `now` to come
  static WaitClock Steady();
};

// A read of the player's own: the named call's answer as text, or none with why.
using ReplyReader = std::function<std::optional<std::string>(const std::string& call, std::string& why)>;

class ScriptRunner {
 public:
  // Dumps go to `out`.
  ScriptRunner(engine::Game& game, std::ostream& out);

  void SetWaitClock(WaitClock clock) { clock_ = std::move(clock); }
  // What `wait_for reply` asks; without one that step fails.
  void SetReplyReader(ReplyReader reader) { reader_ = std::move(reader); }

  // Runs the steps in order and stops at the first that fails.
  ScriptResult Run(const Script& script);
  // One step; an empty text when it passed, else why it failed.
  std::string RunStep(const ScriptStep& step);

  // The active, interactable-or-not widget a click step names: by name or path
  // first, else the button or toggle whose caption reads so.
  engine::Widget* FindClickTarget(const std::string& name_or_caption);
  // Every text on the screen, tags dropped, one per line; input fields give
  // their placeholder while empty, their text unless it is a password.
  std::string ScreenText();
  // Why a player could not tap the widget now (not shown, off the screen,
  // disabled, covered by another), or empty when the tap reaches it; the
  // point of the tap goes to x, y.
  std::string CannotTap(engine::Widget& widget, const std::string& called, float& x, float& y);

  // The layout of the screen as the window would place it now.
  const engine::Layout& Placed();

 private:
  std::string Expect(const ScriptStep& step);
  std::string Tap(const std::string& name, double hold_seconds);
  std::string TapLink(const std::string& link);
  std::string Scroll(const std::string& name, const std::string& to);
  std::string WaitFor(const ScriptStep& step);
  std::string Never(const ScriptStep& step);
  // Steps frames until `done` holds or `limit` seconds have passed; true when it held.
  bool FramesUntil(double limit, const std::function<bool()>& done);
  double Now() const;
  void Frame();
  void Settle();

  engine::Game& game_;
  std::ostream& out_;
  engine::Layout layout_;
  std::string scene_;
  WaitClock clock_;
  ReplyReader reader_;
};

}  // namespace frontend
