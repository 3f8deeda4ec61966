/*
 * Hands out item packages by turning a package id into grants and applying them row by row under
 * the rules of the caller. The lobby path pays reserved ids directly to the player and can stop
 * part-way, leaving the saving to its caller. The quest and plain paths send items through the
 * Inventory's own add methods and save the bag once at the end.
 */
#include "economy/gift_event.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "economy/item_package.h"
#include "player/bag_fit.h"
#include "player/inventory.h"
#include "player/inventory_seams.h"
#include "player/player.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

InventorySeams& Seams() { return engine::Game::Current().Service<InventorySeams>(); }

void SaveBag() {
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
}

// Multiplies in 64 bits and clamps: 2,000,000,000 times 2 gives 2,147,483,647 instead of
// overflowing.
int Times(int amount, int factor) {
  const std::int64_t product = static_cast<std::int64_t>(amount) * factor;
  return static_cast<int>(std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

// One row of the lobby grant; false when the grant ends here.
bool GrantLobbyRow(Inventory& bag, const ItemGrant& grant) {
  InventorySeams& seams = Seams();
  Player& player = Player::Instance();
  if (grant.id == Inventory::kFireItem) {
    player.SetFire(grant.howmany);
  } else if (grant.id == Inventory::kGoldItem) {
    player.SetMoney(core::Decimal(grant.howmany));
  } else if (grant.id == Inventory::kExpItem) {
    player.EarnExp_Nobonus(core::Decimal(grant.howmany));
  } else if (Inventory::IsStackable(grant.id)) {
    // One entry grows: the bag holds an id's count in its first entry.
    if (const int at = bag.GetInvenIndexItem(grant.id); at >= 0) {
      // Growing an entry takes no new space, so this works even when the bag is at the stack
      // limit.
      bag.SetInvenStackIndexHowmany(at, grant.howmany);
      seams.ResetInvenItem(at);
    } else if (bag.GetInvenCount() < kLobbyStackLimit) {
      // Id and amount are appended as a pair to keep the two bag lists parallel; the new entry is
      // then the last index.
      bag.AddtoInven(grant.id);
      bag.AddtoInvenStack(grant.howmany);
      seams.ResetInvenItem(bag.GetInvenCount() - 1);
    }
    // Both conditions must hold to end the grant; reaching the limit alone does not.
    return !(bag.GetInvenCount() >= kLobbyStackLimit && bag.Inventoryfull());
  } else {
    // Each unit takes its own entry with a stack of 1. If three are due and only two fit, two stay
    // in the bag and the grant ends.
    for (int i = 0; i < grant.howmany; ++i) {
      if (bag.GetInvenCount() >= kLobbySingleLimit) return false;
      bag.AddtoInven(grant.id);
      bag.AddtoInvenStack(1);
      seams.ResetInvenItem(bag.GetInvenCount() - 1);
    }
    return true;
  }
  // Only the gold, fire and experience branches reach this point.
  seams.RefreshQuickSlot();
  return true;
}

}  // namespace

void GiftEvent::GiveGiftToInvenTory_Lobby(int GiftID) const {
  Inventory& bag = Inventory::Instance();
  for (const ItemGrant& grant : PackageGrants(PackageRows(GiftID))) {
    // Rows already granted stay; LobbyGiftFits can tell beforehand whether the whole package fits.
    if (!GrantLobbyRow(bag, grant)) return;
  }
}

void GiftEvent::GiveItemToInvenTory_Lobby(const ItemGrant& grant) const { GrantLobbyRow(Inventory::Instance(), grant); }

bool GiftEvent::LobbyGiftFits(int GiftID) const {
  const std::vector<ItemGrant> grants = PackageGrants(PackageRows(GiftID));
  return GrantFits(Inventory::Instance(), grants, GrantRule::Lobby);
}

void GiftEvent::GiveGiftToInvenTory_LobbyQuest(int GiftID, const core::Decimal& exp, int gold) const {
  GiveQuestReward(GiftID, exp, gold, 1);
}

void GiftEvent::GiveGiftToInvenTory_LobbyQuestDouble(int GiftID, const core::Decimal& exp, int gold) const {
  GiveQuestReward(GiftID, exp, gold, 2);
}

void GiftEvent::GiveQuestReward(int GiftID, const core::Decimal& exp, int gold, int factor) const {
  const std::vector<ItemGrant> grants = PackageGrants(PackageRows(GiftID));
  // An unknown or empty package pays nothing, not even the gold and experience passed in.
  if (grants.empty()) return;
  Player& player = Player::Instance();
  Inventory& bag = Inventory::Instance();
  for (const ItemGrant& grant : grants) {
    if (grant.id == Inventory::kGoldItem) {
      // The row only says that gold is paid; its own amount is ignored. Multiplying as Decimal
      // keeps a doubled sum out of int range limits.
      player.SetMoney(core::Decimal(gold) * core::Decimal(factor));
      if (GameManagers* managers = GameManagers::TryInstance()) managers->SetStat();
    } else if (grant.id == Inventory::kExpItem) {
      // A refusal only shows the message, and the remaining rows are still granted.
      if (!player.EarnExp(exp * core::Decimal(factor))) {
        UIManager::Toast("\n현재 레벨에선 경험치를 획득할수없습니다.", false);
      }
    } else {
      bag.AddtoInventory_Lobby(grant.id, Times(grant.howmany, factor));
    }
  }
  SaveBag();
}

void GiftEvent::GiveGiftToInvenTory(int GiftID) const {
  const std::vector<ItemGrant> grants = PackageGrants(PackageRows(GiftID));
  if (grants.empty()) return;
  Inventory& bag = Inventory::Instance();
  for (const ItemGrant& grant : grants) bag.AddtoInventory(grant.id, grant.howmany);
  SaveBag();
}

}  // namespace game
