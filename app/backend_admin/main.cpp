// backend_admin: the operator's tool for the embedded game-server service.
// It opens the same database file as the game (see --help).
#include <iostream>
#include <string>
#include <vector>

#include "app/backend_admin/admin_commands.h"
#include "platform/backend/chart_files.h"
#include "platform/backend/database_path.h"
#include "platform/engine/data_dir.h"
#include "platform/engine/resources.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  backend::admin::AdminPaths paths;
  const auto data_dir = engine::AppDataDir();
  engine::EnsurePrivateDir(data_dir);
  paths.database = backend::DatabasePathIn(data_dir);
  paths.charts_folder = backend::ServerChartsFolder();
  paths.items_table = engine::Resources::DefaultRoot() / "CSV" / "ItemDatabase.csv";
  return backend::admin::RunAdmin(args, paths, std::cout, std::cerr);
}
