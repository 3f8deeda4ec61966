#pragma once
// The operator's boards: notices (title, author, text and an optional link)
// and events (title, text, from and until), newest first. Every method runs
// inside the caller's transaction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/json.h"

namespace backend {

class Database;

enum class BoardKind { kNotice, kEvent };

struct BoardEntry {
  std::string id;
  std::string title;
  std::string content;
  std::string author;                   // notices
  std::optional<std::string> link_url;  // notices; none: the game's own page
  std::int64_t posted_ms = 0;
  std::int64_t ends_ms = 0;             // events
};

class NoticeStore {
 public:
  // Entries a board lists at most.
  static constexpr std::int64_t kListed = 10;
  // More than any board holds: the operator's whole list.
  static constexpr std::int64_t kAll = 1'000'000;

  explicit NoticeStore(Database& db) : db_(db) {}

  void Add(BoardKind kind, const BoardEntry& entry);
  // Newest first; at most `limit`.
  std::vector<BoardEntry> Newest(BoardKind kind, std::int64_t limit);
  // False when there is no such entry.
  bool Remove(BoardKind kind, std::string_view id);
  // {"rows": [...]} of the newest entries, their fields typed "S".
  Json ListBody(BoardKind kind);

 private:
  Database& db_;
};

}  // namespace backend
