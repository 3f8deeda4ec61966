// The guild screen for a player looking for a guild: the recommended list,
// the search by name, a guild's information card and joining it.
#include "social/guild/guild_info.h"

#include <fmt/format.h>

#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"
#include "social/guild/guild_record.h"
#include "social/guild/guild_system.h"

namespace game {
namespace {

// Views without a bound root are skipped, so a partly wired list still hides the rest.
void HideRows(std::vector<guildlistslotv2>& rows) {
  for (guildlistslotv2& row : rows) {
    if (row.root != nullptr) row.root->SetActive(false);
  }
}

}  // namespace

// Rows are hidden and the candidates emptied before the request, so a failed read leaves an empty
// list rather than the previous one.
void GuildInfo::BtShowGuildsV2() {
  HideRows(guildlistv2);
  guildv2guilds = backend::Json::array();
  engine::Game& game = GetGame();
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(game).GetGuildList(); });
  if (!reply.success) return;
  for (const backend::Json& guild : reply.Rows()) {
    // Only the presence of the key counts, not its value: a guild that takes members by approval
    // (false) is a candidate too.
    if (guild.contains("_immediateRegistration")) guildv2guilds.push_back(guild);
  }
  // A random choice of the candidates, none twice.
  for (guildlistslotv2& row : guildlistv2) {
    // With fewer candidates than rows the remaining rows simply stay hidden, as HideRows left
    // them.
    if (guildv2guilds.empty()) break;
    // The pick is used directly as an index, so it has to stay below the size: with 3 candidates
    // it must be 0, 1 or 2.
    const int pick = game.Service<engine::Random>().Range(0, static_cast<int>(guildv2guilds.size()));
    row.Refresh(guildv2guilds[static_cast<std::size_t>(pick)]);
    // Removing the pick is what keeps a guild from being drawn twice. The row holds its own copy
    // in Data, so it does not depend on this element any more.
    guildv2guilds.erase(static_cast<std::size_t>(pick));
  }
}

void GuildInfo::Bt_ShowGuidV2() { GetGuildDataV2(GuildNameSearch); }

// Searches in two steps: the name gives the guild's inDate, and that id gives the full record. The
// rows are hidden only once the name is found, so a failed search leaves the earlier list on
// screen.
void GuildInfo::GetGuildDataV2(const std::string& Guildname) {
  if (Guildname.empty()) {
    UIManager::Toast("길드이름을 입력해주세요.", false);
    return;
  }
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply found = GuildCall([&] { return client.GetGuildIndateByName(Guildname); });
  if (!found.success) {
    UIManager::Toast("길드 찾기 실패", false);
    return;
  }
  HideRows(guildlistv2);
  const std::string id = backend::ReadText(found.body, "guildInDate").value_or("");
  const backend::Reply read = GuildCall([&] { return client.GetGuildInfo(id); });
  // A search has one result, which takes the first row. If this second read fails the list stays
  // hidden.
  if (read.success && !guildlistv2.empty()) guildlistv2[0].Refresh(GuildObjectOf(read.body));
}

// Takes only the id from the row's data and reads the guild again, so the card shows the current
// record. It also sets nowguilddata and nowguildIndate, which Bt_JoinGuildV2 relies on; a failed
// read returns before changing either.
void GuildInfo::ShowGuildInfoV3(const backend::Json& data) {
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const std::string id = GuildText(data, "inDate");
  const backend::Reply read = GuildCall([&] { return client.GetGuildInfo(id); });
  if (!read.success) return;
  nowguilddata = read.body;
  // This is a reference into read.body (or a shared empty object), so read must live as long as
  // guild is used.
  const backend::Json& guild = GuildObjectOf(read.body);
  if (GuildinfoV2Emblem != nullptr) GuildinfoV2Emblem->SetSprite(GuildSystem::EmblemSprite(GuildInt(guild, "Emblem").value_or(0)));
  nowguildIndate = GuildText(guild, "inDate");
  auto set = [&](std::size_t i, const std::string& text) {
    if (GuildinfoV2text[i] != nullptr) GuildinfoV2text[i]->SetText(text);
  };
  set(0, GuildText(guild, "guildName"));
  set(1, GuildText(guild, "masterNickname"));
  set(2, fmt::format("인원 : {}명", GuildInt(guild, "memberCount").value_or(0)));
  set(3, GuildText(guild, "GuildInfoInvite"));
  // This request needs nowguildIndate, which is assigned above; its answer fills text 4 further
  // down.
  nowguildgoods = GuildCall([&] { return client.GetGuildGoods(nowguildIndate); }).body;
  set(5, GuildText(guild, "GuildMinLV"));
  set(6, backend::ReadBool(guild, "_immediateRegistration").value_or(false) ? "즉시 가입" : "승인 가입");
  set(7, GuildText(guild, "GuildMinBattlePoint"));
  const std::vector<std::int64_t> skills = GuildIntList(guild, "GuildSkill");
  // Bounded by both sizes: ids beyond the card's views are not drawn.
  for (std::size_t i = 0; i < skills.size() && i < guildskill_info.size(); ++i) guildskill_info[i].Refresh(skills[i]);
  set(4, std::to_string(GoodsAmount(nowguildgoods.value("goods", backend::Json::object()), 6)));
  // Opened last, so the card appears with its fields already filled.
  if (GuildinfoV2panel != nullptr) GuildinfoV2panel->SetActive(true);
}

// Judges the limits from the record the card last read, then applies in the background and reports
// by the reply's status code.
void GuildInfo::Bt_JoinGuildV2() {
  const backend::Json& guild = GuildObjectOf(nowguilddata);
  // A limit that is there but no number cannot be judged.
  const bool typed = (guild.contains("GuildMinLV") && !GuildInt(guild, "GuildMinLV")) ||
                     (guild.contains("GuildMinBattlePoint") && !GuildInt(guild, "GuildMinBattlePoint"));
  // A limit sent as the text "30" still reads as a number and passes here. An absent limit is not
  // stopped either; it counts as 0 below.
  if (typed) {
    UIManager::Toast("잠시 후 시도해주세요.", false);
    return;
  }
  const Player& player = Player::Instance();
  // Both comparisons are strict: with a limit of 30, level 31 is admitted and level 30 is not.
  const bool admitted = player.Lv > GuildInt(guild, "GuildMinLV").value_or(0) &&
                        static_cast<double>(player.BattlePoint) >
                            static_cast<double>(GuildInt(guild, "GuildMinBattlePoint").value_or(0));
  if (!admitted) {
    UIManager::Toast("가입 조건에 맞지 않습니다.", false);
    return;
  }
  // Read now and captured by value, so the reply is reported for the guild applied to even if
  // another card has been opened meanwhile.
  const bool immediate = backend::ReadBool(guild, "_immediateRegistration").value_or(false);
  engine::Game& game = GetGame();
  backend::BackendClient* client = &BackendLink::Client(game);
  // Copied for the same reason: the request must not follow later changes of nowguildIndate.
  const std::string id = nowguildIndate;
  BackendLink::Async(game).Run([client, id] { return GuildCall([&] { return client->ApplyGuild(id); }); },
                               [immediate](const backend::Reply& reply) {
                                 // The screen may be gone when the reply arrives, so it is looked
                                 // up again instead of being captured.
                                 GuildInfo* info = GuildInfo::TryInstance();
                                 if (info == nullptr) return;
                                 // Status codes are compared as text. A call that threw has an
                                 // empty status and matches no branch, so it ends without a
                                 // message.
                                 if (reply.status_code == "204") {
                                   if (!immediate) {
                                     UIManager::Toast("길드 가입 신청 완료.", true);
                                     return;
                                   }
                                   UIManager::Toast("길드 가입 완료", true);
                                   if (info->GuildinfoV2panel != nullptr) info->GuildinfoV2panel->SetActive(false);
                                   // Only an immediate join gets here; a pending application
                                   // leaves membership, and so the passives, as they were.
                                   RefreshPassivesAndStats();
                                   info->Bt_Openguildpanel();
                                 } else if (reply.status_code == "409") {
                                   UIManager::Toast("이미 가입신청한 길드입니다.", false);
                                 } else if (reply.status_code == "412") {
                                   UIManager::Toast("이미 길드에 속해 있습니다.", false);
                                 } else if (reply.status_code == "429") {
                                   UIManager::Toast("더 이상 가입할 수 없습니다.", false);
                                 }
                               });
}

}  // namespace game
