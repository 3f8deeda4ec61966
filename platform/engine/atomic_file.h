#pragma once
// Whole-file writes that a crash cannot tear: the reader sees the old file or
// the new one. Used by every file-backed store of the engine.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace engine {

// Points of a write where a test may fail it or kill the process, in order.
enum class AtomicWriteStage {
  kTempData,      // bytes written to the temp file, not yet synced
  kTempWritten,   // temp file written and synced, not yet renamed
  kPreviousKept,  // the old file linked as the previous generation (only when asked for)
  kRenamed,       // renamed over the target, folder not yet synced
  kFolderSynced,  // the folder synced: the write is done
  // The stages of an append to a change log (the local store's), in order.
  kLogWritten,  // the record's bytes written, not yet synced
  kLogSynced,   // the record synced: the change is kept
};

struct AtomicWriteOptions {
  mode_t mode = 0644;
  // Called at each stage; returning false fails the write there as an I/O error would.
  std::function<bool(AtomicWriteStage)> fault;
  // When set and the target exists, the old target becomes this file just
  // before the new one replaces it (a hard link, then a rename).
  std::filesystem::path keep_previous;
};

// Writes bytes to path through a temp file of its own in the same folder
// (fsync, rename, fsync folder), so two writers never share one. False on any
// failure; the target then keeps its old content.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const AtomicWriteOptions& options = {});

// Syncs the folder holding path, so a file made there stays after a crash.
bool SyncFolderOf(const std::filesystem::path& path);

enum class FileRead : std::uint8_t { Ok, NotOpened, TooLarge, Failed };
struct FileText {
  FileRead status = FileRead::Failed;
  std::string text;        // the whole content when Ok
  std::uintmax_t size = 0;  // the file's size, when it was found
};
// The whole content of a regular file of at most `limit` bytes; Failed when
// it cannot be read whole.
FileText ReadFileText(const std::filesystem::path& path, std::uintmax_t limit = UINTMAX_MAX);

// The whole content of a file; none when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// What every temp file of a write of path starts with (a random part follows).
std::filesystem::path AtomicTempPath(const std::filesystem::path& path);

}  // namespace engine
