#include "platform/backend/main_thread_queue.h"

#include <utility>

namespace backend {

void MainThreadQueue::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::Drain() {
  std::unique_lock lock(mutex_);
  // Most frames find nothing: no batch is built for them.
  if (tasks_.empty()) return 0;
  std::deque<std::function<void()>> batch;
  batch.swap(tasks_);
  lock.unlock();
  std::size_t ran = 0;
  while (!batch.empty()) {
    std::function<void()> task = std::move(batch.front());
    batch.pop_front();
    try {
      task();
    } catch (...) {
      std::lock_guard lock(mutex_);
      // The rest run before anything posted since.
      tasks_.insert(tasks_.begin(), std::make_move_iterator(batch.begin()),
                    std::make_move_iterator(batch.end()));
      throw;
    }
    ++ran;
  }
  return ran;
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace backend
