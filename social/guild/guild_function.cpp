/*
 * Draws the guild panel, its member and applicant lists and its confirmation popups, and sends the
 * player's guild actions to the backend. The latest guild reply is kept in guildinfo; status,
 * level, funds and rental end are all read from it through Row(), so a read is only as fresh as
 * the last RefreshGuildInfo(). Actions follow one path: check locally, call the service, turn the
 * status code into a toast, then refresh and redraw. Member slots hand the picked account to
 * GuildFunction, which the promote, demote and expel buttons then act on. Passive slots lead to an
 * upgrade offer that GuildSkill carries out.
 */
#include "social/guild/guild_function.h"

#include <fmt/format.h>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/game_clock.h"
#include "shell/ui_manager.h"
#include "social/guild/guild_info.h"
#include "social/guild/guild_record.h"
#include "social/guild/guild_skill.h"
#include "social/guild/guild_system.h"
#include "social/profile_seam.h"

namespace game {
namespace {

constexpr engine::Color kOwnRow{1, 0.92F, 0.016F, 1};  // the player's own member row

// The result points into the reply's own body, so it lives only as long as that reply is neither
// destroyed nor overwritten. A failed call, a body that is no object and a missing or non-object
// "row" all give null.
const backend::Json* OlderRow(const backend::Reply& reply) {
  if (!reply.success || !reply.body.is_object()) return nullptr;
  auto row = reply.body.find("row");
  return row != reply.body.end() && row->is_object() ? &*row : nullptr;
}

// "{0:#,###}": grouped digits, and nothing at all for 0.
std::string Grouped(std::int64_t value) { return value == 0 ? std::string() : core::FormatN0(value); }

// Gives an empty string when the account id is not held as text, so callers compare against ""
// instead of failing on the type.
std::string OwnAccount() {
  const Player& player = Player::Instance();
  return player.LoginuserIndate.is_string() ? player.LoginuserIndate.get<std::string>() : std::string();
}

// Accepts null, as Show does, so a slot or panel laid out without some widget can still be
// refreshed.
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void Show(engine::Widget* widget, bool shown) {
  if (widget != nullptr) widget->SetActive(shown);
}

const GuildSkillDB::Row* SkillRow(int id) { return GuildSkillDB::Instance().Find_Id(std::to_string(id)); }

}  // namespace

// Any grade other than the two named ones, an empty one included, reads as an ordinary member.
std::string GuildMemberSlot::GuildMemberName(const std::string& grade) {
  if (grade == "viceMaster") return "부 길드장";
  if (grade == "master") return "길드장";
  return "길드원";
}

// The gpt argument is ignored for the player's own row, which costs a blocking read of its own
// instead. Other rows show gpt as passed.
void GuildMemberSlot::Refresh(const std::string& grade, const std::string& nickname, const std::string& inDate,
                              const std::string& gpt) {
  Playerindate = inDate;
  PlayerNickname = nickname;
  SetText(Grade, GuildMemberName(grade));
  Show(Gpt, true);
  const bool own = inDate == OwnAccount();
  // Set on both branches because slots are reused: without the white, a slot that once held the
  // player would stay highlighted for the next member.
  if (Nickname != nullptr) Nickname->SetColor(own ? kOwnRow : engine::Color::White());
  if (own) {
    // The player's points are those of the player's own "Guild" row, read now.
    const backend::Reply mine = GuildCall([&] {
      return BackendLink::Client(engine::Game::Current()).GetPublicRows("Guild", inDate);
    });
    // No row yet: no points earned yet.
    SetText(Gpt, (mine.Rows().empty() ? "0" : GuildText(mine.Rows()[0], "Guildpt")) + " pt");
  } else {
    SetText(Gpt, gpt + " pt");
  }
  SetText(Nickname, nickname);
  Show(root, true);
}

// Variant without points: the points text is hidden, not cleared, which is why Refresh turns it
// back on. The highlight is dropped too, even for the player's own row.
void GuildMemberSlot::RefreshOther(const std::string& grade, const std::string& nickname, const std::string& inDate) {
  Playerindate = inDate;
  PlayerNickname = nickname;
  SetText(Grade, GuildMemberName(grade));
  if (Nickname != nullptr) Nickname->SetColor(engine::Color::White());
  SetText(Nickname, nickname);
  Show(Gpt, false);
  Show(root, true);
}

void GuildMemberSlot::ShowInfo() {
  if (engine::Game* game = engine::Game::TryCurrent()) game->Service<ProfileSeam>().GetUserData(PlayerNickname);
}

// Both values go along: the nickname is only for display, while the account id is what later
// member actions send.
void GuildMemberSlot::PickMember() {
  if (GuildFunction* older = GuildFunction::TryInstance()) older->SetPickMemberIndate(PlayerNickname, Playerindate);
}

// The icon and level arrays run parallel to PassiveId and are indexed with it, so they must be at
// least as long. Each icon is hidden first and shown again only once its id is nonzero and has a
// table row, so nothing remains from the guild drawn before.
void GuildLIstSlot::ShowPassive() {
  for (std::size_t i = 0; i < PassiveId.size(); ++i) {
    Show(GuildPassive[i], false);
    if (PassiveId[i] == 0) continue;
    const GuildSkillDB::Row* row = SkillRow(PassiveId[i]);
    if (row == nullptr) continue;
    Show(GuildPassive[i], true);
    SetText(GuildPassiveLv[i], "Lv." + row->lv);
  }
}

// An id of 0 and an id without a table row look the same: no level text, no sprite, slot hidden.
void GuildInfoPassiveSlot::Refresh(int Id) {
  SkillID = Id;
  const GuildSkillDB::Row* row = Id != 0 ? SkillRow(Id) : nullptr;
  SetText(PassiveID, row != nullptr ? "Lv." + row->lv : "");
  if (Icon != nullptr) Icon->SetSprite(row != nullptr ? std::optional(row->spriteimage) : std::nullopt);
  Show(root, row != nullptr);
}

void GuildInfoPassiveSlot::BtShowGuildPassiveInfo() {
  if (SkillID == 0) return;
  const GuildSkillDB::Row* row = SkillRow(SkillID);
  if (row == nullptr) return;
  // Outside the start option a press only describes the passive; the upgrade checks below are
  // never reached.
  if (!GuildSystem::Instance().isStartOption) {
    UIManager::Toast(row->name + "\n" + row->decription, true);
    return;
  }
  const int lv = CellInt(*row, &GuildSkillDB::Row::lv);
  GuildFunction& older = GuildFunction::Instance();
  // A passive must be below the guild's level to be raised: at guild level 5 a level 4 passive
  // passes and a level 5 one is refused. GetGuildLv asks the service and gives 0 without a guild
  // row, which refuses every passive of level 0 or more. This test comes first, so the "completed"
  // message for level 10 and up appears only when the guild's level is higher still.
  if (lv >= older.GetGuildLv()) {
    UIManager::Toast(Player::Localization("SystemMassage/길드레벨부족"), false);
  } else if (lv <= 9) {
    older.GuildSkillLvUpInfo(SkillID);
  } else {
    UIManager::Toast(Player::Localization("SystemMassage/길드스킬완료"), false);
  }
}

void GuildFunction::EarnGuildexp(int /*ammount*/) { isHaveGuild(); }

// Judges by the status code of a separate call and leaves guildinfo untouched, so pointers from
// Row() stay valid across it.
bool GuildFunction::isHaveGuild() {
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(GetGame()).GetMyGuildInfo(); });
  return reply.status_code == "200";
}

// Replaces the kept reply even when the call fails, after which Row() is null until a later
// refresh succeeds. Any pointer taken from Row() before this call must not be used after it; copy
// values out first.
backend::Reply GuildFunction::RefreshGuildInfo() {
  guildinfo = GuildCall([&] { return BackendLink::Client(GetGame()).GetMyGuildInfo(); });
  return guildinfo;
}

const backend::Json* GuildFunction::Row() const { return OlderRow(guildinfo); }

// Ranks: 3 master, 2 vice master, 1 anyone else, 0 when no guild row could be read. A 1 does not
// prove membership, since the id is only compared with the master and the vice masters. Refreshes
// guildinfo as a side effect, which some callers rely on.
int GuildFunction::GetMyGuildStatus(const std::string& inDate) {
  RefreshGuildInfo();
  const backend::Json* row = Row();
  if (row == nullptr) return 0;
  if (GuildText(*row, "masterInDate") == inDate) return 3;
  if (const backend::Json* vices = backend::ReadList(*row, "viceMasterList")) {
    for (const backend::Json& vice : *vices) {
      const backend::Json* map = backend::ReadMap(&vice);
      if (map != nullptr && GuildText(*map, "inDate") == inDate) return 2;
    }
  }
  return 1;
}

int GuildFunction::GetGuildLv() {
  RefreshGuildInfo();
  const backend::Json* row = Row();
  return row != nullptr ? static_cast<int>(GuildInt(*row, "level").value_or(0)) : 0;
}

// ---- The panel ---------------------------------------------------------------------

void GuildFunction::OpenPanel() {
  RefreshGuildInfo();
  DrawStatus();
  ShowGuildPanel(0);
  Show(Panel, true);
}

// Tabs used here are 0 for status, 1 for members and 2 for applicants. A number out of range hides
// every tab and shows none.
void GuildFunction::ShowGuildPanel(int num) {
  for (engine::Widget* tab : GuildbuttonMain) Show(tab, false);
  if (num >= 0 && num < kTabs) Show(GuildbuttonMain[static_cast<std::size_t>(num)], true);
}

// Closing skips the rank check, and with it the request; opening always refreshes guildinfo and
// needs vice master or above.
void GuildFunction::ShowMasterPanel(bool open) { Show(MasterPanel, open && GetMyGuildStatus(OwnAccount()) >= 2); }

std::optional<core::DateTime> GuildFunction::DungeonEnd() const {
  const backend::Json* row = Row();
  if (row == nullptr) return std::nullopt;
  return GameClock::FromUtcText(engine::Game::Current(), GuildText(*row, "GuildDungeonDate"));
}

// Draws from the kept reply without asking the service, so callers refresh first. The passives
// come from GuildSkill and are drawn even when there is no guild row.
void GuildFunction::DrawStatus() {
  const backend::Json* row = Row();
  if (row == nullptr) {
    SetText(GuildStatusText[0], "길드 정보를 찾을 수 없습니다.");
    for (std::size_t i = 1; i < GuildStatusText.size(); ++i) SetText(GuildStatusText[i], "");
  } else {
    const auto number = [&](std::string_view key) { return core::FormatN0(GuildInt(*row, key).value_or(0)); };
    SetText(GuildStatusText[0], fmt::format("{} Lv.{}   인원 : {} / {}명", GuildText(*row, "guildName"),
                                            number("level"), number("memberCount"), number("MaxMember")));
    SetText(GuildStatusText[1], "길드 자금 : " + number("totalGoods1Amount") + " G");
    SetText(GuildStatusText[2],
            "길드 포인트 : " + number("totalGoods2Amount") + " pt   길드 경험치 : " + number("totalGoods3Amount"));
    const std::optional<core::DateTime> end = DungeonEnd();
    SetText(GuildStatusText[3], "던전 대여 : " + (end ? end->ToString() : std::string("대여 기간 없음")));
  }
  const GuildSkill& skills = GuildSkill::Instance();
  // Bounded by both lists, as the number of slots and of passives need not match.
  for (std::size_t i = 0; i < GuildPassive.size() && i < skills.MyGuildpassive.size(); ++i) {
    GuildPassive[i].Refresh(skills.MyGuildpassive[i]);
  }
}

// ---- Level-up ------------------------------------------------------------------------

void GuildFunction::ShowGuildLevelUpinfo() {
  RefreshGuildInfo();
  const backend::Json* row = Row();
  if (row == nullptr) return;
  const std::int64_t lv = GuildInt(*row, "level").value_or(0);
  const GuildExpDB::Row* now = GuildExpDB::Instance().Find_Level(std::to_string(lv));
  const GuildExpDB::Row* next = GuildExpDB::Instance().Find_Level(std::to_string(lv + 1));
  // Both rows are needed, for the current and the coming member limits. At the table's last level
  // there is no next row, so no popup opens.
  if (now == nullptr || next == nullptr) return;
  // The experience needed, like the cost shown below, stands in the row of the current level, not
  // of the one being reached.
  if (GuildInt(*row, "totalGoods3Amount").value_or(0) < CellInt(*now, &GuildExpDB::Row::GuildLvExp)) {
    UIManager::Toast("경험치가 부족합니다.", false);
    return;
  }
  Show(GuildLVupPanel, true);
  SetText(GuildLVupText,
          fmt::format("길드의 레벨을 올리시겠습니까?\n\n\n\n현재 길드레벨 : {}\n길드 인원 : {}명\n\n▼\n\n다음 길드레벨 : "
                      "{}\n길드 인원 : {}명\n\n\n필요한 길드 자금\n<color=yellow><size=20>{} G</size></color>",
                      lv, now->MemberCount, lv + 1, next->MemberCount, Grouped(CellInt(*now, &GuildExpDB::Row::Cost))));
}

void GuildFunction::GuildLevelUp() {
  RefreshGuildInfo();
  const backend::Json* row = Row();
  if (row == nullptr) return;
  // Copied before the call because the 412 message needs the level as it was when the player
  // asked.
  const std::int64_t lv = GuildInt(*row, "level").value_or(0);
  UIManager* hub = UIManager::TryInstance();
  if (hub != nullptr) hub->LoadingStart();
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(GetGame()).OlderGuildLevelUp(); });
  // Hidden before the reply is looked at, so no outcome leaves the loading panel covering the
  // screen.
  if (hub != nullptr && hub->LoadingPanel != nullptr) hub->LoadingPanel->SetActive(false);
  // Funds past 100,000,000 are cut to a thousandth by the service, with no message (the older rule).
  if (reply.success && backend::ReadText(reply.body, "outcome") == "levelUp") {
    UIManager::Toast("길드 레벨업!!!", true);
    Show(GuildLVupPanel, false);
  } else if (reply.status_code == "412") {
    UIManager::Toast(lv >= kMaxLevel ? "최고 레벨입니다.ㅡ" : "조건에 충족되지 않았습니다!", false);
  } else if (reply.status_code == "403") {
    UIManager::Toast("권한이 없습니다.", false);
  }
  RefreshGuildInfo();
  DrawStatus();
}

// ---- Passive upgrade offer -----------------------------------------------------------

void GuildFunction::GuildSkillLvUpInfo(int Skillid) {
  const GuildSkillDB::Row* now = SkillRow(Skillid);
  const GuildSkillDB::Row* next = SkillRow(Skillid + 1);
  if (now == nullptr || next == nullptr) return;
  nowSkillID = Skillid;
  nowNextSkillID = Skillid + 1;
  const auto& ids = GuildSkill::Instance().MyGuildpassive;
  // Stays -1 when the guild does not hold this passive; the popup still opens, but the upgrade
  // button then does nothing.
  nowSkillindex = -1;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (ids[i] == Skillid) nowSkillindex = static_cast<int>(i);
  }
  Show(GuildSkillShowPanel, true);
  SetText(GuildSkillShowText,
          fmt::format("길드 스킬을 업그레이드 하시겠습니까?\n\n\n\n{}\n{}\n\n▼\n\n{}\n{}\n\n\n필요한 길드 자금\n\n필요한 길드 "
                      "포인트\n<color=magenta><size=20>{} pt</size></color>",
                      now->name, now->decription, next->name, next->decription,
                      Grouped(CellInt(*now, &GuildSkillDB::Row::Needpt))));
}

void GuildFunction::Bt_UpgradeOfferedSkill() {
  if (nowSkillindex < 0) return;
  GuildSkill& skills = GuildSkill::Instance();
  skills.nowskillid = std::to_string(nowSkillID);
  skills.skillindex = nowSkillindex;
  skills.Bt_LvSkill();
  // Success is read from the list itself: the slot must now hold the offered id. Otherwise the
  // popup stays open with its offer.
  if (skills.MyGuildpassive[static_cast<std::size_t>(nowSkillindex)] != nowNextSkillID) return;
  Show(GuildSkillShowPanel, false);
  DrawStatus();
}

// ---- Guild dungeon rental ------------------------------------------------------------

void GuildFunction::ShowGuildDungeonPanel() {
  RefreshGuildInfo();
  const std::optional<core::DateTime> end = DungeonEnd();
  Show(GuildDungeonpanel, true);
  SetText(GuildDungeonText,
          fmt::format("<size=20>길드 던전 대여</size>\n3일치 던전을 대여 하시겠습니까?\n\n<color=red>모든 던전 클리어 시 "
                      "길드 포인트를 획득 가능합니다.</color>\n\n현재 대여 기간\n<color=cyan>{}</color>\n\n\n\n필요한 "
                      "길드 자금\n<color=yellow><size=20>{} G</size></color>",
                      end ? end->ToString() : std::string("대여 기간 없음"), Grouped(DungeonBorrowCost)));
}

// Gives 0 when the guild cannot be read, so a price check fails rather than passes.
std::int64_t GuildFunction::GetGuildMoney() {
  RefreshGuildInfo();
  const backend::Json* row = Row();
  return row != nullptr ? GuildInt(*row, "totalGoods1Amount").value_or(0) : 0;
}

// The service takes the price and moves the date in one step; the panel
// only tells what it answered.
void GuildFunction::Bt_BuyGuildDungeon() {
  // An early check that spares a request; funds exactly equal to the price pass.
  if (GetGuildMoney() < DungeonBorrowCost) {
    UIManager::Toast("길드 자금이 부족합니다.", false);
    return;
  }
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(GetGame()).RentGuildDungeon(); });
  if (reply.status_code == "403") {
    UIManager::Toast("권한이 없습니다.", false);
    return;
  }
  if (!reply.success) {
    UIManager::Toast("길드 자금이 부족합니다.", false);
    return;
  }
  Show(GuildDungeonpanel, false);
  RefreshGuildInfo();
  DrawStatus();
}

// The rental still counts at its exact end moment. Time is the server's, and a missing guild or
// date means no rental.
bool GuildFunction::checkguilddungeon() {
  RefreshGuildInfo();
  const std::optional<core::DateTime> end = DungeonEnd();
  return end && *end >= Player::Instance().GetServerTime();
}

// ---- Members and applicants ----------------------------------------------------------

void GuildFunction::Bt_GetGuildMemberList() {
  // Also fetches the guild: the rank check inside refreshes guildinfo, and the Row() read below
  // depends on it. Removing or moving this call would leave the list working from an older reply.
  ShowMasterPanel(true);
  for (GuildWaitingSlot& row : GuildWaitingMember) {
    // Applicant rows are filled from the front, so the first hidden one ends the visible run.
    if (row.root == nullptr || !row.root->ActiveSelf()) break;
    row.root->SetActive(false);
  }
  const backend::Json* guild = Row();
  if (guild == nullptr) return;
  const std::string id = GuildText(*guild, "inDate");
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(GetGame()).GetGuildMemberList(id); });
  if (!reply.success) return;
  ShowGuildPanel(1);
  const backend::Json& rows = reply.Rows();
  for (std::size_t i = 0; i < GuildMember.size(); ++i) {
    GuildMemberSlot& slot = GuildMember[i];
    Show(slot.root, false);
    // Walks the slots, not the reply, so slots left over from a longer list are hidden. Members
    // beyond the number of slots are not shown.
    if (i >= rows.size()) continue;
    const backend::Json& row = rows[i];
    const std::string gpt = row.contains("totalGoods2Amount") ? GuildText(row, "totalGoods2Amount") : "0";
    slot.Refresh(GuildText(row, "position"), GuildText(row, "nickname"), GuildText(row, "gamerInDate"), gpt);
  }
}

void GuildFunction::SetPickMemberIndate(const std::string& Nickname, const std::string& Indate) {
  SetText(NowPickMemberText, Nickname);
  NowPickMemberIndate = Indate;
}

bool GuildFunction::CheckMyIndate() const { return NowPickMemberIndate == OwnAccount(); }

// Shared path of the three member buttons; they differ only in the client call passed in. An empty
// pick or the player's own account stops before any request. A 403 ends with a toast; every other
// reply drops the cached list and reloads the members, so the screen shows what the service now
// holds.
template <class F>
void GuildFunction::OnPickedMember(F call) {
  if (NowPickMemberIndate.empty()) {
    UIManager::Toast("길드원을 선택해주세요.", false);
    return;
  }
  if (CheckMyIndate()) {
    UIManager::Toast("자기 자신을 변경할 수 없습니다.", false);
    return;
  }
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply reply = GuildCall([&] { return call(client, NowPickMemberIndate); });
  if (reply.status_code == "403") {
    UIManager::Toast("권한이 없습니다.", false);
    return;
  }
  // The guild screen's kept list no longer tells the truth.
  if (GuildInfo* info = GuildInfo::TryInstance()) info->DropMemberCache();
  Bt_GetGuildMemberList();
}

void GuildFunction::BtUpLevel() {
  OnPickedMember([](backend::BackendClient& c, const std::string& id) { return c.NominateViceMaster(id); });
}

void GuildFunction::BtDownLevel() {
  OnPickedMember([](backend::BackendClient& c, const std::string& id) { return c.ReleaseViceMaster(id); });
}

// The expelled member's own row is not this player's to write: the service
// tells that player by push.
void GuildFunction::Bt_outMember() {
  OnPickedMember([](backend::BackendClient& c, const std::string& id) { return c.ExpelMember(id); });
}

void GuildFunction::ShowWaitingMember() {
  // Cleared before the rank check, so a player who is refused sees no earlier applicants.
  for (GuildWaitingSlot& row : GuildWaitingMember) Show(row.root, false);
  if (GetMyGuildStatus(OwnAccount()) < 2) {
    UIManager::Toast("권한이 없습니다.", false);
    return;
  }
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(GetGame()).GetApplicants(); });
  if (!reply.success) return;
  ShowGuildPanel(2);
  const backend::Json& rows = reply.Rows();
  // Applicants beyond the available slots are left out.
  for (std::size_t i = 0; i < rows.size() && i < GuildWaitingMember.size(); ++i) {
    GuildWaitingMember[i].Refresh(GuildText(rows[i], "inDate"), GuildText(rows[i], "nickname"));
  }
}

}  // namespace game
