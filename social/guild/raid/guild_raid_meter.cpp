/*
 * Turns the meter's damage texts into an order and into row labels. MeterDamage is the shared
 * conversion, used for sorting as well as for the percentage. Refresh looks up the boss by
 * GuildRaidManager's MonID, so that id must be set before rows are filled.
 */
#include "social/guild/raid/guild_raid_meter.h"

#include <utility>

#include <fmt/format.h>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables.h"
#include "social/guild/raid/guild_raid_manager.h"

namespace game {

float MeterDamage(const std::string& dmg) {
  const std::optional<core::Decimal> value = core::ParseGroupedDecimal(dmg);
  return value ? static_cast<float>(value->ToDouble()) : 0.0F;
}

void SortMeter(std::vector<std::string>& names, std::vector<std::string>& damages) {
  // Entries beyond the shorter list stay where they are.
  const std::size_t count = std::min(names.size(), damages.size());
  for (std::size_t p = 0; p + 1 < count; ++p) {
    for (std::size_t j = 0; j + 1 < count - p; ++j) {
      // The strict comparison leaves equal damages unswapped. Names move with their damages, or
      // rows would show another member's number.
      if (MeterDamage(damages[j]) < MeterDamage(damages[j + 1])) {
        std::swap(damages[j], damages[j + 1]);
        std::swap(names[j], names[j + 1]);
      }
    }
  }
}

std::string MeterDamageText(const std::string& dmg, float boss_hp, float* percent) {
  // Damage of 50 against 200 HP gives 25. An unknown boss arrives here as 0 HP and gives 0 instead
  // of a division by zero.
  const float share = boss_hp > 0 ? MeterDamage(dmg) / boss_hp * 100 : 0.0F;
  if (percent != nullptr) *percent = share;
  if (dmg == kClaimedDamage) return "<color=orange>레이드 보상 수령 완료</color>";
  return fmt::format("<color=red>{}</color> ({}%)", dmg, core::FormatN0(share));
}

void GuildRaidMeter::Refresh(const std::string& name, const std::string& dmg) {
  const MonDB::Row* boss = MonDB::Instance().Find_Id(GuildRaidManager::Instance().MonID);
  const float hp = boss != nullptr ? CellFloat(*boss, &MonDB::Row::HP) : 0.0F;
  if (Name != nullptr) Name->SetText(name);
  if (Dmg != nullptr) Dmg->SetText(MeterDamageText(dmg, hp, &percent));
  if (root != nullptr) root->SetActive(true);
}

void GuildRaidMeter::Hide() const {
  if (root != nullptr) root->SetActive(false);
}

}  // namespace game
