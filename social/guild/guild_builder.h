#pragma once
// The guild screen and its panels (creation, information card, member
// popup, applicants, skill info, notice), the guild entry in the tab row,
// their layouts, and the seams the guild fills: passives in the stats and
// drops, the start-up read, guild experience, the raid map's guild read.
namespace engine {
class Game;
}

namespace game {

void BuildGuild(engine::Game& game);
void LayOutGuild(engine::Game& game, float body_width, float body_height);

}  // namespace game
