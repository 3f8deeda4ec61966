#pragma once
// The small icon of an item or monster skill, used by the god-boss panel and
// the monster book; a tap toasts the skill's name and description.
#include "platform/engine/image.h"

namespace game {

struct MonSkillSlot {
  int SkillID = 0;  // a MonItemSkillDB Id
  engine::Image* Monskill = nullptr;

  void RefreshSlot(int id);
  void ShowMonSkillDetail() const;
};

}  // namespace game
