#pragma once
// A decorator for error-path tests: a chosen call fails with a chosen status,
// throws, or is applied by the service but loses its reply. Calls are named
// after the interface's methods ("Update", "InsertLog", "CustomLogin", ...).
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend/backend_client.h"

namespace backend {

struct Fault {
  enum class Kind {
    kFail,       // not applied; answers the status and error code
    kThrow,      // not applied; throws ClientError
    kLoseReply,  // applied; answers "408" RequestTimeoutException
  };
  Kind kind = Kind::kFail;
  std::string status_code;
  std::string error_code;
  std::string message = "injected fault";
  int times = 1;  // how many calls it hits; below 0 every call

  static Fault Fail(std::string status_code, std::string error_code = "InjectedFault");
  static Fault Throw(std::string message = "injected fault");
  static Fault LoseReply();
  Fault& Times(int count) {
    times = count;
    return *this;
  }
  Fault& Always() { return Times(-1); }
};

class FaultyClient final : public BackendClient {
 public:
  explicit FaultyClient(BackendClient& inner) : inner_(inner) {}

  // Faults of one call apply in the order injected.
  void Inject(std::string_view call, Fault fault);
  void Clear();
  // Calls made through the decorator, hit by a fault or not.
  std::size_t Calls(std::string_view call) const;

  Reply Call(const CallRequest& request) override;
  void SetPushHandler(PushHandler handler) override { inner_.SetPushHandler(std::move(handler)); }

 private:
  BackendClient& inner_;
  mutable std::mutex mutex_;
  std::map<std::string, std::deque<Fault>, std::less<>> faults_;
  std::map<std::string, std::size_t, std::less<>> calls_;
};

}  // namespace backend
