/*
 * Shows a pulsing text for kShowSeconds, then loads the main scene. Build creates the widgets and
 * sets the target scene, Start picks the text and launches the LoadMain sequence, and Update fades
 * the text meanwhile.
 */
#include "shell/loading_scene.h"

#include <cmath>

#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/main_scene.h"
#include "shell/ui_manager.h"

namespace game {

void LoadingScene::Start() {
  // Keeps a repeated Start from launching a second load.
  if (loadScene) return;
  loadScene = true;
  loadingText->SetText(Player::Instance().isNew ? "VELM에 오신걸 환영합니다." : "로딩 중.....");
  StartSequence(LoadMain());
}

engine::Sequence LoadingScene::LoadMain() {
  co_await engine::Wait(kShowSeconds);
  co_await GetGame().LoadSceneAsync(scene);
}

void LoadingScene::Update() {
  if (!loadScene) return;
  // Opacity rises from 0 to 1 in one second and falls back in the next.
  const double t = std::fmod(GetGame().GameTime(), 2.0);
  engine::Color color = loadingText->GetColor();
  // At game time 3.5, t is 1.5 and the opacity 0.5.
  color.a = static_cast<float>(t <= 1.0 ? t : 2.0 - t);
  loadingText->SetColor(color);
}

void LoadingScene::Build(engine::Game& game) {
  // Start reads Player::Instance().isNew, so the player must exist first.
  Player::Ensure(game);
  game.Create<UIManager>("UIManager");
  LoadingScene& loading = game.Create<LoadingScene>("LoadingScene");
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&loading, "Loading");
  root.SetRect(engine::Rect{0, 0, 480, 800});
  loading.loadingText = &root.Add<engine::Text>("loadingText");
  loading.loadingText->SetRect(engine::Rect{40, 370, 400, 60});
  loading.loadingText->SetFontSize(22);
  loading.scene = kMainSceneIndex;
}

}  // namespace game
