#pragma once
// The HUD hub calls a fight makes; nothing happens when the scene has no hub.
namespace game::hud_links {

// GameManagers.SetHPMP: HP and MP refilled, shield 0, bars redrawn.
void SetHPMP();
// GameManagers.RefreshHPMP: HP, MP and shield capped at their maxima, bars redrawn.
void RefreshHPMP();

}  // namespace game::hud_links
