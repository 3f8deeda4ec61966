/*
 * Keeps the village slots' start times and levels in step between memory and the player's row, and
 * switches the facility panels. RefreshTimer loads both arrays, and later changes are made in
 * memory before they are written back. A save enters through SaveVillageTime, which holds it back
 * before the first load or while a request is out; Send then writes both columns, and OnSaved
 * decides from the reply whether another request follows. Time readings go through Elapsed, which
 * measures against the server's clock.
 */
#include "economy/town/vilage_content.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "core/text.h"
#include "economy/town/cook_content.h"
#include "economy/town/steon_content.h"
#include "economy/town/training_content.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/save_and_load.h"
#include "shell/start_up_seams.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

VillageHolder& Holder() { return engine::Game::Current().Service<VillageHolder>(); }

bool ValidSlot(int num) { return num >= 0 && num < VillageHolder::kSlots; }

// The cast would turn -1 into a huge index, so callers either test ValidSlot first or loop inside
// the range.
std::size_t At(int num) { return static_cast<std::size_t>(num); }

}  // namespace

// Both arrays are bound by reference: a write through these names changes the holder's own data,
// so the holder must outlive this object.
VilageContent::VilageContent()
    : VillageStartTime(Holder().VillageStartTime), VillageLevel(Holder().VillageLevel) {}

// The callbacks look the village up when they run instead of capturing this, so a call made while
// no village exists does nothing.
void VilageContent::Awake() {
  StartUpSeams& seams = GetGame().Service<StartUpSeams>();
  seams.VillageRefreshTimer = [] {
    if (VilageContent* village = TryInstance()) village->RefreshTimer();
  };
  seams.SaveVillageTime = [] {
    if (VilageContent* village = TryInstance()) village->SaveVillageTime();
  };
}

// Marks the object dead for replies still on their way; the callback in Send reads this flag
// before it touches any member.
void VilageContent::OnDestroy() { *alive_ = false; }

void VilageContent::RefreshTimer() {
  LoadVillageTime();
  SaveVillageTime();
}

// A slot the row lacks (a short list, a missing or unreadable level) starts
// now at level 1, and the mended state is saved at once; whatever the row
// holds is kept as it stands, a start time that does not parse included.
void VilageContent::LoadVillageTime() {
  // Taken once before the loop, so all slots mended in one load share the same start.
  const std::string now = Player::Instance().GetServerTime().ToString();
  const backend::Reply& data = Player::Instance().UserData;
  const backend::Json* times = nullptr;
  const backend::Json* levels = nullptr;
  if (data.success && data.Rows().is_array() && !data.Rows().empty()) {
    const backend::Json& row = data.Rows().front();
    times = backend::ReadList(row, kTimesColumn);
    levels = backend::ReadList(row, kLevelsColumn);
  }
  bool mended = false;
  for (int i = 0; i < kSlots; ++i) {
    std::optional<std::string> time;
    std::optional<std::int64_t> level;
    if (times != nullptr && At(i) < times->size()) time = backend::ReadText(&(*times)[At(i)]);
    if (levels != nullptr && At(i) < levels->size()) level = backend::ReadInt(&(*levels)[At(i)]);
    // Time and level are accepted only as a pair: a readable time beside an unreadable level is
    // replaced too. The range test comes first so that the cast to int keeps the value.
    if (time && level && *level >= INT32_MIN && *level <= INT32_MAX) {
      VillageStartTime[At(i)] = *time;
      VillageLevel[At(i)] = static_cast<int>(*level);
    } else {
      VillageStartTime[At(i)] = now;
      VillageLevel[At(i)] = 1;
      mended = true;
    }
  }
  // Must be set before the save below, which SaveVillageTime would otherwise drop.
  loaded_ = true;
  if (mended) SaveVillageTime();
}

void VilageContent::SaveVillageTime() {
  // A save-all made before the start loaded the village (a new player's first
  // local save) would write empty slots over the row.
  if (!loaded_) return;
  // Changes made during a request fold into one flag, not a queue, because Send reads the arrays
  // afresh.
  if (inFlight_) {
    pending_ = true;
    return;
  }
  Send();
}

void VilageContent::Send() {
  // This request carries the arrays as they stand, which covers the changes noted so far and makes
  // a waiting retry needless.
  pending_ = false;
  CancelInvoke(kSaveTimer);
  backend::Param columns;
  columns.Add(kTimesColumn, std::vector<std::string>(VillageStartTime.begin(), VillageStartTime.end()));
  columns.Add(kLevelsColumn, std::vector<int>(VillageLevel.begin(), VillageLevel.end()));
  try {
    engine::Game& game = GetGame();
    backend::BackendClient* client = &BackendLink::Client(game);
    std::string row = Player::Instance().GameIndate;
    std::weak_ptr<bool> alive = alive_;
    // Raised before Run, so a reply delivered from within that call would still find it set and
    // could clear it.
    inFlight_ = true;
    BackendLink::Async(game).Run(
        [client, row = std::move(row), columns = std::move(columns)] {
          return client->Update(BackendInGame::kTable, row, columns);
        },
        [alive, this](const backend::Reply& reply) {
          if (auto still = alive.lock(); still && *still) OnSaved(reply);
        });
  } catch (const std::exception&) {
    // The request could not even start: a later try, outside the failure count.
    inFlight_ = false;
    Invoke(std::string(kSaveTimer), kRetryDelay, [this] { SaveVillageTime(); });
  }
}

// Failures one to four resend at once; the fifth shows the notice, restarts the count and ends the
// chain unless a change is waiting.
void VilageContent::OnSaved(const backend::Reply& reply) {
  inFlight_ = false;
  if (reply.success) {
    savecount = 0;
    if (pending_) Send();
    return;
  }
  ++savecount;
  if (savecount >= kFailuresBeforeNotice) {
    UIManager::Toast("저장 실패", false);
    savecount = 0;
    // A change made meanwhile still gets its own try.
    if (pending_) Send();
    return;
  }
  Send();
}

std::optional<core::TimeSpan> VilageContent::Elapsed(int num) {
  if (!ValidSlot(num)) return std::nullopt;
  const auto start = core::DateTime::Parse(VillageStartTime[At(num)]);
  if (!start) return std::nullopt;
  const core::TimeSpan span = Player::Instance().GetServerTime() - *start;
  // A span of exactly zero is valid; only a start ahead of the server time is refused.
  if (span.Ticks() < 0) return std::nullopt;
  return span;
}

int VilageContent::GetTimeInt(int num, int Maxhour) {
  const auto span = Elapsed(num);
  if (!span) return 0;
  // Integer division drops the hour in progress: 5 h 59 min gives 5. The cap is compared in 64
  // bits before the value is narrowed.
  const std::int64_t hours = span->Ticks() / core::TimeSpan::kTicksPerHour;
  return hours >= Maxhour ? Maxhour : static_cast<int>(hours);
}

core::Decimal VilageContent::Hours(int num, int Maxhour) {
  const auto span = Elapsed(num);
  if (!span) return {};
  // Keeps the fraction: 90 minutes gives 1.5 here and 1 in GetTimeInt.
  const core::Decimal hours = core::Decimal(span->Ticks()) / core::Decimal(core::TimeSpan::kTicksPerHour);
  return hours > core::Decimal(Maxhour) ? core::Decimal(Maxhour) : hours;
}

// The elapsed time falls back to zero, so a caller must read what it wants to pay out before this
// call.
void VilageContent::ResetStart(int num) {
  if (!ValidSlot(num)) return;
  VillageStartTime[At(num)] = Player::Instance().GetServerTime().ToString();
  SaveVillageTime();
}

int VilageContent::Level(int num) const { return ValidSlot(num) ? VillageLevel[At(num)] : 0; }

void VilageContent::LvUP(int num, const core::Decimal& Firecost) {
  if (!ValidSlot(num)) return;
  // Tested before payment, so a slot at level 10 takes no fire, while one at level 9 can still
  // rise.
  if (VillageLevel[At(num)] >= kMaxLevel) {
    UIManager::Toast("이미 최고레벨 입니다.", false);
    return;
  }
  if (Player::Instance().UsingFire(static_cast<int>(Firecost.ToInt64()))) {
    VillageLevel[At(num)] += 1;
    UIManager::Toast("레벨업 성공", false);
  }
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveAllLocal();
}

void VilageContent::OpenPanel(int num) {
  // Closing first leaves at most one of the slot panels open; a bad slot number therefore still
  // closes them.
  closePanel();
  if (!ValidSlot(num) || VilagePanel[At(num)] == nullptr) return;
  VilagePanel[At(num)]->SetActive(true);
  if (num == 0) {
    if (TrainingContent* training = TrainingContent::TryInstance()) training->RefreshExp();
  } else if (num == 1) {
    if (SteonContent* mine = SteonContent::TryInstance()) mine->RefreshPanel();
  } else if (num == 5) {
    if (CookContent* kitchen = CookContent::TryInstance()) kitchen->RefreshPanel();
  }
}

void VilageContent::closePanel() {
  for (engine::Widget* panel : VilagePanel) {
    if (panel != nullptr) panel->SetActive(false);
  }
}

}  // namespace game
