/*
 * Checks a typed key-value store in two layers: Prefs holds the values in memory and tracks
 * unsaved changes, and a storage object receives them at a flush. The file tests reopen the same
 * path to see what reached the disk, and plant damaged files to see what a load falls back on. A
 * callback at each stage of a write injects faults, by returning false to fail it or by exiting to
 * act as a crash. The last group passes the time in as a number and counts stores, so no test
 * waits on a real clock.
 */
#include "platform/engine/prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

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

// Writes straight over the target, without a temp file or a kept previous generation, so a test
// can plant exactly the bytes it wants a load to meet.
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
  // The stored 0.75 is not rounded to an int; the type differs, so the default comes back.
  EXPECT_EQ(prefs.GetInt("volume", -1), -1);
  EXPECT_EQ(prefs.GetInt("name", 7), 7);

  // A new write replaces the type along with the value.
  prefs.SetString("level", "43");
  // The text "43" is not parsed as a number, and the earlier 42 is gone with its type.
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
  // Deleting a key that was never set is allowed and changes nothing.
  prefs.DeleteKey("never-there");
  EXPECT_FALSE(prefs.HasKey("gold"));
  EXPECT_TRUE(prefs.HasKey("empty"));

  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("empty"));
}

TEST(PrefsTest, OnlyFlushedValuesSurviveAReopen) {
  // Shared with both Prefs objects and outliving the first, it plays the part of the disk.
  auto storage = std::make_shared<MemoryPrefsStorage>();
  {
    Prefs prefs(storage);
    prefs.SetInt("kept", 1);
    ASSERT_TRUE(prefs.Flush());
    // Never flushed: the end of the scope must not save it, which the store count of 1 below
    // confirms.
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
  // Raw returns the value together with its type, and an empty optional tells a missing key from a
  // stored default.
  EXPECT_EQ(prefs.Raw("coins"), std::optional<PrefValue>(5));
  EXPECT_EQ(prefs.Raw("absent"), std::nullopt);

  prefs.SetRaw("coins", 6);
  EXPECT_EQ(prefs.GetInt("coins"), 6);
  // SetRaw may change the type too: GetInt then falls back to its default although the key still
  // exists.
  prefs.SetRaw("coins", std::string("6"));
  EXPECT_EQ(prefs.GetInt("coins", -1), -1);
  EXPECT_TRUE(prefs.HasKey("coins"));
}

class FilePrefsTest : public ::testing::Test {
 protected:
  engine_test::TempDir dir_;
  std::filesystem::path file_ = dir_ / "prefs.json";

  // Opens the store with a callback that runs at each stage of a write: true lets the write go on,
  // false makes the flush fail. Callbacks here capture the test's locals by reference, so those
  // must outlive the last flush.
  std::shared_ptr<Prefs> OpenWith(std::function<bool(AtomicWriteStage)> fault) {
    AtomicWriteOptions options;
    options.fault = std::move(fault);
    return std::make_shared<Prefs>(std::make_shared<FilePrefsStorage>(file_, std::move(options)));
  }
};

TEST_F(FilePrefsTest, EveryKindOfValueRoundTripsThroughTheFile) {
  // The smallest positive float, which turns into zero if the text form or its parser loses
  // precision.
  const float tiny = std::numeric_limits<float>::denorm_min();
  {
    auto prefs = Prefs::OpenFile(file_);
    prefs->SetInt("min", std::numeric_limits<int>::min());
    prefs->SetInt("max", std::numeric_limits<int>::max());
    prefs->SetFloat("third", 1.0F / 3.0F);
    prefs->SetFloat("tiny", tiny);
    // JSON has no number for infinity or NaN, so these two need a form of their own in the file.
    prefs->SetFloat("inf", -INFINITY);
    prefs->SetFloat("nan", NAN);
    prefs->SetFloat("whole", 2.0F);  // must not come back as a whole number
    prefs->SetString("korean", "게임을 종료 하시겠습니까?\n(뒤로가기 2번)");
    // Quotes, a tab and a backslash in a key need escaping just as they do in a value.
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
  // NaN never compares equal, not even to itself, so an equality check would fail here.
  EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
  // Comparing the raw value checks its type as well: an int 2 would not equal it.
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
  // Pairs the stage at which the child dies with the value a reload must find. The rename is the
  // turning point: before it the old 1 stands, from it on the new 2 does.
  struct Case {
    AtomicWriteStage crash_at;
    int expected;
  };
  for (const Case c : {Case{AtomicWriteStage::kTempData, 1}, Case{AtomicWriteStage::kTempWritten, 1},
                       Case{AtomicWriteStage::kPreviousKept, 1}, Case{AtomicWriteStage::kRenamed, 2},
                       Case{AtomicWriteStage::kFolderSynced, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.crash_at));
    {
      // Puts the value back to 1, since an earlier round may have left 2 behind.
      auto prefs = Prefs::OpenFile(file_);
      prefs->SetInt("gold", 1);
      ASSERT_TRUE(prefs->Flush());
    }
    // The block runs in the child, so only its effect on the file reaches the parent. Requiring
    // exit code 9 also proves that the stage was reached, because a flush that ran to its end
    // would not exit that way.
    EXPECT_EXIT(
        {
          auto prefs = OpenWith([&](AtomicWriteStage stage) {
            // Ends the process with no destructors run, so nothing gets the chance to clean up or
            // finish the write.
            if (stage == c.crash_at) std::_Exit(9);
            return true;
          });
          prefs->SetInt("gold", 2);
          prefs->Flush();
        },
        ::testing::ExitedWithCode(9), "");
    // The default of -1 would give away a lost key or an unreadable file, as neither expected
    // value matches it.
    EXPECT_EQ(Prefs::OpenFile(file_)->GetInt("gold", -1), c.expected);
  }
}

TEST_F(FilePrefsTest, TornTempFileFromAnEarlierCrashIsIgnored) {
  {
    auto prefs = Prefs::OpenFile(file_);
    prefs->SetString("save", "old");
    ASSERT_TRUE(prefs->Flush());
  }
  // JSON that breaks off inside a string, as a write stopped halfway would leave it.
  WriteText(engine::AtomicTempPath(file_), R"({"version":1,"int":{},"text":{"save":"ne)");

  auto prefs = Prefs::OpenFile(file_);
  EXPECT_EQ(prefs->GetString("save"), "old");
  prefs->SetString("save", "new");
  ASSERT_TRUE(prefs->Flush());
  EXPECT_EQ(Prefs::OpenFile(file_)->GetString("save"), "new");
  // The flush left no temp file of its own behind.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    // The .tmp name is allowed because this test planted such a file itself; any further name
    // would be a leftover of the flush.
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "prefs.json" || name == "prefs.json.prev" || name == "prefs.json.tmp") << name;
  }
}

TEST_F(FilePrefsTest, EveryWriteHasATempFileOfItsOwn) {
  // A second writer of the same file runs its whole write while the first
  // one's temp file waits to be renamed; neither may spoil the other's.
  bool other_ran = false;
  auto prefs = OpenWith([&](AtomicWriteStage stage) {
    // At this stage the first writer's temp file is complete but not yet renamed. With a shared
    // temp name the second writer would overwrite or rename away that file. The flag lets the
    // second write happen once only.
    if (stage == AtomicWriteStage::kTempWritten && !other_ran) {
      other_ran = true;
      auto other = Prefs::OpenFile(file_);
      other->SetString("writer", "second");
      EXPECT_TRUE(other->Flush());
    }
    return true;
  });
  prefs->SetString("writer", "first");
  EXPECT_TRUE(prefs->Flush());
  ASSERT_TRUE(other_ran);
  // The first writer renames last, so its value wins, whole and unmixed.
  EXPECT_EQ(Prefs::OpenFile(file_)->GetString("writer"), "first");
}

TEST_F(FilePrefsTest, FailedFlushReportsFalseAndKeepsTheOldFile) {
  {
    auto prefs = Prefs::OpenFile(file_);
    prefs->SetInt("gold", 1);
    ASSERT_TRUE(prefs->Flush());
  }
  bool fail = true;
  // The flag is read at each call, so clearing it later lets the same Prefs object write
  // successfully.
  auto prefs = OpenWith([&](AtomicWriteStage stage) { return !(fail && stage == AtomicWriteStage::kTempWritten); });
  prefs->SetInt("gold", 2);
  EXPECT_FALSE(prefs->Flush());
  EXPECT_EQ(prefs->GetInt("gold"), 2);  // still in memory for the next try
  EXPECT_EQ(Prefs::OpenFile(file_)->GetInt("gold"), 1);
  // A failed write must not leave its half-finished work at the temp path.
  EXPECT_FALSE(std::filesystem::exists(engine::AtomicTempPath(file_)));

  fail = false;
  // The value is not set again: the failed flush left it pending, so this one still has it to
  // write.
  EXPECT_TRUE(prefs->Flush());
  EXPECT_EQ(Prefs::OpenFile(file_)->GetInt("gold"), 2);
}

TEST_F(FilePrefsTest, EachUnreadableFileIsSetAsideUnderANameOfItsOwn) {
  // Covers no content, no JSON, a value of the wrong type, whole numbers just outside the int
  // range on both sides and far above it, and an array where an object belongs.
  const char* bad[] = {"", "not json", R"({"int":{"a":"text"},"float":{},"text":{}})",
                       R"({"int":{"a":2147483648},"float":{},"text":{}})",
                       R"({"int":{"a":-2147483649},"float":{},"text":{}})",
                       R"({"int":{"a":18446744073709551615},"float":{},"text":{}})", R"([1,2])"};
  int n = 0;
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    WriteText(file_, text);
    auto storage = std::make_shared<FilePrefsStorage>(file_);
    Prefs prefs(storage);
    // A number out of range is neither wrapped nor clamped into an int; the whole file counts as
    // unreadable.
    EXPECT_FALSE(prefs.HasKey("a"));
    // Lost rather than recovered from a previous generation, because WriteText overwrote the last
    // good file in place and no copy of it was kept.
    EXPECT_EQ(storage->LastLoad(), engine::PrefsLoadOutcome::kLost);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Flush());
    // The first file set aside gets the bare name and later ones a counter, so the seven texts end
    // at ".6".
    const std::string aside = n == 0 ? "prefs.json.unreadable" : "prefs.json.unreadable." + std::to_string(n);
    EXPECT_EQ(storage->SetAside(), dir_ / aside.c_str());
    ++n;
  }
  // None of them was written over by a later one.
  n = 0;
  for (const char* text : bad) {
    const std::string aside = n == 0 ? "prefs.json.unreadable" : "prefs.json.unreadable." + std::to_string(n);
    // Compares the contents too, in the order they were planted, so a swapped or overwritten file
    // would show.
    EXPECT_EQ(engine::ReadWholeFile(dir_ / aside.c_str()), std::optional<std::string>(text)) << aside;
    ++n;
  }
}

TEST_F(FilePrefsTest, ADamagedStoreIsReplacedByThePreviousGeneration) {
  struct Case {
    const char* what;
    std::function<std::string(std::string)> damage;
  };
  const Case cases[] = {
      {"one byte flipped",
       [](std::string text) {
         // Changes a single bit in the middle. The result may still parse, so the damage has to be
         // noticed by more than the JSON syntax.
         text[text.size() / 2] = static_cast<char>(text[text.size() / 2] ^ 0x20);
         return text;
       }},
      {"cut short", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
      {"emptied", [](const std::string&) { return std::string(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The names given to files set aside depend on those already there, so each case starts from
    // an empty folder.
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    {
      // Two flushes are needed: the second one turns the file holding "one" into the previous
      // generation, and "two" is what gets damaged.
      auto prefs = Prefs::OpenFile(file_);
      prefs->SetString("save", "one");
      ASSERT_TRUE(prefs->Flush());
      prefs->SetString("save", "two");
      ASSERT_TRUE(prefs->Flush());
    }
    const std::string damaged = c.damage(*engine::ReadWholeFile(file_));
    WriteText(file_, damaged);

    auto storage = std::make_shared<FilePrefsStorage>(file_);
    Prefs prefs(storage);
    EXPECT_EQ(storage->LastLoad(), engine::PrefsLoadOutcome::kPrevious);
    EXPECT_EQ(prefs.GetString("save"), "one");
    EXPECT_TRUE(prefs.Dirty()) << "written back whole at the next flush";
    ASSERT_TRUE(prefs.Flush());
    // The damaged bytes are still available after the flush has written a good file in their
    // place.
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "prefs.json.unreadable"), damaged);
    EXPECT_EQ(Prefs::OpenFile(file_)->GetString("save"), "one");

    // Both generations damaged: nothing to read, both kept aside or in place, the store usable.
    WriteText(file_, damaged);
    // With the fallback damaged as well there is no generation left to read, so the outcome
    // changes from kPrevious to kLost.
    WriteText(storage->PreviousPath(), damaged);
    auto lost = std::make_shared<FilePrefsStorage>(file_);
    Prefs empty(lost);
    EXPECT_EQ(lost->LastLoad(), engine::PrefsLoadOutcome::kLost);
    EXPECT_FALSE(empty.HasKey("save"));
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "prefs.json.unreadable.1"), damaged);
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "prefs.json.unreadable"), damaged) << "the first one is still there";
  }
}

TEST_F(FilePrefsTest, ThePreviousGenerationIsTheFileTheLastFlushReplaced) {
  auto prefs = Prefs::OpenFile(file_);
  const auto previous = dir_ / "prefs.json.prev";
  prefs->SetInt("n", 1);
  ASSERT_TRUE(prefs->Flush());
  EXPECT_FALSE(std::filesystem::exists(previous)) << "nothing was replaced";
  for (int n = 2; n <= 3; ++n) {
    prefs->SetInt("n", n);
    ASSERT_TRUE(prefs->Flush());
    // After flush n the previous file holds n - 1: once 3 is written, it says 2. Decoding it also
    // shows that it is a complete store and not a fragment.
    auto older = FilePrefsStorage::Decode(*engine::ReadWholeFile(previous));
    ASSERT_TRUE(older);
    EXPECT_EQ(older->at("n"), PrefValue(n - 1));
  }
}

// ---- When the store is written -------------------------------------------------

class CountingStorage : public MemoryPrefsStorage {
 public:
  // While set, both overrides return false before reaching the base class, so a refused write
  // neither changes the stored entries nor adds to the store count.
  bool fail = false;
  bool Store(const engine::PrefsMap& entries) override { return !fail && MemoryPrefsStorage::Store(entries); }
  // Overridden along with Store, so that the switch works whichever of the two ways a flush takes.
  bool StoreChanges(const engine::PrefsMap& entries, const engine::PrefsKeys& changed) override {
    return !fail && MemoryPrefsStorage::StoreChanges(entries, changed);
  }
};

TEST(PrefsFlushTest, ADirtyStoreIsWrittenAtMostOnceAnInterval) {
  auto storage = std::make_shared<CountingStorage>();
  Prefs prefs(storage);
  // True means that nothing failed, not that something was written.
  EXPECT_TRUE(prefs.FlushIfDue(0.0));
  EXPECT_EQ(storage->StoreCount(), 0) << "a clean store is not written";

  // One call of FlushIfDue: the time passed in, whether a value is set just before it, and the
  // total number of stores expected after it.
  struct Step {
    double now;
    bool change;
    int stores_after;
  };
  // The store at 0.0 starts the interval, so the changes at 0.5 and 0.99 wait and go out as one
  // store at 1.0. That makes three stores for four changes by the end.
  const Step steps[] = {
      {0.0, true, 1},   // the first flush is due at once
      {0.5, true, 1},   // within the interval: waits
      {0.99, true, 1},  //
      {1.0, false, 2},  // the interval has passed: everything since is written together
      {1.5, false, 2},  // clean
      {5.0, true, 3},   // long after: at once
  };
  int value = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.now);
    if (step.change) prefs.SetInt("n", ++value);
    EXPECT_TRUE(prefs.FlushIfDue(step.now));
    EXPECT_EQ(storage->StoreCount(), step.stores_after);
  }
  // Four steps changed the value, so 4 is stored; the values held back in between were replaced
  // before any store saw them.
  EXPECT_EQ(storage->Stored().at("n"), PrefValue(value));
  prefs.SetInt("n", ++value);
  EXPECT_TRUE(prefs.Flush()) << "a flush asked for is never held back";
  EXPECT_EQ(storage->StoreCount(), 4);
}

TEST(PrefsFlushTest, AFailedWriteIsReportedAndTriedAgain) {
  auto storage = std::make_shared<CountingStorage>();
  Prefs prefs(storage);
  // Collects the result of each attempt, whether it came from Flush or FlushIfDue.
  std::vector<bool> told;
  prefs.SetFlushListener([&told](bool ok) { told.push_back(ok); });
  prefs.SetInt("n", 1);
  storage->fail = true;
  EXPECT_FALSE(prefs.Flush());
  EXPECT_TRUE(prefs.Dirty());
  EXPECT_TRUE(prefs.LastFlushFailed());
  // The calls at 1.0 and 2.0 lie a full interval apart, so each one is due and makes a real
  // attempt.
  EXPECT_FALSE(prefs.FlushIfDue(1.0)) << "still dirty: tried again once due";
  storage->fail = false;
  EXPECT_TRUE(prefs.FlushIfDue(2.0));
  EXPECT_FALSE(prefs.Dirty());
  EXPECT_FALSE(prefs.LastFlushFailed());
  EXPECT_EQ(storage->Stored().at("n"), PrefValue(1));
  // One entry for each attempt: the refused Flush, the refused retry at 1.0 and the success at
  // 2.0.
  EXPECT_EQ(told, (std::vector<bool>{false, false, true}));
}

TEST(PrefsFlushTest, AValueMadeLaterIsMadeOnceWhenReadOrFlushed) {
  auto storage = std::make_shared<MemoryPrefsStorage>();
  Prefs prefs(storage);
  int made = 0;
  // Builds a maker that counts its own runs. The text is captured by value because the parameter
  // is gone by the time the maker runs, while the counter is shared by reference.
  auto maker = [&made](const std::string& text) {
    return [&made, text] {
      ++made;
      return text;
    };
  };
  // Each call replaces the maker before it, so v0 to v3 are never made, and HasKey answers without
  // running the one that is left.
  for (int i = 0; i < 5; ++i) prefs.SetStringLater("tag", maker("v" + std::to_string(i)));
  EXPECT_TRUE(prefs.HasKey("tag"));
  EXPECT_EQ(made, 0);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(made, 1) << "only the last one, at the flush";
  EXPECT_EQ(storage->Stored().at("tag"), PrefValue(std::string("v4")));

  prefs.SetStringLater("tag", maker("read"));
  // The first read runs the maker and keeps its result; the second read finds the finished text,
  // so the count goes from 1 to 2 and stays there.
  EXPECT_EQ(prefs.GetString("tag"), "read");
  EXPECT_EQ(prefs.GetString("tag"), "read");
  EXPECT_EQ(made, 2);

  // A plain write or a delete over a value still to be made drops the maker.
  prefs.SetStringLater("tag", maker("dropped"));
  prefs.SetString("tag", "plain");
  prefs.SetStringLater("gone", maker("dropped"));
  prefs.DeleteKey("gone");
  // Neither dropped maker may run here: the count stays at 2, and the deleted key does not come
  // back through its maker.
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(made, 2);
  EXPECT_EQ(storage->Stored().at("tag"), PrefValue(std::string("plain")));
  EXPECT_EQ(storage->Stored().count("gone"), 0U);
}

}  // namespace
