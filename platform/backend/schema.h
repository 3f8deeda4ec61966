#pragma once
// The embedded service's tables. A new file gets them; an existing one must
// carry the same schema version, else it is refused rather than guessed at.
#include <cstdint>

namespace backend {

class Database;

inline constexpr std::int64_t kSchemaVersion = 2;

// Creates the schema in an empty database, or brings an existing one of an
// earlier version up to this one (keeping its data); throws StorageError when
// the file is of another schema.
void OpenSchema(Database& db);

}  // namespace backend
