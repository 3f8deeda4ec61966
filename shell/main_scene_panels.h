#pragma once
// The main scene's panels that open on demand: the menu bar and its tab row
// of less used buttons, the overlay declarations (each panel with its title
// and close button), the controls that had no button (options, mute
// switches, stat tooltips, battery saving, the gear tab) and the layout of
// each panel's inside.
namespace engine {
class Game;
}

namespace game {

// Makes the menu bar, moves the menu buttons into it and declares every
// panel on the overlay stack (closed until opened). Safe to call again.
void BuildMainScenePanels(engine::Game& game);
// Places the widgets inside the panels.
void LayOutMainScenePanels(engine::Game& game);

}  // namespace game
