/*
 * Runs a guild's daily boss raid and its shared quest as edits to one JSON object of keys stored
 * in the guild's row. Each of the five calls loads the caller's guild, throws a ServiceError when
 * a rule is unmet, edits the keys in memory and saves them as its last step before the reply, so a
 * refused call has written nothing. A raid goes from SetRaid through any number of BookRaid calls
 * to one ClaimRaid per member; a quest goes from AcceptQuest through AddQuest until its target is
 * reached. Raid and quest share the row, so a write by one makes the other's pending save fail.
 */
#include "platform/backend/guild_raid_service.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "core/date_time.h"
#include "core/decimal.h"
#include "core/number_format.h"
#include "platform/backend/database.h"
#include "platform/backend/json.h"
#include "platform/backend/service_error.h"
#include "platform/backend/storage_error.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

constexpr const char* kPreconditionFailed = "PreconditionFailedException";
// Replaces a member's damage once the reward is taken. Booked damage is never negative, so no real
// entry reads the same.
constexpr const char* kClaimed = "-1";

[[noreturn]] void Forbid(const std::string& message) { throw ServiceError("403", errors::kForbidden, message); }
[[noreturn]] void Unmet(const std::string& message) { throw ServiceError("412", kPreconditionFailed, message); }

// A missing or unreadable key reads as 0, which the callers take for no raid, no quest or an empty
// count.
std::int64_t KeyInt(const Json& keys, std::string_view key) { return ReadInt(keys, key).value_or(0); }

// A key the raid writes as grouped text; a record never booked holds the number 0.
std::optional<core::Decimal> KeyDecimal(const Json& keys, std::string_view key) {
  const Json* value = Field(keys, key);
  if (auto text = ReadText(value)) return core::ParseGroupedDecimal(*text);
  if (auto number = ReadNumberText(value)) return core::Decimal::Parse(*number);
  return std::nullopt;
}

// An element that is no text becomes "" instead of being dropped, because the name and damage
// lists are matched by position.
std::vector<std::string> TextList(const Json& keys, std::string_view key) {
  std::vector<std::string> texts;
  if (const Json* list = ReadList(keys, key)) {
    for (const Json& element : *list) texts.push_back(ReadText(&element).value_or(""));
  }
  return texts;
}

Json WrapTexts(const std::vector<std::string>& texts) {
  Json list = Json::array();
  for (const std::string& text : texts) list.push_back(WrapText(text));
  return WrapList(std::move(list));
}

// The reference points into the rules' own map, so it holds only while the rules live and stay
// unchanged.
const GuildRaidBoss& RequireBoss(const GuildRaidRules& rules, std::int64_t id) {
  auto boss = rules.bosses.find(id);
  if (boss == rules.bosses.end()) Unmet("not a guild raid boss");
  return boss->second;
}

std::int64_t WholeParameter(std::string_view what, std::string_view text) {
  auto value = ParseInt(text);
  if (!value) ThrowBadParameter(fmt::format("{} must be a whole number", what));
  return *value;
}

}  // namespace

// One read of the guild: the id and stored text stay as loaded for Save, while the calls edit the
// keys in place.
struct GuildRaidService::Guild {
  std::string id;
  std::string grade;
  std::int64_t level = 0;
  std::string stored;  // the custom keys as read: the compare-and-set's expectation
  Json keys;
  std::string nickname;  // the caller's: a member's key in the meter
};

std::string GuildRaidService::Today() const {
  // The offset is added before the time is cut off, so the day turns at the players' midnight:
  // with an offset of 540 minutes, 16:00 UTC is 01:00 of the next day.
  const core::DateTime utc = core::DateTime::FromUnixSeconds(now_ms_ / 1000);
  return utc.AddMinutes(rules_.utc_offset_minutes).Date().ToString();
}

// One statement, so a call that lost a race to another server loses little time.
GuildRaidService::Guild GuildRaidService::LoadGuildOf(std::string_view account) {
  auto stmt = db_.Prepare(
      "SELECT m.guild_id, m.grade, g.guild_level, g.custom_keys, a.nickname FROM guild_members m "
      "JOIN guilds g ON g.guild_id = m.guild_id JOIN accounts a ON a.account_id = m.account_id "
      "WHERE m.account_id = ?1");
  // An account has at most one row in guild_members, so a single step reads the whole answer.
  stmt.Bind(1, account);
  if (!stmt.Step()) Unmet("not in a guild");
  Guild guild;
  guild.id = stmt.Text(0);
  guild.grade = stmt.Text(1);
  guild.level = stmt.Int(2);
  guild.stored = stmt.Text(3);
  guild.keys = Json::parse(guild.stored);
  guild.nickname = stmt.OptionalText(4).value_or("");
  return guild;
}

// Another server's write since the read makes this call run again from the start.
void GuildRaidService::Save(const Guild& guild) {
  auto stmt = db_.Prepare("UPDATE guilds SET custom_keys = ?1 WHERE guild_id = ?2 AND custom_keys = ?3");
  // The condition uses the text exactly as it was read, not a fresh dump of it, since a dump may
  // order or space the same keys differently and would then never match.
  stmt.Bind(1, guild.keys.dump()).Bind(2, guild.id).Bind(3, guild.stored).Run();
  if (db_.Changes() != 1) throw StorageError("the guild record changed meanwhile", StorageError::Cause::kConflict);
}

std::int64_t GuildRaidService::MemberCount(std::string_view guild_id) {
  auto stmt = db_.Prepare("SELECT count(*) FROM guild_members WHERE guild_id = ?1");
  stmt.Bind(1, guild_id);
  stmt.Step();
  return stmt.Int(0);
}

Reply GuildRaidService::SetRaid(std::string_view account, std::string_view boss_id) {
  Guild guild = LoadGuildOf(account);
  if (guild.grade != "master" && guild.grade != "viceMaster") Forbid("only the master or a vice master sets the raid");
  if (guild.level < kMinGuildRaidLevel) Unmet("the guild's level is below 3");
  const std::int64_t boss_number = WholeParameter("bossId", boss_id);
  const GuildRaidBoss& boss = RequireBoss(rules_, boss_number);
  const std::string today = Today();
  // A record that never had a raid holds "0" here, which equals no date and so passes.
  if (ReadText(guild.keys, "GuildRaidStartTime") == today) Unmet("a raid is already set today");
  guild.keys["GuildRaidStartTime"] = WrapText(today);
  guild.keys["GuildRaidExpireTime"] = WrapText(today);
  guild.keys["GUildRaidMonID"] = WrapNumber(boss_number);
  guild.keys["GUildRaidDrop"] = WrapNumber(boss.drop_id);
  // This key counts damage upwards from 0; ClaimRaid takes the boss as beaten once it reaches the
  // boss's HP.
  guild.keys["GuildRaidMonCurHP"] = WrapText("0");
  // Emptying the meter also ends the claims on the previous raid, since ClaimRaid looks the member
  // up here.
  guild.keys["GuildRaidDmgMeterName"] = WrapTexts({});
  guild.keys["GuildRaidDmgMeterDmg"] = WrapTexts({});
  Save(guild);
  Json body = Json::object();
  body["GuildRaidStartTime"] = WrapText(today);
  return Reply::Ok(std::move(body));
}

Reply GuildRaidService::BookRaid(std::string_view account, std::string_view boss_id, std::string_view start_date,
                                 std::string_view damage) {
  Guild guild = LoadGuildOf(account);
  const std::int64_t boss_number = KeyInt(guild.keys, "GUildRaidMonID");
  const std::optional<std::string> start = ReadText(guild.keys, "GuildRaidStartTime");
  // The id is compared as text, so "07" does not name boss 7. A missing start date already differs
  // from start_date, which ends the test before *start is read.
  if (boss_number == 0 || std::to_string(boss_number) != boss_id || start != start_date || *start != Today()) {
    Unmet("not today's raid");
  }
  const GuildRaidBoss& boss = RequireBoss(rules_, boss_number);
  const std::optional<core::Decimal> amount = core::ParseGroupedDecimal(damage);
  // The limit is for one fight, not for the sum. Comparing with the truncated value refuses
  // fractions such as 10.5.
  if (!amount || *amount <= core::Decimal(0) || *amount > core::Decimal(boss.hp) || amount->Truncate() != *amount) {
    ThrowBadParameter("damage must be a whole number from 1 to the boss's HP");
  }
  const std::string& nickname = guild.nickname;
  if (nickname.empty()) Unmet("no nickname");
  std::vector<std::string> names = TextList(guild.keys, "GuildRaidDmgMeterName");
  std::vector<std::string> damages = TextList(guild.keys, "GuildRaidDmgMeterDmg");
  // Names and damages are parallel lists; evening out their lengths keeps damages[at] within
  // bounds for every name found.
  damages.resize(names.size(), "0");
  std::size_t at = 0;
  while (at < names.size() && names[at] != nickname) ++at;
  if (at == names.size()) {
    names.push_back(nickname);
    damages.push_back("0");
  }
  // Adding to the marker would turn it back into a damage figure and open a second claim.
  if (damages[at] == kClaimed) Unmet("the reward of this raid was taken");
  const std::optional<core::Decimal> own = core::ParseGroupedDecimal(damages[at]);
  const std::optional<core::Decimal> total = KeyDecimal(guild.keys, "GuildRaidMonCurHP");
  if (!own || !total) Unmet("the raid's damage is unreadable");
  // With an own entry of "1,200" and a total of "10,000", a fight of 300 stores "1,500" and
  // "10,300". The total may run past the boss's HP, as fights after the defeat still count.
  damages[at] = core::FormatN0(*own + *amount);
  const std::string total_text = core::FormatN0(*total + *amount);
  guild.keys["GuildRaidMonCurHP"] = WrapText(total_text);
  guild.keys["GuildRaidDmgMeterName"] = WrapTexts(names);
  guild.keys["GuildRaidDmgMeterDmg"] = WrapTexts(damages);
  Save(guild);
  Json body = Json::object();
  body["GuildRaidMonCurHP"] = WrapText(total_text);
  body["damage"] = WrapText(damages[at]);
  return Reply::Ok(std::move(body));
}

Reply GuildRaidService::ClaimRaid(std::string_view account) {
  Guild guild = LoadGuildOf(account);
  const std::int64_t boss_number = KeyInt(guild.keys, "GUildRaidMonID");
  // No day is checked here, so a beaten raid can be claimed until SetRaid clears the meter.
  if (boss_number == 0) Unmet("no raid");
  const GuildRaidBoss& boss = RequireBoss(rules_, boss_number);
  const std::optional<core::Decimal> total = KeyDecimal(guild.keys, "GuildRaidMonCurHP");
  if (!total || *total < core::Decimal(boss.hp)) Unmet("the boss still stands");
  const std::string& nickname = guild.nickname;
  const std::vector<std::string> names = TextList(guild.keys, "GuildRaidDmgMeterName");
  std::vector<std::string> damages = TextList(guild.keys, "GuildRaidDmgMeterDmg");
  damages.resize(names.size(), "0");
  std::size_t at = 0;
  while (at < names.size() && names[at] != nickname) ++at;
  if (at == names.size()) Unmet("not in the meter");
  if (damages[at] == kClaimed) throw ServiceError("409", errors::kDuplicatedParameter, "the reward was taken");
  const std::optional<core::Decimal> own = core::ParseGroupedDecimal(damages[at]);
  // Multiplying instead of dividing keeps the 1% limit exact: a boss of 1,000,000 HP needs 10,000,
  // and 9,999 is refused.
  if (!own || *own * core::Decimal(100) < core::Decimal(boss.hp)) Unmet("less than 1% of the boss's HP");
  // Only the member's own entry changes; the total stays, so the others can still claim.
  damages[at] = kClaimed;
  guild.keys["GuildRaidDmgMeterDmg"] = WrapTexts(damages);
  Save(guild);
  Json body = Json::object();
  body["GUildRaidMonID"] = WrapNumber(boss_number);
  body["GUildRaidDrop"] = WrapNumber(boss.drop_id);
  return Reply::Ok(std::move(body));
}

Reply GuildRaidService::AcceptQuest(std::string_view account, std::string_view quest_id) {
  Guild guild = LoadGuildOf(account);
  if (KeyInt(guild.keys, "Guild_QuestID") != 0) Unmet("a guild quest is running");
  const std::int64_t id = WholeParameter("questId", quest_id);
  auto rule = rules_.quests.find(id);
  const std::int64_t members = MemberCount(guild.id);
  // Both ends of the member range are allowed. Id 0 is refused even if the rules hold it, because
  // a stored 0 means that no quest runs.
  if (id == 0 || rule == rules_.quests.end() || members < rule->second.min_members ||
      members > rule->second.max_members) {
    Unmet("no such quest for this guild");
  }
  guild.keys["Guild_QuestID"] = WrapNumber(id);
  guild.keys["Guild_QuestCount"] = WrapNumber(std::int64_t{0});
  Save(guild);
  return Reply::Ok(Json::object(), "204");
}

Reply GuildRaidService::AddQuest(std::string_view account, std::string_view quest_id, std::string_view amount) {
  const std::optional<std::int64_t> add = ParseInt(amount);
  if (!add || *add < 1 || *add > kMaxGuildQuestAdd) ThrowBadParameter("amount must be from 1 to 100");
  Guild guild = LoadGuildOf(account);
  const std::int64_t id = KeyInt(guild.keys, "Guild_QuestID");
  auto rule = rules_.quests.find(id);
  if (id == 0 || std::to_string(id) != quest_id || rule == rules_.quests.end()) Unmet("not the running quest");
  const std::int64_t count = KeyInt(guild.keys, "Guild_QuestCount");
  // Guards a stored count that already meets the target while the quest id is still set.
  if (count >= rule->second.count) Unmet("the quest is complete");
  // The whole add is kept even past the target: 45 of 50 plus 10 stores 55 and completes the
  // quest.
  const std::int64_t total = count + *add;
  const bool completed = total >= rule->second.count;
  guild.keys["Guild_QuestCount"] = WrapNumber(total);
  if (completed) {
    guild.keys["Guild_QuestFinish"] = WrapNumber(KeyInt(guild.keys, "Guild_QuestFinish") + 1);
    // Going back to 0 lets AcceptQuest start the next quest, which also resets the count left
    // standing here.
    guild.keys["Guild_QuestID"] = WrapNumber(std::int64_t{0});
  }
  Save(guild);
  Json body = Json::object();
  body["Guild_QuestCount"] = WrapNumber(total);
  body["completed"] = WrapBool(completed);
  return Reply::Ok(std::move(body));
}

}  // namespace backend
