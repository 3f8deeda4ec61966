/*
 * Covers the three steps of getting a data folder: AppDataDir picks the path from environment
 * settings, EnsurePrivateDir makes it, and DataDirLock keeps a second holder out. Failures come
 * back as false, or as a null lock with the reason in a string.
 */
#include "platform/engine/data_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>

#include "tests/platform/engine/temp_dir.h"

namespace {

TEST(DataDirTest, PicksTheFirstUsableSetting) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    const char* what;
    Env env;
    std::filesystem::path expected;
  };
  // GAME_DATA_DIR is taken as it stands, while the other bases get the app name added: "/x" gives
  // "/x/app".
  const Case cases[] = {
      {"override wins", {{"GAME_DATA_DIR", "/srv/game"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/srv/game"},
      {"xdg", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/app"},
      {"relative xdg is ignored", {{"XDG_DATA_HOME", "x"}, {"HOME", "/h"}}, "/h/.local/share/app"},
      {"empty values count as unset", {{"GAME_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/app"},
      {"nothing set", {}, "./app"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Answers like getenv, with null for an unset name. The pointer leads into c.env, which
    // outlives the call.
    auto lookup = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(engine::AppDataDir("app", lookup), c.expected);
  }
}

// Keeps the sticky, setuid and setgid bits along with the permissions, and gives 0 when the path
// cannot be read.
unsigned FullMode(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode) & 07777U : 0;
}

TEST(DataDirTest, OnlyTheFoldersItMakesAreMadeOwnerOnly) {
  engine_test::TempDir dir;
  const auto nested = dir / "a";
  // The missing parent is made as well, and both levels get mode 0700.
  EXPECT_TRUE(engine::EnsurePrivateDir(nested / "b"));
  EXPECT_EQ(engine_test::Mode(nested), 0700U);
  EXPECT_EQ(engine_test::Mode(nested / "b"), 0700U);

  // A folder that was there keeps its mode, a shared sticky one included.
  const auto shared = dir / "shared";
  std::filesystem::create_directory(shared);
  ::chmod(shared.c_str(), 01777);
  // Loosened after EnsurePrivateDir made it: a later call finds the folder there and must not
  // tighten it again.
  std::filesystem::permissions(nested / "b", std::filesystem::perms::all);
  EXPECT_TRUE(engine::EnsurePrivateDir(shared));
  EXPECT_TRUE(engine::EnsurePrivateDir(shared / "game"));
  EXPECT_TRUE(engine::EnsurePrivateDir(nested / "b"));
  EXPECT_EQ(FullMode(shared), 01777U);
  EXPECT_EQ(engine_test::Mode(shared / "game"), 0700U);
  EXPECT_EQ(engine_test::Mode(nested / "b"), 0777U);

  std::ofstream(dir / "file") << "x";
  EXPECT_FALSE(engine::EnsurePrivateDir(dir / "file"));
  // A plain file cannot have folders below it, so this fails as well.
  EXPECT_FALSE(engine::EnsurePrivateDir(dir / "file" / "below"));
}

TEST(DataDirTest, OneLockPerDataFolderUntilItsHolderLetsGo) {
  engine_test::TempDir dir;
  std::string why;
  auto first = engine::DataDirLock::Acquire(dir.path(), why);
  ASSERT_NE(first, nullptr) << why;
  // The lock also holds against a second Acquire in the same process.
  EXPECT_EQ(engine::DataDirLock::Acquire(dir.path(), why), nullptr);
  EXPECT_NE(why.find("another game"), std::string::npos) << why;

  engine_test::TempDir other;
  // The lock returned here is a temporary, released at the end of the statement.
  EXPECT_NE(engine::DataDirLock::Acquire(other.path(), why), nullptr) << "another folder is free";

  first.reset();
  EXPECT_NE(engine::DataDirLock::Acquire(dir.path(), why), nullptr) << why;
  EXPECT_EQ(engine::DataDirLock::Acquire(dir / "missing", why), nullptr);
  EXPECT_NE(why.find("cannot make"), std::string::npos) << why;
}

}  // namespace
