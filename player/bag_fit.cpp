#include "player/bag_fit.h"

#include <cstdint>
#include <set>

#include "player/inventory.h"
#include "player/player.h"
#include "shell/ui_manager.h"

namespace game {

bool IsReservedItem(int id) {
  return id == Inventory::kExpItem || id == Inventory::kGoldItem || id == Inventory::kFireItem;
}

bool GrantFits(const Inventory& bag, std::span<const ItemGrant> grants, GrantRule rule) {
  // The bag as the grant would leave it: its entry count and the ids it holds.
  std::int64_t entries = bag.GetInvenCount();
  std::set<int> held(bag.Inven.begin(), bag.Inven.end());
  const std::int64_t capacity = bag.MaxInventoryNum;
  for (std::size_t i = 0; i < grants.size(); ++i) {
    const ItemGrant& grant = grants[i];
    if (IsReservedItem(grant.id)) continue;
    if (Inventory::IsStackable(grant.id)) {
      if (held.insert(grant.id).second) {
        const std::int64_t limit = rule == GrantRule::Lobby ? kLobbyStackLimit : capacity;
        if (entries >= limit) return false;
        ++entries;
      }
      // The lobby grant ends after this row once a bag of its stack limit is full.
      const bool cut = rule == GrantRule::Lobby && entries >= kLobbyStackLimit && entries >= capacity;
      if (cut && i + 1 < grants.size()) return false;
    } else if (grant.howmany > 0) {
      const std::int64_t limit = rule == GrantRule::Lobby ? kLobbySingleLimit : capacity;
      if (entries + grant.howmany > limit) return false;
      entries += grant.howmany;
    }
  }
  return true;
}

bool GrantFitsOrToast(const Inventory& bag, std::span<const ItemGrant> grants, GrantRule rule) {
  if (GrantFits(bag, grants, rule)) return true;
  UIManager::Toast(Player::Localization("SystemMassage/가방칸포화"), false);
  return false;
}

}  // namespace game
