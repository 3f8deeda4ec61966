/*
 * Runs the check-in calendar: chart rows fill the tiles, and the stored date and count decide
 * which tiles are locked and whether the next one opens. Drawing goes in a fixed order: FillTiles
 * wipes every mark, OpenNext opens one tile, MarkClaimed locks the tiles before it. A claim grants
 * the reward in memory, sends it with the new progress in one update, and rolls the holdings back
 * if that update fails. DailyCount is both the number of claimed tiles and the index of the next
 * one.
 */
#include "economy/daily_reward_system.h"

#include <optional>
#include <string>

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "economy/gift_event.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "player/inventory.h"
#include "player/inventory_seams.h"
#include "player/item_icon.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/chart_manager.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

void Show(engine::Widget* widget, bool on) {
  if (widget != nullptr) widget->SetActive(on);
}

// Text that does not parse as an integer yields 0 instead of an error.
int WholeCell(const backend::Json& row, const char* name) {
  return TryCellInt(backend::ReadText(row, name).value_or("")).value_or(0);
}

// What a claim changes before its write: taken back when the write is refused.
struct Holdings {
  // The two bag lists are parallel, entry i of one belonging to entry i of the other, so they are
  // copied and restored together.
  std::vector<int> inven;
  std::vector<int> stack;
  core::Decimal money;
  core::Decimal fire;

  static Holdings Now() {
    const Inventory& bag = Inventory::Instance();
    const Player& player = Player::Instance();
    return {bag.Inven, bag.InvenStack, player.Money, player.Cash_fire2};
  }
  void Restore() const {
    Inventory& bag = Inventory::Instance();
    bag.Inven = inven;
    bag.InvenStack = stack;
    Player& player = Player::Instance();
    player.Money = money;
    player.Cash_fire2 = fire;
    // The cells still show the granted reward until they are redrawn from the restored lists.
    engine::Game::Current().Service<InventorySeams>().RefreshAllInvenItem();
  }
};

}  // namespace

// Leaves CanEarnItem alone; FillTiles clears it just before calling here. An id without an item
// row clears the sprite.
void DailyCheckSlot::Refresh(int ID, int howmany, int daynum) {
  ItemID = ID;
  Howmany = howmany;
  day = daynum;
  if (Day != nullptr) Day->SetText(std::to_string(daynum) + "일");
  if (ItemHowmany != nullptr) ItemHowmany->SetText(std::to_string(howmany));
  if (ItemImage != nullptr) {
    const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(ID));
    ItemImage->SetSprite(item == nullptr ? std::nullopt : ItemSprite(item->ItemSprite));
  }
  Earned = false;
  Show(Obj_CanEarn, false);
  Show(Obj_Earned, false);
}

void DailyCheckSlot::Open() {
  CanEarnItem = true;
  Show(Obj_CanEarn, true);
  Show(Obj_Earned, false);
}

void DailyCheckSlot::Lock() {
  Earned = true;
  Show(Obj_CanEarn, false);
  Show(Obj_Earned, true);
}

void DailyRewardSystem::Start() {
  // The chart has to be read first, since Refresh draws the tiles from data.
  GetDailyChart();
  Refresh();
}

// Finds the contents in steps: the chart's row, its selected file, that file's uuid, then the
// rows. If any step fails, data keeps its earlier value, which is an empty array at first.
void DailyRewardSystem::GetDailyChart() {
  ChartManager* charts = ChartManager::TryInstance();
  if (charts == nullptr) return;
  const std::optional<backend::Json> row = charts->GetChartRow(kChart);
  if (!row) return;
  const backend::Json* file = backend::ReadMap(*row, "selectedChartFile");
  const std::optional<std::string> uuid = file == nullptr ? std::nullopt : backend::ReadText(*file, "uuid");
  if (!uuid) return;
  try {
    const backend::Reply reply = BackendLink::Client(GetGame()).GetChartContents(*uuid);
    if (reply.success) data = reply.Rows();
  } catch (const std::exception&) {
    // The tiles stay as drawn.
  }
}

// Row i goes to tile i. With a chart of 20 rows, tiles 20 to 27 are filled with zeros.
void DailyRewardSystem::FillTiles() {
  for (std::size_t i = 0; i < DailyGiftItem_obj.size(); ++i) {
    DailyCheckSlot& tile = DailyGiftItem_obj[i];
    tile.CanEarnItem = false;
    if (i < data.size()) {
      tile.Refresh(WholeCell(data[i], "Id"), WholeCell(data[i], "howmany"), WholeCell(data[i], "day"));
    } else {
      tile.Refresh(0, 0, 0);
    }
  }
}

void DailyRewardSystem::MarkClaimed() {
  // A DailyCount of 3 locks tiles 0, 1 and 2 and leaves tile 3 as OpenNext set it. The size check
  // keeps a larger stored count inside the list.
  for (int i = 0; i < DailyCount && i < static_cast<int>(DailyGiftItem_obj.size()); ++i) {
    DailyGiftItem_obj[static_cast<std::size_t>(i)].Lock();
  }
}

bool DailyRewardSystem::OpenNext() {
  // With 28 tiles, a count of 27 still opens the last tile; a count of 28 wraps to 0 and opens
  // tile 0. The wrapped count stays in memory until a claim writes it.
  if (DailyCount >= static_cast<int>(DailyGiftItem_obj.size())) {
    DailyCount = 0;
    DailyGiftItem_obj.front().Open();
    return false;
  }
  DailyGiftItem_obj[static_cast<std::size_t>(DailyCount)].Open();
  return true;
}

void DailyRewardSystem::Refresh() {
  FillTiles();
  CheckCanGetGift();
}

void DailyRewardSystem::Reset() {
  DailyTime = Player::Instance().GetServerTime().Date();
  DailyCount = 0;
  try {
    backend::Param columns;
    columns.Add(kTimeColumn, DailyTime.ToString()).Add(kCountColumn, 0).Add(kNumColumn, kCheckDailyNum);
    BackendLink::Client(GetGame()).Update(BackendInGame::kTable, Player::Instance().GameIndate, columns);
  } catch (const std::exception&) {
    // Not checked: the next start resets again.
  }
}

// Takes progress from the user row already loaded, without asking the server again. Missing or
// unreadable progress, or another calendar number, starts the calendar over and leaves the first
// tile claimable.
void DailyRewardSystem::CheckCanGetGift() {
  Player& player = Player::Instance();
  const core::DateTime today = player.GetServerTime().Date();
  DailyTime = today;
  bool claimable = true;
  const backend::Json* row = nullptr;
  if (player.UserData.success && player.UserData.Rows().is_array() && !player.UserData.Rows().empty()) {
    row = &player.UserData.Rows().front();
  }
  const std::optional<std::int64_t> count = row == nullptr ? std::nullopt : backend::ReadInt(*row, kCountColumn);
  // A date that does not read counts as a missing column: the calendar starts over.
  const std::optional<core::DateTime> stored =
      row == nullptr ? std::nullopt : core::DateTime::Parse(backend::ReadText(*row, kTimeColumn).value_or(""));
  if (count && stored) {
    DailyTime = *stored;
    DailyCount = static_cast<int>(*count);
    // A missing number reads as 0, which differs from kCheckDailyNum and so also resets.
    DailyNum = static_cast<int>(backend::ReadInt(*row, kNumColumn).value_or(0));
    if (DailyNum != kCheckDailyNum) {
      Reset();
    } else {
      // The stored date is the first day the next claim is allowed: claiming on day 10 stores day
      // 11, so day 10 fails this test and day 11 passes.
      claimable = today >= DailyTime;
    }
  } else {
    Reset();
  }
  // Must run before MarkClaimed: at the end of a cycle it sets DailyCount to 0, and without that
  // every tile would be locked again.
  if (claimable) OpenNext();
  MarkClaimed();
}

bool DailyRewardSystem::EarnDailyCheck() {
  FillTiles();
  bool claimed = false;
  // When a cycle has just ended, OpenNext returns false, so this call opens tile 0 without
  // claiming it.
  if (BackendInGame::Instance().CheckUserGameInfo() && OpenNext()) claimed = bt_EarnItem(DailyCount);
  // FillTiles removed the locks above, so they are set again whether or not the claim worked.
  MarkClaimed();
  return claimed;
}

bool DailyRewardSystem::bt_EarnItem(int tile) {
  // All refusals come before the first change to the bag, so none of them needs a rollback.
  if (tile < 0 || tile >= static_cast<int>(DailyGiftItem_obj.size())) return false;
  DailyCheckSlot& slot = DailyGiftItem_obj[static_cast<std::size_t>(tile)];
  if (!BackendInGame::Instance().CheckIsRealID()) return false;
  if (Inventory::Instance().isInventoryFull()) return false;
  if (!slot.CanEarnItem) return false;
  Player& player = Player::Instance();
  // Midnight at the start of the next server day, whatever the hour of the claim.
  const core::DateTime next = player.GetServerTime().AddDays(1).Date();
  const int count = DailyCount + 1;
  // The reward goes in first, so the claim and the reward travel in one update.
  const Holdings before = Holdings::Now();
  GiftEvent::Instance().GiveItemToInvenTory_Lobby({slot.ItemID, slot.Howmany});
  bool written = false;
  try {
    backend::Param columns = BackendInGame::UploadColumns();
    columns.Add(kTimeColumn, next.ToString()).Add(kCountColumn, count);
    written = BackendLink::Client(GetGame()).Update(BackendInGame::kTable, player.GameIndate, columns).success;
  } catch (const std::exception&) {
    written = false;
  }
  // A refused reply and an exception both end here. DailyCount, DailyTime and the tile's
  // CanEarnItem are still unchanged, so the tile can be tried again.
  if (!written) {
    before.Restore();
    UIManager::Toast("출석 오류 재접속 해주세요.", false);
    return false;
  }
  // Progress in memory moves only once the server has accepted the update.
  DailyCount = count;
  DailyTime = next;
  BackendInGame::Instance().Log_DailyCheck("", slot.Howmany, slot.day);
  UIManager::Toast("출석보상 수령 완료", true);
  slot.CanEarnItem = false;
  slot.Lock();
  SaveAndLoad::Instance().SaveAllLocal();
  return true;
}

}  // namespace game
