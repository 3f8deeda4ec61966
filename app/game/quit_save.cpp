#include "app/game/quit_save.h"

#include <ostream>

#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/prefs_auto_flush.h"
#include "platform/engine/prefs_file_storage.h"
#include "shell/save_and_load.h"

namespace game_app {

bool SaveLikeBackKeyQuit(engine::Game& game) {
  if (engine::Game::TryCurrent() != &game) game.MakeCurrent();
  // The local save exists in the main scene only; before it there is no
  // progress to save, only settings.
  if (auto* save = game.FindObject<game::SaveAndLoad>()) save->SaveAllLocal();
  // After a failed whole save the store is still dirty: this is its second try.
  return engine::FlushPrefsNow(game);
}

void ReportFailedQuitSave(engine::Game& game, std::ostream& err) {
  err << "the local save could not be written";
  if (auto* prefs = game.FindService<engine::Prefs>()) {
    if (auto* file = dynamic_cast<engine::FilePrefsStorage*>(&prefs->Storage())) err << " to " << file->Path().string();
  }
  err << ": what was played since the last save is lost\n";
}

}  // namespace game_app
