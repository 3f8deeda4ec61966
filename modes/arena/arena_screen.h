#pragma once
// The arena's objects in the main scene and its panels: the arena panel
// (tier, record, fights left, the picked loadout, matching), the duel screen,
// the loadout editor and the rank rewards.
#include <span>
#include <string_view>

#include "platform/engine/layout_table.h"

namespace engine {
class Game;
}

namespace game {

struct ArenaScene {
  // Creates ArenaManager, PVPContent, PVPReward and PVPEffect, and the arena
  // map's button that opens the arena panel.
  static void Build(engine::Game& game);
};

// The arena's panels for the overlay stack: widget name and title key.
struct ArenaPanelEntry {
  std::string_view panel;
  std::string_view title;
};
std::span<const ArenaPanelEntry> ArenaPanels();
// Places the widgets inside the arena's panels (bodies of width x height).
void LayOutArenaPanels(engine::Game& game, float width, float height);

}  // namespace game
