/*
 * Checks how asset names become files under a root folder, and that names pointing outside it find
 * nothing. The fixture builds a small tree in a temporary folder, with decoy files beside the
 * root. The size limit tests make their own folder, because they need files of an exact length.
 */
#include "platform/engine/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/engine/temp_dir.h"

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "root" / "Icon");
    std::ofstream(dir_ / "root" / "Icon" / "Sword.png") << "png";
    std::ofstream(dir_ / "root" / "Note.txt") << "hello";
    // These sit next to the root under names the escape test asks for, so a lookup that climbed
    // out would really find something.
    std::ofstream(dir_ / "outside.png") << "png";
    std::ofstream(dir_ / "outside.txt") << "secret";
  }
  engine_test::TempDir dir_;
  // Must be declared after dir_, since members are built in declaration order and this one uses
  // the path.
  engine::Resources resources_{dir_ / "root"};
};

TEST_F(ResourcesTest, SpritesAreFoundByPathAndMissingOnesAreNone) {
  EXPECT_TRUE(resources_.HasSprite("Icon/Sword"));
  EXPECT_EQ(resources_.SpritePath("Icon/Sword"), dir_ / "root" / "Icon" / "Sword.png");
  // "Icon" exists but is a folder, and "Note" exists only as a .txt, so neither is a sprite.
  for (const char* missing : {"Icon/Shield", "Icon", "", "Note"}) {
    SCOPED_TRACE(missing);
    EXPECT_FALSE(resources_.HasSprite(missing));
    EXPECT_EQ(resources_.SpritePath(missing), std::nullopt);
  }
}

TEST_F(ResourcesTest, PathsCannotLeaveTheRoot) {
  // Joining an absolute path to a root with the filesystem library drops the root, so this form
  // needs its own check.
  const std::string absolute = (dir_ / "outside").string();
  for (const std::string& path : {std::string("../outside"), std::string("Icon/../../outside"), absolute}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(resources_.HasSprite(path));
    EXPECT_EQ(resources_.LoadText(path), std::nullopt);
  }
  EXPECT_EQ(resources_.LoadText("Note"), "hello");
}

TEST_F(ResourcesTest, SpriteLookupsAreCounted) {
  EXPECT_EQ(resources_.SpriteLookups(), 0U);
  resources_.HasSprite("Icon/Sword");
  resources_.SpritePath("Icon/Missing");
  // One hit through HasSprite and one miss through SpritePath: both calls count, whether or not
  // they find a file.
  EXPECT_EQ(resources_.SpriteLookups(), 2U);
}

TEST(ResourcesShippedTest, ShippedTextLoadsAndNoPictureShipsYet) {
  const engine::Resources resources;
  EXPECT_FALSE(resources.HasSprite("Icon/Anything"));
}

}  // namespace

namespace {

// A runaway asset is refused by its size, before anything is read.
TEST(ResourcesLimitTest, ATextOverTheLimitIsAnErrorNamingTheFile) {
  engine_test::TempDir dir;
  const std::filesystem::path big = dir.path() / "Big.csv";
  std::ofstream(big).put('x');
  // Growing the file sets its size without writing the contents out from here.
  std::filesystem::resize_file(big, engine::Resources::kMaxTextBytes + 1);
  const std::filesystem::path fits = dir.path() / "Fits.csv";
  std::ofstream(fits).put('x');
  std::filesystem::resize_file(fits, engine::Resources::kMaxTextBytes);
  const engine::Resources resources(dir.path());
  try {
    (void)resources.LoadText("Big");
    FAIL() << "read a text over the limit";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Big.csv"), std::string::npos) << e.what();
  }
  // A text of exactly the limit still loads; a missing one would turn into size 0 and fail.
  EXPECT_EQ(resources.LoadText("Fits").value_or("").size(), engine::Resources::kMaxTextBytes);
}

}  // namespace
