#pragma once
// Prefs kept in one JSON file, replaced atomically at each flush.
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
  PrefsMap Load() override;
  // Each write keeps the file it replaces as the previous generation, once
  // that file is known good (read whole or written by this storage).
  bool Store(const PrefsMap& entries) override;
  PrefsLoadOutcome LastLoad() const override { return outcome_; }

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path PreviousPath() const;
  // Where the last Load moved a damaged file; empty when it moved none.
  const std::filesystem::path& SetAside() const { return set_aside_; }
  // Test hook: fail or kill a write at a chosen stage.
  void SetWriteOptions(AtomicWriteOptions options) { options_ = std::move(options); }

  // The file text of a table, and back; none when the text is not a prefs file.
  static std::string Encode(const PrefsMap& entries);
  static std::optional<PrefsMap> Decode(std::string_view text);

 private:
  std::filesystem::path path_;
  AtomicWriteOptions options_;
  PrefsLoadOutcome outcome_ = PrefsLoadOutcome::kRead;
  std::filesystem::path set_aside_;
  bool main_good_ = false;
};

}  // namespace engine
