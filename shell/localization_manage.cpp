#include "shell/localization_manage.h"

#include "platform/engine/game.h"

namespace game {

int LocalizationManage::LanguageNumber() {
  return engine::Game::Current().Service<LanguageState>().LanguageNumber;
}

void LocalizationManage::SetLanguageNumber(int number) {
  engine::Game::Current().Service<LanguageState>().LanguageNumber = number;
}

// Whatever the device language: the game runs in Korean.
void LocalizationManage::Start() { GetGame().Service<LanguageState>().LanguageNumber = 0; }

}  // namespace game
