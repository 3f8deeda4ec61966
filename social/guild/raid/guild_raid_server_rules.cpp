/*
 * Copies the raid bosses' and guild quests' numbers out of the game tables into the rules object
 * the service works with.
 */
#include "social/guild/raid/guild_raid_server_rules.h"

#include <string>

#include "data/cell.h"
#include "data/table_set.h"
#include "social/guild/raid/guild_raid_bosses.h"

namespace game {

backend::GuildRaidRules GuildRaidServerRules(const TableSet& tables, int utc_offset_minutes) {
  backend::GuildRaidRules rules;
  rules.utc_offset_minutes = utc_offset_minutes;
  const MonDB& monsters = tables.Get<MonDB>();
  for (int id : kGuildRaidBosses) {
    // A listed boss without a MonDB row is left out of the rules.
    if (const MonDB::Row* row = monsters.Find_Id(std::to_string(id))) {
      rules.bosses[id] = {CellInt(*row, &MonDB::Row::HP), CellInt(*row, &MonDB::Row::DropID),
                          CellInt(*row, &MonDB::Row::Lv)};
    }
  }
  for (const auto& row : tables.Get<GuildQuestDB>().GetRowList()) {
    // Keyed by quest ID, so for a repeated ID the later row replaces the earlier one.
    rules.quests[CellInt(row, &GuildQuestDB::Row::ID)] = {
        row.TYPE, CellInt(row, &GuildQuestDB::Row::Count), CellInt(row, &GuildQuestDB::Row::Minmember),
        CellInt(row, &GuildQuestDB::Row::Maxmember)};
  }
  return rules;
}

}  // namespace game
