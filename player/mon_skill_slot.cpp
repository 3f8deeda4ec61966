/*
 * Shows a skill's icon by its id and toasts the skill's name and description on request;
 * RefreshSlot stores the id that ShowMonSkillDetail looks up later.
 */
#include "player/mon_skill_slot.h"

#include <string>

#include "data/cell.h"
#include "data/tables/mon_item_skill_db.h"
#include "player/player.h"
#include "shell/ui_manager.h"

namespace game {

void MonSkillSlot::RefreshSlot(int id) {
  SkillID = id;
  const MonItemSkillDB::Row* row = MonItemSkillDB::Instance().Find_Id(Key(id));
  // An unknown id clears the picture but stays in SkillID, so the detail call finds no row either
  // and shows nothing.
  Monskill->SetSprite(row == nullptr ? std::nullopt : std::optional<std::string>(row->SkillSprite));
}

void MonSkillSlot::ShowMonSkillDetail() const {
  const MonItemSkillDB::Row* row = MonItemSkillDB::Instance().Find_Id(Key(SkillID));
  if (row == nullptr) return;
  Player& p = Player::Instance();
  // The builder is shared, so text left by an earlier use must go first.
  p.StringRemove();
  p.StringWrite(row->SkilldisplayName);
  p.StringWrite("\n");
  p.StringWrite(row->Description);
  UIManager::Toast(p.StringEnd_NoText(), true);
}

}  // namespace game
