#pragma once
// Guilds on the service: the record (name, generation, join mode, typed
// keys, ten goods counters), its members and applicants, and every guild
// call. Every right is judged here from the caller's account; shared
// counters change by single conditional statements, so concurrent calls of
// several servers add up and two level-ups from one read make one.
// Every method runs inside the caller's transaction.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/guild_rules.h"
#include "platform/backend/json.h"
#include "platform/backend/reply.h"

namespace backend {

class Database;
class Param;
class RowStore;

// The service's guild interface generations: an older record (made by the
// previous generation) has no "GuildMinBattlePoint" until it is moved.
enum class GuildGeneration : std::int64_t { kPrevious = 2, kCurrent = 3 };

inline constexpr std::size_t kMaxGuildNameLength = 20;  // code points
inline constexpr std::size_t kMaxGuildNameBytes = kMaxGuildNameLength * 4;
inline constexpr std::size_t kMaxGuildTextLength = 200;  // notice and welcome, code points
inline constexpr int kMaxGuildMembers = 100;
inline constexpr int kMaxOpenApplications = 5;
inline constexpr std::int64_t kMaxGuildExpPerCall = 1'000'000;
inline constexpr int kGuildSkillSlots = 8;
inline constexpr int kGuildGoodsCounters = 10;

// A guild as the operator seeds it (older records come only this way).
struct GuildSeed {
  std::string name;
  GuildGeneration generation = GuildGeneration::kCurrent;
  std::int64_t level = 1;
  std::vector<std::string> members;  // account ids, the first is the master
  std::map<int, std::int64_t> goods;  // counter (1 to 10) -> total
};

// A push the caller hands to an account once the transaction is committed.
using GuildPush = std::pair<std::string, Json>;

class GuildService {
 public:
  using IdMaker = std::function<std::string()>;
  GuildService(Database& db, RowStore& rows, const GuildRules& rules, std::int64_t now_ms, IdMaker new_id)
      : db_(db), rows_(rows), rules_(rules), now_ms_(now_ms), new_id_(std::move(new_id)) {}

  static void EnsureSchema(Database& db);

  // Reads.
  Reply MyGuild(std::string_view account, GuildGeneration generation);
  Reply MyGuildFirstGeneration(std::string_view account);
  Reply Guild(std::string_view guild_id);
  Reply FindByName(std::string_view name);
  Reply Goods(std::string_view guild_id);
  Reply List();
  Reply Members(std::string_view guild_id);
  Reply Applicants(std::string_view account);

  // Lifecycle and settings.
  Reply Create(std::string_view account, std::string_view name, const Param& keys);
  Reply SetImmediate(std::string_view account, std::string_view immediate);
  Reply ModifyKeys(std::string_view account, const Param& keys);
  Reply Leave(std::string_view account);
  Reply Move(std::string_view account);

  // Joining and members.
  Reply Apply(std::string_view account, std::string_view guild_id);
  Reply Approve(std::string_view account, std::string_view applicant);
  Reply Refuse(std::string_view account, std::string_view applicant);
  Reply Expel(std::string_view account, std::string_view member);
  Reply SetGrade(std::string_view account, std::string_view member, std::string_view grade);

  // Counters.
  Reply AddExp(std::string_view account, std::string_view amount);
  Reply LevelUp(std::string_view account, std::string_view level_read);
  Reply SkillUp(std::string_view account, std::string_view slot, std::string_view id_read);
  Reply UseGoods(std::string_view account, std::string_view counter, std::string_view amount);
  Reply OlderLevelUp(std::string_view account);
  Reply RentDungeon(std::string_view account);

  // Operator: a guild of the given generation, level and members (who must
  // be in no guild); answers its id.
  std::string Seed(const GuildSeed& seed);

  // The guild channel: whether the account may enter guild_id's channel,
  // and who may (account ids, oldest member first).
  std::optional<std::string> GuildOf(std::string_view account);
  std::vector<std::string> MemberAccounts(std::string_view guild_id);
  // The guild name of an account, for public rows; none when guildless.
  std::optional<std::string> GuildNameOf(std::string_view account);

  // Pushes made by the calls, for the accounts named.
  std::vector<GuildPush> TakePushes() { return std::move(pushes_); }

 private:
  struct Membership {
    std::string guild_id;
    std::string position;
  };
  struct Record;

  std::optional<Membership> MembershipOf(std::string_view account);
  Membership RequireMembership(std::string_view account);
  Membership RequireOfficer(std::string_view account);
  Record Load(std::string_view guild_id);
  Json GuildObject(const Record& record);
  Json OlderRow(const Record& record);
  Json GoodsObject(std::string_view guild_id);
  std::int64_t MemberCount(std::string_view guild_id);
  void Insert(const Record& record, std::string_view master);
  void AddMember(std::string_view guild_id, std::string_view account, std::string_view position);
  void Disband(std::string_view guild_id);
  void SaveKeys(std::string_view guild_id, const Json& keys);
  std::int64_t Goods(std::string_view guild_id, int counter);
  const GuildLevelRule& RequireLevelRule(std::int64_t level);
  void CheckApplicantLimits(std::string_view account, const Json& keys);
  void PushLeave(std::string_view account, std::string_view guild_id, std::string_view reason);

  Database& db_;
  RowStore& rows_;
  const GuildRules& rules_;
  std::int64_t now_ms_;
  IdMaker new_id_;
  std::vector<GuildPush> pushes_;
};

// A guild name the service accepts: 1 to kMaxGuildNameLength code points of
// well-formed UTF-8, no markup, control characters or outer blanks.
bool IsValidGuildName(std::string_view name);

}  // namespace backend
