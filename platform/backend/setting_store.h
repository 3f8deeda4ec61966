#pragma once
// Service-wide values kept in the meta table: the server status, the latest
// app version and the counter behind every new id.
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/server_clock.h"

namespace backend {

class Database;

class SettingStore {
 public:
  explicit SettingStore(Database& db) : db_(db) {}

  std::optional<std::string> Get(std::string_view key);
  void Set(std::string_view key, std::string_view value);
  // Sets the value only when the key has none yet.
  void SetDefault(std::string_view key, std::string_view value);

  // A new unique id (an account's or a row's "inDate"): the time of
  // creation followed by a serial, digits only.
  std::string NewId(TimePoint now);

 private:
  Database& db_;
};

inline constexpr const char* kServerStatusKey = "server_status";
inline constexpr const char* kLatestVersionKey = "latest_version";

}  // namespace backend
