/*
 * Builds the logo screen and, once started, sets the target frame rate and schedules one delayed
 * jump to the scene named in CharacterMakeScene.
 */
#include "shell/logo_scene.h"

#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/text.h"
#include "shell/localization_manage.h"

namespace game {

void LogoScene::Build(engine::Game& game) {
  auto& root = game.Ui().AddRoot<engine::Panel>("LogoScene");
  root.SetRect(engine::Rect{0, 0, 480, 800});
  auto& logo = root.Add<engine::Text>("LogoText", "AUTO BATTLE RPG");
  logo.SetRect(engine::Rect{40, 360, 400, 80});
  logo.SetFontSize(32);
  game.Create<LocalizationManage>("LocalizationManage");
  game.Create<LogoScene>("LogoScene");
}

void LogoScene::Start() {
  engine::Game& game = GetGame();
  game.SetTargetFrameRate(40);
  game.Service<engine::Device>().SetTargetFrameRate(40);
  // isNotNew is tested when the delay ends, so setting it during that second still keeps the logo
  // up.
  Invoke("NextScene", kLogoSeconds, [this] {
    if (!isNotNew) GetGame().LoadScene(CharacterMakeScene);
  });
}

}  // namespace game
