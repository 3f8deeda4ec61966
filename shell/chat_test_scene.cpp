/*
 * Puts together two small scenes by hand and registers each under a fixed index with its build
 * function. The second goes under the name LoginScript declares for its channel list, so the two
 * must keep sharing that constant.
 */
#include "shell/chat_test_scene.h"

#include <string>

#include "platform/engine/game.h"
#include "shell/login_script.h"
#include "shell/modal_panel.h"
#include "shell/ui_manager.h"
#include "social/chat/chat_panel.h"

namespace game {

void ChatTestScene::Build(engine::Game& game) {
  // The box first: the login screen takes it when it is created.
  game.Create<ModalPanel>("ModalPanel");
  game.Create<LoginScript>("LoginScript");
}

void ChatTestScene::BuildChannelList(engine::Game& game) {
  game.Create<ModalPanel>("ModalPanel");
  game.Create<UIManager>("UIManager");
  engine::Widget& chat = BuildChatPanel(game);
  chat.SetRect(engine::Rect{8, 60, 464, 648});
  // The layout takes the same 464 by 648 as the rectangle above; change both together.
  LayOutChatPanel(game, 464, 648);
  chat.SetActive(true);
  if (engine::Widget* entry = chat.Find("Bt_OpenChat")) entry->SetActive(false);
}

void ChatTestScene::Register(engine::Game& game) {
  game.RegisterScene(kChatTestLoginSceneIndex, std::string(kChatTestLoginScene), Build);
  game.RegisterScene(kChatTestChannelListSceneIndex, std::string(LoginScript::kChannelListScene), BuildChannelList);
}

}  // namespace game
