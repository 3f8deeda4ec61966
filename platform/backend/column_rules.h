#pragma once
// What the service accepts as the named values of a row or a log entry.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/backend/json.h"

namespace backend {

class Database;

inline constexpr std::size_t kMaxColumnNameBytes = 128;
inline constexpr std::size_t kMaxRowBytes = 1 << 20;

// "400" unless the name is plain and the value a well-formed typed value.
void CheckColumn(std::string_view name, const Json& value, std::string_view what);
// "400" unless every member has a plain name and a well-formed typed value.
void CheckColumns(const Json& columns, std::string_view what);
// The stored text; "400" for text that is not UTF-8 or an entry over kMaxRowBytes.
std::string SerializeColumns(const Json& columns);
// "400" for stored text over kMaxRowBytes.
void CheckStoredSize(std::string_view text);

// Stored text read back; damaged text is a StorageError.
Json ParseStored(const Database& db, const std::string& text);
// The same for a row's or a log's named values, which are always an object.
Json ParseStoredColumns(const Database& db, const std::string& text);

}  // namespace backend
