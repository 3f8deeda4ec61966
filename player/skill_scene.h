#pragma once
// The skill, job, race-change and spec objects of the main scene with their
// widgets: the skill target, the skill bag, the nine battle skill buttons,
// the skill shop, the job panel, the race-change panel and the PVE specs; and
// the calls of the start-up, the gear and the fights into them. The
// main-scene builder calls this once, before the initialiser.
namespace engine {
class Game;
}

namespace game {

struct SkillScene {
  static void Build(engine::Game& game);
};

}  // namespace game
