/*
 * Draws the panel's cells by looking up the skill number in the Skill lists and taking sprite and
 * kind from its table row. Cells keep only an index, so they must be refreshed after the lists
 * change.
 */
#include "player/skill_cells.h"

#include <cstddef>

#include "data/cell.h"
#include "data/tables/skill_db.h"
#include "player/skill.h"

namespace game {

void SkillSlot::RefreshInvenSkill(const Skill& skill, int InvenNum) {
  Skillinvennum = InvenNum;
  // InvenNum must lie inside the bag, as the index is not checked.
  const SkillDB::Row* row =
      SkillDB::Instance().Find_Id(Key(skill.InventorySkills[static_cast<std::size_t>(InvenNum)]));
  // An unknown skill number clears the sprite, yet the cell stays tappable.
  SkillImage->SetSprite(row == nullptr ? std::nullopt : std::optional<std::string>(row->SkillSprite));
  SkillImage->SetActive(true);
  InvenSkillButton->SetInteractable(true);
  DisAbleImage->SetActive(false);
}

void SkillSlot::DisableInven() {
  SkillImage->SetActive(false);
  InvenSkillButton->SetInteractable(false);
  DisAbleImage->SetActive(true);
}

void SkillEquipSlot::RefreshImage(const Skill& skill) {
  const SkillDB::Row* row =
      SkillDB::Instance().Find_Id(Key(skill.Equip_Skills[static_cast<std::size_t>(EquipNum)]));
  SkillImage->SetActive(true);
  SkillImage->SetSprite(row == nullptr ? std::nullopt : std::optional<std::string>(row->SkillSprite));
  // Without a row the kind is empty and both marks go dark.
  const std::string kind = row == nullptr ? std::string() : row->SkillType;
  SkillType_Image[0]->SetActive(kind == "물리");
  SkillType_Image[1]->SetActive(kind == "마법");
  ShowEquippedInfo();
}

void SkillEquipSlot::DisableEquip() {
  SkillImage->SetActive(false);
  SkillType_Image[0]->SetActive(false);
  SkillType_Image[1]->SetActive(false);
  HIdeEquippedInfo();
}

}  // namespace game
