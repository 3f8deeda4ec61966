#pragma once
// The integrity constants of the local store: the private key and the five
// salts whose position is recorded with each value. A setting of the game
// (read from its settings file); the defaults never change, or every stored
// value would read as its default.
#include <array>
#include <optional>
#include <string>

namespace game {

struct PrefsIntegrityKeys {
  static constexpr std::size_t kPrivateKeyLength = 20;
  static constexpr std::size_t kSaltLength = 8;
  static constexpr std::size_t kSaltCount = 5;

  std::string privateKey;
  std::array<std::string, kSaltCount> keys;

  // The built-in values, kept the same from one version to the next.
  static PrefsIntegrityKeys Defaults();
  // Both lengths hold (counted in bytes: the keys are ASCII).
  bool IsWellFormed() const;
};

}  // namespace game
