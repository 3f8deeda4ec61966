#pragma once
// What the guild raid and guild quest calls judge by, read from the game's
// tables: the bosses a guild may set (HP, reward package, level) and each
// guild quest's kind, target and member range. The raid's day is the
// players' day, so the service knows their zone. A service without them
// refuses every set and accept.
#include <cstdint>
#include <map>
#include <string>

namespace backend {

struct GuildRaidBoss {
  std::int64_t hp = 0;
  std::int64_t drop_id = 0;
  std::int64_t level = 0;
};

struct GuildQuestRule {
  std::string type;
  std::int64_t count = 0;  // the target
  std::int64_t min_members = 0;
  std::int64_t max_members = 0;
};

struct GuildRaidRules {
  std::map<std::int64_t, GuildRaidBoss> bosses;
  std::map<std::int64_t, GuildQuestRule> quests;
  int utc_offset_minutes = 0;  // the players' zone: where a raid day begins
};

}  // namespace backend
