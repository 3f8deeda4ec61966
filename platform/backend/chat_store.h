#pragma once
// What the chat service keeps: who is in which channel, each account's chat
// settings, blocks by account, the filter words, reports and the events
// waiting for each account's poll. Every method runs inside the caller's
// transaction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/chat_rules.h"
#include "platform/backend/json.h"

namespace backend {

class Database;

// A public channel of the server's settings.
struct ChatChannel {
  std::string uuid;
  std::string alias;
  int capacity = 100;
};

struct ChatMember {
  ChatKind kind = ChatKind::kPublic;
  std::string channel;
  std::string account;
  std::string nickname;
};

struct ChatPrefs {
  bool filter_on = false;
  std::string filter_char = "*";
  std::string repeat_text = "repeated message";
  std::string idle_text = "idle";
};

struct ChatReport {
  std::string report_id;
  std::string reporter_account;
  std::string reporter;  // nicknames as they were at the report
  std::string target;
  std::string reason;
  std::string details;
  std::int64_t created_ms = 0;
};

class ChatStore {
 public:
  explicit ChatStore(Database& db) : db_(db) {}

  // Joins the account into the channel unless it already holds `capacity`;
  // false when it is full. The account must not be in a channel of that kind.
  bool Join(const ChatMember& member, int capacity, std::int64_t now_ms);
  // The channel of that kind the account was in, none when it was in none.
  std::optional<ChatMember> Leave(ChatKind kind, std::string_view account);
  std::optional<ChatMember> MemberOf(ChatKind kind, std::string_view account);
  // In the order they joined.
  std::vector<ChatMember> MembersOf(std::string_view channel);
  int CountIn(std::string_view channel);
  void Touch(ChatKind kind, std::string_view account, std::int64_t now_ms);
  // Members whose last word is older than the time.
  std::vector<ChatMember> SilentSince(std::int64_t before_ms);

  ChatPrefs PrefsOf(std::string_view account);
  void SetPrefs(std::string_view account, const ChatPrefs& prefs);

  void Block(std::string_view account, std::string_view blocked, std::int64_t now_ms);
  bool Unblock(std::string_view account, std::string_view blocked);
  bool Blocks(std::string_view account, std::string_view blocked);
  // The accounts that block the sender.
  std::vector<std::string> BlockersOf(std::string_view sender);

  // The account with that nickname, none when no account has it.
  std::optional<std::string> AccountOfNickname(std::string_view nickname);

  std::vector<std::string> FilterWords();
  void AddFilterWord(std::string_view word);
  bool RemoveFilterWord(std::string_view word);

  void AddReport(const ChatReport& report);
  int ReportsSince(std::string_view reporter_account, std::int64_t since_ms);
  std::vector<ChatReport> Reports();

  // Stores the events (account, event) in order, each stamped with its
  // "seq"; returns them stamped.
  std::vector<std::pair<std::string, Json>> Append(std::vector<std::pair<std::string, Json>> events,
                                                   std::int64_t now_ms);
  // The account's events after `after`, oldest first, at most `limit`; the
  // ones up to `after` are dropped, being seen.
  std::vector<Json> Since(std::string_view account, std::int64_t after, int limit);
  void ExpireEvents(std::int64_t before_ms);

 private:
  Database& db_;
};

}  // namespace backend
