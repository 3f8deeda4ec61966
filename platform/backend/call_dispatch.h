#pragma once
// Runs one declared call on the service: the parameters are held to their
// declared bounds, then the call's operation runs. The embedded client and
// the server both come through here, so a call answers the same in process
// and over the network.
#include "platform/backend/call_spec.h"
#include "platform/backend/reply.h"

namespace backend {

class EmbeddedService;

// The refusal of a call with a malformed parameter: "400", and for a login
// "401" (a login never tells which part was wrong).
Reply Malformed(const CallSpec& spec, const std::string& message);
// The refusal for a parameter over its bound, or none.
std::optional<Reply> CheckBounds(const CallRequest& request);

Reply RunCall(EmbeddedService& service, Session& session, const CallRequest& request);

}  // namespace backend
