#pragma once
// The game in a window: a 480 x 800 portrait screen (scaled down to fit a
// smaller display) that draws the active widgets and turns clicks, typing
// (Korean through the input method), the mouse wheel and Escape (the back key)
// into the engine's events. The loop runs at the game's frame rate and moves
// the clocks by the wall clock; tests call Frame with the time they choose.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/layout.h"

namespace engine {
class Game;
class Widget;
}  // namespace engine

namespace frontend {

struct WindowOptions {
  std::filesystem::path font;  // empty: FindKoreanFont()
  bool hidden = false;         // tests under a virtual display
  std::string title = "Auto-battle RPG";
};

enum class Key { kEscape, kReturn, kBackspace, kTab };

class WindowFrontEnd {
 public:
  WindowFrontEnd(engine::Game& game, WindowOptions options);
  ~WindowFrontEnd();
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

  // Whether a window could open here: a display answers and a Korean font is
  // found. SDL's offscreen and dummy drivers draw where nobody sees: no display.
  static bool CanOpen(std::string& why);

  // Opens the window; false (see Error) when there is no display or no font.
  bool Open();
  const std::string& Error() const { return error_; }

  // Runs `fn` when the player closes the window, before the window goes
  // (the app saves there as the back-key quit does).
  void SetOnClose(std::function<void()> fn) { on_close_ = std::move(fn); }

  // One frame: the waiting input, a game step of `real_seconds`, a redraw.
  // False once the window was closed or the game asked to quit.
  bool Frame(double real_seconds);
  // Frames at the game's frame rate until the window closes or the game quits.
  void Run();
  bool Closed() const { return closed_; }

  // The layout of the last drawn screen, in screen units (480 x 800).
  const engine::Layout& GetLayout() const { return layout_; }
  float Scale() const { return scale_; }

  // Input as the operating system would deliver it, taken by the next Frame.
  // Points are in screen units.
  void PushClick(float x, float y);
  void PushWheel(float x, float y, int steps) const;
  void PushText(std::string_view utf8);
  void PushKey(Key key);
  void PushClose();

  // Draws the current screen and writes it as a PNG file.
  bool SaveScreenshot(const std::filesystem::path& path);
  // Sprite paths drawn as the placeholder so far, and the texts of the last
  // drawn screen that did not fit their rects even at the smallest size.
  std::set<std::string> MissingPictures() const;
  std::vector<std::string> OverflowingTexts() const;
  // Whether the font draws every character of the text as a glyph.
  bool FontProvides(std::string_view utf8);

 private:
  struct Impl;
  void HandleEvents();
  void Draw();
  void Tap(float x, float y, bool down);
  void Drag(float x, float y);
  void Focus(engine::Widget* widget);
  void EndEdit();
  void Close();
  bool OnScreen(const engine::Widget* widget) const;
  void ForgetGone();

  engine::Game& game_;
  WindowOptions options_;
  std::unique_ptr<Impl> impl_;
  engine::Layout layout_;
  std::function<void()> on_close_;
  std::string error_;
  float scale_ = 1;
  bool closed_ = false;
};

}  // namespace frontend
