#pragma once
// One device's connection to the embedded service: it holds the login
// session and runs every call on the service. Safe to call from the main
// thread and from workers at once.
#include <memory>
#include <mutex>

#include "platform/backend/backend_client.h"
#include "platform/backend/embedded_service.h"

namespace backend {

class EmbeddedClient final : public BackendClient {
 public:
  explicit EmbeddedClient(std::shared_ptr<EmbeddedService> service);

  Reply Call(const CallRequest& request) override;

  EmbeddedService& Service() { return *service_; }
  Session CurrentSession() const;

 private:
  std::shared_ptr<EmbeddedService> service_;
  mutable std::mutex mutex_;
  Session session_;
};

}  // namespace backend
