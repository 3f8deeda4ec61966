#pragma once
// The guild raid and the guild quest on the service. Their keys live in the
// guild record's custom keys, and only these calls write them: each call
// reads the record, judges it and writes it back with a compare-and-set on
// what it read, inside the caller's transaction, so concurrent bookings,
// claims and quest counts of several servers add up and a claim is taken
// once. Damage is kept in exact decimals, written in the grouped whole form
// ("1,234,567"); days are the players' days of the server's clock.
// Every method runs inside the caller's transaction.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/backend/guild_raid_rules.h"
#include "platform/backend/reply.h"

namespace backend {

class Database;

inline constexpr std::int64_t kMinGuildRaidLevel = 3;
inline constexpr std::int64_t kMaxGuildQuestAdd = 100;
inline constexpr std::size_t kMaxGuildRaidDateBytes = 32;    // "MM/dd/yyyy HH:mm:ss"
inline constexpr std::size_t kMaxGuildRaidDamageBytes = 40;  // grouped digits

class GuildRaidService {
 public:
  GuildRaidService(Database& db, const GuildRaidRules& rules, std::int64_t now_ms)
      : db_(db), rules_(rules), now_ms_(now_ms) {}

  // Master or vice master ("403"), guild level 3 or more, nothing set this
  // day, a boss of the rules ("412"): today's raid with an empty meter.
  Reply SetRaid(std::string_view account, std::string_view boss_id);
  // Any member adds one fight's damage to the raid it was fought on: "412"
  // when that is not today's raid or the member has claimed, "400" for
  // damage not from 1 to the boss's HP. Answers the total and own entry.
  Reply BookRaid(std::string_view account, std::string_view boss_id, std::string_view start_date,
                 std::string_view damage);
  // A member with at least 1% of a defeated boss's HP takes its reward
  // once ("409" after); answers the boss and its package.
  Reply ClaimRaid(std::string_view account);
  // Any member starts a quest fitting the member count while none runs.
  Reply AcceptQuest(std::string_view account, std::string_view quest_id);
  // Any member adds 1 to 100 to the running quest below its target; the add
  // that reaches it completes the quest. Answers the total.
  Reply AddQuest(std::string_view account, std::string_view quest_id, std::string_view amount);

  // The players' date of the server's clock, as the raid's keys hold it.
  std::string Today() const;

 private:
  struct Guild;
  Guild LoadGuildOf(std::string_view account);
  void Save(const Guild& guild);
  std::int64_t MemberCount(std::string_view guild_id);

  Database& db_;
  const GuildRaidRules& rules_;
  std::int64_t now_ms_;
};

}  // namespace backend
