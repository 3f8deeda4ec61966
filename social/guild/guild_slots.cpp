/*
 * Fills the guild screen's rows and carries out their buttons. Each Refresh copies what its
 * buttons need later, since the answer it was drawn from may be replaced. A member row hands its
 * record to the shared member popup, whose grade change and expulsion go to the backend. Actions
 * that alter the member list drop GuildInfo's cached copy, so the next drawing reads it anew.
 */
#include "social/guild/guild_slots.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/date_time.h"
#include "shell/game_clock.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"
#include "social/guild/guild_info.h"
#include "social/guild/raid/guild_quest_manager.h"
#include "social/guild/raid/guild_raid_manager.h"
#include "social/guild/guild_record.h"
#include "social/guild/guild_system.h"
#include "social/profile_seam.h"

namespace game {
namespace {

// Does nothing when no game is running.
void OpenProfile(const std::string& nickname) {
  if (engine::Game* game = engine::Game::TryCurrent()) game->Service<ProfileSeam>().GetUserData(nickname);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

// Data is a full copy, so the row stays valid after the caller erases the element it was drawn
// from.
void guildlistslotv2::Refresh(const backend::Json& data) {
  Data = data;
  inDate = GuildText(data, "inDate");
  if (GuildEmblem != nullptr) GuildEmblem->SetSprite(GuildSystem::EmblemSprite(GuildInt(data, "Emblem").value_or(0)));
  SetText(Name, GuildText(data, "guildName"));
  SetText(GuildMasterName, GuildText(data, "masterNickname"));
  SetText(LvText, "Lv." + GuildText(data, "level"));
  // The default stands in only for an absent key; an introduction saved as empty text is shown
  // empty.
  SetText(GuildInfotext, data.contains("GuildInfoInvite") ? GuildText(data, "GuildInfoInvite") : "길드 소개글 입니다.");
  SetText(GuildMemberCount, fmt::format("인원 : {}명", GuildInt(data, "memberCount").value_or(0)));
  if (root != nullptr) root->SetActive(true);
}

void guildlistslotv2::ShowGuildInfo() { GuildInfo::Instance().ShowGuildInfoV3(Data); }

// Unknown or missing positions fall to 2, so the result is always a valid index into the three
// grade marks.
int GuildMemberSlotV2::GetGrade(const std::string& grade) {
  if (grade == "master") return 0;
  if (grade == "viceMaster") return 1;
  return 2;
}

void GuildMemberSlotV2::Refresh(const backend::Json& data, std::optional<core::DateTime> now) {
  static constexpr const char* kMarks[] = {"길드장", "부길드장", "길드원"};
  SetText(Name, GuildText(data, "nickname"));
  SetText(GuildGradeMark, kMarks[GetGrade(GuildText(data, "position"))]);
  std::optional<core::DateTime> seen;
  if (now) seen = GameClock::FromUtcText(engine::Game::Current(), GuildText(data, "lastSeen"));
  // seen is set only when now is, so now can be read here. A last-seen time ahead of the clock
  // would give a negative count; it is shown as 0 days.
  SetText(LastDate, seen ? std::to_string(std::max<std::int64_t>(0, now->WholeDaysSince(*seen))) + "일 전" : "");
  // Kept for bt_showguildmemeberinfo, which passes it to the popup.
  infodata = data;
  if (root != nullptr) root->SetActive(true);
}

void GuildMemberSlotV2::bt_showguildmemeberinfo() { GuildInfo::Instance().memberinfopanel.Refresh(infodata); }

void GuildMemberSlotV2::ShowInfo() { OpenProfile(Name != nullptr ? Name->GetText() : ""); }

void GuildWaitingSlot::Refresh(const std::string& in_date, const std::string& nickname) {
  inDate = in_date;
  PlayerNickname = nickname;
  SetText(Nickname, nickname);
  if (root != nullptr) root->SetActive(true);
}

void GuildWaitingSlot::ApplyMember() {
  if (inDate.empty()) return;
  GuildInfo& info = GuildInfo::Instance();
  // Compares with the member count of the last own-guild read, without a new request; at the
  // maximum no approval is sent.
  if (GuildInt(GuildObjectOf(info.myguilddata), "memberCount").value_or(0) >= GuildInfo::kMaxMembers) {
    UIManager::Toast("길드인원이 최대입니다.", false);
    return;
  }
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(info.GetGame()).ApproveApplicant(inDate); });
  // An applicant who is already a member is only reported, but the row still goes, since the
  // application is settled. Any other failure returns early and keeps the row for another try.
  if (reply.status_code == "412") {
    UIManager::Toast("이미 가입된 멤버입니다.", false);
  } else if (reply.success) {
    UIManager::Toast("수락 완료", false);
    // The list has gained a member, so the cached one is out of date.
    info.DropMemberCache();
  } else {
    return;
  }
  if (root != nullptr) root->SetActive(false);
}

void GuildWaitingSlot::RejectMember() {
  GuildInfo& info = GuildInfo::Instance();
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(info.GetGame()).RejectApplicant(inDate); });
  // On failure the row stays, so the rejection can be repeated.
  if (reply.success && root != nullptr) root->SetActive(false);
}

void GuildWaitingSlot::ShowInfo() { OpenProfile(PlayerNickname); }

int guildmemberinfo::GetPositionint(const std::string& positionname) {
  return GuildMemberSlotV2::GetGrade(positionname);
}

// Two ids sit in a member record: gamerInDate names the player and is what grade changes and
// expulsion send, while inDate supplies the join date shown below.
void guildmemberinfo::Refresh(const backend::Json& data) {
  indate = GuildText(data, "gamerInDate");
  nickname = GuildText(data, "nickname");
  SetText(Name, nickname);
  SelectGrade(GetPositionint(GuildText(data, "position")));
  SetText(position, GuildText(data, "position"));
  SetText(point, data.contains("totalGoods6Amount") ? GuildText(data, "totalGoods6Amount") : "0");
  const std::string joined = GuildText(data, "inDate");
  // Keeps the part before the 'T' of the timestamp. Without a 'T', find gives npos and substr
  // keeps the whole text.
  SetText(JoinDate, joined.substr(0, joined.find('T')));
  SetText(RaidFinish, data.contains("totalGoods7Amount") ? GuildText(data, "totalGoods7Amount") : "0");
  if (root != nullptr) root->SetActive(true);
}

// Changes only the choice on screen; nothing is sent until Bt_ChangeGrade.
void guildmemberinfo::SelectGrade(int grade) {
  GradeDropdown = grade;
  constexpr engine::Color kChosen{1, 0.92F, 0.016F, 1};
  for (std::size_t g = 0; g < GradeMarks.size(); ++g) {
    // A grade outside 0 to 2 matches no button, so no mark is shown.
    const bool chosen = static_cast<int>(g) == grade;
    if (GradeMarks[g] != nullptr) GradeMarks[g]->SetActive(chosen);
    if (GradeButtons[g] != nullptr) GradeButtons[g]->Caption().SetColor(chosen ? kChosen : engine::Color::White());
  }
}

void guildmemberinfo::Bt_ChangeGrade() {
  GuildInfo& info = GuildInfo::Instance();
  backend::BackendClient& client = BackendLink::Client(info.GetGame());
  static constexpr const char* kDone[] = {"길드장이 변경 되었습니다.", "부길드장으로 변경 되었습니다.",
                                         "길드원으로 변경 되었습니다."};
  // Guards both the choice of request and the index into kDone.
  if (GradeDropdown < 0 || GradeDropdown > 2) return;
  const backend::Reply reply = GuildCall([&] {
    // Grade 2 has no request of its own kind: becoming an ordinary member means releasing the vice
    // master.
    if (GradeDropdown == 0) return client.NominateMaster(indate);
    if (GradeDropdown == 1) return client.NominateViceMaster(indate);
    return client.ReleaseViceMaster(indate);
  });
  if (!reply.success) return;
  info.DropMemberCache();
  // Handing over the master grade closes the popup; the other two changes leave it open.
  if (GradeDropdown == 0 && root != nullptr) root->SetActive(false);
  UIManager::Toast(kDone[GradeDropdown], true);
}

void guildmemberinfo::Bt_getoutfromguild() {
  // A member found in the raid's records cannot be expelled, and this is checked before any
  // request.
  if (GuildRaidManager::Instance().ischeckhavename(nickname)) {
    UIManager::Toast("레이드를 진행한 상태에서 탈퇴가 불가능합니다.", false);
    return;
  }
  GuildInfo& info = GuildInfo::Instance();
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(info.GetGame()).ExpelMember(indate); });
  // Only a missing permission is explained to the player; other failures end silently with the
  // popup open.
  if (reply.status_code == "403") {
    UIManager::Toast("권한이 없습니다.", false);
    return;
  }
  if (!reply.success) return;
  UIManager::Toast("추방 되었습니다..", true);
  if (root != nullptr) root->SetActive(false);
  // Must come before ShowGuildMember, which would otherwise draw the cached list with the expelled
  // member still in it.
  info.DropMemberCache();
  info.ShowGuildMember();
}

}  // namespace game
