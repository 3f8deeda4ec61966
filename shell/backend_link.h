#pragma once
// The backend pieces of one game, owned together so they go in a safe order:
// the worker first (its jobs reference the queue and the client), then the
// rest. SetUpGame installs each piece as a game service that keeps this alive.
#include <memory>

#include "platform/backend/async_caller.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/executor.h"
#include "platform/backend/main_thread_queue.h"
#include "platform/backend/push_inbox.h"

namespace engine {
class Game;
}

namespace game {

struct BackendLink {
  std::shared_ptr<backend::EmbeddedService> service;  // null for a client of another service
  std::shared_ptr<backend::BackendClient> client;
  backend::MainThreadQueue queue;
  std::shared_ptr<backend::Executor> worker;
  std::unique_ptr<backend::AsyncCaller> caller;
  // What the server sends unasked, handed to listeners at the frame drain.
  std::shared_ptr<backend::PushInbox> pushes;

  BackendLink() = default;
  BackendLink(const BackendLink&) = delete;
  BackendLink& operator=(const BackendLink&) = delete;
  ~BackendLink();

  // The game's backend client and async helper (installed by SetUpGame).
  static backend::BackendClient& Client(engine::Game& game);
  static backend::AsyncCaller& Async(engine::Game& game);
};

}  // namespace game
