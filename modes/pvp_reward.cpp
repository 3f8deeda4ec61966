/*
 * Collects the ids of waiting rank rewards and claims them one by one when the player presses the
 * button. CheckPVPReward asks in the background and its reply fills setindate and opens the panel;
 * Bt_GetReward then goes through that list, puts each valid reward into the bag, saves once and
 * closes the panel. The list is the only state the two steps share.
 */
#include "modes/pvp_reward.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "modes/arena/arena_ranking_calls.h"
#include "platform/backend/async_caller.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "shell/ui_text.h"

namespace game {
namespace {

// One reward after checking: both numbers are positive and the item exists in ITEMDB.
struct Grant {
  int item = 0;
  int count = 0;
};

// "item"."M"."itemid"."N" and "itemCount"."N"; none when either is missing.
std::optional<Grant> GrantOf(const backend::Json& body) {
  const backend::Json* item = backend::ReadMap(body, "item");
  if (item == nullptr) return std::nullopt;
  const auto id = backend::ReadInt(*item, "itemid");
  const auto count = backend::ReadInt(body, "itemCount");
  // The range is tested before the casts to int. A count of 3,000,000,000 is above 2,147,483,647
  // and yields no grant, where a bare cast would change the number.
  if (!id || !count || *id <= 0 || *id > INT32_MAX || *count <= 0 || *count > INT32_MAX) return std::nullopt;
  // The claim relies on this test when it reads the item's display name without checking the
  // lookup again.
  if (ITEMDB::Instance().Find_Id(Key(*id)) == nullptr) return std::nullopt;
  return Grant{static_cast<int>(*id), static_cast<int>(*count)};
}

}  // namespace

void PVPReward::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "PVPReward");
  RewardPanel = &root.Add<engine::Panel>("PVPRewardPanel");
  RewardPanel->SetActive(false);
  RewardText = &RewardPanel->Add<engine::Text>("PVPRewardText", UiText("ArenaRewardWaiting"));
  RewardPanel->Add<engine::Button>("Bt_GetReward", UiText("Claim")).AddOnClick([this] { Bt_GetReward(); });
}

// Does nothing without the backend object or when CheckIsRealID says no. The old ids are cleared
// before the request goes out, so a failed or empty reply leaves nothing to claim.
void PVPReward::CheckPVPReward() {
  BackendInGame* rows = BackendInGame::TryInstance();
  if (rows == nullptr || !rows->CheckIsRealID()) return;
  setindate.clear();
  engine::Game& game = GetGame();
  backend::BackendClient* client = &BackendLink::Client(game);
  // The reply may come after this scene is gone: it finds the object again.
  BackendLink::Async(game).Run([client] { return ListRankRewards(*client); },
                               [](const backend::Reply& reply) {
                                 PVPReward* self = PVPReward::TryInstance();
                                 if (self == nullptr || !reply.success) return;
                                 const backend::Json& list = reply.Rows();
                                 if (!list.is_array() || list.empty()) return;
                                 for (const backend::Json& row : list) {
                                   // A row without a readable inDate is passed over, so the panel
                                   // opens only if at least one id was gathered.
                                   if (auto id = backend::ReadText(row, "inDate")) self->setindate.push_back(*id);
                                 }
                                 if (!self->setindate.empty()) self->RewardPanel->SetActive(true);
                               });
}

// Claims each id with its own call and waits for the reply. An exception, a refused claim or a
// body without a valid grant skips that id only, and the remaining ones are still tried.
void PVPReward::Bt_GetReward() {
  Player& player = Player::Instance();
  player.StringRemove();
  bool granted = false;
  for (const std::string& id : setindate) {
    backend::Reply reply;
    try {
      reply = ClaimRankReward(BackendLink::Client(GetGame()), id);
    } catch (const std::exception&) {
      continue;
    }
    if (!reply.success) continue;
    const auto grant = GrantOf(reply.body);
    if (!grant) continue;
    Inventory::Instance().AddtoInventory_Lobby(grant->item, grant->count);
    // Set only after an item reached the bag, so a press that yields nothing neither saves nor
    // shows a toast.
    granted = true;
    player.StringWrite(ITEMDB::Instance().Find_Id(Key(grant->item))->DisplayName_KOR);
    player.StringWrite("\n");
  }
  // Claimed once: a second press has nothing to announce.
  setindate.clear();
  if (granted) {
    // Saved once after the loop, so a single write covers all the items added above.
    if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
    player.StringWrite(Player::Localization("SystemMassage/획득"));
    UIManager::Toast(player.StringEnd_NoText(), true);
  }
  RewardPanel->SetActive(false);
}

}  // namespace game
