#pragma once
// What the call list declares, as values: one CallSpec per call, found by id
// or by name, and the request that carries one call's arguments.
#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include "platform/backend/call_list.h"
#include "platform/backend/reply.h"
#include "platform/backend/session.h"

namespace backend {

class EmbeddedService;
class Param;

enum class SessionUse { kOpen, kNeeded, kOpens, kCloses };
enum class RateClass { kRead, kWrite, kLog };
enum class ParamKind { kText, kFields };

struct ParamSpec {
  std::string_view name;
  ParamKind kind = ParamKind::kText;
  std::size_t max_bytes = 0;  // texts only; fields are bounded by the service's row size
};

constexpr ParamSpec Text(std::string_view name, std::size_t max_bytes) {
  return {name, ParamKind::kText, max_bytes};
}
constexpr ParamSpec Fields(std::string_view name) {
  return {name, ParamKind::kFields, 0};
}

inline constexpr std::size_t kMaxCallParams = 4;

enum class CallId {
#define BACKEND_CALL_ID(name, ...) k##name,
  BACKEND_CALLS(BACKEND_CALL_ID)
#undef BACKEND_CALL_ID
};

class CallRequest;
// The service code of one call: runs it for the session, which a login sets
// and a logout clears.
using CallOperation = Reply (*)(EmbeddedService& service, Session& session, const CallRequest& request);

namespace ops {
#define BACKEND_CALL_OP(name, ...) Reply name(EmbeddedService& service, Session& session, const CallRequest& request);
BACKEND_CALLS(BACKEND_CALL_OP)
#undef BACKEND_CALL_OP
}  // namespace ops

struct CallSpec {
  CallId id;
  std::string_view name;
  SessionUse session;
  RateClass rate;
  std::array<ParamSpec, kMaxCallParams> params;
  std::size_t param_count;
  CallOperation run;
};

namespace detail {
template <class... P>
constexpr CallSpec MakeSpec(CallId id, std::string_view name, SessionUse session, RateClass rate,
                            CallOperation run, P... params) {
  static_assert(sizeof...(P) <= kMaxCallParams, "raise kMaxCallParams");
  return {id, name, session, rate, {params...}, sizeof...(P), run};
}
}  // namespace detail

inline constexpr CallSpec kCallSpecs[] = {
#define BACKEND_CALL_SPEC(name, session, rate, ...) \
  detail::MakeSpec(CallId::k##name, #name, SessionUse::session, RateClass::rate, &ops::name __VA_OPT__(, ) __VA_ARGS__),
    BACKEND_CALLS(BACKEND_CALL_SPEC)
#undef BACKEND_CALL_SPEC
};

constexpr const CallSpec& SpecOf(CallId id) {
  return kCallSpecs[static_cast<std::size_t>(id)];
}
// None for a name no call has.
const CallSpec* FindCall(std::string_view name);

// One call with its arguments, in the declared order. It refers to the
// caller's texts and fields, so it lives no longer than the call.
using CallArg = std::variant<std::string_view, const Param*>;

class CallRequest {
 public:
  CallRequest(CallId id, std::array<CallArg, kMaxCallParams> args) : spec_(&SpecOf(id)), args_(args) {}
  CallRequest(const CallSpec& spec, std::array<CallArg, kMaxCallParams> args) : spec_(&spec), args_(args) {}

  const CallSpec& Spec() const { return *spec_; }
  std::string_view Name() const { return spec_->name; }
  std::string_view TextAt(std::size_t index) const { return std::get<std::string_view>(args_[index]); }
  const Param& FieldsAt(std::size_t index) const { return *std::get<const Param*>(args_[index]); }

 private:
  const CallSpec* spec_;
  std::array<CallArg, kMaxCallParams> args_;
};

}  // namespace backend
