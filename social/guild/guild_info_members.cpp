// The guild screen's member tab: the member list (kept 10 seconds), the
// player's grade from it, and the applicants (listed at most once in 5 seconds).
#include "social/guild/guild_info.h"

#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "shell/game_clock.h"
#include "shell/game_managers.h"
#include "shell/ui_manager.h"
#include "social/guild/guild_record.h"

namespace game {
namespace {

// Empty when the managers or the name text do not exist; callers take that as "name unknown".
std::string OwnNickname() {
  GameManagers* managers = GameManagers::TryInstance();
  return managers != nullptr && managers->IDTEXT != nullptr ? managers->getnickname() : std::string();
}

void HideWaiting(std::vector<GuildWaitingSlot>& rows) {
  for (GuildWaitingSlot& row : rows) {
    if (row.root == nullptr || !row.root->ActiveSelf()) break;
    row.root->SetActive(false);
  }
}

}  // namespace

// The timer has to go along with the flag. With a list read at second 0, dropped and read again at
// second 4, the old timer would otherwise end the new 10-second cache at second 10 instead of 14.
void GuildInfo::DropMemberCache() {
  guildmemberbool = false;
  CancelInvoke(kMemberTimer);
}

// Draws the member tab from guildmemberbro, asking the backend only when the cache flag is down.
// Anything that changes membership or grades must call DropMemberCache first to be seen here.
void GuildInfo::ShowGuildMember() {
  HideWaiting(guildwaitingmemeberv2);
  ShowTab(1);
  if (!guildmemberbool) {
    guildmemberbro = GuildCall([&] { return BackendLink::Client(GetGame()).GetGuildMemberList(myguildindate); });
    guildmemberbool = true;
    Invoke(std::string(kMemberTimer), kMemberCache, [this] { guildmemberbool = false; });
  }
  const std::string me = OwnNickname();
  const std::optional<core::DateTime> now = GameClock::TryServerNow(GetGame());
  const backend::Json& rows = guildmemberbro.Rows();
  std::size_t shown = 0;
  for (const backend::Json& row : rows) {
    // An empty own name is skipped because a row without a nickname also reads as empty and would
    // match it. If no row matches, myposition keeps its value.
    if (!me.empty() && GuildText(row, "nickname") == me) myposition = GuildText(row, "position");
    // More members than views: the grade is still read, the extra rows are not drawn.
    if (shown < guildmemeberv2.size()) guildmemeberv2[shown++].Refresh(row, now);
  }
  // Views left from a longer list are hidden: with 30 views and 12 members, indexes 12 to 29.
  for (std::size_t i = shown; i < guildmemeberv2.size(); ++i) {
    if (guildmemeberv2[i].root != nullptr) guildmemeberv2[i].root->SetActive(false);
  }
  CheckWaiting();
}

// Only updates the applicant count, in the background. The screen is looked up again on reply, and
// a failed read leaves the text unchanged.
void GuildInfo::CheckWaiting() {
  engine::Game& game = GetGame();
  backend::BackendClient* client = &BackendLink::Client(game);
  BackendLink::Async(game).Run([client] { return GuildCall([&] { return client->GetApplicants(); }); },
                               [](const backend::Reply& reply) {
                                 GuildInfo* info = GuildInfo::TryInstance();
                                 if (info == nullptr || !reply.success || info->Waitingtext == nullptr) return;
                                 info->Waitingtext->SetText("가입 신청 인원(" + std::to_string(reply.Rows().size()) + ")");
                               });
}

// The grade and the lock are both checked before any request is made.
void GuildInfo::Bt_ShowWaitingMember() {
  if (!CheckPosition("viceMaster")) {
    UIManager::Toast("권한이 없습니다.", false);
    return;
  }
  if (waitingmemberbool) {
    UIManager::Toast("잠시 후 눌러주세요.", false);
    return;
  }
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(GetGame()).GetApplicants(); });
  if (!reply.success) return;
  waitingbro = reply;
  HideWaiting(guildwaitingmemeberv2);
  waitingmemberbool = true;
  // The lock starts only after a successful read, so a failed one can be retried at once.
  Invoke(std::string(kWaitingTimer), kWaitingLock, [this] { waitingmemberbool = false; });
  // Refers into the member waitingbro, not the local reply.
  const backend::Json& rows = waitingbro.Rows();
  for (std::size_t i = 0; i < rows.size() && i < guildwaitingmemeberv2.size(); ++i) {
    guildwaitingmemeberv2[i].Refresh(GuildText(rows[i], "inDate"), GuildText(rows[i], "nickname"));
  }
  if (WaitingPanel != nullptr) WaitingPanel->SetActive(true);
}

}  // namespace game
