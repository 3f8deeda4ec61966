#pragma once
// Puts the quests into the main scene: QuestManager with one repeatable and
// one main slot, the quest panel and its detail, the fire choices, the side
// panel of current quests and the buttons that open them.
namespace engine {
class Game;
}

namespace game {

void BuildQuests(engine::Game& game);
// Places the widgets inside the quest panels and the side panel.
void LayOutQuestPanels(engine::Game& game);

}  // namespace game
