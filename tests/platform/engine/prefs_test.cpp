#include "platform/engine/prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "platform/engine/atomic_file.h"
#include "platform/engine/prefs_file_storage.h"
#include "tests/platform/engine/temp_dir.h"

namespace {

using engine::AtomicWriteOptions;
using engine::AtomicWriteStage;
using engine::FilePrefsStorage;
using engine::MemoryPrefsStorage;
using engine::PrefValue;
using engine::Prefs;

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

TEST(PrefsTest, EachKeyKeepsTheTypeItWasWrittenWith) {
  Prefs prefs;
  prefs.SetInt("level", 42);
  prefs.SetFloat("volume", 0.75F);
  prefs.SetString("name", "용사");

  EXPECT_EQ(prefs.GetInt("level"), 42);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.75F);
  EXPECT_EQ(prefs.GetString("name"), "용사");

  // Read with another type: the caller's default, never a conversion.
  EXPECT_EQ(prefs.GetString("level", "none"), "none");
  EXPECT_EQ(prefs.GetFloat("level", -1.0F), -1.0F);
  EXPECT_EQ(prefs.GetInt("volume", -1), -1);
  EXPECT_EQ(prefs.GetInt("name", 7), 7);

  // A new write replaces the type along with the value.
  prefs.SetString("level", "43");
  EXPECT_EQ(prefs.GetInt("level", -1), -1);
  EXPECT_EQ(prefs.GetString("level"), "43");
}

TEST(PrefsTest, MissingAndDeletedKeysReadAsDefaults) {
  Prefs prefs;
  EXPECT_FALSE(prefs.HasKey("gold"));
  EXPECT_EQ(prefs.GetInt("gold"), 0);
  EXPECT_EQ(prefs.GetInt("gold", 7), 7);
  EXPECT_EQ(prefs.GetFloat("gold"), 0.0F);
  EXPECT_EQ(prefs.GetString("gold"), "");

  prefs.SetInt("gold", 1);
  prefs.SetString("empty", "");
  EXPECT_TRUE(prefs.HasKey("gold"));
  EXPECT_TRUE(prefs.HasKey("empty"));  // an empty text is still a stored value

  prefs.DeleteKey("gold");
  prefs.DeleteKey("never-there");
  EXPECT_FALSE(prefs.HasKey("gold"));
  EXPECT_TRUE(prefs.HasKey("empty"));

  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("empty"));
}

TEST(PrefsTest, OnlyFlushedValuesSurviveAReopen) {
  auto storage = std::make_shared<MemoryPrefsStorage>();
  {
    Prefs prefs(storage);
    prefs.SetInt("kept", 1);
    ASSERT_TRUE(prefs.Flush());
    prefs.SetInt("lost", 2);
  }
  Prefs reopened(storage);
  EXPECT_EQ(reopened.GetInt("kept"), 1);
  EXPECT_FALSE(reopened.HasKey("lost"));
  EXPECT_EQ(storage->StoreCount(), 1);
}

TEST(PrefsTest, RawHookReadsAndTampersWithStoredValues) {
  Prefs prefs;
  prefs.SetInt("coins", 5);
  EXPECT_EQ(prefs.Raw("coins"), std::optional<PrefValue>(5));
  EXPECT_EQ(prefs.Raw("absent"), std::nullopt);

  prefs.SetRaw("coins", 6);
  EXPECT_EQ(prefs.GetInt("coins"), 6);
  prefs.SetRaw("coins", std::string("6"));
  EXPECT_EQ(prefs.GetInt("coins", -1), -1);
  EXPECT_TRUE(prefs.HasKey("coins"));
}

class FilePrefsTest : public ::testing::Test {
 protected:
  engine_test::TempDir dir_;
  std::filesystem::path file_ = dir_ / "prefs.json";

  std::shared_ptr<Prefs> OpenWith(AtomicWriteOptions options) {
    return std::make_shared<Prefs>(std::make_shared<FilePrefsStorage>(file_, std::move(options)));
  }
};

TEST_F(FilePrefsTest, EveryKindOfValueRoundTripsThroughTheFile) {
  const float tiny = std::numeric_limits<float>::denorm_min();
  {
    auto prefs = Prefs::OpenFile(file_);
    prefs->SetInt("min", std::numeric_limits<int>::min());
    prefs->SetInt("max", std::numeric_limits<int>::max());
    prefs->SetFloat("third", 1.0F / 3.0F);
    prefs->SetFloat("tiny", tiny);
    prefs->SetFloat("inf", -INFINITY);
    prefs->SetFloat("nan", NAN);
    prefs->SetFloat("whole", 2.0F);  // must not come back as a whole number
    prefs->SetString("korean", "게임을 종료 하시겠습니까?\n(뒤로가기 2번)");
    prefs->SetString("key \"with\"\tquotes\\", "1,2,3,");
    prefs->SetString("blank", "");
    ASSERT_TRUE(prefs->Flush());
  }
  auto prefs = Prefs::OpenFile(file_);
  EXPECT_EQ(prefs->GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(prefs->GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(prefs->GetFloat("third"), 1.0F / 3.0F);
  EXPECT_EQ(prefs->GetFloat("tiny"), tiny);
  EXPECT_EQ(prefs->GetFloat("inf"), -INFINITY);
  EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
  EXPECT_EQ(prefs->Raw("whole"), std::optional<PrefValue>(2.0F));
  EXPECT_EQ(prefs->GetString("korean"), "게임을 종료 하시겠습니까?\n(뒤로가기 2번)");
  EXPECT_EQ(prefs->GetString("key \"with\"\tquotes\\"), "1,2,3,");
  EXPECT_TRUE(prefs->HasKey("blank"));
}

TEST_F(FilePrefsTest, OpenMakesTheMissingFolder) {
  auto prefs = Prefs::OpenFile(dir_.path() / "a" / "b" / "prefs.json");
  prefs->SetInt("x", 1);
  EXPECT_TRUE(prefs->Flush());
}

TEST_F(FilePrefsTest, CrashDuringFlushLeavesTheOldOrTheNewFileWhole) {
  // Forked child (the default "fast" style), so it writes into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  struct Case {
    AtomicWriteStage crash_at;
    int expected;
  };
  for (const Case c : {Case{AtomicWriteStage::kTempWritten, 1}, Case{AtomicWriteStage::kRenamed, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.crash_at));
    {
      auto prefs = Prefs::OpenFile(file_);
      prefs->SetInt("gold", 1);
      ASSERT_TRUE(prefs->Flush());
    }
    EXPECT_EXIT(
        {
          auto prefs = OpenWith({.mode = 0644, .fault = [&](AtomicWriteStage stage) {
                                   if (stage == c.crash_at) std::_Exit(9);
                                   return true;
                                 }});
          prefs->SetInt("gold", 2);
          prefs->Flush();
        },
        ::testing::ExitedWithCode(9), "");
    EXPECT_EQ(Prefs::OpenFile(file_)->GetInt("gold", -1), c.expected);
  }
}

TEST_F(FilePrefsTest, TornTempFileFromAnEarlierCrashIsIgnored) {
  {
    auto prefs = Prefs::OpenFile(file_);
    prefs->SetString("save", "old");
    ASSERT_TRUE(prefs->Flush());
  }
  WriteText(engine::AtomicTempPath(file_), R"({"version":1,"int":{},"text":{"save":"ne)");

  auto prefs = Prefs::OpenFile(file_);
  EXPECT_EQ(prefs->GetString("save"), "old");
  prefs->SetString("save", "new");
  ASSERT_TRUE(prefs->Flush());
  EXPECT_EQ(Prefs::OpenFile(file_)->GetString("save"), "new");
  EXPECT_FALSE(std::filesystem::exists(engine::AtomicTempPath(file_)));
}

TEST_F(FilePrefsTest, FailedFlushReportsFalseAndKeepsTheOldFile) {
  {
    auto prefs = Prefs::OpenFile(file_);
    prefs->SetInt("gold", 1);
    ASSERT_TRUE(prefs->Flush());
  }
  bool fail = true;
  auto prefs = OpenWith({.mode = 0644, .fault = [&](AtomicWriteStage stage) {
                           return !(fail && stage == AtomicWriteStage::kTempWritten);
                         }});
  prefs->SetInt("gold", 2);
  EXPECT_FALSE(prefs->Flush());
  EXPECT_EQ(prefs->GetInt("gold"), 2);  // still in memory for the next try
  EXPECT_EQ(Prefs::OpenFile(file_)->GetInt("gold"), 1);
  EXPECT_FALSE(std::filesystem::exists(engine::AtomicTempPath(file_)));

  fail = false;
  EXPECT_TRUE(prefs->Flush());
  EXPECT_EQ(Prefs::OpenFile(file_)->GetInt("gold"), 2);
}

TEST_F(FilePrefsTest, UnreadableFileIsSetAsideNotOverwritten) {
  for (const char* bad : {"", "not json", R"({"int":{"a":"text"},"float":{},"text":{}})",
                          R"({"int":{"a":2147483648},"float":{},"text":{}})",
                          R"({"int":{"a":-2147483649},"float":{},"text":{}})",
                          R"({"int":{"a":18446744073709551615},"float":{},"text":{}})", R"([1,2])"}) {
    SCOPED_TRACE(bad);
    WriteText(file_, bad);
    auto prefs = Prefs::OpenFile(file_);
    EXPECT_FALSE(prefs->HasKey("a"));
    prefs->SetInt("a", 1);
    ASSERT_TRUE(prefs->Flush());
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "prefs.json.unreadable"), std::optional<std::string>(bad));
  }
}

}  // namespace
