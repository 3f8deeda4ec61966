#include "platform/backend/column_rules.h"

#include <fmt/format.h>

#include "platform/backend/service_error.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/storage_error.h"
#include "platform/backend/text_rules.h"
#include "platform/backend/typed_value.h"

namespace backend {

void CheckColumn(std::string_view name, const Json& value, std::string_view what) {
  CheckName(what, name, kMaxColumnNameBytes);
  if (!IsWrapped(value)) ThrowBadParameter(fmt::format("{} '{}' has no well-formed typed value", what, name));
}

void CheckColumns(const Json& columns, std::string_view what) {
  if (!columns.is_object()) ThrowBadParameter(fmt::format("{}s must be named values", what));
  for (const auto& [name, value] : columns.items()) CheckColumn(name, value, what);
}

std::string SerializeColumns(const Json& columns) {
  std::string text;
  try {
    text = columns.dump();
  } catch (const Json::type_error&) {
    ThrowBadParameter("a text value is not UTF-8");
  }
  CheckStoredSize(text);
  return text;
}

void CheckStoredSize(std::string_view text) {
  if (text.size() > kMaxRowBytes) ThrowBadParameter("the entry is too large");
}

Json ParseStored(const Database& db, const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error&) {
    throw StorageError(fmt::format("backend database '{}' holds damaged data", db.Path()));
  }
}

Json ParseStoredColumns(const Database& db, const std::string& text) {
  Json columns = ParseStored(db, text);
  if (!columns.is_object()) {
    throw StorageError(fmt::format("backend database '{}' holds damaged data", db.Path()));
  }
  return columns;
}

}  // namespace backend
