#include "shell/change_nickname.h"

#include <exception>
#include <string>

#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/service_refusal_terms.h"
#include "shell/ui_manager.h"

namespace game {

void changeNIckname::ChangeNIckname() {
  if (input == nullptr || input->GetText().empty()) return;
  const std::string name = input->GetText();
  backend::Reply reply;
  try {
    reply = BackendLink::Client(GetGame()).UpdateNickname(name);
  } catch (const std::exception&) {
    reply = backend::Reply::Fail("", backend::errors::kClient, "the nickname could not be changed");
  }
  if (reply.success) {
    UIManager::Toast("닉네임 변경 성공!.", true);
    if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
    if (GameManagers* hub = GameManagers::TryInstance()) hub->IDTEXT->SetText(name);
    return;
  }
  if (reply.status_code == "409") {
    UIManager::Toast("이미 존재하는 닉네임 입니다.", false);
  } else {
    UIManager::Toast(Player::Localization(NicknameRefusalKey(reply)), false);
  }
}

}  // namespace game
