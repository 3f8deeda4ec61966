#include "shell/backend_manager.h"

#include <exception>

#include "platform/engine/game.h"
#include "shell/backend_link.h"

namespace game {

std::optional<std::string> BackendManager::GetUserNickname() {
  try {
    const backend::Reply reply = BackendLink::Client(engine::Game::Current()).GetUserInfo();
    if (!reply.success || !reply.body.contains("row")) return std::nullopt;
    const backend::Json& row = reply.body["row"];
    if (!row.is_object() || !row.contains("nickname") || !row["nickname"].is_string()) return std::nullopt;
    return row["nickname"].get<std::string>();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace game
