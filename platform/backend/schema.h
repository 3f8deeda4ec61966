#pragma once
// The embedded service's tables. A new file gets them; an existing one of an
// older schema version is migrated with its data kept; one of a newer or an
// unreadable version is refused rather than guessed at.
#include <cstdint>

namespace backend {

class Database;

inline constexpr std::int64_t kSchemaVersion = 8;

// Creates the schema in an empty database, or migrates an older one; throws
// StorageError when the file is of another schema.
void OpenSchema(Database& db);

}  // namespace backend
