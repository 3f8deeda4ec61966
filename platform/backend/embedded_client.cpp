/*
 * Runs calls for one device on a shared service, each with a copy of the login session. Call takes
 * the copy under the lock, works unlocked, then writes the session back if the call opens or
 * closes one. Session and handler changes both end in ListenLocked, which replaces the push
 * listener to match.
 */
#include "platform/backend/embedded_client.h"

#include <utility>

#include "platform/backend/call_dispatch.h"

namespace backend {

EmbeddedClient::EmbeddedClient(std::shared_ptr<EmbeddedService> service) : service_(std::move(service)) {
  if (!service_) throw ClientError("an embedded client needs a service");
}

EmbeddedClient::~EmbeddedClient() {
  std::lock_guard lock(mutex_);
  if (listen_id_ != 0) service_->Pushes().Unlisten(listen_id_);
}

void EmbeddedClient::ListenLocked() {
  if (listen_id_ != 0) service_->Pushes().Unlisten(listen_id_);
  listen_id_ = 0;
  if (!session_ || !push_handler_) return;
  // The listener holds its own share of the handler, so a push under way keeps it alive while
  // SetPushHandler swaps it.
  listen_id_ = service_->Pushes().Listen(*session_, [handler = push_handler_](const Json& push) { (*handler)(push); });
}

void EmbeddedClient::SetPushHandler(PushHandler handler) {
  std::lock_guard lock(mutex_);
  push_handler_ = handler ? std::make_shared<PushHandler>(std::move(handler)) : nullptr;
  ListenLocked();
}

Session EmbeddedClient::CurrentSession() const {
  std::lock_guard lock(mutex_);
  return session_;
}

Reply EmbeddedClient::Call(const CallRequest& request) {
  // The service runs outside the lock: a slow call (a sign-up's hashing)
  // does not hold up the device's other calls.
  Session session = CurrentSession();
  Reply reply = RunCall(*service_, session, request);
  const SessionUse use = request.Spec().session;
  if (use == SessionUse::kOpens || use == SessionUse::kCloses) {
    std::lock_guard lock(mutex_);
    session_ = std::move(session);
    ListenLocked();
  }
  return reply;
}

}  // namespace backend
