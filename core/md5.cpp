#include "core/md5.h"

#include <openssl/evp.h>

#include <array>
#include <cstddef>
#include <memory>

namespace core {
namespace {

// The digest and a context, fetched and made once per thread: a one-shot
// digest looks the algorithm up and makes a context at every call, which was
// most of the cost of a tag.
struct Md5Digester {
  std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> md{EVP_MD_fetch(nullptr, "MD5", nullptr), &EVP_MD_free};
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

}  // namespace

std::string Md5Hex(std::string_view utf8) {
  thread_local Md5Digester digester;
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  // A digest cannot fail for MD5 short of memory exhaustion; the checks below
  // turn any failure into an empty (never matching) tag.
  EVP_MD_CTX* ctx = digester.ctx.get();
  if (digester.md == nullptr || ctx == nullptr || EVP_DigestInit_ex(ctx, digester.md.get(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx, utf8.data(), utf8.size()) != 1 || EVP_DigestFinal_ex(ctx, digest.data(), &length) != 1 ||
      length != 16) {
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(32, '\0');
  for (std::size_t i = 0; i < 16; ++i) {
    out[2 * i] = kHex[digest[i] >> 4];
    out[2 * i + 1] = kHex[digest[i] & 0x0f];
  }
  return out;
}

}  // namespace core
