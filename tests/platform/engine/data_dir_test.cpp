#include "platform/engine/data_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/platform/engine/temp_dir.h"

namespace {

TEST(DataDirTest, PicksTheFirstUsableSetting) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    const char* what;
    Env env;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"override wins", {{"GAME_DATA_DIR", "/srv/game"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/srv/game"},
      {"xdg", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/app"},
      {"relative xdg is ignored", {{"XDG_DATA_HOME", "x"}, {"HOME", "/h"}}, "/h/.local/share/app"},
      {"empty values count as unset", {{"GAME_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/app"},
      {"nothing set", {}, "./app"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lookup = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(engine::AppDataDir("app", lookup), c.expected);
  }
}

TEST(DataDirTest, PrivateDirIsMadeOwnerOnly) {
  engine_test::TempDir dir;
  const auto nested = dir / "a";
  EXPECT_TRUE(engine::EnsurePrivateDir(nested / "b"));
  EXPECT_EQ(engine_test::Mode(nested / "b"), 0700U);
  std::filesystem::permissions(nested / "b", std::filesystem::perms::all);
  EXPECT_TRUE(engine::EnsurePrivateDir(nested / "b"));
  EXPECT_EQ(engine_test::Mode(nested / "b"), 0700U);

  std::ofstream(dir / "file") << "x";
  EXPECT_FALSE(engine::EnsurePrivateDir(dir / "file"));
}

}  // namespace
