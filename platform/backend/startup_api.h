#pragma once
#include "platform/backend/reply.h"

namespace backend {

// Client start-up. Its completion form is AsyncCaller::RunWithCompletion.
class StartupApi {
 public:
  virtual ~StartupApi() = default;
  virtual Reply Initialize() = 0;
};

}  // namespace backend
