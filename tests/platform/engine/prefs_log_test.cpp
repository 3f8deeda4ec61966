// The file store's change log: what a flush of play writes, what a load
// reads back, and what a torn line or a kill at any write leaves.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/atomic_file.h"
#include "platform/engine/prefs.h"
#include "platform/engine/prefs_file_storage.h"
#include "tests/platform/engine/temp_dir.h"

namespace {

using engine::AtomicWriteOptions;
using engine::AtomicWriteStage;
using engine::FilePrefsStorage;
using engine::PrefsLoadOutcome;
using engine::PrefValue;
using engine::Prefs;

// Gives each test a folder of its own with prefs.json and, beside it, prefs.json.log. Storage()
// builds a new store object on the same path each time, so wrapping its result in a new Prefs
// stands for a restart that knows only what is on disk. The folder member must stay declared
// before the path, which is built from it.
class PrefsLogTest : public ::testing::Test {
 protected:
  engine_test::TempDir dir_{engine_test::TempDir::InMemoryBase()};
  std::filesystem::path file_ = dir_ / "prefs.json";

  std::shared_ptr<FilePrefsStorage> Storage(AtomicWriteOptions options = {}) {
    return std::make_shared<FilePrefsStorage>(file_, std::move(options));
  }
  // A log that does not exist reads as empty text.
  std::string Log() const { return engine::ReadWholeFile(file_.string() + ".log").value_or(""); }
  // Replaces the whole log. Binary mode matters because the bytes include zeros and must land
  // unchanged.
  void WriteLog(const std::string& bytes) const {
    std::ofstream out(file_.string() + ".log", std::ios::binary | std::ios::trunc);
    out << bytes;
  }
};

TEST_F(PrefsLogTest, FlushesOfPlayWriteOnlyTheChangesAndALoadReadsThemBack) {
  {
    Prefs prefs(Storage());
    prefs.SetInt("kept", 1);
    prefs.SetString("gone", "x");
    prefs.SetFloat("f", 0.5F);
    ASSERT_TRUE(prefs.FlushChanges());  // no file yet: written whole
    const std::string whole = *engine::ReadWholeFile(file_);
    prefs.SetInt("kept", 2);
    prefs.DeleteKey("gone");
    // The line break inside the value must not end the log's own line early.
    prefs.SetString("text", "줄\n바꿈");
    ASSERT_TRUE(prefs.FlushChanges());
    prefs.SetFloat("f", 1.5F);
    ASSERT_TRUE(prefs.FlushChanges());
    EXPECT_EQ(*engine::ReadWholeFile(file_), whole) << "the file itself is written whole only";
    EXPECT_TRUE(prefs.Storage().HoldsChanges());
  }
  auto storage = Storage();
  Prefs prefs(storage);
  EXPECT_EQ(storage->LastLoad(), PrefsLoadOutcome::kRead);
  // Values taken from the log already are on disk, so reading them back leaves nothing to flush.
  EXPECT_FALSE(prefs.Dirty());
  EXPECT_EQ(prefs.GetInt("kept"), 2);
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.GetString("text"), "줄\n바꿈");
  EXPECT_EQ(prefs.GetFloat("f"), 1.5F);

  // A whole flush takes the log into the file; the log's old lines are not read over it.
  prefs.SetInt("kept", 3);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_FALSE(prefs.Storage().HoldsChanges());
  // Decode sees the file's text alone, so finding f at 1.5 here proves that the value moved out of
  // the log.
  auto decoded = FilePrefsStorage::Decode(*engine::ReadWholeFile(file_));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->at("kept"), PrefValue(3)) << "the current loader reads the file alone";
  EXPECT_EQ(decoded->at("f"), PrefValue(1.5F));
  // The older log lines said 2 for this key; replaying them over the new file would bring that
  // back.
  EXPECT_EQ(Prefs(Storage()).GetInt("kept"), 3);

  // And the log carries on after it.
  prefs.SetInt("kept", 4);
  ASSERT_TRUE(prefs.FlushChanges());
  EXPECT_EQ(Prefs(Storage()).GetInt("kept"), 4);

  // A clean store's flush writes nothing; quit's takes the log in.
  const std::string file_before = *engine::ReadWholeFile(file_);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(*engine::ReadWholeFile(file_), file_before);
  EXPECT_TRUE(prefs.Storage().HoldsChanges());
  ASSERT_TRUE(prefs.Compact());
  EXPECT_FALSE(prefs.Storage().HoldsChanges());
  EXPECT_EQ(FilePrefsStorage::Decode(*engine::ReadWholeFile(file_))->at("kept"), PrefValue(4));
}

// Every storage keeps after a flush of changes what a whole flush would have kept.
TEST_F(PrefsLogTest, AFlushOfChangesKeepsWhatAWholeFlushWould) {
  // Factories rather than finished objects, so that each storage is built after the folder has
  // been emptied.
  const std::vector<std::function<std::shared_ptr<engine::PrefsStorage>()>> storages = {
      [] { return std::make_shared<engine::MemoryPrefsStorage>(); }, [this] { return Storage(); }};
  for (std::size_t s = 0; s < storages.size(); ++s) {
    SCOPED_TRACE(s == 0 ? "in memory" : "in a file");
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    auto storage = storages[s]();
    Prefs prefs(storage);
    // The steps mix what a list of changes could get wrong: clearing everything and setting a key
    // again within one flush, bringing back a deleted key, changing a key's type, and a value that
    // is only made at the flush. Traced to the end, "a" is text, "b" and "c" are gone, "d" is 4
    // and "e" is "made".
    const std::vector<std::function<void()>> steps = {
        [&] { prefs.SetInt("a", 1), prefs.SetString("b", "x"), prefs.SetFloat("c", 0.5F); },
        [&] { prefs.DeleteAll(), prefs.SetInt("d", 4), prefs.SetFloat("c", 1.5F); },
        [&] { prefs.SetString("b", "again"), prefs.SetInt("a", 2); },
        [&] { prefs.DeleteKey("b"), prefs.SetString("a", "now text"), prefs.DeleteKey("c"); },
        [&] { prefs.SetStringLater("e", [] { return std::string("made"); }); },
    };
    for (const auto& step : steps) {
      step();
      ASSERT_TRUE(prefs.FlushChanges());
    }
    // The memory store keeps its data in the object itself and must be reused; the file store is
    // reopened from disk.
    Prefs reopened(s == 0 ? storage : Storage());
    EXPECT_EQ(reopened.GetString("a"), "now text");
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_FALSE(reopened.HasKey("c"));
    EXPECT_EQ(reopened.GetInt("d"), 4);
    EXPECT_EQ(reopened.GetString("e"), "made");
  }
}

TEST_F(PrefsLogTest, AFileWithoutALogLoadsAsBefore) {
  {
    std::ofstream out(file_, std::ios::binary);
    out << R"({"float":{"f":0.25},"int":{"n":7},"text":{"t":"old"},"version":1})";
  }
  Prefs prefs(Storage());
  EXPECT_EQ(prefs.GetInt("n"), 7);
  EXPECT_EQ(prefs.GetString("t"), "old");
  prefs.SetInt("n", 8);
  ASSERT_TRUE(prefs.FlushChanges());
  EXPECT_EQ(Prefs(Storage()).GetInt("n"), 8);
}

// A power cut may leave any prefix of the last line written; the rest of the
// line is what the laid-out file held there (zeros).
TEST_F(PrefsLogTest, ATornLastLineIsIgnoredAndWrittenOverByTheNextFlush) {
  std::string before_last;
  std::string whole_log;
  {
    Prefs prefs(Storage());
    prefs.SetInt("n", 1);
    // A whole file has to exist first, or the next flush of changes would write the file instead
    // of a log line.
    ASSERT_TRUE(prefs.Flush());
    prefs.SetInt("n", 2);
    ASSERT_TRUE(prefs.FlushChanges());
    before_last = Log();
    prefs.SetInt("n", 3);
    prefs.SetString("s", "three");
    ASSERT_TRUE(prefs.FlushChanges());
    whole_log = Log();
  }
  // Unused space in the log is zeros, so the first zero byte marks the end of the written lines.
  // The last line therefore occupies the bytes from start up to end.
  const std::size_t start = before_last.find('\0');
  const std::size_t end = whole_log.find('\0');
  ASSERT_NE(start, std::string::npos);
  ASSERT_LT(start, end);
  // Runs from none of the line to all of it; at the last cut the fill range is empty and the log
  // is intact.
  for (std::size_t cut = start; cut <= end; ++cut) {
    SCOPED_TRACE("line cut after " + std::to_string(cut - start) + " of " + std::to_string(end - start) + " bytes");
    std::string torn = whole_log;
    std::fill(torn.begin() + static_cast<std::ptrdiff_t>(cut), torn.begin() + static_cast<std::ptrdiff_t>(end), '\0');
    WriteLog(torn);
    auto storage = Storage();
    Prefs prefs(storage);
    EXPECT_EQ(storage->LastLoad(), PrefsLoadOutcome::kRead);
    // Lacking even its final byte, the line counts as torn and the load falls back to n = 2
    // without "s".
    const bool whole = cut == end;
    EXPECT_EQ(prefs.GetInt("n"), whole ? 3 : 2);
    EXPECT_EQ(prefs.HasKey("s"), whole);
    // One cut in the middle also writes on. The new line has to begin where the torn one did,
    // since a reader that stops at the torn remains would never reach it.
    if (cut == start + (end - start) / 2) {
      prefs.SetInt("n", 4);
      ASSERT_TRUE(prefs.FlushChanges());
      Prefs again(Storage());
      EXPECT_EQ(again.GetInt("n"), 4) << "the next line is read after the last whole one";
      EXPECT_FALSE(again.HasKey("s"));
    }
  }
  // A flipped byte inside a whole line ends the log there too.
  std::string flipped = whole_log;
  flipped[start + (end - start) / 2] ^= 0x01;
  WriteLog(flipped);
  // The line is complete but one bit differs, so its length alone cannot vouch for it.
  EXPECT_EQ(Prefs(Storage()).GetInt("n"), 2);
}

TEST_F(PrefsLogTest, PastItsBoundTheLogIsTakenIntoTheFile) {
  auto storage = Storage();
  Prefs prefs(storage);
  const std::string text(8000, 'x');
  int whole_writes = 0;
  // Empty before the first flush, so creating the file counts as the first whole write.
  std::string file_before = engine::ReadWholeFile(file_).value_or("");
  for (int n = 1; n <= 100; ++n) {
    prefs.SetInt("n", n);
    prefs.SetString("t", text + std::to_string(n));
    ASSERT_TRUE(prefs.FlushChanges());
    const std::string file_now = *engine::ReadWholeFile(file_);
    // A flush that goes to the log leaves the file's bytes alone, and n differs each time, so
    // changed bytes mean a whole write.
    if (file_now != file_before) ++whole_writes;
    file_before = file_now;
    EXPECT_LE(Log().size(), FilePrefsStorage::kLogBound);
  }
  EXPECT_GE(whole_writes, 3) << "100 lines of 8 KB pass a 256 KB log more than twice";
  Prefs reopened(Storage());
  EXPECT_EQ(reopened.GetInt("n"), 100);
  EXPECT_EQ(reopened.GetString("t"), text + "100");
}

// A child flushes again and again and is killed at its k-th write stage (as
// kill -9 or a power cut with the system's caches kept would). A flush that
// returned is acknowledged: the reload has it, or the one being written.
TEST_F(PrefsLogTest, AKillAtAnyWriteNeverLosesAnAcknowledgedFlush) {
  constexpr int kKilled = 77;
  constexpr int kFlushes = 12;
  int k = 1;
  // Each round kills the child one stage later. The loop ends when the child finishes all its
  // flushes before reaching stage k; 400 is only an upper limit.
  for (; k < 400; ++k) {
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(fds[0]);
      int stages = 0;
      AtomicWriteOptions options;
      // _Exit skips destructors, so the child neither tidies up its write nor removes the
      // temporary folder the parent still needs.
      options.fault = [&](AtomicWriteStage) {
        if (++stages == k) std::_Exit(kKilled);
        return true;
      };
      Prefs prefs(Storage(options));
      for (int n = 1; n <= kFlushes; ++n) {
        prefs.SetInt("n", n);
        prefs.SetString("copy", std::to_string(n));
        // "odd" exists only after odd-numbered flushes, so its presence must agree with n if a
        // flush is kept as a unit.
        if (n % 2 == 0) prefs.DeleteKey("odd");
        if (n % 2 == 1) prefs.SetInt("odd", n);
        // Every fifth a whole write, as quit and the whole local save do.
        if (!(n % 5 == 0 ? prefs.Flush() : prefs.FlushChanges())) std::_Exit(1);
        // Sent only after the flush has returned, which is what makes the number an
        // acknowledgement.
        if (::write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) std::_Exit(1);
      }
      std::_Exit(0);
    }
    ::close(fds[1]);
    // The parent must have closed its own write end by now, or the reads below would never see end
    // of file once the child is gone.
    int acknowledged = 0;
    for (int n = 0; ::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) acknowledged = n;
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    SCOPED_TRACE("killed at stage " + std::to_string(k) + " after flush " + std::to_string(acknowledged));
    auto storage = Storage();
    Prefs prefs(storage);
    EXPECT_EQ(storage->LastLoad(), PrefsLoadOutcome::kRead);
    const int n = prefs.GetInt("n");
    // The kill can fall after the data landed but before the flush returned, so one flush more
    // than acknowledged is allowed. Zero means that none had landed, and then the other two keys
    // must be missing too.
    EXPECT_TRUE(n == acknowledged || n == acknowledged + 1) << n;
    EXPECT_EQ(prefs.GetString("copy"), n == 0 ? "" : std::to_string(n)) << "one flush's keys, never a mix";
    EXPECT_EQ(prefs.HasKey("odd"), n % 2 == 1);
    if (WEXITSTATUS(status) == 0) break;
    ASSERT_EQ(WEXITSTATUS(status), kKilled);
    if (::testing::Test::HasFailure()) return;
  }
  // k ends one above the number of stages passed: two for each of 12 flushes make 24, so k is at
  // least 25.
  EXPECT_GT(k, 2 * kFlushes) << "every flush passed at least two stages";
}

}  // namespace
