#pragma once
// One row of the guild raid's damage meter, and the meter's order: damage
// largest first, equal damages in stored order, claimed ("-1") last.
#include <string>
#include <vector>

#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

inline constexpr const char* kClaimedDamage = "-1";

// A damage text of the meter as a single-precision number; 0 for none.
float MeterDamage(const std::string& dmg);

// Sorts both lists together by damage, largest first (a stable bubble sort).
void SortMeter(std::vector<std::string>& names, std::vector<std::string>& damages);

// What a row's damage label shows for a damage text against the boss's HP.
std::string MeterDamageText(const std::string& dmg, float boss_hp, float* percent = nullptr);

struct GuildRaidMeter {
  engine::Widget* root = nullptr;
  engine::Text* Name = nullptr;
  engine::Text* Dmg = nullptr;
  float percent = 0;

  // Fills and shows the row; the boss is GuildRaidManager's drawn raid.
  void Refresh(const std::string& name, const std::string& dmg);
  void Hide() const;
  bool Shown() const { return root != nullptr && root->ActiveSelf(); }
};

}  // namespace game
