/*
 * Caches each path's result, found or not; map references stay valid as entries are added, so a
 * returned picture survives later lookups.
 */
#include "shell/resource_manager.h"

#include "platform/engine/game.h"
#include "platform/engine/resources.h"

namespace game {

const ResourceManager::Picture& ResourceManager::GetSprite(std::string_view _key) {
  if (auto it = Sprites.find(_key); it != Sprites.end()) return it->second;
  Picture picture;
  if (GetGame().Service<engine::Resources>().HasSprite(_key)) picture = std::string(_key);
  return Sprites.emplace(std::string(_key), std::move(picture)).first->second;
}

}  // namespace game
