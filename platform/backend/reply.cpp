/*
 * Builds the two kinds of answer and reads them back: Ok fills the body, while Fail sets the error
 * code and message and leaves the body an empty object.
 */
#include "platform/backend/reply.h"

#include <utility>

#include <fmt/format.h>

namespace backend {

Reply Reply::Ok(Json body, std::string status_code) {
  Reply reply;
  reply.success = true;
  reply.status_code = std::move(status_code);
  reply.body = std::move(body);
  return reply;
}

Reply Reply::Fail(std::string status_code, std::string error_code, std::string message) {
  Reply reply;
  reply.status_code = std::move(status_code);
  reply.error_code = std::move(error_code);
  reply.message = std::move(message);
  return reply;
}

// The reference points into body or to one shared empty list, so callers can loop without a check
// but must keep the Reply alive meanwhile.
const Json& Reply::Rows() const {
  static const Json kNoRows = Json::array();
  if (!body.is_object()) return kNoRows;
  auto it = body.find("rows");
  return (it != body.end() && it->is_array()) ? *it : kNoRows;
}

std::string Reply::Describe() const {
  return fmt::format("{} {} {}{}{}", success ? "ok" : "failed", status_code, error_code,
                     message.empty() ? "" : ": ", message);
}

}  // namespace backend
