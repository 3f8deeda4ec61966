/*
 * Joins the tables by map id on each call: a map collects its monsters from the spawn and dungeon
 * tables, and those monsters then lead to their drop groups. Nothing is cached, so every call
 * walks both monster tables once per map.
 */
#include "economy/town/monster_book_index.h"

#include <algorithm>

#include "combat/drop_roll.h"
#include "data/cell.h"
#include "data/tables/dungeon_db.h"
#include "data/tables/map_db.h"
#include "data/tables/mon_db.h"
#include "data/tables/mon_spawn_db.h"

namespace game {
namespace {

// Id 0 counts as an empty cell and is skipped. The linear search keeps first-met order, which
// sorting would lose.
void AddOnce(std::vector<int>& ids, int id) {
  if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

std::vector<BookSection> MonsterBookSections() {
  std::vector<BookSection> sections;
  for (const MapDB::Row& map : MapDB::Instance().GetRowList()) {
    const int mapId = CellInt(map, &MapDB::Row::mapID);
    BookSection section{map.mapDisplayName, {}, {}};
    for (const MonSpawnDB::Row& spawn : MonSpawnDB::Instance().GetRowList()) {
      if (CellInt(spawn, &MonSpawnDB::Row::SpawnMapID) == mapId) AddOnce(section.monsters, CellInt(spawn, &MonSpawnDB::Row::MonID));
    }
    for (const DungeonDB::Row& mob : DungeonDB::Instance().GetRowList()) {
      if (CellInt(mob, &DungeonDB::Row::MapID) == mapId) AddOnce(section.monsters, CellInt(mob, &DungeonDB::Row::MonID));
    }
    // A map without monsters gets no section, so a section's index is not its map's row number.
    if (section.monsters.empty()) continue;
    for (int monster : section.monsters) {
      const MonDB::Row* mon = MonDB::Instance().Find_Id(Key(monster));
      const int drop = mon == nullptr ? 0 : CellInt(*mon, &MonDB::Row::DropID);
      if (drop == 0) continue;
      for (const MonDropDB::Row* row : DropGroupRows(drop, "MonsterBook")) {
        AddOnce(section.drops, CellInt(*row, &MonDropDB::Row::ItemID));
      }
    }
    sections.push_back(std::move(section));
  }
  return sections;
}

}  // namespace game
