/*
 * Loads or refills the daily counters shortly after the scene starts, then changes them locally
 * first and uploads the whole list afterwards. A use, a recharge and a give-back each alter one
 * count and queue an Upload, whose callback settles or undoes that change. QueueUpload sends only
 * when nothing is in flight; each reply takes the front entry of the queue and starts the next
 * send. The daily check writes the row directly, outside this queue.
 */
#include "shell/time_manager.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "platform/backend/async_caller.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/event_log_sender.h"
#include "shell/game_clock.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

using backend::Json;

// A string comes back without the quotes dump() would put around it, and null becomes an empty
// text.
std::string JsonText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

// A fresh read of the account's rows into the shared cache.
const backend::Reply& ReadRows(engine::Game& game) {
  Player& player = Player::Instance();
  try {
    player.UserData =
        BackendLink::Client(game).GetPublicRows(BackendInGame::kTable, JsonText(player.LoginuserIndate));
  } catch (const std::exception&) {
    // The exception becomes a failed reply, so CheckDailyTime has only `success` to test; the
    // failure also replaces the cached rows.
    player.UserData = backend::Reply::Fail("", backend::errors::kClient, "the character rows could not be read");
  }
  return player.UserData;
}

void UpdateRow(engine::Game& game, std::string_view row_id, const backend::Param& columns) {
  try {
    BackendLink::Client(game).Update(BackendInGame::kTable, row_id, columns);
  } catch (const std::exception&) {
    // Update results are not looked at here; the next check mends a missed write.
  }
}

}  // namespace

void TimeManager::Start() { Invoke(std::string(kCheckTimer), kFirstCheckDelay, [this] { CheckDailyTime(); }); }

// A reply that comes later finds either false here or an expired weak_ptr, and both stop it before
// it uses `this`.
void TimeManager::OnDestroy() { *alive_ = false; }

backend::Param TimeManager::CountColumns() const {
  const std::vector<int> counts(DailyTimeCount.begin(), DailyTimeCount.end());
  return backend::Param().Add(kCountColumn, counts);
}

void TimeManager::CheckDailyTime() {
  engine::Game& game = GetGame();
  // One reading of the clock serves the whole check; without it the device
  // clock is never trusted to refill anything.
  const std::optional<core::DateTime> now = GameClock::TryServerNow(game);
  if (!now) {
    GameClock::ReportNoConnection(game);
    return;
  }
  const core::DateTime today = now->Date();

  const backend::Reply& reply = ReadRows(game);
  if (!reply.success) {
    if (BackendInGame* rows = BackendInGame::TryInstance()) rows->CheckUserGameInfo();
    return;
  }
  const Json rows = reply.Rows();  // a copy: the writes below may replace the cache
  if (!rows.is_array() || rows.empty()) return;

  // The stored day: the first row with a readable one; a row without it gets today.
  std::optional<core::DateTime> stored;
  // Rows ahead of the first readable day are stamped with today, and the loop stops at that day,
  // leaving later rows alone. If no row has one, `stored` stays empty and the counts are loaded
  // below, not refilled.
  for (const Json& row : rows) {
    if (auto text = backend::ReadText(row, kDateColumn)) {
      if (auto date = core::DateTime::Parse(*text)) {
        stored = *date;
        break;
      }
    }
    if (auto in_date = backend::ReadText(row, "inDate")) {
      UpdateRow(game, *in_date, backend::Param().Add(kDateColumn, today.ToString()));
    }
  }

  bool refilled = false;
  // Only a strictly earlier day refills; a stored day equal to or after today keeps the saved
  // counts.
  if (stored && *stored < today) {
    DailyTimeCount = DailyTimeStandardNum;
    refilled = true;
  } else {
    // Each slot is judged alone: a missing, unreadable or out-of-range value takes that slot's
    // maximum. A saved list of ten numbers thus loads slots 0 to 9 and gives slots 10 and 11 their
    // maximum of 1.
    const Json* list = backend::ReadList(rows.front(), kCountColumn);
    for (std::size_t i = 0; i < kSlots; ++i) {
      std::optional<std::int64_t> value;
      if (list != nullptr && i < list->size()) value = backend::ReadInt(&(*list)[i]);
      if (value && *value >= INT32_MIN && *value <= INT32_MAX) {
        DailyTimeCount[i] = static_cast<int>(*value);
      } else {
        DailyTimeCount[i] = DailyTimeStandardNum[i];
        refilled = true;
      }
    }
  }
  // The flag also covers a single repaired slot; when every count was read as stored, nothing is
  // written.
  if (!refilled) return;

  const auto row_id = backend::ReadText(rows.front(), "inDate");
  if (!row_id) return;
  backend::Param columns;
  // Day and counts travel in one update, so the row cannot get the new day from one write and miss
  // the counts of another.
  columns.Add(kDateColumn, today.ToString());
  const std::vector<int> counts(DailyTimeCount.begin(), DailyTimeCount.end());
  columns.Add(kCountColumn, counts);
  UpdateRow(game, *row_id, columns);
}

// The caller decides whether a use is left: this only subtracts, and a count of 0 would become -1.
void TimeManager::ConSumeCount(int index) {
  if (!ValidSlot(index)) return;
  const auto slot = static_cast<std::size_t>(index);
  DailyTimeCount[slot] -= 1;
  QueueUpload({[slot](TimeManager& self, const backend::Reply& reply) {
    if (reply.success) return;
    // Adding one back, not restoring a remembered count, keeps changes made to the slot while the
    // reply was awaited.
    self.DailyTimeCount[slot] += 1;
    UIManager::Toast(kUploadFailed, false);
  }});
}

void TimeManager::IncreaseCount(int index, int itemid, std::function<void(TimeManager&)> onFailed) {
  if (!ValidSlot(index)) return;
  const auto slot = static_cast<std::size_t>(index);
  const ITEMDBRow* item = ITEMDB::Instance().Find_Id(Key(itemid));
  const std::optional<int> units = item != nullptr ? TryCellInt(item->Skill2) : std::nullopt;
  // Nothing has been changed or queued yet, so this path has nothing to undo and does not run
  // `onFailed`.
  if (!units) {
    UIManager::Toast("아이템 사용 실패", false);
    return;
  }
  const int before = DailyTimeCount[slot];
  const int most = DailyTimeStandardNum[slot];
  // The sum is capped at the maximum. In a slot of 20, 5 left plus 10 units gives 15, and 15 left
  // plus 10 gives 20; a cell of "0" takes 5 straight to 20.
  int after = most;
  if (before + *units < most) after = item->Skill2 == "0" ? most : before + *units;
  // The reply undoes only this recharge, so a use made meanwhile is kept.
  const int added = after - before;
  DailyTimeCount[slot] = after;
  QueueUpload({[slot, added, itemid, name = item->DisplayName_KOR, onFailed = std::move(onFailed)](
                   TimeManager& self, const backend::Reply& reply) {
    if (!reply.success) {
      self.DailyTimeCount[slot] -= added;
      UIManager::Toast("아이템 사용 실패", false);
      if (onFailed) onFailed(self);
      return;
    }
    // The item leaves the bag only after the upload has succeeded, so a refused recharge has no
    // item to return.
    if (Inventory* bag = Inventory::TryInstance()) bag->removeSelectItem_Find(itemid, 1);
    UIManager::Toast("횟수 충전 완료", true);
    backend::Param fields;
    fields.Add("로그타입", "횟수 충전");
    fields.Add("충전한 것", name);
    fields.Add("남은 불꽃:", Player::Instance().GetFire().ToString());
    EventLogSender::Async(self.GetGame(), "Charge", std::move(fields));
  }});
}

// Slot 4 with three uses left reads "남은 횟수:3 / 5".
void TimeManager::RefreshCount(engine::Text* text, int num) {
  if (text == nullptr) return;
  if (!ValidSlot(num)) {
    text->SetText("길드가 없습니다.");
    return;
  }
  const auto slot = static_cast<std::size_t>(num);
  Player& player = Player::Instance();
  player.StringRemove();
  player.StringWrite("남은 횟수:");
  player.StringWrite(DailyTimeCount[slot]);
  player.StringWrite(" / ");
  player.StringWrite(DailyTimeStandardNum[slot]);
  player.StringEnd(*text);
}
// The mirror of ConSumeCount, except that a failed upload takes the unit back without a toast.
void TimeManager::GiveBackCount(int index) {
  if (!ValidSlot(index)) return;
  const auto slot = static_cast<std::size_t>(index);
  DailyTimeCount[slot] += 1;
  QueueUpload({[slot](TimeManager& self, const backend::Reply& reply) {
    if (!reply.success) self.DailyTimeCount[slot] -= 1;
  }});
}

// The caller has already changed DailyTimeCount; an entry carries only its callback, not a list.
// Two quick uses from 5 send 4 first and, after a successful reply, 3.
void TimeManager::QueueUpload(Upload upload) {
  uploads_.push_back(std::move(upload));
  if (!in_flight_) SendNext();
}

void TimeManager::SendNext() {
  if (uploads_.empty()) return;
  in_flight_ = true;
  engine::Game& game = GetGame();
  backend::BackendClient* client = &BackendLink::Client(game);
  std::string row_id = Player::Instance().GameIndate;
  // The row id and the counts are copied here, at the moment of sending, so the work itself reads
  // nothing from this object. The entry stays at the front of the queue until its reply.
  backend::Param columns = CountColumns();
  std::weak_ptr<bool> alive = alive_;
  BackendLink::Async(game).Run(
      [client, row_id = std::move(row_id), columns = std::move(columns)] {
        return client->Update(BackendInGame::kTable, row_id, columns);
      },
      [alive, this](const backend::Reply& reply) {
        if (auto still = alive.lock(); still && *still) OnUploadReply(reply);
      });
}

void TimeManager::OnUploadReply(const backend::Reply& reply) {
  in_flight_ = false;
  if (uploads_.empty()) return;
  Upload done = std::move(uploads_.front());
  uploads_.pop_front();
  // The callback comes before the next send, so an undone change is part of what goes out. After
  // 5, 4, 3, a failed first reply raises the count to 4 and the second request sends 4.
  done.onReply(*this, reply);
  SendNext();
}

}  // namespace game
