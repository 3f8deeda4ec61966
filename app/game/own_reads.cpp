/*
 * Builds the function a script runner uses to read the player's own data: it checks the call's
 * spec, sends the call without parameters and returns status and JSON body as one text.
 */
#include "app/game/own_reads.h"

#include <exception>

#include <fmt/format.h>

#include "platform/backend/call_spec.h"
#include "shell/backend_link.h"

namespace game_app {

// Keeps a reference to game, so the reader must not outlive it.
frontend::ReplyReader OwnReads(engine::Game& game) {
  return [&game](const std::string& call, std::string& why) -> std::optional<std::string> {
    const backend::CallSpec* spec = backend::FindCall(call);
    if (spec == nullptr || spec->rate != backend::RateClass::kRead || spec->session != backend::SessionUse::kNeeded ||
        spec->param_count != 0) {
      why = fmt::format("{} is not a read of the player's own without parameters", call);
      return std::nullopt;
    }
    try {
      const backend::Reply reply = game::BackendLink::Client(game).Call(backend::CallRequest(*spec, {}));
      return reply.status_code + " " + reply.body.dump();
    } catch (const std::exception&) {
      return std::string();  // the client broke this once: asked again later
    }
  };
}

}  // namespace game_app
