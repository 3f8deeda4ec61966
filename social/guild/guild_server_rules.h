#pragma once
// The guild service's rules, read from the game's tables: GuildExpDB's
// levels, GuildSkillDB's costs and next levels, JobDB's level of each job row.
#include "platform/backend/guild_rules.h"

namespace game {

class TableSet;

backend::GuildRules GuildServerRules(const TableSet& tables);

}  // namespace game
