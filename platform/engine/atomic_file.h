#pragma once
// Whole-file writes that a crash cannot tear: the reader sees the old file or
// the new one. Used by every file-backed store of the engine.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace engine {

// Points of a write where a test may fail it or kill the process.
enum class AtomicWriteStage {
  kTempWritten,   // temp file written and synced, not yet renamed
  kRenamed,       // renamed over the target, folder not yet synced
};

struct AtomicWriteOptions {
  mode_t mode = 0644;
  // Called at each stage; returning false fails the write there as an I/O error would.
  std::function<bool(AtomicWriteStage)> fault;
};

// Writes bytes to path through path + ".tmp" in the same folder (fsync, rename, fsync folder).
// False on any failure; the target then keeps its old content.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const AtomicWriteOptions& options = {});

// The whole content of a file; none when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// The temp file a write of path goes through.
std::filesystem::path AtomicTempPath(const std::filesystem::path& path);

}  // namespace engine
