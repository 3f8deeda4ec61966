#pragma once
// For tests (one thread): jobs wait until the test runs them, one by one, in any order,
// or drops them (the call never happens and its callback never comes).
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/backend/executor.h"

namespace backend {

class ManualExecutor final : public Executor {
 public:
  void Post(std::function<void()> job) override;

  std::size_t Pending() const { return jobs_.size(); }
  // Runs the job at that place in the queue (0 = oldest); false when there is none.
  bool Run(std::size_t index);
  bool RunNext() { return Run(0); }
  bool RunLast() { return !jobs_.empty() && Run(jobs_.size() - 1); }
  // Runs every job, also those posted meanwhile; returns how many ran.
  std::size_t RunAll();
  bool Drop(std::size_t index);

 private:
  std::vector<std::function<void()>> jobs_;
};

}  // namespace backend
