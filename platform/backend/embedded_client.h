#pragma once
// One device's connection to the embedded service: it holds the login
// session and runs every call on the service. Safe to call from the main
// thread and from workers at once. Pushes to the logged-in account reach
// the handler on the publishing thread.
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/backend/backend_client.h"
#include "platform/backend/embedded_service.h"

namespace backend {

class EmbeddedClient final : public BackendClient {
 public:
  explicit EmbeddedClient(std::shared_ptr<EmbeddedService> service);
  ~EmbeddedClient() override;
  EmbeddedClient(const EmbeddedClient&) = delete;
  EmbeddedClient& operator=(const EmbeddedClient&) = delete;

  Reply Call(const CallRequest& request) override;
  void SetPushHandler(PushHandler handler) override;

  EmbeddedService& Service() { return *service_; }
  Session CurrentSession() const;

 private:
  std::shared_ptr<EmbeddedService> service_;
  // Listens for the session's account; mutex_ held.
  void ListenLocked();

  mutable std::mutex mutex_;
  Session session_;
  std::shared_ptr<PushHandler> push_handler_;
  std::uint64_t listen_id_ = 0;
};

}  // namespace backend
