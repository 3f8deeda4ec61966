#pragma once
// One device's connection to the embedded service: it holds the login
// session and forwards every call. Safe to call from the main thread and
// from workers at once.
#include <memory>
#include <mutex>

#include "platform/backend/backend_client.h"
#include "platform/backend/embedded_service.h"

namespace backend {

class EmbeddedClient final : public BackendClient {
 public:
  explicit EmbeddedClient(std::shared_ptr<EmbeddedService> service);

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

  EmbeddedService& Service() { return *service_; }
  Session CurrentSession() const;

 private:
  std::shared_ptr<EmbeddedService> service_;
  mutable std::mutex mutex_;
  Session session_;
};

}  // namespace backend
