#pragma once
// Pushes on their way to the game: the client hands each one over on its own
// thread, the inbox posts it to the main-thread queue, and the queue's drain
// (once a frame) gives it to every listener, on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/backend/backend_client.h"
#include "platform/backend/main_thread_queue.h"

namespace backend {

class PushInbox : public std::enable_shared_from_this<PushInbox> {
 public:
  using Listener = std::function<void(const Json& push)>;

  explicit PushInbox(MainThreadQueue& queue) : queue_(&queue) {}
  // Before the queue goes: later pushes are dropped.
  void Detach();
  // What the client is given (it keeps the inbox alive).
  BackendClient::PushHandler Handler();

  // Main thread only.
  std::uint64_t Listen(Listener listener);
  void Unlisten(std::uint64_t id);

 private:
  void Deliver(const Json& push);

  std::mutex mutex_;
  MainThreadQueue* queue_;  // guarded by mutex_
  std::uint64_t next_id_ = 1;
  std::map<std::uint64_t, Listener> listeners_;
};

}  // namespace backend
