/*
 * Parses a script text into steps, one per line, and checks each while its line number is at hand.
 * ParseScript cuts the lines, Split makes words of them, and Check tests verb and arguments
 * against the tables below, with helpers for the verbs whose arguments depend on each other. The
 * checks return an empty string for a good step or the reason it is bad. The first bad line ends
 * the parse.
 */
#include "app/frontend/script.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace frontend {

namespace {

// The counts leave out the verb: "hold" with 1 to 2 takes a target and, if wanted, seconds.
struct Shape {
  std::string_view verb;
  std::size_t min_args;
  std::size_t max_args;
};

constexpr Shape kShapes[] = {
    {"click", 1, 1},  {"hold", 1, 2},     {"type", 2, 2},   {"slide", 2, 2},  {"scroll", 2, 2}, {"back", 0, 0},
    {"link", 1, 1},   {"wait", 1, 1},   {"frames", 1, 1},   {"wait_for", 1, 4}, {"expect", 1, 4}, {"dump", 0, 0},
};

struct ExpectShape {
  std::string_view what;
  std::size_t min_args;
  std::size_t max_args;
};

// These counts leave out the expectation's name. The largest is 3, which with the name makes the 4
// allowed for "expect" in kShapes; a longer form here needs that limit raised too.
constexpr ExpectShape kExpects[] = {
    {"text", 1, 1},         {"exact_text", 1, 1}, {"no_text", 1, 1}, {"active", 1, 1},
    {"inactive", 1, 1},     {"interactable", 1, 1}, {"disabled", 1, 1}, {"value", 2, 3},
    {"scene", 1, 1},        {"quit", 0, 0},           {"never", 2, 3},
};

constexpr std::string_view kComparisons[] = {">", ">=", "<", "<=", "==", "!="};

bool IsComparison(std::string_view word) {
  for (std::string_view c : kComparisons) {
    if (c == word) return true;
  }
  return false;
}

// Splits a line into words; false (with a reason) on an unclosed quote.
bool Split(std::string_view line, std::vector<std::string>& words, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Blanks at the end of the line stop here; otherwise line[i] would be read past the end.
    if (i >= line.size()) break;
    std::string word;
    // A quote opens a quoted word only at the word's start. Such a word may hold blanks or be
    // empty: type name "" gives three words, the last of them empty.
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
          // A backslash before n gives a line break, before another character that character
          // itself, which is how a quote gets into a quoted word.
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

// from_chars skips no blanks and may stop early, so p == last is what demands that the whole text
// is a number: "1.5" passes as a double but not as whole, and "2s" fails both ways. Below zero
// passes only with negative set.
bool IsNumber(const std::string& text, bool whole, bool negative = false) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (whole) {
    int v = 0;
    auto [p, ec] = std::from_chars(first, last, v);
    return ec == std::errc() && p == last && (negative || v >= 0);
  }
  double v = 0;
  auto [p, ec] = std::from_chars(first, last, v);
  // from_chars also reads "inf" and "nan"; isfinite keeps them out.
  return ec == std::errc() && p == last && std::isfinite(v) && (negative || v >= 0);
}

std::string CheckWaitFor(const ScriptStep& step) {
  const auto& a = step.args;
  const bool named = a[0] == "scene" || a[0] == "widget";
  const bool reply = a[0] == "reply";
  // Index of the optional seconds, just after the words the form needs: 3 in "reply CALL TEXT 5",
  // 2 in "scene NAME 5", 1 for the other forms. One more word than that is too many.
  const std::size_t seconds_at = reply ? 3 : named ? 2 : 1;
  if (named && a.size() < 2) return fmt::format("wait_for {} needs a name", a[0]);
  if (reply && a.size() < 3) return "wait_for reply needs a call and a text";
  if (a.size() > seconds_at + 1) return "wrong number of words for \"wait_for\"";
  if (a.size() == seconds_at + 1 && !IsNumber(a[seconds_at], false)) return "wait_for needs seconds";
  return {};
}

std::string CheckScroll(const ScriptStep& step) {
  const std::string& to = step.args[1];
  // Only the page form takes a negative number.
  if (step.args[0] == "page") return IsNumber(to, false, true) ? std::string() : "scroll page needs pixels";
  if (to == "top" || to == "bottom") return {};
  return IsNumber(to, false) ? std::string() : "scroll needs top, bottom or a position from 0 to 1";
}

std::string Check(const ScriptStep& step) {
  const Shape* shape = nullptr;
  for (const auto& s : kShapes) {
    if (s.verb == step.verb) shape = &s;
  }
  if (shape == nullptr) return fmt::format("unknown step \"{}\"", step.verb);
  // Has to come before the tests below, which read args[0] and args[1] without looking at the
  // size.
  if (step.args.size() < shape->min_args || step.args.size() > shape->max_args) {
    return fmt::format("wrong number of words for \"{}\"", step.verb);
  }
  if (step.verb == "wait" && !IsNumber(step.args[0], false)) return "wait needs seconds";
  if (step.verb == "frames" && !IsNumber(step.args[0], true)) return "frames needs a count";
  if (step.verb == "wait_for") return CheckWaitFor(step);
  if (step.verb == "scroll") return CheckScroll(step);
  if (step.verb == "hold" && step.args.size() == 2 && !IsNumber(step.args[1], false)) return "hold needs seconds";
  if (step.verb == "slide" && !IsNumber(step.args[1], false, true)) return "slide needs a value";
  if (step.verb == "expect") {
    for (const auto& e : kExpects) {
      if (e.what != step.args[0]) continue;
      const std::size_t n = step.args.size() - 1;
      if (n < e.min_args || n > e.max_args) return fmt::format("wrong number of words for \"expect {}\"", e.what);
      // "expect value W >= 3" has n 3, with the comparison at args[2] and the number at args[3].
      // With n 2 neither is tested.
      if (e.what == "value" && n == 3 && (!IsComparison(step.args[2]) || !IsNumber(step.args[3], false, true))) {
        return "expect value needs a comparison (> >= < <= == !=) and a number";
      }
      if (e.what == "never" && n == 3 && !IsNumber(step.args[3], false)) return "expect never needs seconds";
      // The name matched and its words fit; running out of the loop means that no name matched.
      return {};
    }
    return fmt::format("unknown expectation \"{}\"", step.args[0]);
  }
  return {};
}

}  // namespace

// On a bad line the steps read so far are dropped: the result holds only the reason and the line
// number, counted from 1.
Script ParseScript(std::string_view text) {
  Script script;
  int line_no = 0;
  while (!text.empty()) {
    ++line_no;
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // Without a line break the line above took all that was left, so text is emptied to end the
    // loop.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    // Drops the carriage return of CRLF files, which would otherwise stick to the last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> words;
    std::string error;
    if (!Split(line, words, error)) {
      return Script{{}, error, line_no};
    }
    // Blank and comment lines make no step but have been counted, so later numbers still match the
    // text. A # counts only at the start of the first word.
    if (words.empty() || words.front().starts_with('#')) continue;
    ScriptStep step{line_no, words.front(), {words.begin() + 1, words.end()}};
    if (std::string why = Check(step); !why.empty()) return Script{{}, why, line_no};
    script.steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace frontend
