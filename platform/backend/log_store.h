#pragma once
// Event logs: write-only for clients, listed for the operator. Each entry
// keeps its fields in the order they were given.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/json.h"

namespace backend {

class Database;

struct StoredLog {
  std::string owner;
  std::string log_type;
  Json fields;  // {name: wrapped value}, in the order written
  std::int64_t created_ms = 0;
};

class LogStore {
 public:
  explicit LogStore(Database& db) : db_(db) {}

  // "400" for an empty or malformed type or field.
  void Insert(std::string_view owner, std::string_view log_type, const Json& fields, std::int64_t now_ms);
  std::vector<StoredLog> LogsOf(std::string_view owner);

 private:
  Database& db_;
};

inline constexpr std::size_t kMaxLogTypeBytes = 128;

}  // namespace backend
