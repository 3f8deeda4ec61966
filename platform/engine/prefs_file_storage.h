#pragma once
// Prefs kept in one JSON file, replaced atomically at each whole flush. The
// flushes of play write only the changed keys to a log beside it (path +
// ".log"), one checksummed line a flush, synced; a load reads the file, then
// the log. The log names the generation of the file it follows, so lines
// from before the last whole write are never read over the newer file. The
// file is written whole, and the log started again, when the log would pass
// kLogBound bytes and at quit.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "platform/engine/atomic_file.h"
#include "platform/engine/prefs_storage.h"

namespace engine {

class FilePrefsStorage : public PrefsStorage {
 public:
  explicit FilePrefsStorage(std::filesystem::path path, AtomicWriteOptions options = {});

  // A missing file is an empty table. A file that cannot be read or parsed is
  // moved aside to path + ".unreadable" (".unreadable.1", ... when that is
  // taken: no file set aside is ever replaced), and the previous generation,
  // path + ".prev", is read instead.
  // The log is read after the file it follows; its first line that is torn
  // or fails its checksum ends it.
  PrefsMap Load() override;
  // Each write keeps the file it replaces as the previous generation, once
  // that file is known good (read whole or written by this storage).
  bool Store(const PrefsMap& entries) override;
  // One line added to the log and synced; the whole file instead while
  // there is no good file to follow or the log would grow past kLogBound.
  bool StoreChanges(const PrefsMap& entries, const PrefsKeys& changed) override;
  bool HoldsChanges() const override { return log_size_ > 0; }
  // Bytes of the log a load would read: its header and whole lines.
  std::size_t LogBytes() const { return log_size_; }
  PrefsLoadOutcome LastLoad() const override { return outcome_; }

  static constexpr std::size_t kLogBound = std::size_t{256} * 1024;

  FilePrefsStorage(const FilePrefsStorage&) = delete;
  FilePrefsStorage& operator=(const FilePrefsStorage&) = delete;
  FilePrefsStorage(FilePrefsStorage&&) = delete;
  FilePrefsStorage& operator=(FilePrefsStorage&&) = delete;
  ~FilePrefsStorage() override;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path PreviousPath() const;
  std::filesystem::path LogPath() const;
  // Where the last Load moved a damaged file; empty when it moved none.
  const std::filesystem::path& SetAside() const { return set_aside_; }
  // Test hook: fail or kill a write at a chosen stage.
  void SetWriteOptions(AtomicWriteOptions options) { options_ = std::move(options); }

  // The file text of a table, and back; none when the text is not a prefs file.
  // A generation of 0 is left out, as files written before the log have none.
  static std::string Encode(const PrefsMap& entries, std::uint64_t generation = 0);
  static std::optional<PrefsMap> Decode(std::string_view text);

 private:
  bool Stage(AtomicWriteStage stage) const { return !options_.fault || options_.fault(stage); }
  void ReadLog(PrefsMap& entries, bool applies);
  bool Append(std::string_view bytes);
  bool OpenLog();
  void CloseLog();

  std::filesystem::path path_;
  AtomicWriteOptions options_;
  PrefsLoadOutcome outcome_ = PrefsLoadOutcome::kRead;
  std::filesystem::path set_aside_;
  bool main_good_ = false;
  std::uint64_t generation_ = 0;       // of the file on disk
  std::uint64_t next_generation_ = 1;  // above every generation seen, file or log
  std::size_t log_size_ = 0;           // bytes of the log that follow the file: its header and whole lines
  int log_fd_ = -1;
};

}  // namespace engine
