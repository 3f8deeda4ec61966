/*
 * Rewrites a sender's text into what receivers may see, masks filter words, and limits repeats and
 * bursts. ChatTextFromSender settles whether the text opens as an announcement or a guild quest,
 * then hands the rest to AppendBody, which scans it once and asks KeptElement whether a "<" starts
 * markup to copy. FloodGuard stands apart and keeps history, so one instance must see one sender's
 * texts, in time order.
 */
#include "platform/backend/chat_rules.h"

#include <algorithm>

#include "core/chat_text.h"
#include "platform/backend/service_error.h"
#include "platform/backend/text_rules.h"

namespace backend {
namespace {

constexpr std::string_view kAnnouncement = "<sss>";
constexpr std::string_view kGuildQuest = "<guildquest>";
constexpr std::string_view kAnnouncementTail = " 유저가 ";

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsColorValue(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return c == '#' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

// The element "<" + begin + value + ">" at the start of `rest`, when its value passes `ok`.
template <class Ok>
std::size_t ElementLength(std::string_view rest, std::string_view begin, Ok ok) {
  // For "<item=42>x" the ">" is at 8, the value is "42" and the length 9. A value holding another
  // "<" fails, so an element cannot swallow the start of the next.
  if (!rest.starts_with(begin)) return 0;
  const auto end = rest.find('>', begin.size());
  if (end == std::string_view::npos) return 0;
  const std::string_view value = rest.substr(begin.size(), end - begin.size());
  if (value.find('<') != std::string_view::npos || !ok(value)) return 0;
  return end + 1;
}

// The length of a markup element kept at the start of `rest`, 0 for none.
std::size_t KeptElement(std::string_view rest, bool announcement) {
  if (auto n = ElementLength(rest, "<item=", IsDigits)) return n;
  if (auto n = ElementLength(rest, "<guild=", [](std::string_view v) { return !v.empty(); })) return n;
  if (!announcement) return 0;
  if (auto n = ElementLength(rest, "<link=", IsDigits)) return n;
  if (auto n = ElementLength(rest, "<color=", IsColorValue)) return n;
  for (std::string_view closing : {std::string_view("</link>"), std::string_view("</color>")}) {
    if (rest.starts_with(closing)) return closing.size();
  }
  return 0;
}

// The body with its kept elements, markers dropped and every other "<" literal.
void AppendBody(std::string& out, std::string_view body, bool announcement) {
  std::size_t i = 0;
  while (i < body.size()) {
    const auto lt = body.find('<', i);
    if (lt == std::string_view::npos) {
      out += body.substr(i);
      return;
    }
    out += body.substr(i, lt - i);
    const std::string_view rest = body.substr(lt);
    // Dropping a marker cannot build a new one: in "<ss<sss>s>" the first "<" has already gone out
    // as a literal when the inner marker is dropped, leaving "sss>" behind it.
    if (rest.starts_with(kAnnouncement)) {
      i = lt + kAnnouncement.size();
    } else if (rest.starts_with(kGuildQuest)) {
      i = lt + kGuildQuest.size();
    } else if (const std::size_t kept = KeptElement(rest, announcement)) {
      out += rest.substr(0, kept);
      i = lt + kept;
    } else {
      out += core::kLiteralLessThan;
      i = lt + 1;
    }
  }
}

}  // namespace

std::string ChatTextFromSender(std::string_view text, std::string_view nickname, bool channel, ChatKind kind) {
  if (text.empty()) ThrowBadParameter("an empty message");
  if (!Utf8Length(text)) ThrowBadParameter("the message is not UTF-8 text");
  // 500 bytes are 250 characters at two bytes each; one that needs a surrogate pair takes four.
  if (core::Utf16Bytes(text) > kMaxChatBytes) ThrowBadParameter("the message is too long");
  std::string out;
  out.reserve(text.size());
  const std::string heading = std::string(kAnnouncement) + std::string(nickname) + std::string(kAnnouncementTail);
  if (channel && kind == ChatKind::kPublic && text.starts_with(heading)) {
    out += heading;
    AppendBody(out, text.substr(heading.size()), true);
    return out;
  }
  const std::string ending = "<" + std::string(nickname) + ">";
  // The size test keeps heading and ending from sharing bytes. With the nickname "guildquest" both
  // are the same 12 bytes, so the text "<guildquest>" alone passes the other tests; without the 24
  // byte minimum the substr length below would wrap around.
  if (channel && kind == ChatKind::kGuild && text.starts_with(kGuildQuest) && text.ends_with(ending) &&
      text.size() >= kGuildQuest.size() + ending.size()) {
    out += kGuildQuest;
    AppendBody(out, text.substr(kGuildQuest.size(), text.size() - kGuildQuest.size() - ending.size()), false);
    out += ending;
    return out;
  }
  AppendBody(out, text, false);
  return out;
}

std::string FilterWords(std::string_view text, const std::vector<std::string>& words, std::string_view replacement) {
  std::string out(text);
  for (const std::string& word : words) {
    if (word.empty()) continue;
    const std::size_t code_points = Utf8Length(word).value_or(word.size());
    std::string masked;
    for (std::size_t i = 0; i < code_points; ++i) masked += replacement;
    // The search goes on behind the mask, so a replacement that contains the word itself cannot
    // loop forever.
    for (auto at = out.find(word); at != std::string::npos; at = out.find(word, at + masked.size())) {
      out.replace(at, word.size(), masked);
    }
  }
  return out;
}

bool FloodGuard::Allow(std::string_view text, std::int64_t now_ms) {
  if (now_ms < banned_until_) return false;
  recent_.push_back({now_ms, std::string(text)});
  while (!recent_.empty() && recent_.front().at <= now_ms - kRepeatWindowMs) recent_.pop_front();
  int repeats = 0;
  // Counts back from the text just added to the first different one. The same text at 0, 4000 and
  // 9000 ms gives 3 and a ban until 69000; another text in between starts the count again.
  for (auto it = recent_.rbegin(); it != recent_.rend() && it->text == text; ++it) ++repeats;
  const auto burst = std::count_if(recent_.begin(), recent_.end(),
                                   [&](const Sent& sent) { return sent.at > now_ms - kBurstWindowMs; });
  if (repeats >= kRepeats || burst >= kBurst) {
    banned_until_ = now_ms + kBanMs;
    // With the history emptied, the sender starts from zero after the ban; texts refused during it
    // are not recorded.
    recent_.clear();
    return false;
  }
  return true;
}

}  // namespace backend
