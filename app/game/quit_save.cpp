#include "app/game/quit_save.h"

#include "platform/engine/game.h"
#include "platform/engine/prefs.h"

namespace game_app {

void SaveLikeBackKeyQuit(engine::Game& game) {
  if (auto* prefs = game.FindService<engine::Prefs>()) prefs->Flush();
}

}  // namespace game_app
