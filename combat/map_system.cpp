/*
 * Builds the world map as two levels of panels and passes the chosen map to
 * LocateManager::GoAnotherMap. The first level picks a region, the second lists the maps whose
 * type GroupOfMapType puts there. Awake creates every button once; afterwards only visibility
 * changes. A click on a map leaves the panel open, and ChangeMap closes it once the travel is
 * accepted.
 */
#include "combat/map_system.h"

#include <string>

#include "combat/locate_manager.h"
#include "data/cell.h"
#include "data/tables/map_db.h"
#include "platform/engine/game.h"

namespace game {

// The result indexes MapType, so it must stay below kGroups. Types without a case, such as 10 or
// 12, land in group 6.
int MapSystem::GroupOfMapType(int type) {
  switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
      return 0;  // town, fields, gathering
    case 4:
      return 1;  // dungeons
    case 5:
    case 6:
      return 2;  // altars
    case 8:
    case 9:
      return 3;  // tower, infinity field
    case 7:
    case 13:
      return 4;  // raid, god boss
    case 11:
      return 5;  // arena
    default:
      return 6;  // guild raid and the rest
  }
}

void MapSystem::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "MapSystem");
  root.Add<engine::Button>("Bt_OpenMap", "지도").AddOnClick([this] { OpenMap(); });
  MapPanel = &root.Add<engine::Panel>("MapPanel");
  FirstMap = &MapPanel->Add<engine::Panel>("FirstMap");
  for (int g = 0; g < kGroups; ++g) {
    FirstMap->Add<engine::Button>("Region_" + std::to_string(g)).AddOnClick([this, g] { GoChooseField(g); });
  }
  SecondMap = &MapPanel->Add<engine::Panel>("SecondMap");
  for (int g = 0; g < kGroups; ++g)
    MapType[static_cast<std::size_t>(g)] = &SecondMap->Add<engine::Panel>("MapType" + std::to_string(g));
  // One button per map, in the group of its type.
  for (const MapDB::Row& row : MapDB::Instance().GetRowList()) {
    const std::optional<int> id = TryCellInt(row.mapID);
    // A row without a numeric id gets no button; an unreadable type puts the map in group 0.
    if (!id) continue;
    const int group = GroupOfMapType(TryCellInt(row.MapType).value_or(0));
    const int map = *id;
    MapType[static_cast<std::size_t>(group)]
        ->Add<engine::Button>("Map_" + row.mapID, row.mapDisplayName)
        .AddOnClick([map] {
          if (LocateManager* locate = LocateManager::TryInstance()) locate->GoAnotherMap(map);
        });
  }
  Goback_Button = &MapPanel->Add<engine::Button>("Goback_Button");
  Goback_Button->AddOnClick([this] { OpenMap(); });
  MapPanel->SetActive(false);
  CloseSecondPanels();
}

void MapSystem::OpenMap() {
  MapPanel->SetActive(true);
  FirstMap->SetActive(true);
  Goback_Button->SetActive(false);
  CloseSecondPanels();
}

void MapSystem::GoChooseField(int num) {
  if (num < 0 || num >= kGroups) return;
  FirstMap->SetActive(false);
  SecondMap->SetActive(true);
  // Does not hide the other groups: it relies on OpenMap, also the back button's action, having
  // closed them before a region can be picked again.
  MapType[static_cast<std::size_t>(num)]->SetActive(true);
  Goback_Button->SetActive(true);
}

void MapSystem::CloseSecondPanels() {
  SecondMap->SetActive(false);
  for (engine::Panel* group : MapType) group->SetActive(false);
}

void MapSystem::CloseMapPanel() const {
  MapPanel->SetActive(false);
}

}  // namespace game
