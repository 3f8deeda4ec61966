#pragma once
// Hands work from backend workers to the main thread: any thread posts, the
// main thread runs what is queued when the engine drains it once per frame.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace backend {

class MainThreadQueue {
 public:
  // From any thread.
  void Post(std::function<void()> task);
  // On the main thread: runs the tasks queued before this call, in the order
  // they were posted; tasks they post wait for the next drain. When a task
  // throws, the ones after it stay queued and the exception goes on.
  std::size_t Drain();
  std::size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace backend
