#pragma once
// A call the service refuses by its rules; it becomes a failed Reply.
#include <stdexcept>
#include <string>
#include <utility>

namespace backend {

class ServiceError : public std::runtime_error {
 public:
  ServiceError(std::string status_code, std::string error_code, const std::string& message)
      : std::runtime_error(message),
        status_code_(std::move(status_code)),
        error_code_(std::move(error_code)) {}
  const std::string& StatusCode() const { return status_code_; }
  const std::string& ErrorCode() const { return error_code_; }

 private:
  std::string status_code_;
  std::string error_code_;
};

// "400": a malformed or out-of-range parameter.
[[noreturn]] void ThrowBadParameter(const std::string& message);

}  // namespace backend
