/*
 * Turns chat markup into rich text with tappable links and builds marked-up strings such as
 * announcements and guild-quest lines. The functions keep no state and take the item lookup as an
 * argument. RenderChatMarkup reads tags through ClosedTagValue and swaps them with ReplaceAll;
 * GuildOfLink and ItemOfLink read back the link targets it wrote.
 */
#include "social/chat/chat_markup.h"

#include <fmt/format.h>

#include "core/chat_text.h"
#include "core/text.h"

namespace game {
namespace {

constexpr std::size_t kTickerUnits = 120;

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again and the loop ends. An empty `what` would match at every position, hence the early
// return.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// The value of the first `begin` tag when it is closed by ">".
std::optional<std::string> ClosedTagValue(std::string_view text, std::string_view begin) {
  const auto at = text.find(begin);
  if (at == std::string_view::npos) return std::nullopt;
  const auto end = text.find('>', at + begin.size());
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(text.substr(at + begin.size(), end - at - begin.size()));
}

}  // namespace

std::optional<std::string> GetMiddleString(std::string_view str, std::string_view begin, std::string_view end) {
  if (str.empty()) return std::nullopt;
  const auto at = str.find(begin);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view rest = str.substr(at + begin.size());
  return std::string(rest.substr(0, rest.find(end)));
}

std::string RenderChatMarkup(std::string_view contents, const ItemNameOf& item_name) {
  std::string text(contents);
  if (auto value = ClosedTagValue(text, kItemTag)) {
    const auto id = core::TryParseInt(*value);
    const auto name = id ? item_name(*id) : std::nullopt;
    // The tag is rebuilt from the received characters, not from the parsed id, so it matches the
    // text exactly.
    if (name) ReplaceAll(text, std::string(kItemTag) + *value + ">", ItemLinkText(*id, *name));
  }
  // A name with '<' is refused because it would put the start of another tag inside the link. The
  // target keeps the raw name for GuildOfLink; only the visible part is made literal.
  if (auto name = ClosedTagValue(text, kGuildTag); name && !name->empty() && name->find('<') == std::string::npos) {
    const std::string link = fmt::format("[<link={}{}><color=orange>{}</color></link>]", kGuildLinkPrefix, *name,
                                         core::LiteralRichText(*name));
    ReplaceAll(text, std::string(kGuildTag) + *name + ">", link);
  }
  ReplaceAll(text, kGuildQuestMarker, "");
  ReplaceAll(text, kSystemMarker, "");
  return text;
}

std::string TickerText(std::string_view name, std::string_view text) {
  std::string shown(text);
  // Utf16Bytes counts two bytes per unit, so the limit is 240 bytes. Coloured text stays whole,
  // since a cut could lose its closing tag.
  if (core::Utf16Bytes(text) > kTickerUnits * 2 && text.find("</color>") == std::string_view::npos) {
    shown = std::string(core::Utf16Prefix(text, kTickerUnits)) + "...";
  }
  return fmt::format("{}: {}", name, shown);
}

std::optional<std::string> GuildOfLink(std::string_view link) {
  if (!link.starts_with(kGuildLinkPrefix)) return std::nullopt;
  return std::string(link.substr(kGuildLinkPrefix.size()));
}

std::optional<int> ItemOfLink(std::string_view link) {
  return core::TryParseInt(link);
}

std::string AnnouncementText(std::string_view nickname, std::string_view body) {
  return fmt::format("{}{} 유저가 {}", kSystemMarker, nickname, body);
}

std::string ItemLinkText(int id, std::string_view coloured_name) {
  return fmt::format("[<link={}>{}</link>]", id, coloured_name);
}

std::string GuildQuestText(std::string_view quest_name, int count, std::string_view target, std::string_view nickname) {
  return fmt::format("{}{} 길드 퀘스트\n{} / {}\n<{}>", kGuildQuestMarker, quest_name, count, target, nickname);
}

}  // namespace game
