/*
 * Keeps named text values in the meta table and draws new ids from a counter stored there under
 * next_serial. The counter lives with the data, so numbering goes on after a restart.
 */
#include "platform/backend/setting_store.h"

#include <fmt/format.h>

#include "platform/backend/sqlite_database.h"
#include "platform/backend/typed_value.h"

namespace backend {

std::optional<std::string> SettingStore::Get(std::string_view key) {
  auto stmt = db_.Prepare("SELECT value FROM meta WHERE key = ?1");
  stmt.Bind(1, key);
  if (!stmt.Step()) return std::nullopt;
  return stmt.Text(0);
}

void SettingStore::Set(std::string_view key, std::string_view value) {
  auto stmt = db_.Prepare(
      "INSERT INTO meta(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  stmt.Bind(1, key).Bind(2, value).Run();
}

void SettingStore::SetDefault(std::string_view key, std::string_view value) {
  auto stmt = db_.Prepare("INSERT INTO meta(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO NOTHING");
  stmt.Bind(1, key).Bind(2, value).Run();
}

std::string SettingStore::NewId(TimePoint now) {
  std::int64_t serial = 1;
  if (auto stored = Get("next_serial")) serial = ParseInt(*stored).value_or(1);
  Set("next_serial", std::to_string(serial + 1));
  const core::DateTime utc = ToUtcDateTime(now);
  // Serial 42 at 2024-05-01 10:00:00.007 gives 20240501100000 007 000042, written without the
  // spaces. The padding is a minimum: serial 1000000 makes the id one digit longer.
  return fmt::format("{}{:03}{:06}", utc.Format("yyyyMMddHHmmss"), utc.Millisecond(), serial);
}

}  // namespace backend
