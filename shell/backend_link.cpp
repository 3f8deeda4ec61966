#include "shell/backend_link.h"

#include <stdexcept>

#include "platform/engine/game.h"

namespace game {

BackendLink::~BackendLink() {
  // The client's push thread may outlive the queue: it stops posting first.
  if (pushes) pushes->Detach();
  // The worker's jobs reference the queue and the client: it goes first.
  caller.reset();
  worker.reset();
}

backend::BackendClient& BackendLink::Client(engine::Game& game) {
  auto* link = game.FindService<BackendLink>();
  if (link == nullptr || !link->client) throw std::logic_error("the game has no backend client");
  return *link->client;
}

backend::AsyncCaller& BackendLink::Async(engine::Game& game) {
  auto* link = game.FindService<BackendLink>();
  if (link == nullptr || !link->caller) throw std::logic_error("the game has no backend worker");
  return *link->caller;
}

}  // namespace game
