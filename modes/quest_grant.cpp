/*
 * Pays out one reward package row by row, then saves the bag.
 */
#include "modes/quest_grant.h"

#include "data/cell.h"
#include "data/row_group.h"
#include "data/tables/item_package_db.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/player_seams.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {

// The caller supplies the experience and gold totals, so the quantities in those two package rows
// are not read here. Other items use the row's own quantity.
void GrantQuestPackage(int RewardID, const core::Decimal& exp, int gold, bool doubled) {
  const ItemPackageDB& table = ItemPackageDB::Instance();
  const auto rows = FindRowGroup(table, &ItemPackageDB::Row::ID, &ItemPackageDB::Row::num, Key(RewardID));
  // The quest grants never start a package on the table's last row.
  if (rows.empty() || rows.front() == &table.GetRowList().back()) return;
  // With doubled set, 700 gold becomes 1400 and an item row of 3 gives 6.
  const int factor = doubled ? 2 : 1;
  Player& player = Player::Instance();
  for (const ItemPackageDB::Row* row : rows) {
    const int item = CellInt(*row, &ItemPackageDB::Row::ITemID);
    if (item == Inventory::kGoldItem) {
      player.SetMoney(core::Decimal(gold * factor));
      engine::CurrentService<PlayerSeams>().SetStat();
    } else if (item == Inventory::kExpItem) {
      // A refused gain only shows a message; the remaining rows are still granted.
      if (!player.EarnExp(exp * core::Decimal(factor))) {
        UIManager::Instance().AlertChat("\n현재 레벨에선 경험치를 획득할수없습니다.", false);
      }
    } else {
      Inventory::Instance().AddtoInventory_Lobby(item, CellInt(*row, &ItemPackageDB::Row::Howmany) * factor);
    }
  }
  SaveAndLoad::Instance().SaveInven();
}

}  // namespace game
