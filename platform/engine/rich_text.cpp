/*
 * Splits tagged text into runs of one style in a single walk from left to right. ParseRichText
 * finds each '<', lets ReadTag judge the piece up to its '>', and either changes the current style
 * or passes the characters on as text. A stack of earlier styles lets a closing tag restore what
 * held before its opening. PlainText and LinksOf run the same parser and keep only the text or the
 * link ids.
 */
#include "platform/engine/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace engine {

namespace {

struct Style {
  Color color;
  bool bold = false;
  bool italic = false;
  int size = 0;
  std::string link;
};

constexpr std::string_view kNoParseEnd = "</noparse>";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Changes ASCII letters only, whatever the locale; other bytes, UTF-8 among them, pass through.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Strips one pair of matching quotes, so "<color='red'>" reads like "<color=red>"; a lone quote or
// a mixed pair stays in the value.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

enum class TagKind { kColor, kBold, kItalic, kSize, kLink, kNoParse };

struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;
  int size = 0;
  std::string_view link;
};

// The tag whose body is text[1, end) (text[0] is '<', text[end] is '>').
bool ReadTag(std::string_view text, std::size_t end, Tag& tag, std::size_t& length) {
  std::string_view body = text.substr(1, end - 1);
  length = end + 1;
  tag = Tag{};
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  std::string_view name = body;
  std::string_view value;
  if (const auto eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = Unquote(body.substr(eq + 1));
  }
  const std::string lname = Lower(name);
  if (tag.closing) {
    if (!value.empty()) return false;
    if (lname == "color") tag.kind = TagKind::kColor;
    else if (lname == "b") tag.kind = TagKind::kBold;
    else if (lname == "i") tag.kind = TagKind::kItalic;
    else if (lname == "size") tag.kind = TagKind::kSize;
    else if (lname == "link") tag.kind = TagKind::kLink;
    else return false;
    return true;
  }
  // The size check turns away a tag with a bare '=', such as "<noparse=>", whose value is empty
  // too.
  if (lname == "noparse" && value.empty() && name.size() == body.size()) {
    tag.kind = TagKind::kNoParse;
    return true;
  }
  if (lname == "link") {
    tag.kind = TagKind::kLink;
    tag.link = value;
    return !value.empty();
  }
  if (lname == "b" && value.empty() && name.size() == body.size()) {
    tag.kind = TagKind::kBold;
    return true;
  }
  if (lname == "i" && value.empty() && name.size() == body.size()) {
    tag.kind = TagKind::kItalic;
    return true;
  }
  if (lname == "color") {
    tag.kind = TagKind::kColor;
    return ParseColor(value, tag.color);
  }
  if (lname == "size") {
    tag.kind = TagKind::kSize;
    const auto* first = value.data();
    const auto* last = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(first, last, tag.size);
    // The whole value must be a positive number: "20" passes, while "20px" leaves ptr short of
    // last and "0" fails the last test.
    return ec == std::errc() && ptr == last && tag.size > 0;
  }
  return false;
}

}  // namespace

// Writes out only on success, so a caller's colour survives a failed parse. Names match in any
// letter case.
bool ParseColor(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') {
    const std::string_view hex = text.substr(1);
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < hex.size(); ++i) {
      // The bound is tested before d is indexed, so a ninth digit ends the parse instead of
      // writing past the array.
      if (i >= d.size() || (d[i] = HexDigit(hex[i])) < 0) return false;
    }
    auto channel = [&](std::size_t i) { return static_cast<float>(d[i] * 16 + d[i + 1]) / 255.0F; };
    switch (hex.size()) {
      case 3:
        // A single digit stands for itself doubled: 'f' is 15 * 17 = 255, and '8' is 8 * 17 = 136,
        // the same as "88".
        out = {static_cast<float>(d[0] * 17) / 255.0F, static_cast<float>(d[1] * 17) / 255.0F,
               static_cast<float>(d[2] * 17) / 255.0F, 1};
        return true;
      case 6:
        out = {channel(0), channel(2), channel(4), 1};
        return true;
      case 8:
        out = {channel(0), channel(2), channel(4), channel(6)};
        return true;
      default:
        return false;
    }
  }
  static constexpr std::pair<std::string_view, Color> kNames[] = {
      {"black", {0, 0, 0, 1}},          {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},            {"green", {0, 0.5F, 0, 1}},
      {"lime", {0, 1, 0, 1}},           {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},         {"cyan", {0, 1, 1, 1}},
      {"aqua", {0, 1, 1, 1}},           {"magenta", {1, 0, 1, 1}},
      {"orange", {1, 0.647F, 0, 1}},    {"purple", {0.5F, 0, 0.5F, 1}},
      {"grey", {0.5F, 0.5F, 0.5F, 1}},  {"gray", {0.5F, 0.5F, 0.5F, 1}},
      {"brown", {0.647F, 0.165F, 0.165F, 1}}, {"navy", {0, 0, 0.5F, 1}},
  };
  const std::string lname = Lower(text);
  for (const auto& [name, color] : kNames) {
    if (name == lname) {
      out = color;
      return true;
    }
  }
  return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base, int base_size) {
  std::size_t searched = 0;
  return ParseRichText(text, base, base_size, searched);
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base, int base_size, std::size_t& searched) {
  std::vector<TextRun> runs;
  std::vector<std::pair<TagKind, Style>> stack;  // the style before each open tag
  Style style{base, false, false, base_size, {}};
  // Joins a piece to the last run when the style is unchanged, so text broken up by refused '<'
  // characters still comes out as one run.
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    if (!runs.empty()) {
      TextRun& last = runs.back();
      if (last.color == style.color && last.bold == style.bold && last.italic == style.italic &&
          last.size == style.size && last.link == style.link) {
        last.text += piece;
        return;
      }
    }
    runs.push_back(TextRun{std::string(piece), style.color, style.bold, style.italic, style.size, style.link});
  };
  // The next '>' and the next '<' after a tag start, each found once and
  // reused until passed: a long run of '<' costs one search, not one per '<'.
  // No tag holds a '<', so a '<' before the '>' means no tag starts here.
  const auto find_from = [&](char c, std::size_t from) {
    const auto at = text.find(c, from);
    searched += (at == std::string_view::npos ? text.size() : at + 1) - std::min(from, text.size());
    return at;
  };
  std::size_t next_gt = 0;
  std::size_t next_lt = 0;
  bool gt_known = false;
  bool lt_known = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      emit(text.substr(i));
      break;
    }
    emit(text.substr(i, lt - i));
    // A found position serves until the walk passes it, and npos serves to the end of the text,
    // since nothing further on can match either. In "<<b>x" the first '<' gets next_gt 3 and
    // next_lt 1, so it is text; the second keeps 3, searches for '<' again, finds none and opens a
    // tag.
    if (!gt_known || (next_gt != std::string_view::npos && next_gt <= lt)) {
      next_gt = find_from('>', lt + 1);
      gt_known = true;
    }
    if (!lt_known || (next_lt != std::string_view::npos && next_lt <= lt)) {
      next_lt = find_from('<', lt + 1);
      lt_known = true;
    }
    Tag tag;
    std::size_t length = 0;
    const bool closed = next_gt != std::string_view::npos && (next_lt == std::string_view::npos || next_gt < next_lt);
    // ReadTag sees the text from lt on, hence the relative end. On a refusal just the '<' becomes
    // text and the walk goes on behind it.
    if (!closed || !ReadTag(text.substr(lt), next_gt - lt, tag, length)) {
      emit(text.substr(lt, 1));
      i = lt + 1;
      continue;
    }
    if (tag.kind == TagKind::kNoParse && !tag.closing) {
      const std::size_t from = lt + length;
      auto end = text.find(kNoParseEnd, from);
      searched += (end == std::string_view::npos ? text.size() : end + kNoParseEnd.size()) - from;
      // Without an end mark the rest of the text is literal; the min below keeps i from passing
      // the end.
      if (end == std::string_view::npos) end = text.size();
      emit(text.substr(from, end - from));
      i = std::min(text.size(), end + kNoParseEnd.size());
      continue;
    }
    if (tag.closing) {
      // Closes the innermost open tag of its kind; one never opened is text.
      auto it = stack.rbegin();
      while (it != stack.rend() && it->first != tag.kind) ++it;
      if (it == stack.rend()) {
        emit(text.substr(lt, length));
      } else {
        // Restoring the saved style also undoes tags opened after this one: in "<b><i>x</b>y" the
        // y is neither bold nor italic, and a later "</i>" is plain text. next(it).base() points
        // at the matched entry itself, so that goes as well.
        style = it->second;
        stack.erase(std::next(it).base(), stack.end());
      }
    } else {
      // The style is saved before the switch alters it, as the closing tag needs the outer one.
      stack.emplace_back(tag.kind, style);
      switch (tag.kind) {
        case TagKind::kColor: style.color = tag.color; break;
        case TagKind::kBold: style.bold = true; break;
        case TagKind::kItalic: style.italic = true; break;
        case TagKind::kSize: style.size = tag.size; break;
        case TagKind::kLink: style.link = std::string(tag.link); break;
        case TagKind::kNoParse: break;
      }
    }
    i = lt + length;
  }
  return runs;
}

std::string PlainText(std::string_view text) {
  std::string out;
  for (const auto& run : ParseRichText(text, Color::White(), 0)) out += run.text;
  return out;
}

std::vector<std::string> LinksOf(std::string_view text) {
  std::vector<std::string> links;
  for (const auto& run : ParseRichText(text, Color::White(), 0)) {
    // A link whose text changes style spans several runs, so its id is looked for before it is
    // added.
    if (!run.link.empty() && std::find(links.begin(), links.end(), run.link) == links.end()) links.push_back(run.link);
  }
  return links;
}

}  // namespace engine
