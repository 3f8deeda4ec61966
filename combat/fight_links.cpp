/*
 * Fills the links that have a manager to forward to, looking it up at each call and giving a
 * neutral answer without one.
 */
#include "combat/fight_links.h"

#include "shell/event_time_manager.h"
#include "shell/sound_manager.h"
#include "shell/time_manager.h"
#include "shell/ui_manager.h"

namespace game {

// CloseContinueQuestPanel stays empty here, so callers must test it before calling.
FightLinks::FightLinks() {
  ConSumeCount = [](int index) {
    if (TimeManager* time = TimeManager::TryInstance()) time->ConSumeCount(index);
  };
  HotTimeDrop = [] {
    const EventTimeManager* hot = EventTimeManager::TryInstance();
    return hot != nullptr ? hot->HotTime_Drop : 0.0F;
  };
  Optical_Bool = [](int index) {
    const UIManager* ui = UIManager::TryInstance();
    // An index outside the option list reads as false, which means the effect is shown.
    return ui != nullptr && index >= 0 && index < static_cast<int>(ui->Optical_Bool.size()) &&
           ui->Optical_Bool[static_cast<std::size_t>(index)];
  };
  isDungeonVibratorOn = [] {
    const UIManager* ui = UIManager::TryInstance();
    return ui != nullptr && ui->isDungeonVibratorOn;
  };
  ButtonTab_Close = [] {
    if (UIManager* ui = UIManager::TryInstance()) ui->ButtonTab_Close();
  };
  ChangeBackground = [] {
    if (SoundManager* sound = SoundManager::TryInstance()) sound->ChangeBackground();
  };
}

}  // namespace game
