#pragma once
// The game and the operator tool open the same database file, kept in the
// app's per-user data folder.
#include <filesystem>

namespace backend {

inline constexpr const char* kDatabaseFileName = "backend.sqlite3";

inline std::filesystem::path DatabasePathIn(const std::filesystem::path& data_dir) {
  return data_dir / kDatabaseFileName;
}

}  // namespace backend
