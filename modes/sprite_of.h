#pragma once
// A sprite path as images take it: through the scene's sprite cache where
// there is one (none for a path without a picture), else the path itself.
#include <optional>
#include <string>
#include <string_view>

#include "shell/resource_manager.h"

namespace game {

inline std::optional<std::string> SpriteOf(std::string_view path) {
  if (ResourceManager* cache = ResourceManager::TryInstance()) return cache->GetSprite(path);
  return std::string(path);
}

}  // namespace game
