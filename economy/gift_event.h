#pragma once
// Package grants: a whole item package into the bag, with the bag rules of
// each caller. A scene object of the main scene without state of its own:
// GiftEvent::Instance().GiveGiftToInvenTory_Lobby(id).
#include "core/decimal.h"
#include "player/bag_fit.h"
#include "platform/engine/scene_singleton.h"

namespace game {

class GiftEvent : public engine::SceneSingleton<GiftEvent> {
 public:
  // Box opening, the bag's gift: reserved ids pay gold, fire and experience
  // (no bonus); items go in under the lobby limits (GrantRule::Lobby), which
  // may end the grant part-way. No toast, no save: the caller saves.
  void GiveGiftToInvenTory_Lobby(int GiftID) const;
  // One reward as one row of that grant (a check-in tile, a coupon).
  void GiveItemToInvenTory_Lobby(const ItemGrant& grant) const;
  // Quest rewards: each gold row pays `gold`, each experience row `exp`
  // (with bonuses), other rows go in item by item; then the bag is saved.
  void GiveGiftToInvenTory_LobbyQuest(int GiftID, const core::Decimal& exp, int gold) const;
  // As the quest grant with every amount doubled.
  void GiveGiftToInvenTory_LobbyQuestDouble(int GiftID, const core::Decimal& exp, int gold) const;
  // Every row through Inventory::AddtoInventory, then the bag is saved.
  void GiveGiftToInvenTory(int GiftID) const;

  // Whether the lobby grant of the package would go into the bag whole.
  bool LobbyGiftFits(int GiftID) const;

 private:
  void GiveQuestReward(int GiftID, const core::Decimal& exp, int gold, int factor) const;
};

}  // namespace game
