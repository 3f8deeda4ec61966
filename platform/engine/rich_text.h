#pragma once
// The rich-text tags texts carry verbatim ("<color=#ff0000>", "<b>", "<i>",
// "<size=20>", "<link=id>" for a tappable region), read into runs of one
// style for drawing, or dropped for the plain text a player reads. A tag that
// is not one of these, or a closing tag with no opening one, is ordinary
// text, as it shows on the screen. "<noparse>" starts the literal form: what
// follows, up to "</noparse>", is shown exactly as written.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/color.h"

namespace engine {

struct TextRun {
  TextRun() = default;
  TextRun(std::string text_in, Color color_in, bool bold_in, bool italic_in, int size_in, std::string link_in = {})
      : text(std::move(text_in)),
        color(color_in),
        bold(bold_in),
        italic(italic_in),
        size(size_in),
        link(std::move(link_in)) {}

  std::string text;  // may hold line breaks
  Color color;
  bool bold = false;
  bool italic = false;
  int size = 0;  // font size
  std::string link;  // the id of the link the run belongs to; empty outside links
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Runs in order; neighbouring text of one style is one run.
std::vector<TextRun> ParseRichText(std::string_view text, Color base, int base_size);
// The same, adding to `searched` how many bytes its searches for tag ends
// looked at, so a check can see the work grows with the text, not its square.
std::vector<TextRun> ParseRichText(std::string_view text, Color base, int base_size, std::size_t& searched);
std::string PlainText(std::string_view text);
// The ids of the text's links, in order, each once.
std::vector<std::string> LinksOf(std::string_view text);
// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("red", "yellow"...).
bool ParseColor(std::string_view text, Color& out);

}  // namespace engine
