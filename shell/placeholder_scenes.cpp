// Placeholder scenes, to be replaced by the real character creation and
// loading scenes (see placeholder_scenes.h).
#include "shell/placeholder_scenes.h"

#include "platform/engine/game.h"
#include "platform/engine/text.h"

namespace game {

void BuildSelectCharacterPlaceholder(engine::Game& game) {
  game.Ui().AddRoot<engine::Panel>("SelectCharacter").Add<engine::Text>("SceneTitle", "캐릭터 생성");
}

void BuildLoadingPlaceholder(engine::Game& game) {
  game.Ui().AddRoot<engine::Panel>("Loading").Add<engine::Text>("LoadingText", "로딩중...");
}

}  // namespace game
