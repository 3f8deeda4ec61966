/*
 * Compares hex digests with known MD5 vectors, then checks that input length, not a NUL byte, ends
 * the message.
 */
#include "core/md5.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5, Rfc1321VectorsAndUtf8) {
  struct Case {
    const char* in;
    const char* hex;
  };
  // The 62-byte text leaves no room for padding and length in its 64-byte block, so it needs a
  // second one, as the 80-byte text does.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {"한글", "52b8c54ab4ea672ee6cdfdfef0a31db4"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::Md5Hex(c.in), c.hex) << c.in;
}

TEST(Md5, HashesEmbeddedNulBytes) {
  using namespace std::string_view_literals;
  EXPECT_NE(core::Md5Hex("a\0b"sv), core::Md5Hex("a"));
  EXPECT_EQ(core::Md5Hex("a\0b"sv).size(), 32u);
}

}  // namespace
