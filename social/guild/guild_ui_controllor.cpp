/*
 * Asks the service whether the player has a guild and shows the matching entry button; if the
 * request throws, a toast appears and both buttons stay as they were.
 */
#include "social/guild/guild_ui_controllor.h"

#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"

namespace game {

void GuildUIControllor::ShowGuildBt() {
  backend::Reply reply;
  try {
    reply = BackendLink::Client(GetGame()).GetMyGuildInfoFirst();
  } catch (const std::exception&) {
    UIManager::Toast("에러 입니다.", false);
    return;
  }
  // The code alone decides, not the reply's success flag.
  const bool guildless = reply.status_code == "412";
  if (GuildButtons[0] != nullptr) GuildButtons[0]->SetActive(guildless);
  if (GuildButtons[1] != nullptr) GuildButtons[1]->SetActive(!guildless);
}

}  // namespace game
