#pragma once
// Secrets the game must remember (the saved password), kept apart from the
// prefs. The file-backed store encrypts them at rest under a per-install key;
// neither file is readable by other users. Nothing here ever logs a secret.
// Main thread only.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
 public:
  // In memory only: the test-safe default.
  CredentialStore();
  // Kept in <dir>/secrets.bin, sealed with the key in <dir>/secrets.key (both 0600,
  // the folder 0700; made on first open). A file that cannot be opened with the key
  // reads as empty. Throws std::runtime_error when the folder or key cannot be set up.
  static std::shared_ptr<CredentialStore> OpenFile(const std::filesystem::path& dir);
  ~CredentialStore();
  CredentialStore(const CredentialStore&) = delete;
  CredentialStore& operator=(const CredentialStore&) = delete;

  std::optional<std::string> Get(std::string_view key) const;
  // Both write the file at once; false (and nothing changed) when that fails.
  bool Set(std::string_view key, std::string_view secret);
  bool Erase(std::string_view key);

  static constexpr std::size_t kKeyBytes = 32;

 private:
  using Secrets = std::map<std::string, std::string, std::less<>>;
  struct FileBacking {
    std::filesystem::path dir;
    std::array<unsigned char, kKeyBytes> key{};
  };
  bool Persist(const Secrets& secrets) const;
  void Load();

  Secrets secrets_;
  std::unique_ptr<FileBacking> file_;
};

}  // namespace engine
