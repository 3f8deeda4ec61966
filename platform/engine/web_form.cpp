/*
 * Encodes form fields into a body and, in the base class, stores each post with it instead of
 * sending anything.
 */
#include "platform/engine/web_form.h"

namespace engine {
namespace {

void AppendEncoded(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    // A plain char may be negative, which would break the range checks and the index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '*' ||
        byte == '-' || byte == '.' || byte == '_') {
      out.push_back(c);
    } else if (byte == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4U]);
      out.push_back(kHex[byte & 0x0FU]);
    }
  }
}

}  // namespace

std::string FormUrlEncode(const FormFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Each field adds at least "=", so an empty body means the first field. The field "a b" with
    // value "1&2" gives a+b=1%262.
    if (!body.empty()) body.push_back('&');
    AppendEncoded(body, name);
    body.push_back('=');
    AppendEncoded(body, value);
  }
  return body;
}

void WebForm::Post(std::string_view url, const FormFields& fields) {
  posts_.push_back({std::string(url), fields, std::string(kContentType), FormUrlEncode(fields)});
}

}  // namespace engine
