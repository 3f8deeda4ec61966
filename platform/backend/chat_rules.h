#pragma once
// What the chat service lets through of a sender's text, and the word filter
// each receiver may ask for.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Largest message, in bytes of UTF-16 (the client's own count).
inline constexpr std::size_t kMaxChatBytes = 500;

enum class ChatKind : std::int64_t { kPublic = 0, kGuild = 1 };

// The text as receivers get it from a sender with that nickname. Kept as
// markup: "<item=" digits ">", "<guild=" name ">"; "<sss>" only heading the
// sender's own announcement ("<sss>" + nickname + " 유저가 ") on a channel,
// with the link and colour elements of such an announcement; "<guildquest>"
// only in guild chat, heading a text that ends with "<" + nickname + ">".
// Markers anywhere else are dropped and every other "<" goes out literal.
// Throws "400" for an empty, malformed or too long text.
std::string ChatTextFromSender(std::string_view text, std::string_view nickname, bool channel, ChatKind kind);

// Every filter word in the text replaced by the replacement, once per code point.
std::string FilterWords(std::string_view text, const std::vector<std::string>& words, std::string_view replacement);

// Repeats and rate of one sender: the same text three times in a row within
// ten seconds, or six texts within five seconds, bans the sender for a minute.
class FloodGuard {
 public:
  // False while the sender is banned (this text included when it starts the ban).
  bool Allow(std::string_view text, std::int64_t now_ms);

  static constexpr int kRepeats = 3;
  static constexpr std::int64_t kRepeatWindowMs = 10'000;
  static constexpr int kBurst = 6;
  static constexpr std::int64_t kBurstWindowMs = 5'000;
  static constexpr std::int64_t kBanMs = 60'000;

 private:
  struct Sent {
    std::int64_t at;
    std::string text;
  };
  std::deque<Sent> recent_;
  std::int64_t banned_until_ = 0;
};

}  // namespace backend
