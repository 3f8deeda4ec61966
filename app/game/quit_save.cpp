#include "app/game/quit_save.h"

#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "shell/save_and_load.h"

namespace game_app {

void SaveLikeBackKeyQuit(engine::Game& game) {
  if (engine::Game::TryCurrent() != &game) game.MakeCurrent();
  // The local save exists in the main scene only; before it there is no
  // progress to save, only settings.
  if (auto* save = game.FindObject<game::SaveAndLoad>()) save->SaveAllLocal();
  if (auto* prefs = game.FindService<engine::Prefs>()) prefs->Flush();
}

}  // namespace game_app
