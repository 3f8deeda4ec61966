/*
 * Keeps the guild quest in step between this client and the service. Start begins a membership
 * check and a repeating refresh, which fill haveguild and guildquestID. Hunting and dungeon events
 * enter through CountGuildQuest, are matched against the running quest, and go on to
 * IncreaseGuildQuestCount, which reads the guild again before adding. The record in GuildInfo is
 * shared with the guild panel, and the reads run asynchronously, so a method may return before its
 * answer has arrived.
 */
#include "social/guild/raid/guild_quest_manager.h"

#include <vector>

#include "data/cell.h"
#include "data/tables.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "shell/backend_link.h"
#include "shell/ui_manager.h"
#include "social/chat/chat_manager.h"
#include "social/guild/guild_info.h"
#include "social/guild/guild_record.h"
#include "social/guild_raid_switch.h"

namespace game {
namespace {

constexpr const char* kNoGuildInfo = "길드 정보를 찾을 수 없습니다.";

std::string QuestIdOf(const backend::Json& body) {
  // A record without the key gives "0", the same text as no running quest, so callers need one
  // test for both.
  return std::to_string(GuildInt(GuildObjectOf(body), "Guild_QuestID").value_or(0));
}

}  // namespace

void GuildQuestManager::Start() {
  CheckGuild();
  // The first run has no delay and may find the check from CheckGuild still under way; checking_
  // then keeps it from sending a second read.
  InvokeRepeating(std::string(kRefreshTimer), 0, kRefreshPeriod, [this] { refrshGuildQuest(); });
}

void GuildQuestManager::Heard(const backend::Reply& reply) {
  // Other failures, such as a lost connection, say nothing about membership and leave the flag
  // alone.
  if (reply.status_code == "412") haveguild = false;
}

// Returns what is known now, not the answer to the request it starts: false on the first call,
// true once a read has succeeded.
bool GuildQuestManager::CheckGuild() {
  if (haveguild) return true;
  if (checking_) return false;
  checking_ = true;
  engine::Game& game = GetGame();
  backend::BackendClient* client = &BackendLink::Client(game);
  BackendLink::Async(game).Run([client] { return GuildCall([&] { return client->GetMyGuildInfo(); }); },
                               [this](const backend::Reply& reply) {
                                 // Cleared before the success test, so that a failed read can be
                                 // tried again by the next caller.
                                 checking_ = false;
                                 Heard(reply);
                                 if (!reply.success) return;
                                 // Kills before the first half-hourly refresh count too.
                                 haveguild = true;
                                 // haveguild has to be set by now: refrshGuildQuest begins with
                                 // CheckGuild and would otherwise start another check and not
                                 // refresh.
                                 refrshGuildQuest();
                               });
  return false;
}

void GuildQuestManager::refrshGuildQuest() {
  if (!CheckGuild()) return;
  engine::Game& game = GetGame();
  backend::BackendClient* client = &BackendLink::Client(game);
  BackendLink::Async(game).Run([client] { return GuildCall([&] { return client->GetMyGuildInfo(); }); },
                               [this](const backend::Reply& reply) {
                                 Heard(reply);
                                 if (!reply.success) return;
                                 if (GuildInfo* info = GuildInfo::TryInstance()) info->ShowGuildPanelV2(reply);
                                 // This is the id that IncreaseGuildQuestCount compares with a
                                 // fresh read to notice a changed quest.
                                 guildquestID = QuestIdOf(reply.body);
                               });
}

void GuildQuestManager::Bt_SetGuildQuest() {
  GuildInfo& info = GuildInfo::Instance();
  // The running-quest test and SetQuestID both work on myguilddata, so nothing is decided when the
  // refresh fails.
  if (!info.RefreshGuildinfov2()) return;
  if (QuestIdOf(info.myguilddata) != "0" && !GuildRaidSwitch::isDevelop) {
    UIManager::Toast("길드퀘스트를 이미 수행중입니다.", false);
    return;
  }
  ID = SetQuestID();
  if (ID == 0) {
    UIManager::Toast("길드 인원에 맞는 길드퀘스트가 없습니다.", false);
    return;
  }
  engine::Game& game = GetGame();
  const backend::Reply reply = GuildCall([&] { return BackendLink::Client(game).AcceptGuildQuest(std::to_string(ID)); });
  if (!reply.success) return;
  UIManager::Toast("길드퀘스트를 수락하셨습니다.", false);
  refrshGuildQuest();
}

int GuildQuestManager::SetQuestID() {
  const GuildInfo* info = GuildInfo::TryInstance();
  if (info == nullptr) return 0;
  const std::int64_t members = GuildInt(GuildObjectOf(info->myguilddata), "memberCount").value_or(0);
  const GuildQuestDB& quests = GuildQuestDB::Instance();
  std::vector<int> candidates;
  for (int p = 0; p < quests.NumRows(); ++p) {
    const GuildQuestDB::Row* row = quests.Find_num(std::to_string(p));
    if (row == nullptr) continue;
    // Both bounds are inclusive: 7 members fit a row of 5 to 10, and 10 members still do.
    if (CellInt(*row, &GuildQuestDB::Row::Minmember) <= members && members <= CellInt(*row, &GuildQuestDB::Row::Maxmember)) {
      candidates.push_back(CellInt(*row, &GuildQuestDB::Row::ID));
    }
  }
  if (candidates.empty()) return 0;
  // The draw is used as an index, so three candidates need a result from 0 to 2.
  const int draw = GetGame().Service<engine::Random>().Range(0, static_cast<int>(candidates.size()));
  return candidates[static_cast<std::size_t>(draw)];
}

void GuildQuestManager::CountGuildQuest(const std::string& type) {
  if (!haveguild) return;
  const GuildInfo* info = GuildInfo::TryInstance();
  if (info == nullptr || info->myguilddata.empty() || !info->myguilddata.contains("guild")) return;
  const std::string id = QuestIdOf(info->myguilddata);
  if (id == "0") return;
  const GuildQuestDB::Row* row = GuildQuestDB::Instance().Find_ID(id);
  if (row == nullptr || row->TYPE != type) return;
  if (type == "사냥") {
    // Kills are sent in batches to spare requests: with a term of 10, kills 1 to 9 only raise the
    // local counter and the tenth sends 10. The reset does not wait for the answer, so kills made
    // meanwhile start the next batch.
    if (++CurMonCount >= MonCountTerm) {
      IncreaseGuildQuestCount(MonCountTerm);
      CurMonCount = 0;
    }
  } else if (type == "던전") {
    IncreaseGuildQuestCount(5);
  }
}

void GuildQuestManager::IncreaseGuildQuestCount(int count) {
  engine::Game& game = GetGame();
  backend::BackendClient* client = &BackendLink::Client(game);
  BackendLink::Async(game).Run(
      [client] { return GuildCall([&] { return client->GetMyGuildInfo(); }); },
      [this, client, count](const backend::Reply& read) {
        Heard(read);
        if (!read.success) {
          UIManager::Toast(kNoGuildInfo, false);
          return;
        }
        if (GuildInfo* info = GuildInfo::TryInstance()) info->myguilddata = read.body;
        const std::string id = QuestIdOf(read.body);
        // The guild has changed its quest since the last refresh. This amount was earned for the
        // old one, so it is not added to the new one.
        if (id != guildquestID) {
          refrshGuildQuest();
          return;
        }
        const GuildQuestDB::Row* row = GuildQuestDB::Instance().Find_ID(id);
        const std::int64_t have = GuildInt(GuildObjectOf(read.body), "Guild_QuestCount").value_or(0);
        // A full count sends nothing more. With a goal of 100, 100 stops here, while 95 still
        // sends the whole amount.
        if (row == nullptr || have >= CellInt(*row, &GuildQuestDB::Row::Count)) return;
        // The service adds in one step: members counting at once all count.
        const std::string amount = std::to_string(count);
        BackendLink::Async(GetGame()).Run(
            [client, id, amount] { return GuildCall([&] { return client->AddGuildQuest(id, amount); }); },
            [this, id](const backend::Reply& added) {
              if (!added.success) return;
              refrshGuildQuest();
              // The total comes from the add's own answer, because the refresh started just above
              // may not have returned yet.
              const auto total = backend::ReadInt(added.body, "Guild_QuestCount").value_or(0);
              if (ChatManager* chat = ChatManager::TryInstance()) chat->Alert_GuildQuest(id, static_cast<int>(total));
            });
      });
}

}  // namespace game
