#pragma once
// The scene's sprite cache: a picture by resource path, looked up on the
// disk once; a path without a picture is kept as none too.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/scene_singleton.h"

namespace game {

class ResourceManager : public engine::SceneSingleton<ResourceManager> {
 public:
  // The picture is its sprite path, as images take it; none when there is no such picture.
  using Picture = std::optional<std::string>;

  std::map<std::string, Picture, std::less<>> Sprites;

  const Picture& GetSprite(std::string_view _key);
};

}  // namespace game
