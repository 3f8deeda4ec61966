#include "app/frontend/script.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace frontend {

namespace {

struct Shape {
  std::string_view verb;
  std::size_t min_args;
  std::size_t max_args;
};

constexpr Shape kShapes[] = {
    {"click", 1, 1},  {"type", 2, 2},     {"back", 0, 0},   {"wait", 1, 1},
    {"frames", 1, 1}, {"wait_for", 1, 2}, {"expect", 1, 3}, {"dump", 0, 0},
};

struct ExpectShape {
  std::string_view what;
  std::size_t args;
};

constexpr ExpectShape kExpects[] = {
    {"text", 1},   {"no_text", 1},  {"active", 1}, {"inactive", 1}, {"interactable", 1},
    {"disabled", 1}, {"value", 2}, {"scene", 1},  {"quit", 0},
};

// Splits a line into words; false (with a reason) on an unclosed quote.
bool Split(std::string_view line, std::vector<std::string>& words, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < line.size()) {
          const char e = line[i++];
          word += e == 'n' ? '\n' : e;
        } else {
          word += c;
        }
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

bool IsNumber(const std::string& text, bool whole) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (whole) {
    int v = 0;
    auto [p, ec] = std::from_chars(first, last, v);
    return ec == std::errc() && p == last && v >= 0;
  }
  double v = 0;
  auto [p, ec] = std::from_chars(first, last, v);
  return ec == std::errc() && p == last && std::isfinite(v) && v >= 0;
}

std::string Check(const ScriptStep& step) {
  const Shape* shape = nullptr;
  for (const auto& s : kShapes) {
    if (s.verb == step.verb) shape = &s;
  }
  if (shape == nullptr) return fmt::format("unknown step \"{}\"", step.verb);
  if (step.args.size() < shape->min_args || step.args.size() > shape->max_args) {
    return fmt::format("wrong number of words for \"{}\"", step.verb);
  }
  if (step.verb == "wait" && !IsNumber(step.args[0], false)) return "wait needs seconds";
  if (step.verb == "frames" && !IsNumber(step.args[0], true)) return "frames needs a count";
  if (step.verb == "wait_for" && step.args.size() == 2 && !IsNumber(step.args[1], false)) {
    return "wait_for needs seconds";
  }
  if (step.verb == "expect") {
    for (const auto& e : kExpects) {
      if (e.what != step.args[0]) continue;
      if (step.args.size() - 1 != e.args) return fmt::format("wrong number of words for \"expect {}\"", e.what);
      return {};
    }
    return fmt::format("unknown expectation \"{}\"", step.args[0]);
  }
  return {};
}

}  // namespace

Script ParseScript(std::string_view text) {
  Script script;
  int line_no = 0;
  while (!text.empty()) {
    ++line_no;
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> words;
    std::string error;
    if (!Split(line, words, error)) {
      return Script{{}, error, line_no};
    }
    if (words.empty() || words.front().starts_with('#')) continue;
    ScriptStep step{line_no, words.front(), {words.begin() + 1, words.end()}};
    if (std::string why = Check(step); !why.empty()) return Script{{}, why, line_no};
    script.steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace frontend
