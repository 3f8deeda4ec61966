#pragma once
#include <string_view>

#include "platform/backend/param.h"
#include "platform/backend/reply.h"

namespace backend {

class LogApi {
 public:
  virtual ~LogApi() = default;
  // One event: a log type and its fields, kept in order.
  virtual Reply InsertLog(std::string_view log_type, const Param& fields) = 0;
};

}  // namespace backend
