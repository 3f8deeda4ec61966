#pragma once
#include "platform/backend/reply.h"

namespace backend {

class UtilityApi {
 public:
  virtual ~UtilityApi() = default;
  // body "serverStatus": text; "2" is maintenance.
  virtual Reply GetServerStatus() = 0;
  // body "version": the latest app version text.
  virtual Reply GetLatestVersion() = 0;
  // body "utcTime": "yyyy-MM-ddTHH:mm:ss.fffZ".
  virtual Reply GetServerTime() = 0;
};

}  // namespace backend
