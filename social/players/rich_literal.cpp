#include "social/players/rich_literal.h"

namespace game {

std::string RichLiteral(std::string_view text) {
  if (text.find('<') == std::string_view::npos) return std::string(text);
  // The literal form ends at its closing tag, so one inside the text is cut
  // in two: its first part inside, the rest outside, where "se>" is plain.
  constexpr std::string_view kOpen = "<noparse>";
  constexpr std::string_view kClose = "</noparse>";
  std::string out(kOpen);
  for (std::size_t at = 0;;) {
    const std::size_t close = text.find(kClose, at);
    if (close == std::string_view::npos) {
      out.append(text.substr(at));
      break;
    }
    out.append(text.substr(at, close - at));
    out.append("</nopar").append(kClose).append("se>").append(kOpen);
    at = close + kClose.size();
  }
  out.append(kClose);
  return out;
}

}  // namespace game
