/*
 * Loads the friend list and the received requests into their rows, and sends, answers for and ends
 * friendships through the service. Each list gives only identifiers and basic data, so a shown row
 * needs a second read of that player's character row. The inDate is the key throughout: requests
 * and removals are made by it, and friend_list keeps it for isHaveFriend. Calls go through
 * AskService, so one that throws arrives as a failed reply.
 */
#include "social/players/friend_system.h"

#include <algorithm>

#include "data/tables/item_db.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"
#include "social/players/ask_service.h"
#include "social/players/player_rows.h"
#include "social/players/rich_literal.h"
#include "social/players/user_info.h"

namespace game {
namespace {

// Needs a running game, as the pointer is dereferenced directly.
backend::BackendClient& Client() { return BackendLink::Client(*engine::Game::TryCurrent()); }

backend::Reply CharacterOf(const std::string& inDate) {
  return AskService([&] { return Client().GetPublicRows("character", inDate); });
}

constexpr const char* kSavedPrefix = "마지막 저장 날짜: ";

}  // namespace

// Looks only at index 1 of the equipped list: {7, 501} gives the sprite of item 501. A shorter
// list, a 0 there or an id that ITEMDB does not have gives the empty-weapon sprite.
std::string MainWeaponSprite(const std::vector<std::int64_t>& gears) {
  if (gears.size() > 1 && gears[1] != 0) {
    if (const ITEMDBRow* item = ITEMDB::Instance().Find_Id(std::to_string(gears[1]))) return item->ItemSprite;
  }
  return kNoWeaponSprite;
}

// Makes the texts without touching a widget. A null row means the character could not be read, and
// then the nickname from the friend list is all that is known.
FriendSystem::FriendRow FriendSystem::FriendRowOf(const backend::Json* row, std::string_view listed_nickname,
                                                  core::DateTime now) {
  FriendRow out;
  out.nickname = std::string(listed_nickname);
  if (row == nullptr) {
    // Nothing to draw from: say so, never the texts of the row before.
    out.level_and_name = kUnknownPlayer;
    out.guild = "길드: 없음";
    out.date = std::string(kSavedPrefix) + kUnknownPlayer;
    out.weapon = kNoWeaponSprite;
    return out;
  }
  // The character row's own nickname takes precedence over the listed one.
  if (auto nickname = backend::ReadText(*row, "nickname")) out.nickname = *nickname;
  out.level_and_name = LevelAndName(backend::ReadInt(*row, "레벨번호"), out.nickname);
  const auto guild = backend::ReadText(*row, "GuildName");
  out.guild = guild ? "길드: " + RichLiteral(*guild) : "길드: 없음";
  const auto saved = core::DateTime::Parse(backend::ReadText(*row, "CloudDate").value_or(""));
  // A save three whole days before now reads "3일 전"; a date that cannot be parsed shows the
  // unknown text.
  out.date = saved ? kSavedPrefix + std::to_string(now.WholeDaysSince(*saved)) + "일 전"
                   : std::string(kSavedPrefix) + kUnknownPlayer;
  out.weapon = MainWeaponSprite(WholeList(*row, "장착아이템"));
  return out;
}

void FriendSystem::OpenFriends() {
  if (Panel != nullptr) Panel->SetActive(true);
  Bt_ShowFrinedList();
}

void FriendSystem::ShowList(bool requests) {
  if (FriendListView != nullptr) FriendListView->SetActive(!requests);
  if (RequestListView != nullptr) RequestListView->SetActive(requests);
}

void FriendSystem::Bt_ShowFrinedList() {
  ShowList(false);
  const backend::Reply list = AskService([] { return Client().GetFriendList(); });
  // Returning before anything is cleared keeps the previous rows and friend_list when the service
  // fails.
  if (!list.success) return;
  NowDate = Player::Instance().GetServerTime();
  friend_list.clear();
  for (auto& slot : FriendSlots) slot->ClosePanel();
  std::size_t at = 0;
  for (const backend::Json& entry : list.Rows()) {
    const std::string inDate = backend::ReadText(entry, "inDate").value_or("");
    friend_list.push_back(inDate);
    // Goes on instead of stopping: friend_list needs the friends that have no row as well, or
    // isHaveFriend would deny them. Only the costly character read is skipped.
    if (at >= FriendSlots.size()) continue;
    const backend::Reply read = CharacterOf(inDate);
    const FriendRow row = FriendRowOf(read.success ? FirstRow(read.body) : nullptr,
                                      backend::ReadText(entry, "nickname").value_or(""), NowDate);
    FriendSlots[at++]->ReFreshSlot(row.nickname, row.level_and_name, row.guild, row.date, row.weapon);
  }
}

void FriendSystem::ShowReceivedRequestList() {
  ShowList(true);
  const backend::Reply list = AskService([] { return Client().GetReceivedRequestList(); });
  if (!list.success) return;
  NowDate = Player::Instance().GetServerTime();
  for (auto& slot : FriendReceiveSlots) slot->ClosePanel();
  std::size_t at = 0;
  for (const backend::Json& entry : list.Rows()) {
    // Stopping is enough here, because no list of requests is kept beyond the rows.
    if (at >= FriendReceiveSlots.size()) break;
    FriendInvitedSlot& slot = *FriendReceiveSlots[at++];
    const std::string inDate = backend::ReadText(entry, "inDate").value_or("");
    const backend::Reply read = CharacterOf(inDate);
    if (!read.success) continue;  // the row stays hidden
    // AcceptFriend and RejectFriend answer the request by this value, so it must be set before the
    // row is shown.
    slot.ThisFriendIndate = inDate;
    const backend::Json* row = FirstRow(read.body);
    const std::string name = row != nullptr ? backend::ReadText(*row, "Name").value_or(inDate) : "";
    slot.texts[0]->SetText(row != nullptr ? LevelAndName(backend::ReadInt(*row, "레벨번호"), name) : kUnknownPlayer);
    slot.texts[1]->SetText("길드: 없음");
    slot.FriendMainWeaponImage->SetSprite(
        MainWeaponSprite(row != nullptr ? WholeList(*row, "장착아이템") : std::vector<std::int64_t>()));
    slot.root->SetActive(true);
  }
}

// The two expected refusals, friend limit and request already sent, have their own messages; other
// failures show none.
void FriendSystem::Invite(const std::string& inDate) {
  const backend::Reply reply = AskService([&] { return Client().RequestFriend(inDate); });
  if (reply.status_code == "412") {
    UIManager::Toast("가능 친구 수가 최대입니다.", false);
  } else if (reply.status_code == "409") {
    UIManager::Toast("이미 신청된 유저 입니다.", false);
  } else if (reply.success) {
    UIManager::Toast("친구 신청 완료", false);
  }
}

void FriendSystem::Bt_InviteFriend() {
  // Invites the player whose profile was looked up last; without one the tap does nothing.
  if (const UserInfo* info = UserInfo::TryInstance(); info != nullptr && !info->NowUserIndate.empty()) {
    Invite(info->NowUserIndate);
  }
}

// A request takes an inDate, so the nickname is resolved first. A failed lookup, an empty result
// and a row without inDate all give the same message.
void FriendSystem::InviteByNickname(std::string_view nickname) {
  const backend::Reply found = AskService([&] { return Client().GetUserInDateByNickname(nickname); });
  const backend::Json* first = found.success ? FirstRow(found.body) : nullptr;
  const auto inDate = first != nullptr ? backend::ReadText(*first, "inDate") : std::nullopt;
  if (!inDate) {
    UIManager::Toast("잘못된 닉네임 입니다.", false);
    return;
  }
  Invite(*inDate);
}

void FriendSystem::RemoveFriend() {
  UserInfo* info = UserInfo::TryInstance();
  if (info == nullptr || info->NowUserIndate.empty()) return;
  const std::string inDate = info->NowUserIndate;
  const backend::Reply reply = AskService([&] { return Client().BreakFriend(inDate); });
  if (!reply.success) return;
  UIManager::Toast("친구 삭제 완료", false);
  // Reloads friend_list before the profile's buttons are checked, so the removed friend is no
  // longer in it when the reload succeeds.
  Bt_ShowFrinedList();
  info->CheckButtons();
}

// Answers from the last successful load of the friend list, so before the first one it is false
// for everyone.
bool FriendSystem::isHaveFriend(std::string_view inDate) const {
  return std::find(friend_list.begin(), friend_list.end(), inDate) != friend_list.end();
}

}  // namespace game
