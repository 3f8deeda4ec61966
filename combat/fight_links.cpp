#include "combat/fight_links.h"

#include "shell/event_time_manager.h"
#include "shell/sound_manager.h"
#include "shell/time_manager.h"

namespace game {

FightLinks::FightLinks() {
  ConSumeCount = [](int index) {
    if (TimeManager* time = TimeManager::TryInstance()) time->ConSumeCount(index);
  };
  HotTimeDrop = [] {
    const EventTimeManager* hot = EventTimeManager::TryInstance();
    return hot != nullptr ? hot->HotTime_Drop : 0.0F;
  };
  ChangeBackground = [] {
    if (SoundManager* sound = SoundManager::TryInstance()) sound->ChangeBackground();
  };
}

}  // namespace game
