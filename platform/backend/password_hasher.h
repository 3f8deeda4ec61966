#pragma once
// Passwords are kept only as Argon2id hashes (libsodium's encoded form,
// "$argon2id$..."), never in the clear.
#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

struct PasswordLimits {
  unsigned long long ops = 0;
  std::size_t memory = 0;
  // For play: libsodium's interactive limits.
  static PasswordLimits Interactive();
  // For tests only: the smallest limits, so hashing is fast.
  static PasswordLimits Min();
};

class PasswordHasher {
 public:
  explicit PasswordHasher(PasswordLimits limits);
  // Throws std::runtime_error when out of memory.
  std::string Hash(std::string_view password) const;
  bool Verify(std::string_view encoded_hash, std::string_view password) const;

 private:
  PasswordLimits limits_;
};

}  // namespace backend
