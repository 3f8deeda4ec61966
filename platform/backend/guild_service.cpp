/*
 * Keeps guilds, their members, applicants and goods in SQL tables and answers the calls that
 * found, show, change and end them. A changing call typically finds the caller's membership,
 * checks the grade, and then either runs an update that carries its own condition or rewrites the
 * custom keys of a loaded Record. Insert, AddMember and Disband are the shared steps behind
 * founding, joining, moving and closing a guild. Replies take two shapes built from the same
 * Record: the current guild object and the older row. The calls count on a surrounding
 * transaction, since some write several rows and may still throw partway.
 */
#include "platform/backend/guild_service.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <fmt/format.h>

#include "platform/backend/param.h"
#include "platform/backend/row_store.h"
#include "platform/backend/server_clock.h"
#include "platform/backend/service_error.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/storage_error.h"
#include "platform/backend/text_rules.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

// The account is the whole primary key of guild_members, which is what holds a player to one
// guild, while guild_applicants is keyed by the pair, so one player can apply to several. The
// references to guilds mean that a guild's row is inserted first and deleted last. A null
// "immediate" means the choice was never made.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS guilds(
  guild_id TEXT PRIMARY KEY,
  guild_name TEXT NOT NULL UNIQUE,
  generation BIGINT NOT NULL,
  immediate TEXT,
  guild_level BIGINT NOT NULL,
  guild_exp BIGINT NOT NULL,
  guild_points BIGINT NOT NULL,
  skill_ids TEXT NOT NULL,
  custom_keys TEXT NOT NULL,
  created_at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS guilds_by_age ON guilds(created_at, guild_id);
CREATE TABLE IF NOT EXISTS guild_goods(
  guild_id TEXT NOT NULL REFERENCES guilds(guild_id),
  counter BIGINT NOT NULL,
  amount BIGINT NOT NULL,
  PRIMARY KEY(guild_id, counter));
CREATE TABLE IF NOT EXISTS guild_members(
  account_id TEXT PRIMARY KEY REFERENCES accounts(account_id),
  guild_id TEXT NOT NULL REFERENCES guilds(guild_id),
  grade TEXT NOT NULL,
  joined_at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS guild_members_by_guild ON guild_members(guild_id, joined_at, account_id);
CREATE TABLE IF NOT EXISTS guild_applicants(
  guild_id TEXT NOT NULL REFERENCES guilds(guild_id),
  account_id TEXT NOT NULL REFERENCES accounts(account_id),
  applied_at BIGINT NOT NULL,
  PRIMARY KEY(guild_id, account_id));
CREATE INDEX IF NOT EXISTS guild_applicants_by_account ON guild_applicants(account_id);
)sql";

constexpr const char* kMaster = "master";
constexpr const char* kViceMaster = "viceMaster";
constexpr const char* kMember = "member";
constexpr const char* kPreconditionFailed = "PreconditionFailedException";
constexpr const char* kTooManyRequests = "TooManyRequestsException";
constexpr std::int64_t kMaxJoinLevel = 999;
constexpr std::int64_t kOlderMaxLevel = 10;
// Funds must be above this, not equal to it, before OlderLevelUp cuts them.
constexpr std::int64_t kOlderFundsCap = 100'000'000;
constexpr std::int64_t kMaxEmblem = 999;
constexpr std::size_t kGuildListPage = 50;
// Granted by LevelUp and spent by SkillUp.
constexpr std::int64_t kPointsPerLevel = 10;

[[noreturn]] void Forbid(const std::string& message) { throw ServiceError("403", errors::kForbidden, message); }
[[noreturn]] void Unmet(const std::string& message) { throw ServiceError("412", kPreconditionFailed, message); }
[[noreturn]] void TooMany(const std::string& message) { throw ServiceError("429", kTooManyRequests, message); }

// Parses a number sent as text and refuses anything outside min to max, both included, so the
// callers can cast or bind the result without a further check.
std::int64_t WholeNumber(std::string_view what, std::string_view text, std::int64_t min, std::int64_t max) {
  auto value = ParseInt(text);
  if (!value || *value < min || *value > max) {
    ThrowBadParameter(fmt::format("{} must be a whole number from {} to {}", what, min, max));
  }
  return *value;
}

// Writes the ids in the one stored form, such as "1000,1010,1020". SkillUp compares this text with
// the column, so a change of format would make its update miss the rows already stored.
std::string SkillText(const std::vector<std::int64_t>& ids) {
  std::string text;
  for (std::int64_t id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

// Reverses SkillText. An empty text gives no ids, and a part that is no number becomes 0 so that
// the later slots keep their positions.
std::vector<std::int64_t> ParseSkills(std::string_view text) {
  std::vector<std::int64_t> ids;
  while (!text.empty()) {
    const auto comma = text.find(',');
    // Without a comma the length is npos, and substr then takes the rest of the text as the last
    // id.
    ids.push_back(ParseInt(text.substr(0, comma)).value_or(0));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return ids;
}

std::vector<std::int64_t> StandardSkills() {
  std::vector<std::int64_t> ids(kGuildSkillSlots);
  // Slot 0 starts at 1000, slot 1 at 1010, slot 2 at 1020; the gap leaves room for SkillUp, which
  // raises a skill by adding 1 to its id.
  for (int slot = 0; slot < kGuildSkillSlots; ++slot) ids[static_cast<std::size_t>(slot)] = 1000 + 10 * slot;
  return ids;
}

// The custom keys of a new record besides level, experience, points and
// skills, in the record's order. An older record lacks "GuildMinBattlePoint".
Json DefaultKeys(GuildGeneration generation) {
  Json keys = Json::object();
  keys["Emblem"] = WrapNumber(std::int64_t{0});
  keys["GuildMinLV"] = WrapNumber(std::int64_t{50});
  // The key's absence counts as 0 in CheckApplicantLimits, so an older guild asks no more battle
  // points than a new one.
  if (generation == GuildGeneration::kCurrent) keys["GuildMinBattlePoint"] = WrapNumber(std::int64_t{0});
  keys["GuildInfo"] = WrapText("안녕하세요.");
  keys["GuildInfoInvite"] = WrapText("안녕하세요.");
  for (const char* zero : {"Guild_RaidFinish", "Guild_QuestFinish", "Guild_QuestID", "Guild_RaidID"}) {
    keys[zero] = WrapNumber(std::int64_t{0});
  }
  // "0" stands for no raid yet; it can never equal a day's date when the raid service compares the
  // two.
  keys["GuildRaidStartTime"] = WrapText("0");
  keys["GuildRaidExpireTime"] = WrapText("0");
  // These begin as numbers, though the raid later writes GuildRaidMonCurHP as grouped text, so a
  // reader has to accept both forms.
  for (const char* zero : {"GUildRaidMonID", "GUildRaidDrop", "GuildRaidMonCurHP"}) {
    keys[zero] = WrapNumber(std::int64_t{0});
  }
  keys["GuildRaidDmgMeterName"] = WrapList(Json::array());
  keys["GuildRaidDmgMeterDmg"] = WrapList(Json::array());
  return keys;
}

// A text the guild's visitors read: bounded, no markup or control characters.
void CheckGuildText(std::string_view key, const Json& value) {
  auto text = ReadText(&value);
  if (!text) ThrowBadParameter(fmt::format("\"{}\" must be a text", key));
  // The length is counted in characters of UTF-8, not bytes, so Korean text gets the same room as
  // Latin text. A text whose length cannot be told is refused.
  auto length = Utf8Length(*text);
  if (!length || *length > kMaxGuildTextLength || HasControlCharacter(*text) || HasMarkup(*text) ||
      HasBidiControl(*text)) {
    Forbid(fmt::format("\"{}\" is not a text the guild may show", key));
  }
}

// Zero is allowed and negative numbers are not; max is the last value accepted.
void CheckNumberKey(std::string_view key, const Json& value, std::int64_t max) {
  auto number = ReadInt(&value);
  if (!number || *number < 0 || *number > max) {
    ThrowBadParameter(fmt::format("\"{}\" must be a whole number from 0 to {}", key, max));
  }
}

// The keys an officer may change: the join limits and the two texts.
void CheckEditableKey(std::string_view key, const Json& value, GuildGeneration generation) {
  if (key == "GuildInfo" || key == "GuildInfoInvite") return CheckGuildText(key, value);
  if (key == "GuildMinLV") return CheckNumberKey(key, value, kMaxJoinLevel);
  if (key == "GuildMinBattlePoint" && generation == GuildGeneration::kCurrent) {
    return CheckNumberKey(key, value, std::numeric_limits<std::int64_t>::max());
  }
  // Raid, quest and emblem keys end here, as does the battle point limit on an older record, so
  // ModifyKeys cannot touch the state that the raid service judges by.
  Forbid(fmt::format("\"{}\" is not a key a member may write", key));
}

bool IsOfficer(std::string_view grade) { return grade == kMaster || grade == kViceMaster; }

std::string DateText(std::int64_t unix_ms) { return FormatUtc(TimePoint{} + std::chrono::milliseconds(unix_ms)); }

}  // namespace

bool IsValidGuildName(std::string_view name) {
  // The length comes first because a name without a valid one fails before the other checks look
  // at it.
  auto length = Utf8Length(name);
  return length && *length >= 1 && *length <= kMaxGuildNameLength && !HasMarkup(name) &&
         !HasControlCharacter(name) && !HasOuterWhitespace(name) && !HasBidiControl(name) && !IsAllInvisible(name);
}

// A guild's row in memory. Changing it stores nothing by itself: Insert writes it whole, SaveKeys
// writes the keys, and the other columns are changed by their own updates.
struct GuildService::Record {
  std::string guild_id;
  std::string name;
  GuildGeneration generation = GuildGeneration::kCurrent;
  // Kept as text with three states: unset, "true" and "false". Only "true" lets Apply admit a
  // player at once.
  std::optional<std::string> immediate;
  std::int64_t level = 1;
  std::int64_t exp = 0;
  std::int64_t points = 0;
  std::vector<std::int64_t> skills;
  Json keys = Json::object();
  std::int64_t created_ms = 0;
};

// Each statement says IF NOT EXISTS, so running this on a database that already has the tables
// changes nothing.
void GuildService::EnsureSchema(Database& db) { db.Exec(kSchema); }

// Returns nothing for a player without a guild, for callers to whom that is a normal case;
// RequireMembership turns it into a refusal.
std::optional<GuildService::Membership> GuildService::MembershipOf(std::string_view account) {
  auto stmt = db_.Prepare("SELECT guild_id, grade FROM guild_members WHERE account_id = ?1");
  stmt.Bind(1, account);
  if (!stmt.Step()) return std::nullopt;
  return Membership{stmt.Text(0), stmt.Text(1)};
}

GuildService::Membership GuildService::RequireMembership(std::string_view account) {
  auto membership = MembershipOf(account);
  if (!membership) Unmet("not in a guild");
  return *membership;
}

// Returns the membership so that the caller acts on the officer's own guild and never on a guild
// id sent with the request.
GuildService::Membership GuildService::RequireOfficer(std::string_view account) {
  Membership membership = RequireMembership(account);
  if (!IsOfficer(membership.position)) Forbid("only the master or a vice master may do this");
  return membership;
}

GuildService::Record GuildService::Load(std::string_view guild_id) {
  auto stmt = db_.Prepare(
      "SELECT guild_name, generation, immediate, guild_level, guild_exp, guild_points, skill_ids, custom_keys, "
      "created_at FROM guilds WHERE guild_id = ?1");
  stmt.Bind(1, guild_id);
  // Some callers use Load only for this check, so that an unknown guild answers "404" instead of
  // an empty list.
  if (!stmt.Step()) throw ServiceError("404", errors::kNotFound, "guild not found");
  Record record;
  record.guild_id = std::string(guild_id);
  record.name = stmt.Text(0);
  record.generation = static_cast<GuildGeneration>(stmt.Int(1));
  record.immediate = stmt.OptionalText(2);
  record.level = stmt.Int(3);
  record.exp = stmt.Int(4);
  record.points = stmt.Int(5);
  record.skills = ParseSkills(stmt.View(6));
  record.keys = Json::parse(stmt.View(7));
  record.created_ms = stmt.Int(8);
  return record;
}

// Counted from the member rows each time; no stored total has to be kept in step with joins and
// leaves.
std::int64_t GuildService::MemberCount(std::string_view guild_id) {
  auto stmt = db_.Prepare("SELECT count(*) FROM guild_members WHERE guild_id = ?1");
  stmt.Bind(1, guild_id);
  stmt.Step();
  return stmt.Int(0);
}

Json GuildService::GuildObject(const Record& record) {
  Json guild = Json::object();
  guild["inDate"] = WrapText(record.guild_id);
  guild["guildName"] = WrapText(record.name);
  {
    auto stmt = db_.Prepare(
        "SELECT a.nickname FROM guild_members m JOIN accounts a ON a.account_id = m.account_id "
        "WHERE m.guild_id = ?1 AND m.grade = 'master'");
    stmt.Bind(1, record.guild_id);
    // A guild without a master row, or a master without a nickname, shows an empty name rather
    // than failing.
    guild["masterNickname"] = WrapText(stmt.Step() ? stmt.OptionalText(0).value_or("") : "");
  }
  guild["memberCount"] = WrapNumber(MemberCount(record.guild_id));
  // Left out when the choice was never made, so a reader can tell unset from false.
  if (record.immediate) guild["_immediateRegistration"] = WrapBool(*record.immediate == "true");
  guild["level"] = WrapNumber(record.level);
  Json skills = Json::array();
  for (std::int64_t id : record.skills) skills.push_back(WrapNumber(id));
  guild["GuildSkill"] = WrapList(std::move(skills));
  guild["GuildPoint"] = WrapNumber(record.points);
  guild["GuildEXP"] = WrapNumber(record.exp);
  // The custom keys go in beside the fixed fields, already wrapped by type as they were stored.
  // They come last, so a key with the name of a fixed field would take its place.
  for (const auto& [key, value] : record.keys.items()) guild[key] = value;
  return guild;
}

// Counter 1 becomes "totalGoods1Amount", and so on for the rows the guild has.
Json GuildService::GoodsObject(std::string_view guild_id) {
  Json goods = Json::object();
  auto stmt = db_.Prepare("SELECT counter, amount FROM guild_goods WHERE guild_id = ?1 ORDER BY counter");
  stmt.Bind(1, guild_id);
  while (stmt.Step()) goods[fmt::format("totalGoods{}Amount", stmt.Int(0))] = WrapNumber(stmt.Int(1));
  return goods;
}

std::int64_t GuildService::Goods(std::string_view guild_id, int counter) {
  auto stmt = db_.Prepare("SELECT amount FROM guild_goods WHERE guild_id = ?1 AND counter = ?2");
  stmt.Bind(1, guild_id).Bind(2, std::int64_t{counter});
  // A missing row reads as 0, the same as an empty counter.
  return stmt.Step() ? stmt.Int(0) : 0;
}

// The older form of the record, which the older panel reads under "row".
Json GuildService::OlderRow(const Record& record) {
  Json row = Json::object();
  row["inDate"] = WrapText(record.guild_id);
  row["guildName"] = WrapText(record.name);
  row["level"] = WrapNumber(record.level);
  row["memberCount"] = WrapNumber(MemberCount(record.guild_id));
  // A limit stored by OlderLevelUp wins over the table; with neither of them the field is left
  // out.
  if (const Json* max = Field(record.keys, "MaxMember")) {
    row["MaxMember"] = *max;
  } else if (auto rule = rules_.levels.find(record.level); rule != rules_.levels.end()) {
    row["MaxMember"] = WrapNumber(rule->second.member_count);
  }
  // One query serves both fields, as it returns everyone above plain member: the master fills
  // masterInDate and the rest go into the list in the order they joined.
  Json vices = Json::array();
  auto stmt = db_.Prepare(
      "SELECT account_id, grade FROM guild_members WHERE guild_id = ?1 AND grade <> 'member' "
      "ORDER BY joined_at, account_id");
  stmt.Bind(1, record.guild_id);
  while (stmt.Step()) {
    if (stmt.View(1) == kMaster) {
      row["masterInDate"] = WrapText(stmt.Text(0));
    } else {
      Json vice = Json::object();
      vice["inDate"] = WrapText(stmt.Text(0));
      vices.push_back(WrapMap(std::move(vice)));
    }
  }
  row["viceMasterList"] = WrapList(std::move(vices));
  const Json goods = GoodsObject(record.guild_id);
  for (const auto& [name, amount] : goods.items()) row[name] = amount;
  if (const Json* date = Field(record.keys, "GuildDungeonDate")) row["GuildDungeonDate"] = *date;
  return row;
}

Reply GuildService::MyGuild(std::string_view account, GuildGeneration generation) {
  const Record record = Load(RequireMembership(account).guild_id);
  Json body = Json::object();
  body["guild"] = GuildObject(record);
  // The parameter is the form the caller asks for, not the guild's own. A current caller gets the
  // older row as well, whatever the record is; goods are added apart only when caller and record
  // are both of the previous generation.
  if (generation == GuildGeneration::kCurrent) body["row"] = OlderRow(record);
  if (generation == GuildGeneration::kPrevious && record.generation == GuildGeneration::kPrevious) {
    body["goods"] = GoodsObject(record.guild_id);
  }
  return Reply::Ok(std::move(body));
}

Reply GuildService::MyGuildFirstGeneration(std::string_view account) {
  Json body = Json::object();
  body["row"] = OlderRow(Load(RequireMembership(account).guild_id));
  return Reply::Ok(std::move(body));
}

Reply GuildService::Guild(std::string_view guild_id) {
  const Record record = Load(guild_id);
  Json body = Json::object();
  body["guild"] = GuildObject(record);
  body["row"] = OlderRow(record);
  return Reply::Ok(std::move(body));
}

Reply GuildService::FindByName(std::string_view name) {
  auto stmt = db_.Prepare("SELECT guild_id FROM guilds WHERE guild_name = ?1");
  stmt.Bind(1, name);
  if (!stmt.Step()) throw ServiceError("404", errors::kNotFound, "no guild of that name");
  Json body = Json::object();
  body["guildInDate"] = WrapText(stmt.Text(0));
  return Reply::Ok(std::move(body));
}

Reply GuildService::Goods(std::string_view guild_id) {
  // Called for its "404" alone; the record is not used.
  Load(guild_id);
  Json body = Json::object();
  body["goods"] = GoodsObject(guild_id);
  return Reply::Ok(std::move(body));
}

Reply GuildService::List() {
  // The ids are read to the end and the statement is closed before each guild is loaded, because
  // GuildObject runs queries of its own. The newest guild comes first, and the id settles equal
  // times.
  std::vector<std::string> ids;
  {
    auto stmt = db_.Prepare("SELECT guild_id FROM guilds ORDER BY created_at DESC, guild_id DESC LIMIT ?1");
    stmt.Bind(1, static_cast<std::int64_t>(kGuildListPage));
    while (stmt.Step()) ids.push_back(stmt.Text(0));
  }
  Json rows = Json::array();
  for (const std::string& id : ids) rows.push_back(GuildObject(Load(id)));
  Json body = Json::object();
  body["rows"] = std::move(rows);
  return Reply::Ok(std::move(body));
}

Reply GuildService::Members(std::string_view guild_id) {
  Load(guild_id);
  Json rows = Json::array();
  auto stmt = db_.Prepare(
      "SELECT m.account_id, m.grade, m.joined_at, a.nickname, "
      "(SELECT max(r.updated_at) FROM game_rows r WHERE r.table_name = 'character' AND r.owner = m.account_id) "
      "FROM guild_members m JOIN accounts a ON a.account_id = m.account_id WHERE m.guild_id = ?1 "
      "ORDER BY m.joined_at, m.account_id");
  stmt.Bind(1, guild_id);
  while (stmt.Step()) {
    Json row = Json::object();
    row["nickname"] = WrapText(stmt.OptionalText(3).value_or(""));
    row["position"] = WrapText(stmt.Text(1));
    row["gamerInDate"] = WrapText(stmt.Text(0));
    // Here "inDate" is the time of joining; the account id stands under "gamerInDate".
    row["inDate"] = WrapText(DateText(stmt.Int(2)));
    // The member's last save of the character, for the last-seen line.
    if (auto saved = ParseInt(stmt.OptionalText(4).value_or(""))) row["lastSeen"] = WrapText(DateText(*saved));
    rows.push_back(std::move(row));
  }
  Json body = Json::object();
  body["rows"] = std::move(rows);
  return Reply::Ok(std::move(body));
}

Reply GuildService::Applicants(std::string_view account) {
  // Being a member is enough to see the list; acting on it through Approve or Refuse takes an
  // officer.
  const Membership membership = RequireMembership(account);
  Json rows = Json::array();
  auto stmt = db_.Prepare(
      "SELECT g.account_id, a.nickname FROM guild_applicants g JOIN accounts a ON a.account_id = g.account_id "
      "WHERE g.guild_id = ?1 ORDER BY g.applied_at, g.account_id");
  stmt.Bind(1, membership.guild_id);
  while (stmt.Step()) {
    Json row = Json::object();
    row["inDate"] = WrapText(stmt.Text(0));
    row["nickname"] = WrapText(stmt.OptionalText(1).value_or(""));
    rows.push_back(std::move(row));
  }
  Json body = Json::object();
  body["rows"] = std::move(rows);
  return Reply::Ok(std::move(body));
}

// Stores a new guild with its goods counters and its master. The guild's row has to come first,
// since the other two refer to it.
void GuildService::Insert(const Record& record, std::string_view master) {
  {
    auto stmt = db_.Prepare("SELECT 1 FROM guilds WHERE guild_name = ?1");
    stmt.Bind(1, record.name);
    if (stmt.Step()) throw ServiceError("409", errors::kDuplicatedParameter, "guild name taken");
  }
  try {
    auto stmt = db_.Prepare(
        "INSERT INTO guilds(guild_id, guild_name, generation, immediate, guild_level, guild_exp, guild_points, "
        "skill_ids, custom_keys, created_at) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    stmt.Bind(1, record.guild_id).Bind(2, record.name).Bind(3, static_cast<std::int64_t>(record.generation));
    stmt.BindOptional(4, record.immediate).Bind(5, record.level).Bind(6, record.exp).Bind(7, record.points);
    stmt.Bind(8, SkillText(record.skills)).Bind(9, record.keys.dump()).Bind(10, now_ms_).Run();
  } catch (const StorageError& e) {
    // The lookup above answers the usual case; this one catches a guild of the same name stored
    // between that lookup and the insert. Other storage errors pass on unchanged.
    if (e.Unique()) throw ServiceError("409", errors::kDuplicatedParameter, "guild name taken");
    throw;
  }
  // Each counter gets its row at 0 now because spending and seeding only update rows; without one
  // they would change nothing.
  for (int counter = 1; counter <= kGuildGoodsCounters; ++counter) {
    auto stmt = db_.Prepare("INSERT INTO guild_goods(guild_id, counter, amount) VALUES(?1, ?2, 0)");
    stmt.Bind(1, record.guild_id).Bind(2, std::int64_t{counter}).Run();
  }
  AddMember(record.guild_id, master, kMaster);
}

// Joining ends every open application of the account.
void GuildService::AddMember(std::string_view guild_id, std::string_view account, std::string_view position) {
  {
    auto stmt = db_.Prepare("INSERT INTO guild_members(account_id, guild_id, grade, joined_at) VALUES(?1, ?2, ?3, ?4)");
    stmt.Bind(1, account).Bind(2, guild_id).Bind(3, position).Bind(4, now_ms_).Run();
  }
  auto stmt = db_.Prepare("DELETE FROM guild_applicants WHERE account_id = ?1");
  stmt.Bind(1, account).Run();
}

void GuildService::Disband(std::string_view guild_id) {
  // The order matters: members, applicants and goods refer to the guild, so its own row goes last.
  for (const char* sql : {"DELETE FROM guild_members WHERE guild_id = ?1", "DELETE FROM guild_applicants WHERE guild_id = ?1",
                          "DELETE FROM guild_goods WHERE guild_id = ?1", "DELETE FROM guilds WHERE guild_id = ?1"}) {
    auto stmt = db_.Prepare(sql);
    stmt.Bind(1, guild_id).Run();
  }
}

// Replaces the whole object, so pass the keys of a loaded record with the changes made in it; a
// partial object would erase the rest.
void GuildService::SaveKeys(std::string_view guild_id, const Json& keys) {
  auto stmt = db_.Prepare("UPDATE guilds SET custom_keys = ?1 WHERE guild_id = ?2");
  stmt.Bind(1, keys.dump()).Bind(2, guild_id).Run();
}

Reply GuildService::Create(std::string_view account, std::string_view name, const Param& keys) {
  // Checked before anything is built, so a refused call uses up no new id.
  if (MembershipOf(account)) Unmet("already in a guild");
  if (!IsValidGuildName(name)) Forbid("not a guild name");
  Record record;
  record.guild_id = new_id_();
  record.name = std::string(name);
  record.skills = StandardSkills();
  record.keys = DefaultKeys(GuildGeneration::kCurrent);
  // The creator chooses the emblem, the join limits and the texts; every
  // other key starts where the game starts it.
  for (const auto& [key, value] : keys.Entries()) {
    if (key == "Emblem") {
      CheckNumberKey(key, value, kMaxEmblem);
    } else if (key == "GuildInfo" || key == "GuildInfoInvite" || key == "GuildMinLV" || key == "GuildMinBattlePoint") {
      CheckEditableKey(key, value, GuildGeneration::kCurrent);
    } else {
      // Other keys are skipped silently rather than refused, unlike in ModifyKeys, so the raid and
      // quest keys a creator sends have no effect.
      continue;
    }
    record.keys[key] = value;
  }
  // "immediate" is left unset, so applications wait for an officer until SetImmediate says
  // otherwise.
  Insert(record, account);
  return Reply::Ok(Json::object(), "204");
}

Reply GuildService::SetImmediate(std::string_view account, std::string_view immediate) {
  const Membership membership = RequireOfficer(account);
  // Only these two exact words pass, since Apply and GuildObject compare the stored text with
  // "true".
  if (immediate != "true" && immediate != "false") ThrowBadParameter("immediate must be true or false");
  auto stmt = db_.Prepare("UPDATE guilds SET immediate = ?1 WHERE guild_id = ?2");
  stmt.Bind(1, immediate).Bind(2, membership.guild_id).Run();
  return Reply::Ok(Json::object(), "204");
}

Reply GuildService::ModifyKeys(std::string_view account, const Param& keys) {
  const Membership membership = RequireOfficer(account);
  if (keys.Empty()) ThrowBadParameter("no keys to modify");
  // The record's generation decides whether the battle point key may be written, so the guild is
  // loaded before the keys are checked.
  Record record = Load(membership.guild_id);
  for (const auto& [key, value] : keys.Entries()) {
    CheckEditableKey(key, value, record.generation);
    record.keys[key] = value;
  }
  // Saved after the loop: one refused key throws first and none of the changes is stored.
  SaveKeys(record.guild_id, record.keys);
  return Reply::Ok(Json::object(), "204");
}

// Only queues the message in pushes_ next to the account it is meant for; nothing is sent from
// here.
void GuildService::PushLeave(std::string_view account, std::string_view guild_id, std::string_view reason) {
  Json push = Json::object();
  push["guildEvent"] = "leave";
  push["guildInDate"] = guild_id;
  push["reason"] = reason;
  pushes_.emplace_back(std::string(account), std::move(push));
}

Reply GuildService::Leave(std::string_view account) {
  auto membership = MembershipOf(account);
  if (!membership) throw ServiceError("404", errors::kNotFound, "not in a guild");
  const std::int64_t members = MemberCount(membership->guild_id);
  // A master must name a successor through SetGrade or be the last one left; otherwise the guild
  // would go on without a master.
  if (membership->position == kMaster && members > 1) Unmet("other members remain");
  // The last member takes the guild along, with its goods and open applications, and its name
  // becomes free again.
  if (members == 1) {
    Disband(membership->guild_id);
  } else {
    auto stmt = db_.Prepare("DELETE FROM guild_members WHERE account_id = ?1");
    stmt.Bind(1, account).Run();
  }
  // The membership was copied before the rows were deleted, so the guild's id is still at hand.
  PushLeave(account, membership->guild_id, "left");
  return Reply::Ok(Json::object(), "204");
}

Reply GuildService::Move(std::string_view account) {
  const Membership membership = RequireMembership(account);
  if (membership.position != kMaster) Forbid("only the master moves the guild");
  const Record older = Load(membership.guild_id);
  if (older.generation != GuildGeneration::kPrevious) Unmet("the guild is already current");
  // The older guild is disbanded below, which would put any other member out without a choice.
  if (MemberCount(older.guild_id) != 1) Unmet("other members remain");
  // Seed checks only the length of a name, so an older record can hold one that a new guild may
  // not take.
  if (!IsValidGuildName(older.name)) Forbid("the guild's name is not one a guild may have now");
  Record record;
  record.guild_id = new_id_();
  record.name = older.name;
  record.immediate = "true";
  record.level = older.level;
  record.exp = older.exp;
  record.points = older.points;
  // A list of another length would not fit the slots that SkillUp indexes, so it gives way to the
  // starting skills.
  record.skills = older.skills.size() == kGuildSkillSlots ? older.skills : StandardSkills();
  record.keys = DefaultKeys(GuildGeneration::kCurrent);
  // The other keys start afresh, raid and quest progress among them. The goods do not move either:
  // Insert opens the new guild's counters at 0.
  for (const char* kept : {"Emblem", "GuildMinLV", "GuildInfo", "GuildInfoInvite"}) {
    if (const Json* value = Field(older.keys, kept)) record.keys[kept] = *value;
  }
  // Both in this one transaction: a refused create leaves the older record.
  Disband(older.guild_id);
  // This has to follow the Disband: the name is unique and the master may have only one
  // membership, so inserting while the older guild stands would fail on both.
  Insert(record, account);
  PushLeave(account, older.guild_id, "moved");
  Json body = Json::object();
  body["guildInDate"] = WrapText(record.guild_id);
  return Reply::Ok(std::move(body), "204");
}

// Reads the player's level and battle points from the server's own character row, not from the
// request, and refuses the player unless both are above the guild's limits.
void GuildService::CheckApplicantLimits(std::string_view account, const Json& keys) {
  std::int64_t level = 0;
  double battle_point = 0;
  try {
    const auto rows = rows_.OwnRows(account, "character");
    if (!rows.empty()) {
      const Json& row = rows.front().columns;
      // The row names a job row, whose level the rules hold. An unknown job leaves the level at 0,
      // which passes no limit.
      if (auto job = ReadInt(row, "레벨번호")) {
        if (auto found = rules_.job_levels.find(*job); found != rules_.job_levels.end()) level = found->second;
      }
      battle_point = ReadDouble(row, "전투력").value_or(0);
    }
  } catch (const ServiceError&) {
    // No character table: a player with no row meets no limit.
  }
  const std::int64_t min_level = ReadInt(keys, "GuildMinLV").value_or(0);
  const double min_battle_point = ReadDouble(keys, "GuildMinBattlePoint").value_or(0);
  // Both comparisons are strict: with GuildMinLV at 50, level 50 is refused and 51 gets in. Even
  // limits of 0 ask for more than 0 of each.
  if (!(level > min_level && battle_point > min_battle_point)) Forbid("the guild's join limits are not met");
}

Reply GuildService::Apply(std::string_view account, std::string_view guild_id) {
  const Record record = Load(guild_id);
  if (MembershipOf(account)) Unmet("already in a guild");
  {
    auto stmt = db_.Prepare("SELECT 1 FROM guild_applicants WHERE guild_id = ?1 AND account_id = ?2");
    stmt.Bind(1, guild_id).Bind(2, account);
    if (stmt.Step()) throw ServiceError("409", errors::kDuplicatedParameter, "already applied");
  }
  // The limits apply to both ways in, immediate or by application; Approve does not test them
  // again.
  CheckApplicantLimits(account, record.keys);
  if (record.immediate == "true") {
    // Only this path checks for room. An application to a full guild is accepted, and the room is
    // judged when it is approved.
    if (MemberCount(guild_id) >= kMaxGuildMembers) TooMany("the guild is full");
    AddMember(guild_id, account, kMember);
    return Reply::Ok(Json::object(), "204");
  }
  {
    auto stmt = db_.Prepare("SELECT count(*) FROM guild_applicants WHERE account_id = ?1");
    stmt.Bind(1, account);
    stmt.Step();
    // The count covers the player's applications to all guilds. Joining, or being refused, frees
    // the places.
    if (stmt.Int(0) >= kMaxOpenApplications) TooMany("too many open applications");
  }
  auto stmt = db_.Prepare("INSERT INTO guild_applicants(guild_id, account_id, applied_at) VALUES(?1, ?2, ?3)");
  stmt.Bind(1, guild_id).Bind(2, account).Bind(3, now_ms_).Run();
  return Reply::Ok(Json::object(), "204");
}

Reply GuildService::Approve(std::string_view account, std::string_view applicant) {
  const Membership membership = RequireOfficer(account);
  {
    auto stmt = db_.Prepare("SELECT 1 FROM guild_applicants WHERE guild_id = ?1 AND account_id = ?2");
    stmt.Bind(1, membership.guild_id).Bind(2, applicant);
    // An officer can admit only someone who applied to this guild, so nobody is drawn into one by
    // an id alone.
    if (!stmt.Step()) Unmet("no such applicant");
  }
  // A second guard: AddMember removes a player's applications on joining, and this answers clearly
  // if one is still there.
  if (MembershipOf(applicant)) Unmet("the applicant is already in a guild");
  if (MemberCount(membership.guild_id) >= kMaxGuildMembers) TooMany("the guild is full");
  AddMember(membership.guild_id, applicant, kMember);
  return Reply::Ok(Json::object(), "204");
}

Reply GuildService::Refuse(std::string_view account, std::string_view applicant) {
  const Membership membership = RequireOfficer(account);
  auto stmt = db_.Prepare("DELETE FROM guild_applicants WHERE guild_id = ?1 AND account_id = ?2");
  stmt.Bind(1, membership.guild_id).Bind(2, applicant).Run();
  // The delete is its own check: no row changed means that there was no such application.
  if (db_.Changes() == 0) Unmet("no such applicant");
  return Reply::Ok(Json::object(), "204");
}

Reply GuildService::Expel(std::string_view account, std::string_view member) {
  const Membership membership = RequireMembership(account);
  auto target = MembershipOf(member);
  // One answer covers a player of no guild, a player of another guild and the caller; to go
  // oneself, one uses Leave.
  if (!target || target->guild_id != membership.guild_id || member == account) Forbid("not a member you may expel");
  // The master may expel anyone else, a vice master only plain members, so two vice masters cannot
  // expel each other.
  const bool allowed = membership.position == kMaster || (membership.position == kViceMaster && target->position == kMember);
  if (!allowed) Forbid("no right to expel that member");
  auto stmt = db_.Prepare("DELETE FROM guild_members WHERE account_id = ?1");
  stmt.Bind(1, member).Run();
  PushLeave(member, membership.guild_id, "expelled");
  return Reply::Ok(Json::object(), "204");
}

Reply GuildService::SetGrade(std::string_view account, std::string_view member, std::string_view grade) {
  const Membership membership = RequireMembership(account);
  if (membership.position != kMaster) Forbid("only the master changes grades");
  auto target = MembershipOf(member);
  // The master cannot change their own grade here, which would leave the guild without a master;
  // it changes only by naming another.
  if (!target || target->guild_id != membership.guild_id || member == account) Forbid("not a member of your guild");
  // Updates by account alone, which is enough because both accounts were just found to be in this
  // guild.
  auto set = [&](std::string_view who, std::string_view to) {
    auto stmt = db_.Prepare("UPDATE guild_members SET grade = ?1 WHERE account_id = ?2");
    stmt.Bind(1, to).Bind(2, who).Run();
  };
  // Naming a master hands the guild over.
  if (grade == kMaster) set(account, kMember);
  set(member, grade);
  return Reply::Ok(Json::object(), "204");
}

Reply GuildService::AddExp(std::string_view account, std::string_view amount) {
  const std::int64_t value = WholeNumber("amount", amount, 1, kMaxGuildExpPerCall);
  const Membership membership = RequireMembership(account);
  // The sum is made in the database, so adds from several members count together instead of
  // overwriting a value read earlier. The level does not move here; LevelUp spends the experience.
  auto stmt = db_.Prepare("UPDATE guilds SET guild_exp = guild_exp + ?1 WHERE guild_id = ?2");
  stmt.Bind(1, value).Bind(2, membership.guild_id).Run();
  return Reply::Ok(Json::object(), "204");
}

const GuildLevelRule& GuildService::RequireLevelRule(std::int64_t level) {
  auto rule = rules_.levels.find(level);
  // The level table ends at the top level, so a missing row is read as nothing left to reach.
  if (rule == rules_.levels.end()) Unmet("the guild is at its highest level");
  return rule->second;
}

// The caller sends the level it last saw, and the update takes effect only while the guild is
// still at it. Two officers pressing at once therefore raise it by one level and pay once.
Reply GuildService::LevelUp(std::string_view account, std::string_view level_read) {
  const std::int64_t level = WholeNumber("level", level_read, 1, std::numeric_limits<int>::max());
  const Membership membership = RequireOfficer(account);
  const GuildLevelRule& rule = RequireLevelRule(level);
  // With 500 experience and a need of 300, a guild at level 3 goes to level 4, keeps 200 and gains
  // 10 points. All three change in one statement or not at all.
  auto stmt = db_.Prepare(
      "UPDATE guilds SET guild_exp = guild_exp - ?1, guild_level = guild_level + 1, guild_points = guild_points + ?2 "
      "WHERE guild_id = ?3 AND guild_level = ?4 AND guild_exp >= ?1");
  stmt.Bind(1, rule.need_exp).Bind(2, kPointsPerLevel).Bind(3, membership.guild_id).Bind(4, level).Run();
  if (db_.Changes() == 0) Unmet("not enough experience, or the level changed");
  return Reply::Ok(Json::object(), "204");
}

Reply GuildService::SkillUp(std::string_view account, std::string_view slot_text, std::string_view id_read) {
  const auto slot = static_cast<std::size_t>(WholeNumber("slot", slot_text, 0, kGuildSkillSlots - 1));
  // The upper bound is one below the largest int, so id + 1 still fits one.
  const std::int64_t id = WholeNumber("skill id", id_read, 0, std::numeric_limits<int>::max() - 1);
  const Membership membership = RequireMembership(account);
  if (membership.position != kMaster) Forbid("only the master raises skills");
  const Record record = Load(membership.guild_id);
  // The size is tested first, so the index stays inside the list. The id the caller saw has to
  // match, or a repeated request would raise the skill twice.
  if (record.skills.size() != kGuildSkillSlots || record.skills[slot] != id) Unmet("the slot holds another skill");
  auto rule = rules_.skills.find(id);
  // The next level must be marked as available and exist in the table: 1020 rises only if its rule
  // has an upgrade and 1021 is a skill.
  if (rule == rules_.skills.end() || !rule->second.has_upgrade || !rules_.skills.contains(id + 1)) {
    Unmet("the skill has no next level");
  }
  std::vector<std::int64_t> raised = record.skills;
  raised[slot] = id + 1;
  // The old list is part of the condition, so a raise of another slot made in the meantime is not
  // overwritten, and the points cannot fall below zero.
  auto stmt = db_.Prepare(
      "UPDATE guilds SET skill_ids = ?1, guild_points = guild_points - ?2 "
      "WHERE guild_id = ?3 AND skill_ids = ?4 AND guild_points >= ?2");
  stmt.Bind(1, SkillText(raised)).Bind(2, rule->second.need_points).Bind(3, membership.guild_id);
  stmt.Bind(4, SkillText(record.skills)).Run();
  if (db_.Changes() == 0) Unmet("not enough skill points, or the skills changed");
  return Reply::Ok(Json::object(), "204");
}

Reply GuildService::UseGoods(std::string_view account, std::string_view counter, std::string_view amount) {
  const std::int64_t which = WholeNumber("counter", counter, 1, kGuildGoodsCounters);
  const std::int64_t value = WholeNumber("amount", amount, 1, std::numeric_limits<std::int64_t>::max());
  const Membership membership = RequireOfficer(account);
  // Test and subtraction are one statement: an amount above the stock changes no row, and the
  // counter never goes negative.
  auto stmt = db_.Prepare(
      "UPDATE guild_goods SET amount = amount - ?1 WHERE guild_id = ?2 AND counter = ?3 AND amount >= ?1");
  stmt.Bind(1, value).Bind(2, membership.guild_id).Bind(3, which).Run();
  if (db_.Changes() == 0) Unmet("not enough goods");
  return Reply::Ok(Json::object(), "204");
}

// The older panel's level-up, judged here: funds past the cap are cut to a
// thousandth instead (the older game's rule, kept), level 10 is the last.
Reply GuildService::OlderLevelUp(std::string_view account) {
  const Membership membership = RequireOfficer(account);
  Record record = Load(membership.guild_id);
  // In the older rules, goods counter 1 holds the funds and counter 3 the experience; the
  // guild_exp column plays no part in this call.
  const std::int64_t funds = Goods(record.guild_id, 1);
  Json body = Json::object();
  if (funds > kOlderFundsCap) {
    // Integer division drops the remainder: 250,000,999 becomes 250,000. It is answered as an
    // outcome rather than thrown, so the cut stands and the caller can tell it from a level-up.
    auto stmt = db_.Prepare("UPDATE guild_goods SET amount = amount / 1000 WHERE guild_id = ?1 AND counter = 1");
    stmt.Bind(1, record.guild_id).Run();
    body["outcome"] = WrapText("fundsCut");
    return Reply::Ok(std::move(body));
  }
  if (record.level >= kOlderMaxLevel) Unmet("the guild is at its highest level");
  const GuildLevelRule& rule = RequireLevelRule(record.level);
  // Fetched before anything is paid, as its member count is needed below; a level without a next
  // row is refused here.
  const GuildLevelRule& next = RequireLevelRule(record.level + 1);
  if (Goods(record.guild_id, 3) < rule.need_exp || funds < rule.cost) Unmet("not enough experience or funds");
  // Each payment repeats its condition, since the amounts were read earlier. If the second one
  // fails the first has already been made, and the throw relies on the surrounding transaction to
  // undo it.
  for (auto [counter, cut] : {std::pair<std::int64_t, std::int64_t>{1, rule.cost}, {3, rule.need_exp}}) {
    auto stmt = db_.Prepare(
        "UPDATE guild_goods SET amount = amount - ?1 WHERE guild_id = ?2 AND counter = ?3 AND amount >= ?1");
    stmt.Bind(1, cut).Bind(2, record.guild_id).Bind(3, counter).Run();
    if (db_.Changes() == 0) Unmet("not enough experience or funds");
  }
  auto stmt = db_.Prepare("UPDATE guilds SET guild_level = guild_level + 1 WHERE guild_id = ?1 AND guild_level = ?2");
  stmt.Bind(1, record.guild_id).Bind(2, record.level).Run();
  if (db_.Changes() == 0) Unmet("the level changed");
  // OlderRow prefers this key over the level table, so it has to rise along with the level.
  record.keys["MaxMember"] = WrapNumber(next.member_count);
  SaveKeys(record.guild_id, record.keys);
  body["outcome"] = WrapText("levelUp");
  return Reply::Ok(std::move(body));
}

// The rental runs on from its end while it lasts, else from now. The date
// is the service's own (UTC text), so no member can choose it.
Reply GuildService::RentDungeon(std::string_view account) {
  const Membership membership = RequireOfficer(account);
  // A cost of 0 means no rental is offered; going on would hand it out free.
  if (rules_.dungeon_rent_cost <= 0) Unmet("the guild dungeon is not rented out");
  Record record = Load(membership.guild_id);
  auto pay = db_.Prepare(
      "UPDATE guild_goods SET amount = amount - ?1 WHERE guild_id = ?2 AND counter = 1 AND amount >= ?1");
  pay.Bind(1, rules_.dungeon_rent_cost).Bind(2, record.guild_id).Run();
  if (db_.Changes() == 0) Unmet("not enough guild funds");
  std::int64_t from_ms = now_ms_;
  // A missing or unreadable date gives no end, and a past one loses to now, so a lapsed rental is
  // not charged for the days between. With one day left and 3 bought, the new end is 4 days from
  // now.
  if (const auto end = core::DateTime::ParseIso8601(ReadText(record.keys, "GuildDungeonDate").value_or(""))) {
    from_ms = std::max(from_ms, end->ToUnixSeconds() * 1000);
  }
  // Days are turned into milliseconds, the unit of from_ms: 3 days are 259,200,000.
  const std::string until = DateText(from_ms + rules_.dungeon_rent_days * 24 * 3'600'000);
  record.keys["GuildDungeonDate"] = WrapText(until);
  SaveKeys(record.guild_id, record.keys);
  Json body = Json::object();
  body["GuildDungeonDate"] = WrapText(until);
  return Reply::Ok(std::move(body));
}

// Builds a guild from given data without the grade and join checks of the player calls. The first
// account listed becomes the master, the others plain members.
std::string GuildService::Seed(const GuildSeed& seed) {
  if (seed.members.empty()) ThrowBadParameter("a guild needs a master");
  auto length = Utf8Length(seed.name);
  if (!length || *length == 0 || *length > kMaxGuildNameLength) ThrowBadParameter("guild name length");
  for (const std::string& member : seed.members) {
    // All members are checked before the first write, so the answer can name the account that
    // stands in the way.
    if (MembershipOf(member)) Unmet(fmt::format("account {} is already in a guild", member));
  }
  Record record;
  record.guild_id = new_id_();
  record.name = seed.name;
  record.generation = seed.generation;
  if (seed.generation == GuildGeneration::kCurrent) record.immediate = "true";
  record.level = seed.level;
  record.skills = StandardSkills();
  record.keys = DefaultKeys(seed.generation);
  Insert(record, seed.members.front());
  for (const auto& [counter, amount] : seed.goods) {
    if (counter < 1 || counter > kGuildGoodsCounters || amount < 0) ThrowBadParameter("goods counter or amount");
    // Sets the amount rather than adding to it; Insert has just made the rows at 0.
    auto stmt = db_.Prepare("UPDATE guild_goods SET amount = ?1 WHERE guild_id = ?2 AND counter = ?3");
    stmt.Bind(1, amount).Bind(2, record.guild_id).Bind(3, std::int64_t{counter}).Run();
  }
  // Starts at 1 because Insert has already added the master. They share one joining time, so lists
  // order them by account id.
  for (std::size_t i = 1; i < seed.members.size(); ++i) AddMember(record.guild_id, seed.members[i], kMember);
  return record.guild_id;
}

// Gives other code the guild's id without the grade; no guild is an empty result, not an error.
std::optional<std::string> GuildService::GuildOf(std::string_view account) {
  auto membership = MembershipOf(account);
  if (!membership) return std::nullopt;
  return membership->guild_id;
}

std::vector<std::string> GuildService::MemberAccounts(std::string_view guild_id) {
  std::vector<std::string> accounts;
  // Same order as Members, by time of joining and then by account. An unknown guild gives an empty
  // list, as its existence is not checked.
  auto stmt = db_.Prepare("SELECT account_id FROM guild_members WHERE guild_id = ?1 ORDER BY joined_at, account_id");
  stmt.Bind(1, guild_id);
  while (stmt.Step()) accounts.push_back(stmt.Text(0));
  return accounts;
}

std::optional<std::string> GuildService::GuildNameOf(std::string_view account) {
  // The join gets the name in one query, without loading and parsing the whole record.
  auto stmt = db_.Prepare(
      "SELECT g.guild_name FROM guild_members m JOIN guilds g ON g.guild_id = m.guild_id WHERE m.account_id = ?1");
  stmt.Bind(1, account);
  if (!stmt.Step()) return std::nullopt;
  return stmt.Text(0);
}

}  // namespace backend
