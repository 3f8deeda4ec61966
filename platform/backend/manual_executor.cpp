#include "platform/backend/manual_executor.h"

#include <utility>

namespace backend {

void ManualExecutor::Post(std::function<void()> job) {
  jobs_.push_back(std::move(job));
}

bool ManualExecutor::Run(std::size_t index) {
  if (index >= jobs_.size()) return false;
  std::function<void()> job = std::move(jobs_[index]);
  jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
  job();
  return true;
}

std::size_t ManualExecutor::RunAll() {
  std::size_t ran = 0;
  while (RunNext()) ++ran;
  return ran;
}

bool ManualExecutor::Drop(std::size_t index) {
  if (index >= jobs_.size()) return false;
  jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

}  // namespace backend
