#include "app/frontend/script_runner.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "app/frontend/frame_step.h"
#include "platform/engine/button.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/input_field.h"
#include "platform/engine/rich_text.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"

namespace frontend {

namespace {

constexpr int kSettleFrames = 4;

double Number(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

template <class Fn>
void Walk(engine::Widget& w, const Fn& fn) {
  if (!w.ActiveSelf() || w.IsDestroyed()) return;
  fn(w);
  for (engine::Widget* c : w.Children()) Walk(*c, fn);
}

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
  return {};
}

bool Interactable(const engine::Widget& w) {
  if (const auto* b = dynamic_cast<const engine::Button*>(&w)) return b->Interactable();
  if (const auto* t = dynamic_cast<const engine::Toggle*>(&w)) return t->Interactable();
  if (const auto* s = dynamic_cast<const engine::Slider*>(&w)) return s->Interactable();
  if (const auto* i = dynamic_cast<const engine::InputField*>(&w)) return i->Interactable();
  return true;
}

std::string ValueOf(const engine::Widget& w) {
  if (const auto* i = dynamic_cast<const engine::InputField*>(&w)) return i->GetText();
  if (const auto* t = dynamic_cast<const engine::Text*>(&w)) return engine::PlainText(t->GetText());
  if (const auto* g = dynamic_cast<const engine::Toggle*>(&w)) return g->IsOn() ? "on" : "off";
  if (const auto* s = dynamic_cast<const engine::Slider*>(&w)) return fmt::format("{:g}", s->Value());
  if (const auto* b = dynamic_cast<const engine::Button*>(&w)) return engine::PlainText(b->Caption().GetText());
  return {};
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Game& game, std::ostream& out) : game_(game), out_(out) {}

void ScriptRunner::Frame() {
  StepFrame(game_, 1.0 / game_.TargetFrameRate());
  Settle();
}

void ScriptRunner::Settle() {
  // A scene loaded in the last frame starts in the next, before a player could tap it.
  for (int i = 0; i < kSettleFrames && AwaitingStart(game_); ++i) StepFrame(game_, 1.0 / game_.TargetFrameRate());
}

engine::Widget* ScriptRunner::FindClickTarget(const std::string& name_or_caption) const {
  // An active widget of that name wins over an inactive one found first.
  engine::Widget* by_name = nullptr;
  engine::Widget* by_caption = nullptr;
  if (name_or_caption.find('/') != std::string::npos) {
    by_name = game_.FindWidget(name_or_caption);
  }
  WalkActive(game_, [&](engine::Widget& w) {
    if (by_name == nullptr && w.Name() == name_or_caption && w.ActiveInHierarchy()) by_name = &w;
    if (by_caption == nullptr && w.ActiveInHierarchy() && CaptionOf(w) == name_or_caption) by_caption = &w;
  });
  if (by_name == nullptr) by_name = game_.FindWidget(name_or_caption);
  return by_name != nullptr && by_name->ActiveInHierarchy() ? by_name : by_caption != nullptr ? by_caption : by_name;
}

std::string ScriptRunner::ScreenText() const {
  std::string out;
  WalkActive(game_, [&](engine::Widget& w) {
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
      out += '\n';
    }
  });
  return out;
}

ScriptResult ScriptRunner::Run(const Script& script) {
  if (!script.Ok()) return {false, script.error_line, script.error};
  for (const auto& step : script.steps) {
    if (std::string why = RunStep(step); !why.empty()) {
      out_ << fmt::format("---- screen at line {} ----\n", step.line) << game_.Dump();
      return {false, step.line, why};
    }
  }
  return {};
}

std::string ScriptRunner::RunStep(const ScriptStep& step) {
  const auto& a = step.args;
  if (step.verb == "click") {
    engine::Widget* target = FindClickTarget(a[0]);
    if (target == nullptr) return fmt::format("nothing to click named \"{}\"", a[0]);
    bool taken = false;
    if (auto* b = dynamic_cast<engine::Button*>(target)) taken = b->Click();
    else if (auto* t = dynamic_cast<engine::Toggle*>(target)) taken = t->Click();
    else return fmt::format("\"{}\" is a {}, not a button or toggle", a[0], target->Kind());
    if (!taken) return fmt::format("\"{}\" does not take taps (inactive or disabled)", a[0]);
    Frame();
    return {};
  }
  if (step.verb == "type") {
    auto* input = dynamic_cast<engine::InputField*>(FindClickTarget(a[0]));
    if (input == nullptr) return fmt::format("no input field \"{}\"", a[0]);
    if (!input->Type(a[1])) return fmt::format("input \"{}\" does not take text", a[0]);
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
    Settle();
    return {};
  }
  if (step.verb == "frames") {
    for (int i = 0, n = static_cast<int>(Number(a[0])); i < n; ++i) Frame();
    return {};
  }
  if (step.verb == "wait_for") {
    const double limit = a.size() > 1 ? Number(a[1]) : 10.0;
    const double until = game_.RealTime() + limit;
    while (ScreenText().find(a[0]) == std::string::npos) {
      if (game_.RealTime() >= until - 1e-9) {
        return fmt::format("\"{}\" did not show within {:g} s", a[0], limit);
      }
      Frame();
    }
    return {};
  }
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
  if (what == "text" || what == "no_text") {
    const bool shown = ScreenText().find(arg) != std::string::npos;
    if (what == "text" && !shown) return fmt::format("text \"{}\" is not on the screen", arg);
    if (what == "no_text" && shown) return fmt::format("text \"{}\" is on the screen", arg);
    return {};
  }
  if (what == "scene") {
    if (game_.CurrentSceneName() != arg) {
      return fmt::format("scene is \"{}\", not \"{}\"", game_.CurrentSceneName(), arg);
    }
    return {};
  }
  if (what == "quit") {
    return game_.Service<engine::Device>().QuitRequested() ? std::string() : "the game did not ask to quit";
  }
  engine::Widget* w = FindClickTarget(arg);
  const bool active = w != nullptr && w->ActiveInHierarchy();
  if (what == "inactive") return active ? fmt::format("\"{}\" is active", arg) : std::string();
  if (w == nullptr) return fmt::format("no widget \"{}\"", arg);
  if (what == "active") return active ? std::string() : fmt::format("\"{}\" is not active", arg);
  if (what == "interactable" || what == "disabled") {
    const bool on = Interactable(*w);
    if (what == "interactable" && !on) return fmt::format("\"{}\" is disabled", arg);
    if (what == "disabled" && on) return fmt::format("\"{}\" is interactable", arg);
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
