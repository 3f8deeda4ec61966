#pragma once
// The older guild panel's widgets (GuildFunction) and their layout: the
// panel with its information, member and applicant tabs, and the level-up,
// skill upgrade and dungeon rental offers over it.
namespace engine {
class Game;
class Widget;
}

namespace game {

class GuildFunction;

void BuildGuildFunction(engine::Game& game, GuildFunction& older);
// The button of the my-guild panel that opens it.
void AddGuildFunctionEntry(engine::Widget& tab);
void LayOutGuildFunction(engine::Game& game, float body_width, float body_height);

}  // namespace game
