#include "shell/player_seams.h"

#include <string>

#include "core/text.h"
#include "data/tables/job_db.h"
#include "player/player.h"

namespace game {

PlayerSeams::PlayerSeams() {
  // Until the stat formula is installed: the level row's level and the
  // experience it asks for, so levelling stays coherent.
  GetTotalStats = [] {
    Player& player = Player::Instance();
    const JobDBRow* row = JobDB::Instance().Find_ID(std::to_string(player.JobID));
    if (row == nullptr) return;
    if (auto lv = core::TryParseInt(row->Lv)) player.Lv = *lv;
    if (auto need = core::Decimal::Parse(row->RequiredExp)) player.MaxExp = *need;
  };
  SetStat = [] { Player::Instance().GetTotalStats(); };
  RefreshMoney = [] {};
  RefreshExpBar = [](const core::Decimal&, const core::Decimal&) {};
  LvAnimatorStart = [] {};
  ResetHPMP = [] {};
  SetPremiumService = [] {};
  SavePlayerStat = [] {};
  ShowReviewPanel = [] {};
  HotTimeExp = [] { return core::Decimal(); };
  ShowInternetPanel = [](bool) {};
  ResetInventory = [] {};
  BagHasCell = [](int, int) { return false; };
}

}  // namespace game
