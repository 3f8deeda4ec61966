#include "shell/chat_test_scene.h"

#include <string>

#include "platform/engine/game.h"
#include "shell/login_script.h"
#include "shell/modal_panel.h"

namespace game {

void ChatTestScene::Build(engine::Game& game) {
  // The box first: the login screen takes it when it is created.
  game.Create<ModalPanel>("ModalPanel");
  game.Create<LoginScript>("LoginScript");
}

void ChatTestScene::Register(engine::Game& game) {
  game.RegisterScene(kChatTestLoginSceneIndex, std::string(kChatTestLoginScene), Build);
}

}  // namespace game
