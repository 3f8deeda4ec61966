#pragma once
// The one question every spend-then-grant action asks first: would this
// grant go into the bag whole, under the rules of the grant that will make
// it? When it would not, the action shows the full-bag toast and spends
// nothing.
#include <span>

namespace game {

class Inventory;

// One item (or reserved id) and its amount.
struct ItemGrant {
  int id = 0;
  int howmany = 0;
};

enum class GrantRule {
  // A package granted whole (GiftEvent's lobby grant): a new stack only while
  // the bag holds fewer than kLobbyStackLimit entries, a single piece only
  // while it holds fewer than kLobbySingleLimit; at kLobbyStackLimit entries
  // or more a full bag ends the grant after the current row.
  Lobby,
  // Item by item into the bag (Inventory::AddtoInventory_Lobby): up to the capacity.
  Bag,
};

inline constexpr int kLobbyStackLimit = 200;
inline constexpr int kLobbySingleLimit = 112;

// Experience, gold and fire take no bag room.
bool IsReservedItem(int id);

bool GrantFits(const Inventory& bag, std::span<const ItemGrant> grants, GrantRule rule);
// As GrantFits, showing the full-bag toast when the grant would not fit.
bool GrantFitsOrToast(const Inventory& bag, std::span<const ItemGrant> grants, GrantRule rule);

}  // namespace game
