#pragma once
// The version-check panel component: store page, quit, and the next scene by
// whether the device holds the player's base-stat key.
#include <string>

#include "platform/engine/scene_object.h"

namespace game {

class VersionCheckSystem : public engine::SceneObject {
 public:
  std::string url;  // the store page (a setting)
  std::string SelectCharacterScene = "2.SelectCharacter";
  std::string LobbyScene = "3.Loading";
  bool isSamePlayStoreVersion = false;
  bool isTestMode = false;

  // The scene's component, found on first use; none when the scene has none.
  static VersionCheckSystem* GetInstance();

  void OpenUr(const std::string& Url);
  void EndGame();
  void GoNextScene();

 protected:
  void Awake() override;
};

}  // namespace game
