#pragma once
// The guild raid's and guild quest's scene objects, their panels (the raid,
// the boss choice, the damage meter, the quest), the buttons that reach them
// from the my-guild panel and the guild-raid map, and the kill hooks.
namespace engine {
class Game;
class Widget;
}  // namespace engine

namespace game {

void BuildGuildRaid(engine::Game& game, engine::Widget& my_guild_panel);
void LayOutGuildRaid(engine::Game& game, float body_width, float body_height);

}  // namespace game
