/*
 * Creates the main scene's shell objects, then starts the timed save of the row layer. That last
 * step needs a BackendInGame already in the game when this runs; without one it is passed over.
 */
#include "shell/shell_services.h"

#include "platform/engine/game.h"
#include "shell/backend_in_game.h"
#include "shell/chart_manager.h"
#include "shell/event_time_manager.h"
#include "shell/resource_manager.h"
#include "shell/send_messages.h"
#include "shell/sound_manager.h"
#include "shell/time_manager.h"

namespace game {

void AddShellServices(engine::Game& game) {
  game.Create<TimeManager>("TimeManager");
  game.Create<EventTimeManager>("EventTimeManager");
  game.Create<SoundManager>("SoundManager");
  game.Create<ResourceManager>("ResourceManager");
  game.Create<ChartManager>("ChartManager");
  game.Create<SendMessages>("SendMessages");
  if (BackendInGame* rows = game.FindObject<BackendInGame>()) rows->StartTimeSave();
}

}  // namespace game
