#pragma once
// The operator tool's commands over the embedded service's database file.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace backend::admin {

struct AdminPaths {
  std::filesystem::path database;       // used when no --db is given
  std::filesystem::path charts_folder;  // used when "charts" names no folder
  std::filesystem::path items_table;    // the shipped item table mail is checked against
};

// args excludes the program name. Returns the process exit code: 0 done,
// 1 the command failed, 2 a usage error.
int RunAdmin(const std::vector<std::string>& args, const AdminPaths& paths, std::ostream& out,
             std::ostream& err);

}  // namespace backend::admin
