/*
 * Plays parsed script steps against a live game: a step finds its widget, checks that a finger
 * could reach it, acts on it and steps a frame so the effect is in place for the next step. Each
 * step handler answers with a string, empty for passed and otherwise the reason for the failure.
 * Positions come from the one shared layout, which Placed() computes anew from the widget tree, so
 * a reference to it shows the latest computation. Steps that wait poll a condition between frames
 * in FramesUntil, by the game's time or by the wait clock.
 */
#include "app/frontend/script_runner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <thread>

#include <fmt/format.h>

#include "app/frontend/frame_step.h"
#include "app/frontend/text_placement.h"
#include "platform/engine/button.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/input_field.h"
#include "platform/engine/layout.h"
#include "platform/engine/rich_text.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"

namespace frontend {

namespace {

// The most extra frames Settle gives a scene that still awaits its start; the bound keeps a scene
// that never starts from hanging the script.
constexpr int kSettleFrames = 4;
// A wait for a reply asks the service once in so many frames, not every frame.
constexpr int kFramesPerReplyRead = 15;

// Text that does not begin with a number leaves v at 0, and whatever follows the number is
// ignored: "2s" reads as 2. The decimal sign is a dot in any locale.
double Number(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// The first number a value shows: "416/416" is 416, "LV.12" 12, "1,234" 1234.
std::optional<double> FirstNumber(const std::string& text) {
  std::size_t at = text.find_first_of("0123456789");
  if (at == std::string::npos) return std::nullopt;
  // A minus directly before the first digit belongs to the number: "HP -5" gives -5, but "3-5"
  // gives 3, as its first digit is the 3.
  if (at > 0 && text[at - 1] == '-') --at;
  std::string digits;
  for (std::size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ',') continue;
    // Dots are taken as they come, since from_chars stops at a second one: "1.2.3" reads as 1.2.
    if ((c < '0' || c > '9') && c != '.' && !(c == '-' && i == at)) break;
    digits += c;
  }
  return Number(digits);
}

// Any op not tested here counts as "!=". Equality is exact, which works for equal decimals because
// both sides were read by Number.
bool Compare(double a, std::string_view op, double b) {
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == "==") return a == b;
  return a != b;
}

// Visits a widget before its children; an inactive or destroyed widget leaves out its whole
// subtree. Only the widget's own flag is tested, so a walk that starts below a root does not
// notice a hidden parent.
template <class Fn>
void Walk(engine::Widget& w, const Fn& fn) {
  if (!w.ActiveSelf() || w.IsDestroyed()) return;
  fn(w);
  for (engine::Widget* c : w.Children()) Walk(*c, fn);
}

// Root by root, parents first: ScreenText gets its lines in this order, and FindClickTarget its
// candidates.
template <class Fn>
void WalkActive(const engine::Game& game, const Fn& fn) {
  for (engine::Widget* root : game.Ui().Roots()) Walk(*root, fn);
}

// The caption a player reads on a tappable widget: a button's caption, or the
// first text under a toggle.
std::string CaptionOf(engine::Widget& w) {
  if (auto* button = dynamic_cast<engine::Button*>(&w)) return engine::PlainText(button->Caption().GetText());
  if (dynamic_cast<engine::Toggle*>(&w) != nullptr) {
    for (engine::Widget* c : w.Children()) {
      if (auto* text = dynamic_cast<engine::Text*>(c)) return engine::PlainText(text->GetText());
    }
  }
  // Any other widget can be found by its name or path only.
  return {};
}

bool Interactable(const engine::Widget& w) {
  if (const auto* b = dynamic_cast<const engine::Button*>(&w)) return b->Interactable();
  if (const auto* t = dynamic_cast<const engine::Toggle*>(&w)) return t->Interactable();
  if (const auto* s = dynamic_cast<const engine::Slider*>(&w)) return s->Interactable();
  if (const auto* i = dynamic_cast<const engine::InputField*>(&w)) return i->Interactable();
  // Kinds without an enabled state count as interactable, so "expect disabled" fails on a plain
  // text.
  return true;
}

std::string ValueOf(const engine::Widget& w) {
  if (const auto* i = dynamic_cast<const engine::InputField*>(&w)) return i->GetText();
  if (const auto* t = dynamic_cast<const engine::Text*>(&w)) return engine::PlainText(t->GetText());
  if (const auto* g = dynamic_cast<const engine::Toggle*>(&w)) return g->IsOn() ? "on" : "off";
  // The shortest form, so a slider at 1 gives "1": "expect value volume 1.0" fails as a text
  // comparison, while "expect value volume == 1.0" passes.
  if (const auto* s = dynamic_cast<const engine::Slider*>(&w)) return fmt::format("{:g}", s->Value());
  if (const auto* b = dynamic_cast<const engine::Button*>(&w)) return engine::PlainText(b->Caption().GetText());
  return {};
}

}  // namespace

// Both references are kept, so the game and the stream must outlive the runner.
ScriptRunner::ScriptRunner(engine::Game& game, std::ostream& out) : game_(game), out_(out) {}

const engine::Layout& ScriptRunner::Placed() {
  // A new scene opens at the top of its page, as in the window.
  if (game_.CurrentSceneName() != scene_) {
    scene_ = game_.CurrentSceneName();
    // This comes before Compute, so the new scene is already placed with its page at the top.
    layout_.SetPageScroll(0);
  }
  layout_.Compute(game_.Ui());
  return layout_;
}

// The checks run in a fixed order and the first that fails gives the reason, so a button both
// disabled and covered is called disabled. x and y are left untouched when the widget is hidden or
// off the screen.
std::string ScriptRunner::CannotTap(engine::Widget& widget, const std::string& called, float& x, float& y) {
  const engine::Layout& layout = Placed();
  if (!widget.ActiveInHierarchy()) return fmt::format("\"{}\" is not shown", called);
  const auto seen = layout.VisibleRectOf(widget);
  if (!seen || seen->width <= 0 || seen->height <= 0) {
    return fmt::format("\"{}\" is off the screen (scroll to it first)", called);
  }
  // The middle of the visible part, not of the whole widget: a button of which only 20 pixels show
  // from y = 580 is tapped at y = 590.
  x = seen->x + seen->width / 2;
  y = seen->y + seen->height / 2;
  if (!Interactable(widget)) return fmt::format("\"{}\" does not take taps (disabled)", called);
  if (engine::Widget* hit = layout.HitTest(x, y); hit != &widget) {
    // CoverAt is asked first for what lies on top; the widget the hit test met is named only when
    // it finds none.
    const engine::Widget* cover = layout.CoverAt(x, y);
    if (cover == nullptr) cover = hit;
    if (cover == nullptr) return fmt::format("\"{}\" cannot be reached at its middle", called);
    return fmt::format("\"{}\" is covered by {} \"{}\"", called, cover->Kind(), cover->Name());
  }
  return {};
}

std::string ScriptRunner::Tap(const std::string& name, double hold_seconds) {
  engine::Widget* target = FindClickTarget(name);
  if (target == nullptr) return fmt::format("nothing to click named \"{}\"", name);
  auto* button = dynamic_cast<engine::Button*>(target);
  auto* toggle = dynamic_cast<engine::Toggle*>(target);
  if (button == nullptr && toggle == nullptr) {
    return fmt::format("\"{}\" is a {}, not a button or toggle", name, target->Kind());
  }
  float x = 0;
  float y = 0;
  if (std::string why = CannotTap(*target, name, x, y); !why.empty()) return why;
  // As the window does it: the finger down, held, up; a click when the
  // finger comes up on the same button.
  if (button != nullptr) button->Press();
  // Two seconds at 60 frames a second are 120 frames; a plain click passes 0, so no frame runs
  // between press and release.
  const int frames = static_cast<int>(std::lround(hold_seconds * game_.TargetFrameRate()));
  for (int i = 0; i < frames; ++i) Frame();
  if (button != nullptr) {
    // The layout is computed again because the held frames may have moved things. If the long
    // press opened a panel over the button, the finger comes up on that panel and the button gets
    // Release without Click.
    const bool still = Placed().HitTest(x, y) == button;
    button->Release();
    if (still) button->Click();
  } else {
    // A toggle gets no press here, so holding it only lets the frames pass before its click.
    toggle->Click();
  }
  Frame();
  return {};
}

std::string ScriptRunner::TapLink(const std::string& link) {
  const engine::Layout& layout = Placed();
  // Stays the answer when no region matches; a covered match replaces it, so the failure names the
  // last cover met.
  std::string why = fmt::format("no shown text links \"{}\"", link);
  for (const auto& item : layout.Items()) {
    auto* text = dynamic_cast<engine::Text*>(item.widget);
    if (text == nullptr || !text->HasLinkHandler() || !text->ActiveInHierarchy()) continue;
    const auto regions = engine::layout_text::LinkRegions(text->GetText(), text->FontSize(), item.rect,
                                                          RowLabel(text->FontSize(), item.rect.height));
    for (const auto& region : regions) {
      if (region.link != link) continue;
      // The finger goes where the window draws the link, and the window's hit test says what it meets.
      const float x = region.rect.x + region.rect.width / 2;
      const float y = region.rect.y + region.rect.height / 2;
      if (layout.LinkTextAt(x, y) != text) {
        const engine::Widget* cover = layout.CoverAt(x, y);
        why = fmt::format("the link \"{}\" is covered by {} \"{}\"", link, cover == nullptr ? "" : cover->Kind(),
                          cover == nullptr ? "" : cover->Name());
        // The same link may show again in another region or text, and one that can be reached is
        // enough.
        continue;
      }
      text->ClickLink(link);
      Frame();
      // The search has to end here: the frame just stepped may change the layout whose items the
      // loops are reading.
      return {};
    }
  }
  return why;
}

std::string ScriptRunner::Scroll(const std::string& name, const std::string& to) {
  // "page" is taken as a keyword before any lookup; a scroll view of that name needs a path with a
  // slash.
  if (name == "page") {
    // Called for its side effect: after a scene change it resets the page scroll now. Otherwise
    // the next Placed() would do so and wipe out the offset set below.
    Placed();
    // Relative to where the page stands: at 100, "scroll page 200" asks for 300.
    layout_.SetPageScroll(layout_.PageScroll() + static_cast<float>(Number(to)));
    Frame();
    return {};
  }
  // The cast gives null both for a missing widget and for one of another kind, so they share one
  // message.
  auto* view = dynamic_cast<engine::ScrollView*>(FindClickTarget(name));
  if (view == nullptr) return fmt::format("no scroll view \"{}\"", name);
  const engine::Layout& layout = Placed();
  const auto seen = view->ActiveInHierarchy() ? layout.VisibleRectOf(*view) : std::nullopt;
  if (!seen || seen->width <= 0 || seen->height <= 0) return fmt::format("\"{}\" is not on the screen", name);
  const float x = seen->x + seen->width / 2;
  const float y = seen->y + seen->height / 2;
  if (layout.ScrollViewAt(x, y) != view) return fmt::format("\"{}\" is covered", name);
  if (const engine::Widget* cover = layout.CoverAt(x, y); cover != nullptr && layout.HitTest(x, y) == nullptr) {
    // A backdrop above the list takes the finger.
    bool inside = false;
    // Climbs from the cover to the root; passing the view on the way means the cover is the view
    // itself or part of its content, which does not block the drag.
    for (const engine::Widget* w = cover; w != nullptr; w = w->Parent()) inside = inside || w == view;
    if (!inside) return fmt::format("\"{}\" is covered by {} \"{}\"", name, cover->Kind(), cover->Name());
  }
  view->SetScrollPosition(to == "top" ? 1.0F : to == "bottom" ? 0.0F : static_cast<float>(Number(to)));
  Frame();
  return {};
}

// The arguments lie differently in each form. "wait_for reply mail gold 5" looks for "gold" with
// its limit at index 3, "wait_for widget Shop 5" has the limit at index 2, and "wait_for Welcome
// 5" at index 1. The indexes are not checked here, so a step must come with the arguments its form
// needs.
std::string ScriptRunner::WaitFor(const ScriptStep& step) {
  const auto& a = step.args;
  const bool reply = a[0] == "reply";
  const bool named = reply || a[0] == "scene" || a[0] == "widget";
  const std::string& what = reply ? a[2] : named ? a[1] : a[0];
  const std::size_t seconds_at = reply ? 3 : named ? 2 : 1;
  const double limit = a.size() > seconds_at ? Number(a[seconds_at]) : 10.0;
  if (reply && !reader_) return "this game has no service to ask";
  std::string why;
  int frames = 0;
  const auto there = [&] {
    // The name alone is not enough: a scene that is current but not yet started would take the
    // next step too early.
    if (a[0] == "scene") return game_.CurrentSceneName() == what && !AwaitingStart(game_);
    if (a[0] == "widget") {
      // Looked up on each poll, so a widget created during the wait is found too.
      engine::Widget* w = FindClickTarget(what);
      if (w == nullptr || !w->ActiveInHierarchy()) return false;
      const auto seen = Placed().VisibleRectOf(*w);
      return seen && seen->width > 0 && seen->height > 0;
    }
    if (reply) {
      // Counts polls, not seconds: the service is asked at polls 0, 15, 30 and so on, the first
      // time before any frame has run.
      if (frames++ % kFramesPerReplyRead != 0) return false;
      const auto answer = reader_(a[1], why);
      // No answer ends the wait as well, and the reason the reader put in `why` becomes the step's
      // result. A reader must therefore fill `why` when it gives none and leave it empty when it
      // answers.
      return !answer || answer->find(what) != std::string::npos;
    }
    return ScreenText().find(what) != std::string::npos;
  };
  if (!FramesUntil(limit, there)) {
    return reply ? fmt::format("{} did not answer \"{}\" within {:g} s", a[1], what, limit)
                 : fmt::format("\"{}\" did not show within {:g} s", what, limit);
  }
  return why;
}

std::string ScriptRunner::Never(const ScriptStep& step) {
  const std::string& name = step.args[1];
  const std::string& text = step.args[2];
  engine::Widget* panel = FindClickTarget(name);
  if (panel == nullptr) return fmt::format("no widget \"{}\"", name);
  const auto shows = [&] {
    // Every row of the panel, also those scrolled out of view.
    bool found = false;
    // Walk would not notice a hidden parent of the panel, so the whole chain is tested here; a
    // hidden panel shows nothing.
    if (!panel->ActiveInHierarchy()) return false;
    Walk(*panel, [&](engine::Widget& w) {
      if (const auto* t = dynamic_cast<const engine::Text*>(&w)) {
        found = found || engine::PlainText(t->GetText()).find(text) != std::string::npos;
      } else if (const auto* input = dynamic_cast<const engine::InputField*>(&w)) {
        // The raw text of the field; placeholders are not searched.
        found = found || input->GetText().find(text) != std::string::npos;
      }
    });
    return found;
  };
  // With the default of 0 FramesUntil tests once and steps no frame.
  const double limit = step.args.size() > 3 ? Number(step.args[3]) : 0.0;
  // The sense is turned round: the condition coming true is the failure.
  if (FramesUntil(limit, shows)) return fmt::format("\"{}\" shows \"{}\"", name, text);
  return {};
}

bool ScriptRunner::FramesUntil(double limit, const std::function<bool()>& done) {
  const double until = Now() + limit;
  for (;;) {
    // Tested before the limit, so a limit of 0 still gets one look and the last frame stepped is
    // looked at too.
    if (done()) return true;
    // The small margin absorbs rounding in summed frame times: ten steps of 0.1 add up to
    // 0.9999999999999999, which would otherwise cost one more frame.
    if (Now() >= until - 1e-9) return false;
    // Paced by the clock, frames come at the frame rate: the news others
    // send takes the world's time, not the game's.
    const double next = clock_.now ? clock_.now() + 1.0 / game_.TargetFrameRate() : 0;
    Frame();
    // `next` was taken before the frame, so the frame's own work counts against its slot: at 60
    // frames a second, 5 ms of work leave about 11.7 ms to sleep. A slower frame does not sleep at
    // all.
    if (clock_.sleep_until) clock_.sleep_until(next);
  }
}

double ScriptRunner::Now() const { return clock_.now ? clock_.now() : game_.RealTime(); }

// Seconds count from this call. Both functions hold the same start, so a value from `now` plus an
// offset is a valid time for `sleep_until`, and changes to the system's date do not disturb
// either.
WaitClock WaitClock::Steady() {
  const auto start = std::chrono::steady_clock::now();
  const auto at = [start](double seconds) {
    return start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  };
  return {[start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); },
          [at](double seconds) { std::this_thread::sleep_until(at(seconds)); }};
}

// The step is always one frame of the target rate, however long the machine took for the last one.
void ScriptRunner::Frame() {
  StepFrame(game_, 1.0 / game_.TargetFrameRate());
  Settle();
}

void ScriptRunner::Settle() {
  // A scene loaded in the last frame starts in the next, before a player could tap it.
  for (int i = 0; i < kSettleFrames && AwaitingStart(game_); ++i) StepFrame(game_, 1.0 / game_.TargetFrameRate());
}

engine::Widget* ScriptRunner::FindClickTarget(const std::string& name_or_caption) {
  // An active widget of that name wins over an inactive one found first; of
  // several shown (two stacked panels' close buttons), the one a finger on
  // its middle meets.
  if (name_or_caption.find('/') != std::string::npos) {
    if (engine::Widget* by_path = game_.FindWidget(name_or_caption)) return by_path;
  }
  std::vector<engine::Widget*> by_name;
  std::vector<engine::Widget*> by_caption;
  WalkActive(game_, [&](engine::Widget& w) {
    if (!w.ActiveInHierarchy()) return;
    if (w.Name() == name_or_caption) by_name.push_back(&w);
    if (CaptionOf(w) == name_or_caption) by_caption.push_back(&w);
  });
  const auto on_top = [this](const std::vector<engine::Widget*>& found) -> engine::Widget* {
    // A single match is returned unchecked; whether it can be reached is left to CannotTap, which
    // can say why not.
    if (found.size() < 2) return found.empty() ? nullptr : found.front();
    const engine::Layout& layout = Placed();
    for (engine::Widget* w : found) {
      const auto seen = layout.VisibleRectOf(*w);
      if (!seen || seen->width <= 0 || seen->height <= 0) continue;
      if (layout.HitTest(seen->x + seen->width / 2, seen->y + seen->height / 2) == w) return w;
    }
    // None is on top, so the first in walk order stands for them and the caller can report what
    // covers it.
    return found.front();
  };
  // Any shown widget of that name wins over every caption that reads the same.
  if (engine::Widget* shown = on_top(by_name)) return shown;
  if (engine::Widget* shown = on_top(by_caption)) return shown;
  // May find a hidden widget, which lets a tap fail with "is not shown" and not with a missing
  // name.
  return game_.FindWidget(name_or_caption);
}

// Each text or field ends in a newline, and "expect exact_text" relies on it. A text with line
// breaks of its own fills several lines.
std::string ScriptRunner::ScreenText() {
  const engine::Layout& layout = Placed();
  std::string out;
  WalkActive(game_, [&](engine::Widget& w) {
    // Only what lies on the screen, not scrolled out of it.
    const auto seen = layout.VisibleRectOf(w);
    if (!seen || seen->width <= 0 || seen->height <= 0) return;
    if (auto* t = dynamic_cast<engine::Text*>(&w)) {
      out += engine::PlainText(t->GetText());
      out += '\n';
    } else if (auto* input = dynamic_cast<engine::InputField*>(&w)) {
      // What the field shows: its placeholder while empty; a password never.
      if (input->GetText().empty()) {
        out += input->Placeholder();
      } else if (input->GetContentType() != engine::ContentType::kPassword) {
        out += input->GetText();
      }
      // Also after a password, which leaves an empty line in its place.
      out += '\n';
    }
  });
  return out;
}

ScriptResult ScriptRunner::Run(const Script& script) {
  if (!script.Ok()) return {false, script.error_line, script.error};
  for (const auto& step : script.steps) {
    if (std::string why = RunStep(step); !why.empty()) {
      // The dump is taken right after the failed step, before anything else can change the screen.
      out_ << fmt::format("---- screen at line {} ----\n", step.line) << game_.Dump();
      return {false, step.line, why};
    }
  }
  return {};
}

// Arguments are read by index without a check, so a caller that builds steps itself must give each
// verb the ones it needs.
std::string ScriptRunner::RunStep(const ScriptStep& step) {
  const auto& a = step.args;
  if (step.verb == "click") return Tap(a[0], 0);
  if (step.verb == "link") return TapLink(a[0]);
  if (step.verb == "hold") return Tap(a[0], a.size() > 1 ? Number(a[1]) : 2.0);
  if (step.verb == "scroll") return Scroll(a[0], a[1]);
  if (step.verb == "type" || step.verb == "slide") {
    engine::Widget* target = FindClickTarget(a[0]);
    auto* input = dynamic_cast<engine::InputField*>(target);
    auto* slider = dynamic_cast<engine::Slider*>(target);
    // The verb decides which cast has to succeed; a missing widget fails both.
    if (step.verb == "type" ? input == nullptr : slider == nullptr) {
      return fmt::format("no {} \"{}\"", step.verb == "type" ? "input field" : "slider", a[0]);
    }
    float x = 0;
    float y = 0;
    if (std::string why = CannotTap(*target, a[0], x, y); !why.empty()) return why;
    // Past the check above, a non-null input means the verb is "type". Either call may refuse the
    // value, and no frame is stepped then.
    const bool taken = input != nullptr ? input->Type(a[1]) : slider->Drag(static_cast<float>(Number(a[1])));
    if (!taken) return fmt::format("\"{}\" does not take it", a[0]);
    Frame();
    return {};
  }
  if (step.verb == "back") {
    game_.Service<engine::Device>().PressBack();
    Frame();
    return {};
  }
  if (step.verb == "wait") {
    game_.AdvanceGame(Number(a[0]));
    // AdvanceGame does not go through Frame, so a scene loaded during the wait is given its start
    // here.
    Settle();
    return {};
  }
  if (step.verb == "frames") {
    for (int i = 0, n = static_cast<int>(Number(a[0])); i < n; ++i) Frame();
    return {};
  }
  if (step.verb == "wait_for") return WaitFor(step);
  if (step.verb == "expect") return Expect(step);
  if (step.verb == "dump") {
    out_ << fmt::format("---- screen at line {} ----\n", step.line) << game_.Dump();
    return {};
  }
  return fmt::format("unknown step \"{}\"", step.verb);
}

std::string ScriptRunner::Expect(const ScriptStep& step) {
  const std::string& what = step.args[0];
  const std::string arg = step.args.size() > 1 ? step.args[1] : std::string();
  if (what == "exact_text") {
    const std::string shown = "\n" + ScreenText();
    // The newlines on both sides force a whole line: in "\nGold\n12\n", "Gold" is found and "Gol"
    // is not.
    if (shown.find("\n" + arg + "\n") == std::string::npos) return fmt::format("no text reads exactly \"{}\"", arg);
    return {};
  }
  if (what == "text" || what == "no_text") {
    const bool shown = ScreenText().find(arg) != std::string::npos;
    if (what == "text" && !shown) return fmt::format("text \"{}\" is not on the screen", arg);
    if (what == "no_text" && shown) return fmt::format("text \"{}\" is on the screen", arg);
    return {};
  }
  if (what == "scene") {
    // Compares the name only; unlike "wait_for scene" it does not ask whether the scene has
    // started.
    if (game_.CurrentSceneName() != arg) {
      return fmt::format("scene is \"{}\", not \"{}\"", game_.CurrentSceneName(), arg);
    }
    return {};
  }
  if (what == "never") return Never(step);
  if (what == "quit") {
    return game_.Service<engine::Device>().QuitRequested() ? std::string() : "the game did not ask to quit";
  }
  engine::Widget* w = FindClickTarget(arg);
  const bool active = w != nullptr && w->ActiveInHierarchy();
  // Comes before the null check on purpose of the result: a widget that does not exist counts as
  // inactive.
  if (what == "inactive") return active ? fmt::format("\"{}\" is active", arg) : std::string();
  if (w == nullptr) return fmt::format("no widget \"{}\"", arg);
  if (what == "active") return active ? std::string() : fmt::format("\"{}\" is not active", arg);
  if (what == "interactable" || what == "disabled") {
    // The widget's own state only; a covered button still counts as interactable.
    const bool on = Interactable(*w);
    if (what == "interactable" && !on) return fmt::format("\"{}\" is disabled", arg);
    if (what == "disabled" && on) return fmt::format("\"{}\" is interactable", arg);
    return {};
  }
  // Four arguments are the numeric form: for "expect value gold >= 100" and a shown "1,250/2,000",
  // 1250 is compared with 100 and passes.
  if (what == "value" && step.args.size() == 4) {
    const std::string value = ValueOf(*w);
    const auto number = FirstNumber(value);
    if (!number) return fmt::format("\"{}\" holds \"{}\", no number", arg, value);
    if (!Compare(*number, step.args[2], Number(step.args[3]))) {
      return fmt::format("\"{}\" holds {:g}, not {} {}", arg, *number, step.args[2], step.args[3]);
    }
    return {};
  }
  if (what == "value") {
    const std::string value = ValueOf(*w);
    if (value != step.args[2]) {
      // A password is compared, never printed.
      const auto* input = dynamic_cast<const engine::InputField*>(w);
      if (input != nullptr && input->GetContentType() == engine::ContentType::kPassword) {
        return fmt::format("\"{}\" holds another password", arg);
      }
      return fmt::format("\"{}\" holds \"{}\", not \"{}\"", arg, value, step.args[2]);
    }
    return {};
  }
  return fmt::format("unknown expectation \"{}\"", what);
}

}  // namespace frontend
