#pragma once
// What equipping calls in parts built later: the bag window, the skill bag,
// the sounds, the enchant label and the sprite cache.
// Each hook is a game service field; where the owner is built the default
// calls it, else it does nothing. An owner may install its own call
// (game.Service<EquipSeams>().RefreshBagWindow = ...).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/text.h"

namespace game {

struct EquipSeams {
  // SoundManager's gear sounds. Default: the scene's SoundManager, if any.
  std::function<void()> EquipIronWeaponSound;
  std::function<void()> EquipIronArmorSound;
  std::function<void()> EquipIronRuneSound;
  std::function<void()> UnEquipIronArmorSound;
  // UIManager.ShowEnchantNum(text, level).
  std::function<void(engine::Text& text, int level)> ShowEnchantNum;
  // ResourceManager.GetSprite(path). Default: the scene's cache, else the path itself.
  std::function<std::optional<std::string>(std::string_view path)> GetSprite;
  // The bag window after an equip: redraw, close the detail window, re-sort. Default: nothing.
  std::function<void()> RefreshBagWindow = [] {};
  // Skill.CheckWeaponTypeEquipSkill(id) for one equipped skill. Default: the scene's skill bag, if any.
  std::function<void(int skillId)> CheckWeaponTypeEquipSkill;

  EquipSeams();
};

}  // namespace game
