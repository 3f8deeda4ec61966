#include "shell/prefs_integrity_keys.h"

namespace game {

PrefsIntegrityKeys PrefsIntegrityKeys::Defaults() {
  // Fixed forever: changing any of them turns every stored value into its default.
  return PrefsIntegrityKeys{"k7Qw2Zp9Lm4Xv8Rt1Nb6", {"a3Fz9Qe1", "Hs7Lk2Pw", "Xc5Vn8Tr", "Jm4Bd6Yq", "Gu1Ro3Ei"}};
}

bool PrefsIntegrityKeys::IsWellFormed() const {
  if (privateKey.size() != kPrivateKeyLength) return false;
  for (const auto& salt : keys) {
    if (salt.size() != kSaltLength) return false;
  }
  return true;
}

}  // namespace game
