/*
 * Fills the equipment hooks with defaults that look up their owner at each call, so the hooks can
 * be built before the owner exists.
 */
#include "player/equip_seams.h"

#include "player/skill.h"
#include "shell/resource_manager.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

// The sound method is a template argument, so each instance is a plain function that fits the hook
// without captured state.
template <void (SoundManager::*Play)()>
void Sound() {
  if (SoundManager* sound = SoundManager::TryInstance()) (sound->*Play)();
}

}  // namespace

EquipSeams::EquipSeams()
    : EquipIronWeaponSound(Sound<&SoundManager::EquipIronWeaponSound>),
      EquipIronArmorSound(Sound<&SoundManager::EquipIronArmorSound>),
      EquipIronRuneSound(Sound<&SoundManager::EquipIronRuneSound>),
      UnEquipIronArmorSound(Sound<&SoundManager::UnEquipIronArmorSound>),
      ShowEnchantNum([](engine::Text& text, int level) { UIManager::ShowEnchantNum(text, level); }),
      GetSprite([](std::string_view path) -> std::optional<std::string> {
        // An empty result from the cache is passed on. The path itself is returned only when there
        // is no cache.
        if (ResourceManager* cache = ResourceManager::TryInstance()) return cache->GetSprite(path);
        return std::string(path);
      }),
      CheckWeaponTypeEquipSkill([](int skillId) {
        if (Skill* skills = Skill::TryInstance()) skills->CheckWeaponTypeEquipSkill(skillId);
      }) {}

}  // namespace game
