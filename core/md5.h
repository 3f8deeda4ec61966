#pragma once

#include <string>
#include <string_view>

namespace core {

// MD5 (RFC 1321) of the bytes of a UTF-8 text as 32 lower-case hex digits.
std::string Md5Hex(std::string_view utf8);

}  // namespace core
