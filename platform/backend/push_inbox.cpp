/*
 * Moves pushes from the client's thread to the main thread through a queue. The mutex guards the
 * queue pointer alone; the listeners need no lock because they are touched on the main thread
 * only.
 */
#include "platform/backend/push_inbox.h"

#include <utility>
#include <vector>

namespace backend {

void PushInbox::Detach() {
  std::lock_guard lock(mutex_);
  queue_ = nullptr;
}

BackendClient::PushHandler PushInbox::Handler() {
  return [self = shared_from_this()](const Json& push) {
    std::lock_guard lock(self->mutex_);
    if (self->queue_ == nullptr) return;
    // Posting under the lock means no post is still under way once Detach returns. The task holds
    // its own copy of the push.
    self->queue_->Post([self, push] { self->Deliver(push); });
  };
}

std::uint64_t PushInbox::Listen(Listener listener) {
  const std::uint64_t id = next_id_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void PushInbox::Unlisten(std::uint64_t id) {
  listeners_.erase(id);
}

void PushInbox::Deliver(const Json& push) {
  // A listener may listen or unlisten while it is told.
  std::vector<Listener> now;
  now.reserve(listeners_.size());
  for (const auto& [id, listener] : listeners_) now.push_back(listener);
  for (const auto& listener : now) listener(push);
}

}  // namespace backend
