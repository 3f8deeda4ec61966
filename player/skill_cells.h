#pragma once
// The skill panel's cells: a bag cell (SkillSlot) shows one owned skill, an
// equip cell (SkillEquipSlot) one equipped skill with its kind mark.
#include <array>

#include "platform/engine/button.h"
#include "platform/engine/image.h"

namespace game {

class Skill;

struct SkillSlot {
  int Skillinvennum = 0;  // index into Skill.InventorySkills
  engine::Image* SkillImage = nullptr;
  engine::Image* DisAbleImage = nullptr;
  engine::Button* InvenSkillButton = nullptr;

  void RefreshInvenSkill(const Skill& skill, int InvenNum);
  void DisableInven();
};

struct SkillEquipSlot {
  int EquipNum = 0;  // index into Skill.Equip_Skills
  engine::Image* SkillImage = nullptr;
  std::array<engine::Image*, 2> SkillType_Image{};  // 0 physical, 1 magic
  engine::Button* EquipSkillInfoButton = nullptr;

  void RefreshImage(const Skill& skill);
  void DisableEquip();
  void ShowEquippedInfo() { EquipSkillInfoButton->SetInteractable(true); }
  void HIdeEquippedInfo() { EquipSkillInfoButton->SetInteractable(false); }
};

}  // namespace game
