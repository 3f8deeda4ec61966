/*
 * Looks a call up by name and runs its operation once the text parameters fit their declared
 * lengths. The check comes first, so an operation run through here does not see an over-long text.
 */
#include "platform/backend/call_dispatch.h"

#include <utility>

#include <fmt/format.h>

namespace backend {

const CallSpec* FindCall(std::string_view name) {
  for (const CallSpec& spec : kCallSpecs) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

Reply Malformed(const CallSpec& spec, const std::string& message) {
  if (spec.session == SessionUse::kOpens) return Reply::Fail("401", errors::kBadUnauthorized, "wrong id or password");
  return Reply::Fail("400", errors::kBadParameter, message);
}

std::optional<Reply> CheckBounds(const CallRequest& request) {
  const CallSpec& spec = request.Spec();
  for (std::size_t i = 0; i < spec.param_count; ++i) {
    const ParamSpec& param = spec.params[i];
    // size() counts bytes, not characters, and the bound itself is allowed: with a limit of 64, 64
    // bytes pass and 65 are refused. Fields have no length check here.
    if (param.kind != ParamKind::kText || request.TextAt(i).size() <= param.max_bytes) continue;
    return Malformed(spec, fmt::format("{} is longer than {} bytes", param.name, param.max_bytes));
  }
  return std::nullopt;
}

Reply RunCall(EmbeddedService& service, Session& session, const CallRequest& request) {
  if (auto refused = CheckBounds(request)) {
    // A refused login still logs the device out, as a failed one does.
    if (request.Spec().session == SessionUse::kOpens) session.reset();
    return std::move(*refused);
  }
  return request.Spec().run(service, session, request);
}

}  // namespace backend
