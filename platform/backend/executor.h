#pragma once
// Where backend calls run off the main thread: a real worker thread in play,
// a queue stepped by hand in tests.
#include <functional>

namespace backend {

class Executor {
 public:
  virtual ~Executor() = default;
  virtual void Post(std::function<void()> job) = 0;
};

}  // namespace backend
