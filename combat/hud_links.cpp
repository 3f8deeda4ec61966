/*
 * Forwards to the scene's GameManagers, looked up anew on each call so no pointer is kept.
 */
#include "combat/hud_links.h"

#include "shell/game_managers.h"

namespace game::hud_links {

void SetHPMP() {
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetHPMP();
}

void RefreshHPMP() {
  if (GameManagers* hub = GameManagers::TryInstance()) hub->RefreshHPMP();
}

}  // namespace game::hud_links
