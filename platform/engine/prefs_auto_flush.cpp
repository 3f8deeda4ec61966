/*
 * Ties the game's preference store to its frames: one callback writes, the other gives the time
 * the next write is due, and both compare against one shared scene index.
 */
#include "platform/engine/prefs_auto_flush.h"

#include <memory>
#include <string>

#include "platform/engine/game.h"
#include "platform/engine/prefs.h"

namespace engine {

void InstallPrefsAutoFlush(Game& game) {
  // Shared, not captured by value: the frame may run a copy of the hook.
  auto scene = std::make_shared<int>(game.CurrentSceneIndex());
  game.AddFrameHook(
      std::string(kPrefsFlushHook),
      [&game, scene] {
        Prefs* prefs = game.FindService<Prefs>();
        // Returns before the index is updated, so a scene change seen without a store still counts
        // once there is one.
        if (prefs == nullptr) return;
        const bool changed = game.CurrentSceneIndex() != *scene;
        *scene = game.CurrentSceneIndex();
        // True also covers a write not yet due, so a scene change skips the interval; a failed
        // write is not repeated in the same frame.
        if (prefs->FlushIfDue(game.RealTime()) && changed) prefs->FlushChanges();
      },
      [&game, scene] {
        const Prefs* prefs = game.FindService<Prefs>();
        if (prefs == nullptr) return Game::kNever;
        return game.CurrentSceneIndex() != *scene ? Game::kNow : prefs->FlushDueAt();
      });
}

bool FlushPrefsNow(Game& game) {
  Prefs* prefs = game.FindService<Prefs>();
  // Even a clean store may have log lines to take in, which Flush would leave.
  return prefs == nullptr || prefs->Compact();
}

}  // namespace engine
