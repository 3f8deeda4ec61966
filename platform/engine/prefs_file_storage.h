#pragma once
// Prefs kept in one JSON file, replaced atomically at each flush.
#include <filesystem>

#include "platform/engine/atomic_file.h"
#include "platform/engine/prefs_storage.h"

namespace engine {

class FilePrefsStorage : public PrefsStorage {
 public:
  explicit FilePrefsStorage(std::filesystem::path path, AtomicWriteOptions options = {});

  // A missing file is an empty table. A file that does not parse is moved aside
  // to path + ".unreadable" (so a later flush cannot destroy it) and reads as empty.
  PrefsMap Load() override;
  bool Store(const PrefsMap& entries) override;

  const std::filesystem::path& Path() const { return path_; }
  // Test hook: fail or kill a write at a chosen stage.
  void SetWriteOptions(AtomicWriteOptions options) { options_ = std::move(options); }

  // The file text of a table, and back; none when the text is not a prefs file.
  static std::string Encode(const PrefsMap& entries);
  static std::optional<PrefsMap> Decode(std::string_view text);

 private:
  std::filesystem::path path_;
  AtomicWriteOptions options_;
};

}  // namespace engine
