#pragma once
// The player's buff and debuff slots: 0 "정신쉴드" (the mana shield: Buff_Count[0]
// is the fraction of damage cut, Buff_Timer[0] > 0 means up) and 1 "슈퍼아머";
// the fourteen debuff slots in the order of Debuffs. Nothing counts the buff
// timers down: a shield stays up until the next fight start clears it.
#include <array>
#include <string_view>

#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"

namespace game {

class BuffManager : public engine::SceneSingleton<BuffManager> {
 public:
  static constexpr int kBuffs = 2;
  static constexpr int kDebuffs = 14;
  static constexpr std::array<std::string_view, kBuffs> Buffs = {"정신쉴드", "슈퍼아머"};
  static constexpr std::array<std::string_view, kDebuffs> Debuffs = {
      "독",   "출혈", "감염",     "석화", "감전",     "동결",   "화상",
      "서리", "스턴", "슈퍼아머", "재앙", "과다출혈", "신경독", "마저감소"};

  std::array<float, kBuffs> Buff_Count{};
  std::array<float, kBuffs> Buff_Timer{};
  std::array<float, kDebuffs> Debuff_Count{};
  std::array<float, kDebuffs> Debuff_Timer{};
  std::array<engine::Panel*, kBuffs> Buffpanels{};
  std::array<engine::Panel*, kDebuffs> Debuffpanels{};

  // Fresh zeroed slots and every icon hidden (each fight start).
  void RemoveAllBuff();

 protected:
  void Awake() override;
};

}  // namespace game
