/*
 * Decides whether a potion may be drunk and applies it in one pass. The refusals come first, and
 * one item leaves the bag only after they have passed.
 */
#include "player/potion_system.h"

#include "combat/battle_manager.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/game_managers.h"
#include "shell/ui_manager.h"

namespace game {

bool PotionSystem::UsingPotion(int ID) {
  Player& p = Player::Instance();
  if (p.CurHp == p.MaxHealth) return false;
  const ITEMDB::Row* row = ITEMDB::Instance().Find_Id(Key(ID));
  if (row == nullptr) return false;
  const float bonus = 1 + p.PotionPercent;
  // A blank cell counts as 0, which also skips that threshold check below. A base of 100 with
  // PotionPercent 0.2 becomes 120.
  HPMPPoint[0] = TryCellFloat(row->Skill1).value_or(0) * bonus;
  HPMPPoint[1] = TryCellFloat(row->Skill2).value_or(0) * bonus;
  const UIManager* ui = UIManager::TryInstance();
  const float hpLine = ui == nullptr ? 0 : ui->PotionPercent_HP1;
  const float mpLine = ui == nullptr ? 0 : ui->PotionPercent_MP1;
  // A potion that gives both must pass both lines: HP under its line but MP above its own still
  // refuses it.
  if (HPMPPoint[0] != 0 && p.CurHp > hpLine) return false;
  if (HPMPPoint[1] != 0 && p.CurMp > mpLine) return false;
  Inventory& bag = Inventory::Instance();
  if (bag.isCheckHaveItem_find(ID) <= 0) return false;
  if (BattleManager* battle = BattleManager::TryInstance()) {
    battle->IncreaseHpMpPotion(HPMPPoint[0], HPMPPoint[1]);
  }
  if (GameManagers* hub = GameManagers::TryInstance()) hub->RefreshHPMP();
  bag.removeSelectItem_Find(ID, 1);
  return true;
}

}  // namespace game
