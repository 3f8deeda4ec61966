#pragma once
// The guild raid and guild quest service's rules, read from the game's
// tables: the guild-raid bosses' HP, package and level from MonDB, and
// GuildQuestDB's kinds, targets and member ranges.
#include "platform/backend/guild_raid_rules.h"

namespace game {

class TableSet;

backend::GuildRaidRules GuildRaidServerRules(const TableSet& tables, int utc_offset_minutes);

}  // namespace game
