/*
 * Creates one hidden icon panel for each buff and debuff slot at Awake and keeps plain pointers to
 * them, so that one reset can zero the numbers and hide the icons together.
 */
#include "combat/buff_manager.h"

#include <string>

#include "platform/engine/game.h"

namespace game {

void BuffManager::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "BuffManager");
  for (int i = 0; i < kBuffs; ++i) {
    auto& panel = root.Add<engine::Panel>("Buffpanel" + std::to_string(i));
    panel.SetActive(false);
    Buffpanels[static_cast<std::size_t>(i)] = &panel;
  }
  for (int i = 0; i < kDebuffs; ++i) {
    auto& panel = root.Add<engine::Panel>("Debuffpanel" + std::to_string(i));
    panel.SetActive(false);
    Debuffpanels[static_cast<std::size_t>(i)] = &panel;
  }
}

// The null tests let this run before Awake has filled the panel arrays; the counts and timers are
// zeroed either way.
void BuffManager::RemoveAllBuff() {
  Buff_Count.fill(0);
  Buff_Timer.fill(0);
  Debuff_Count.fill(0);
  Debuff_Timer.fill(0);
  for (engine::Panel* panel : Buffpanels) {
    if (panel != nullptr) panel->SetActive(false);
  }
  for (engine::Panel* panel : Debuffpanels) {
    if (panel != nullptr) panel->SetActive(false);
  }
}

}  // namespace game
