#pragma once
// The one interface the game calls for the game-server service, grouped like
// the service's client. Its methods are those of the call list
// (call_list.h), each taking that call's parameters in order: texts as
// anything a std::string_view is made from, fields as a Param. Every method
// builds one CallRequest and hands it to Call, the one thing a client
// implements. Every call is synchronous; the asynchronous forms are in
// async_caller.h. A call reports failure in its Reply; it throws only when
// the client itself breaks (callers catch and show their toast).
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/backend/call_spec.h"
#include "platform/backend/param.h"
#include "platform/backend/reply.h"

namespace backend {

class BackendClient {
 public:
  virtual ~BackendClient() = default;

  virtual Reply Call(const CallRequest& request) = 0;

  // What the service sends the logged-in account unasked (chat lines,
  // notices), handed over on a thread of the client's own: the game posts
  // it to its main-thread queue. One handler; setting another replaces it.
  // A decorator passes it on to the client it wraps; a client that never
  // receives pushes keeps the default.
  using PushHandler = std::function<void(const Json& push)>;
  // By value: the clients that take pushes keep the handler.
  virtual void SetPushHandler(PushHandler /*handler*/) {}  // NOLINT(performance-unnecessary-value-param)

#define BACKEND_CLIENT_METHOD(name, ...)                                               \
  template <class... A>                                                                \
  Reply name(const A&... args) {                                                       \
    return Invoke<CallId::k##name>(std::index_sequence_for<A...>{}, args...);          \
  }
  BACKEND_CALLS(BACKEND_CLIENT_METHOD)
#undef BACKEND_CLIENT_METHOD

 private:
  template <ParamKind kind, class A>
  static CallArg ArgOf(const A& arg) {
    if constexpr (kind == ParamKind::kText) {
      static_assert(std::is_convertible_v<const A&, std::string_view>, "this parameter is a text");
      return std::string_view(arg);
    } else {
      static_assert(std::is_same_v<A, Param>, "this parameter is a Param");
      return &arg;
    }
  }

  template <CallId id, class... A, std::size_t... I>
  Reply Invoke(std::index_sequence<I...> /*positions*/, const A&... args) {
    static_assert(sizeof...(A) == SpecOf(id).param_count, "the call takes another number of parameters");
    return Call(CallRequest(id, {ArgOf<SpecOf(id).params[I].kind>(args)...}));
  }
};

// Thrown by a client that cannot make the call at all.
class ClientError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace backend
