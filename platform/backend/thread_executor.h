#pragma once
// One worker thread running jobs in the order posted. Destruction runs the
// jobs still queued (so no write is silently dropped) and joins.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/backend/executor.h"

namespace backend {

class ThreadExecutor final : public Executor {
 public:
  ThreadExecutor();
  ~ThreadExecutor() override;
  ThreadExecutor(const ThreadExecutor&) = delete;
  ThreadExecutor& operator=(const ThreadExecutor&) = delete;

  void Post(std::function<void()> job) override;
  // Jobs that ended in an exception (the worker goes on with the next).
  std::size_t FailedJobs() const;

 private:
  void Loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::size_t failed_ = 0;
  std::thread worker_;
};

}  // namespace backend
