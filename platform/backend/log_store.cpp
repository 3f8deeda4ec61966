/*
 * Writes event logs as one row each, with the fields serialized into a single text column, and
 * parses that text back when an owner's logs are listed.
 */
#include "platform/backend/log_store.h"

#include <fmt/format.h>

#include "platform/backend/column_rules.h"
#include "platform/backend/service_error.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/text_rules.h"

namespace backend {

void LogStore::Insert(std::string_view owner, std::string_view log_type, const Json& fields,
                      std::int64_t now_ms) {
  // Both checks come before the write, so a rejected type or field leaves no row.
  CheckName("log type", log_type, kMaxLogTypeBytes);
  CheckColumns(fields, "log field");
  const std::string text = SerializeColumns(fields);
  auto stmt =
      db_.Prepare("INSERT INTO event_logs(owner, log_type, fields, created_at) VALUES(?1, ?2, ?3, ?4)");
  stmt.Bind(1, owner).Bind(2, log_type).Bind(3, text).Bind(4, now_ms).Run();
}

std::vector<StoredLog> LogStore::LogsOf(std::string_view owner) {
  // Sorted by seq because created_at is the caller's clock and may repeat.
  auto stmt =
      db_.Prepare("SELECT owner, log_type, fields, created_at FROM event_logs WHERE owner = ?1 ORDER BY seq");
  stmt.Bind(1, owner);
  std::vector<StoredLog> logs;
  // Indexes follow the SELECT order; an owner without rows gets an empty vector.
  while (stmt.Step())
    logs.push_back(StoredLog{stmt.Text(0), stmt.Text(1), ParseStored(db_, stmt.Text(2)), stmt.Int(3)});
  return logs;
}

}  // namespace backend
