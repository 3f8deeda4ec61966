#pragma once
// What every backend call answers: success, the status code text, the error code
// text, a message and a JSON body.
#include <string>

#include "platform/backend/json.h"

namespace backend {

struct Reply {
  bool success = false;
  std::string status_code;  // "200", "201", "204", "400", "401", "403", "404", "409", ...
  std::string error_code;   // "DuplicatedParameterException", "BadUnauthorizedException", ...
  std::string message;
  Json body = Json::object();

  static Reply Ok(Json body = Json::object(), std::string status_code = "200");
  static Reply Fail(std::string status_code, std::string error_code, std::string message);

  bool IsSuccess() const { return success; }
  // The body's "rows" list; an empty list when the body has none.
  const Json& Rows() const;
  // One line for a debug log: status, error code and message (never the body).
  std::string Describe() const;
};

// Error codes the service answers with.
namespace errors {
inline constexpr const char* kBadParameter = "BadParameterException";
inline constexpr const char* kBadUnauthorized = "BadUnauthorizedException";
inline constexpr const char* kForbidden = "ForbiddenException";
inline constexpr const char* kNotFound = "NotFoundException";
inline constexpr const char* kDuplicatedParameter = "DuplicatedParameterException";
inline constexpr const char* kServiceUnavailable = "ServiceUnavailableException";
inline constexpr const char* kRequestTimeout = "RequestTimeoutException";
inline constexpr const char* kClient = "ClientException";
}  // namespace errors

}  // namespace backend
