/*
 * Copies the level, skill and job tables into one rules object for the guild service, each keyed
 * by the row's number. Rows come from the table set passed in, so that must be loaded first.
 */
#include "social/guild/guild_server_rules.h"

#include "data/cell.h"
#include "data/table_set.h"
#include "social/guild/guild_function.h"

namespace game {

backend::GuildRules GuildServerRules(const TableSet& tables) {
  backend::GuildRules rules;
  for (const auto& row : tables.Get<GuildExpDB>().GetRowList()) {
    // Assigned by key, so a later row with the same level replaces the earlier one.
    rules.levels[CellInt(row, &GuildExpDB::Row::Level)] = {CellInt(row, &GuildExpDB::Row::GuildLvExp),
                                                           CellInt(row, &GuildExpDB::Row::Cost),
                                                           CellInt(row, &GuildExpDB::Row::MemberCount)};
  }
  for (const auto& row : tables.Get<GuildSkillDB>().GetRowList()) {
    rules.skills[CellInt(row, &GuildSkillDB::Row::Id)] = {CellInt(row, &GuildSkillDB::Row::Needpt),
                                                          CellBool(row, &GuildSkillDB::Row::ishaveUpgrade)};
  }
  for (const auto& row : tables.Get<JobDB>().GetRowList()) {
    rules.job_levels[CellInt(row, &JobDB::Row::ID)] = CellInt(row, &JobDB::Row::Lv);
  }
  // This cost is a constant in code, not a table value.
  rules.dungeon_rent_cost = GuildFunction::DungeonBorrowCost;
  return rules;
}

}  // namespace game
