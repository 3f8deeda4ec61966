#pragma once
// The three ways an event log leaves the game. Logs are write-only: every
// reply is ignored and nothing is retried. The field list is built on the
// main thread and handed over whole; no game state is read on the worker.
#include <string>

#include "platform/backend/param.h"

namespace engine {
class Game;
}

namespace game {

class EventLogSender {
 public:
  // On the worker, its (empty) reply handler on the main thread.
  static void Async(engine::Game& game, std::string log_type, backend::Param fields);
  // On the worker with a completion that does nothing there.
  static void WithCompletion(engine::Game& game, std::string log_type, backend::Param fields);
  // On the main thread, the reply ignored; a client that throws is ignored too.
  static void Now(engine::Game& game, std::string_view log_type, const backend::Param& fields);
};

}  // namespace game
