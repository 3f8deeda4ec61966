/*
 * Hands jobs from posting threads to one worker through a queue; the mutex guards the queue, the
 * stop flag and the failure count. A job's exception is counted, not passed to the poster.
 */
#include "platform/backend/thread_executor.h"

#include <utility>

namespace backend {

// worker_ is declared last, so the members Loop uses are ready when the thread starts.
ThreadExecutor::ThreadExecutor() : worker_([this] { Loop(); }) {}

ThreadExecutor::~ThreadExecutor() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void ThreadExecutor::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

std::size_t ThreadExecutor::FailedJobs() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

void ThreadExecutor::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping and nothing left
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked while the job runs, so a job can itself call Post.
    lock.unlock();
    bool failed = false;
    try {
      job();
    } catch (...) {
      failed = true;
    }
    lock.lock();
    if (failed) ++failed_;
  }
}

}  // namespace backend
