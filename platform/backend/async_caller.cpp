/*
 * Runs backend calls on the worker and turns anything they throw into a failed Reply, so a handler
 * sees one kind of result.
 */
#include "platform/backend/async_caller.h"

#include <exception>
#include <utility>

namespace backend {

Reply Guarded(const BackendCall& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    return Reply::Fail("", errors::kClient, e.what());
  } catch (...) {
    return Reply::Fail("", errors::kClient, "the call failed");
  }
}

void AsyncCaller::Run(BackendCall call, ReplyHandler on_main_thread) {
  // The lambda is mutable so that the handler can be moved on into the main-thread job.
  worker_.Post(
      [call = std::move(call), handler = std::move(on_main_thread), &queue = main_thread_]() mutable {
        Reply reply = Guarded(call);
        // Without a handler the reply is dropped and nothing is queued.
        if (!handler) return;
        queue.Post([handler = std::move(handler), reply = std::move(reply)] { handler(reply); });
      });
}

void AsyncCaller::RunWithCompletion(BackendCall call, ReplyHandler on_worker) {
  worker_.Post([call = std::move(call), handler = std::move(on_worker)] {
    Reply reply = Guarded(call);
    if (handler) handler(reply);
  });
}

}  // namespace backend
