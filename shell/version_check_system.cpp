/*
 * Fills in an empty store address at start, hands page opening and quitting to the device service,
 * and picks the next scene from a stored key.
 */
#include "shell/version_check_system.h"

#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/game_settings.h"

namespace game {

void VersionCheckSystem::Awake() {
  if (url.empty()) url = GetGame().Service<GameSettings>().store_url;
}

VersionCheckSystem* VersionCheckSystem::GetInstance() {
  engine::Game* game = engine::Game::TryCurrent();
  return game == nullptr ? nullptr : game->FindObject<VersionCheckSystem>();
}

void VersionCheckSystem::OpenUr(const std::string& Url) { GetGame().Service<engine::Device>().OpenURL(Url); }

void VersionCheckSystem::EndGame() { GetGame().Service<engine::Device>().Quit(); }

void VersionCheckSystem::GoNextScene() {
  // The key begins with the player's name, so the name must be loaded first: "Kim" gives
  // "KimBasicStr".
  const std::string key = Player::Instance().PlayerName + "BasicStr";
  GetGame().LoadScene(EncryptedPlayerPrefs::HasKey(key) ? LobbyScene : SelectCharacterScene);
}

}  // namespace game
