/*
 * Hands one log record to the backend client by three roads: two queue the insert on the async
 * caller, the third makes the call in place and returns after it.
 */
#include "shell/event_log_sender.h"

#include <exception>
#include <utility>

#include "platform/backend/async_caller.h"
#include "platform/backend/backend_client.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"

namespace game {

void EventLogSender::Async(engine::Game& game, std::string log_type, backend::Param fields) {
  // The client is looked up here, before the work is queued, so the task touches no game object.
  // It carries a bare pointer, so the client must outlive the task; the type and fields are moved
  // in and belong to it.
  backend::BackendClient* client = &BackendLink::Client(game);
  BackendLink::Async(game).Run(
      [client, log_type = std::move(log_type), fields = std::move(fields)] { return client->InsertLog(log_type, fields); },
      [](const backend::Reply&) {});
}

void EventLogSender::WithCompletion(engine::Game& game, std::string log_type, backend::Param fields) {
  backend::BackendClient* client = &BackendLink::Client(game);
  BackendLink::Async(game).RunWithCompletion(
      [client, log_type = std::move(log_type), fields = std::move(fields)] { return client->InsertLog(log_type, fields); },
      [](const backend::Reply&) {});
}

void EventLogSender::Now(engine::Game& game, std::string_view log_type, const backend::Param& fields) {
  try {
    BackendLink::Client(game).InsertLog(log_type, fields);
  } catch (const std::exception&) {
    // A lost log is never the player's concern.
  }
}

}  // namespace game
