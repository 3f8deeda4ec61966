#include "platform/engine/prefs_auto_flush.h"

#include <string>

#include "platform/engine/game.h"
#include "platform/engine/prefs.h"

namespace engine {

void InstallPrefsAutoFlush(Game& game) {
  game.AddFrameHook(std::string(kPrefsFlushHook), [&game, scene = game.CurrentSceneIndex()]() mutable {
    Prefs* prefs = game.FindService<Prefs>();
    if (prefs == nullptr) return;
    const bool changed = game.CurrentSceneIndex() != scene;
    scene = game.CurrentSceneIndex();
    if (prefs->FlushIfDue(game.RealTime()) && changed) prefs->Flush();
  });
}

bool FlushPrefsNow(Game& game) {
  Prefs* prefs = game.FindService<Prefs>();
  return prefs == nullptr || prefs->Flush();
}

}  // namespace engine
