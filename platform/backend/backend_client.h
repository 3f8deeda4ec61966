#pragma once
// The one interface the game calls for the game-server service, grouped like
// the service's client. Every call is synchronous; the asynchronous forms are
// in async_caller.h. A call reports failure in its Reply; it throws only when
// the client itself breaks (callers catch and show their toast).
#include <stdexcept>

#include "platform/backend/chart_api.h"
#include "platform/backend/game_data_api.h"
#include "platform/backend/log_api.h"
#include "platform/backend/member_api.h"
#include "platform/backend/startup_api.h"
#include "platform/backend/utility_api.h"

namespace backend {

class BackendClient : public StartupApi,
                      public UtilityApi,
                      public MemberApi,
                      public GameDataApi,
                      public LogApi,
                      public ChartApi {
 public:
  ~BackendClient() override = default;
};

// Thrown by a client that cannot make the call at all.
class ClientError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace backend
