#pragma once
// What equipping calls in parts built later: the bag window, the skill bag,
// the item detail popup, the sounds, the enchant label and the sprite cache.
// Each hook is a game service field with a neutral default; the owner
// installs the real call (game.Service<EquipSeams>().EquipIronArmorSound = ...).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/text.h"

namespace game {

struct EquipSeams {
  // SoundManager's gear sounds. Default: nothing.
  std::function<void()> EquipIronWeaponSound = [] {};
  std::function<void()> EquipIronArmorSound = [] {};
  std::function<void()> EquipIronRuneSound = [] {};
  std::function<void()> UnEquipIronArmorSound = [] {};
  // UIManager.ShowEnchantNum(text, level). Default: nothing.
  std::function<void(engine::Text& text, int level)> ShowEnchantNum = [](engine::Text&, int) {};
  // ResourceManager.GetSprite(path). Default: the path itself.
  std::function<std::optional<std::string>(std::string_view path)> GetSprite =
      [](std::string_view path) { return std::optional<std::string>(std::string(path)); };
  // The bag window after an equip: redraw, close the detail window, re-sort. Default: nothing.
  std::function<void()> RefreshBagWindow = [] {};
  // Skill.CheckWeaponTypeEquipSkill(id) for one equipped skill. Default: nothing.
  std::function<void(int skillId)> CheckWeaponTypeEquipSkill = [](int) {};
  // ShopManager.ShowPackInfo_Detail(id, count): the read-only item popup. Default: nothing.
  std::function<void(int id, int count)> ShowPackInfo_Detail = [](int, int) {};
};

}  // namespace game
