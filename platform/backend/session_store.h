#pragma once
// Login sessions kept in the database, so every server process on one store
// knows them: a client whose process went away goes on at another with its
// token. Rows hold a hash of the token, never the token itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Database;

struct StoredSession {
  std::string account;
  std::int64_t last_used_ms = 0;
};

class SessionStore {
 public:
  explicit SessionStore(Database& db) : db_(db) {}
  // Made at open beside the versioned schema; an existing table keeps its rows.
  static void EnsureSchema(Database& db);

  void Save(std::string_view key, std::string_view account, std::int64_t now_ms);
  std::optional<StoredSession> Find(std::string_view key);
  void Touch(std::string_view key, std::int64_t now_ms);
  bool Drop(std::string_view key);
  // Drops sessions last used before the time; how many.
  std::int64_t DropUnusedSince(std::int64_t before_ms);

 private:
  Database& db_;
};

}  // namespace backend
