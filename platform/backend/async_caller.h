#pragma once
// The two asynchronous call forms over any backend call:
//  - Run: the call runs on the worker, its callback on the main thread when
//    the engine next drains the main-thread queue;
//  - RunWithCompletion: the call and its completion both run on the worker;
//    a completion that touches game state posts to MainThread() itself.
// A call that throws completes with a failed Reply ("ClientException").
// The caller keeps the client, the worker and the queue alive until the
// worker has finished (destroy the worker first).
#include <functional>

#include "platform/backend/executor.h"
#include "platform/backend/main_thread_queue.h"
#include "platform/backend/reply.h"

namespace backend {

using BackendCall = std::function<Reply()>;
using ReplyHandler = std::function<void(const Reply&)>;

class AsyncCaller {
 public:
  AsyncCaller(Executor& worker, MainThreadQueue& main_thread) : worker_(worker), main_thread_(main_thread) {}

  void Run(BackendCall call, ReplyHandler on_main_thread);
  void RunWithCompletion(BackendCall call, ReplyHandler on_worker);

  MainThreadQueue& MainThread() { return main_thread_; }
  // Runs on the main thread what workers have handed over; once per frame.
  std::size_t Drain() { return main_thread_.Drain(); }

 private:
  Executor& worker_;
  MainThreadQueue& main_thread_;
};

// Runs the call, turning an exception into a failed Reply.
Reply Guarded(const BackendCall& call);

}  // namespace backend
