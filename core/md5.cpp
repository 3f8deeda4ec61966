#include "core/md5.h"

#include <openssl/evp.h>

#include <array>

namespace core {

std::string Md5Hex(std::string_view utf8) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  // A one-shot digest cannot fail for MD5 short of memory exhaustion; the
  // length check below turns any failure into an empty (never matching) tag.
  if (EVP_Digest(utf8.data(), utf8.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != 16) {
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(32);
  for (unsigned int i = 0; i < length; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0x0f]);
  }
  return out;
}

}  // namespace core
