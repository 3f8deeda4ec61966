#pragma once
// Crash tests: every write, sync and rename the game makes to its files is a
// numbered point (the local store's atomic-write stages, the database's
// writes and syncs). A child process armed at point N ends there, abruptly,
// as a power cut or kill -9 would; the parent then checks what is left.
#include <functional>

#include "platform/engine/atomic_file.h"

namespace engine {
class Game;
}

namespace game::testing {

class KillPoints {
 public:
  // The exit code of a process that ended at its point.
  static constexpr int kKilledCode = 77;

  // Counts points from now on and ends the process at the `kill_at`-th
  // (never when 0). Call in the child only.
  static void Arm(int kill_at);
  // Points passed since Arm.
  static int Passed();
  // Makes the database's writes and syncs points: a file layer over SQLite's
  // default one, for databases opened after this call.
  static void CountDatabaseWrites();
  // Makes the game's local store's write stages points (its storage must be a file).
  static void CountStoreWrites(engine::Game& game);
  // The hook counting atomic-write stages.
  static std::function<bool(engine::AtomicWriteStage)> StageHook();
};

}  // namespace game::testing
