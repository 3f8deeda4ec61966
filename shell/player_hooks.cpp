/*
 * Replaces the default hooks of the player record and the bag with calls into the managers of the
 * running scene. The hooks capture nothing and look their target up on each call, so they can be
 * installed before a scene exists and keep working after it changes. Most simply do nothing when
 * the target is absent, while a few fall back to a smaller action.
 */
#include "shell/player_hooks.h"

#include "platform/engine/game.h"
#include "player/inventory.h"
#include "player/inventory_seams.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/game_managers.h"
#include "shell/gear_seams.h"
#include "shell/player_seams.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {

void InstallPlayerHooks(engine::Game& game) {
  PlayerSeams& seams = game.Service<PlayerSeams>();
  // Without the hub the derived stats are still recomputed, so a stat change takes effect in the
  // record.
  seams.SetStat = [] {
    if (GameManagers* hub = GameManagers::TryInstance()) {
      hub->SetStat();
    } else {
      Player::Instance().GetTotalStats();
    }
  };
  seams.RefreshMoney = [] {
    if (GameManagers* hub = GameManagers::TryInstance()) {
      hub->RefreshMoney();
    } else if (SaveAndLoad* save = SaveAndLoad::TryInstance()) {
      save->SaveMoney();
    }
  };
  seams.RefreshExpBar = [](const core::Decimal& cur, const core::Decimal& max) {
    if (GameManagers* hub = GameManagers::TryInstance()) hub->RefreshExpBar(cur, max);
  };
  seams.LvAnimatorStart = [] {
    if (GameManagers* hub = GameManagers::TryInstance()) hub->LvAnimatorStart();
  };
  seams.ResetHPMP = [] {
    if (GameManagers* hub = GameManagers::TryInstance()) hub->ResetHPMP();
  };
  seams.SetPremiumService = [] {
    if (GameManagers* hub = GameManagers::TryInstance()) hub->SetPremiumService();
  };
  seams.SavePlayerStat = [] {
    if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SavePlayerStat();
  };
  seams.ShowReviewPanel = [] {
    if (UIManager* ui = UIManager::TryInstance()) ui->ShowReviewPanel();
  };
  seams.ShowInternetPanel = [](bool shown) {
    const BackendInGame* backend = BackendInGame::TryInstance();
    if (backend != nullptr && backend->InternetPanel != nullptr) backend->InternetPanel->SetActive(shown);
  };
  seams.ResetInventory = [] {
    if (Inventory* bag = Inventory::TryInstance()) bag->ResetInventory();
  };
  // One cell must hold the whole amount: cells of 3 and 4 do not satisfy a request for 5, though
  // together they hold 7. No bag counts as not having it.
  seams.BagHasCell = [](int item_id, int howmany) {
    const Inventory* bag = Inventory::TryInstance();
    if (bag == nullptr) return false;
    for (int i = 0; i < bag->GetInvenCount(); ++i) {
      if (bag->GetInvenIndexID(i) == item_id && bag->GetInvenStackIndexHowmany(i) >= howmany) return true;
    }
    return false;
  };

  InventorySeams& bag = game.Service<InventorySeams>();
  bag.SaveAvarta = [] {
    if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveAvarta();
  };
  bag.WornAvarta = [] { return engine::Game::Current().Service<GearSeams>().GetAvarta(); };
}

}  // namespace game
