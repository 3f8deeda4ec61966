#pragma once
// The chat markup inside chat texts: how the game writes item links, guild
// links, announcements and guild-quest lines, and how a received text is
// rendered into rich text with tappable links.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kItemTag = "<item=";
inline constexpr std::string_view kGuildTag = "<guild=";
inline constexpr std::string_view kSystemMarker = "<sss>";
inline constexpr std::string_view kGuildQuestMarker = "<guildquest>";
inline constexpr std::string_view kGuildLinkPrefix = "guildlink";

// ChatScript.GetMiddleString: none when the text is empty or lacks `begin`;
// else the text after the first `begin` up to the next `end`, or to the end.
std::optional<std::string> GetMiddleString(std::string_view str, std::string_view begin, std::string_view end);

// The rich-text coloured name of an item id, none when no row has it.
using ItemNameOf = std::function<std::optional<std::string>(int id)>;

// A received text as a line shows it: the first item tag and the first guild
// tag rendered as links (every occurrence of that one value), markers
// removed. A tag that is not closed, names no item or holds no number stays
// as it came.
std::string RenderChatMarkup(std::string_view contents, const ItemNameOf& item_name);

// The ticker's text: name + ": " + text, a text over 120 UTF-16 units without
// "</color>" cut to its first 120 (never inside a character) and "...".
std::string TickerText(std::string_view name, std::string_view text);

// A tapped link: a guild's name (only the "guildlink" prefix taken off), or
// an item id; none for a link of neither kind.
std::optional<std::string> GuildOfLink(std::string_view link);
std::optional<int> ItemOfLink(std::string_view link);

// Texts of the announcements: "<sss>" + nickname + " 유저가 " + ...
std::string AnnouncementText(std::string_view nickname, std::string_view body);
// "[<link=id>" + coloured name + "</link>]".
std::string ItemLinkText(int id, std::string_view coloured_name);
std::string GuildQuestText(std::string_view quest_name, int count, std::string_view target, std::string_view nickname);

}  // namespace game
