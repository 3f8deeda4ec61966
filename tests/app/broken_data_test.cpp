// A game whose shipped tables are broken does not start: it says which file,
// record and column, instead of failing mid-play when a reader meets the cell.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game/game_app.h"
#include "platform/engine/resources.h"

namespace {

TEST(BrokenDataTest, ABadNumberInAShippedTableStopsTheStartNamingIt) {
  const auto dir = std::filesystem::temp_directory_path() / ("app_broken_data_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "resources");
  std::filesystem::copy(engine::Resources::DefaultRoot() / "CSV", dir / "resources" / "CSV");
  std::ofstream(dir / "resources" / "CSV" / "Race.csv", std::ios::trunc)
      << "RaceID,Name,Str,Dex,Int\n0,인간,1,1,1\n1,오크,strong,1,1\n";
  const std::vector<std::string> args = {"--data-dir", (dir / "data").string(), "--resources",
                                         (dir / "resources").string(), "--headless"};
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(game_app::RunMain(views, out, err), 2);
  for (const char* part : {"the game cannot start", "RaceDB", "CSV/Race", "record 3", "column Str", "strong"}) {
    EXPECT_NE(err.str().find(part), std::string::npos) << err.str();
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
