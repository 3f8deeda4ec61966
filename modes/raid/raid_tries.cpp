/*
 * Reads a daily counter from the scene's TimeManager, where a missing manager counts as no tries
 * left and is not an error.
 */
#include "modes/raid/raid_tries.h"

#include "shell/backend_in_game.h"
#include "shell/time_manager.h"

namespace game::raid_tries {

int Left(int counter) {
  const TimeManager* days = TimeManager::TryInstance();
  return days != nullptr ? days->DailyTimeCount[static_cast<std::size_t>(counter)] : 0;
}

// With 1 of 3 tries left the line ends in "1/3"; without a manager, "0/0".
std::string Line(int counter) {
  const TimeManager* days = TimeManager::TryInstance();
  const int most = days != nullptr ? days->DailyTimeStandardNum[static_cast<std::size_t>(counter)] : 0;
  return "남은 하루 제한 " + std::to_string(Left(counter)) + "/" + std::to_string(most);
}

void LogStart() {
  if (BackendInGame* backend = BackendInGame::TryInstance()) backend->Log_RaidStart();
}

}  // namespace game::raid_tries
