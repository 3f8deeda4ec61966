#pragma once
// A decorator for error-path tests: a chosen call fails with a chosen status,
// throws, or is applied by the service but loses its reply. Calls are named
// after the interface's methods ("Update", "InsertLog", "CustomLogin", ...).
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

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

  Reply Initialize() override;

  Reply GetServerStatus() override;
  Reply GetLatestVersion() override;
  Reply GetServerTime() override;

  Reply CustomSignUp(std::string_view id, std::string_view password, std::string_view extra) override;
  Reply CustomLogin(std::string_view id, std::string_view password, std::string_view extra) override;
  Reply Logout() override;
  Reply GetUserInfo() override;
  Reply CreateNickname(std::string_view nickname) override;
  Reply UpdateNickname(std::string_view nickname) override;
  Reply RegisterPushDevice() override;

  Reply Insert(std::string_view table, const Param& columns) override;
  Reply Update(std::string_view table, std::string_view row_in_date, const Param& columns) override;
  Reply UpdateWithAddition(std::string_view table, std::string_view row_in_date,
                           const Param& amounts) override;
  Reply GetMyPrivateRows(std::string_view table) override;
  Reply GetPublicRows(std::string_view table, std::string_view owner_in_date) override;

  Reply InsertLog(std::string_view log_type, const Param& fields) override;

  Reply GetChartList() override;
  Reply GetChartContents(std::string_view file_id) override;

 private:
  Reply Pass(std::string_view call, const std::function<Reply()>& forward);

  BackendClient& inner_;
  mutable std::mutex mutex_;
  std::map<std::string, std::deque<Fault>, std::less<>> faults_;
  std::map<std::string, std::size_t, std::less<>> calls_;
};

}  // namespace backend
