/*
 * Shows one guide page at a time, taken from the DungeonInfoDB row that Index selects. Awake
 * builds the widgets and binds the buttons; after that each button that turns the page changes
 * Index and calls RefreshDungeonInfo, which follows the row's ids into the map, monster, drop,
 * dungeon and collection tables. The drop and monster tiles are pools of fixed size, so a refresh
 * hides them all and then shows as many as the page fills. Awake has to run before any refresh,
 * because the refresh uses the widget pointers without testing them.
 */
#include "modes/dungeon/dungon_info_manager.h"

#include <cstdio>
#include <exception>
#include <string>

#include "combat/locate_manager.h"
#include "data/cell.h"
#include "data/row_group.h"
#include "data/tables/dungeon_correct_db.h"
#include "data/tables/dungeon_db.h"
#include "data/tables/dungeon_info_db.h"
#include "data/tables/map_db.h"
#include "data/tables/mon_db.h"
#include "data/tables/mon_drop_db.h"
#include "modes/contents_config.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "modes/dungeon/monster_tile_seam.h"
#include "modes/sprite_of.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/item_book_info_slot.h"
#include "shell/ui_text.h"

namespace game {
namespace {

// The background's tint by the dungeon's grade, faint so the texts on it
// read; another grade keeps the last.
struct GradeColour {
  // Compared whole with the row's dungeonLevel text, so a different spelling in the table counts
  // as another grade.
  std::string_view grade;
  engine::Color colour;
};
constexpr float kTint = 0.35F;
constexpr GradeColour kGrades[] = {
    {"하위 던전", {0, 1, 0, kTint}},    {"상위 던전", {0, 1, 1, kTint}},   {"엘리트 던전", {1, 0.92F, 0.016F, kTint}},
    {"레전드 던전", {1, 0, 1, kTint}}, {"특수 던전", {1, 0, 0, kTint}},
};

// Fetches the rows of one group through FindRowGroup. An exception becomes a line on stderr and an
// empty list, so a bad group only leaves its tiles hidden while the rest of the page is still
// drawn.
template <class Table>
std::vector<const typename Table::Row*> Group(const Table& table, TextCell Table::Row::*key,
                                              TextCell Table::Row::*position, const std::string& value) {
  try {
    return FindRowGroup(table, key, position, value);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "guide: %s\n", e.what());
    return {};
  }
}

// Null when no row carries that number; both callers test for it before reading a cell.
const DungeonInfoDB::Row* Page(int index) { return DungeonInfoDB::Instance().Find_num(Key(index)); }

}  // namespace

// Installs the default way to draw a tile: the monster's picture, or no sprite when the id has no
// row, so a reused tile does not keep the last monster's picture.
MonsterTileSeam::MonsterTileSeam()
    : SetMonID([](engine::Image& tile, int MonID) {
        const MonDB::Row* mon = MonDB::Instance().Find_Id(Key(MonID));
        tile.SetSprite(mon != nullptr ? SpriteOf(mon->MonSprite) : std::nullopt);
      }) {}

// Builds parents before children, since each Add needs the panel it hangs from. The order in which
// the tiles are pushed is the order in which a refresh fills them.
void DungonInfoManager::Awake() {
  engine::Game& game = GetGame();
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(this, "DungonInfoManager");
  DungeonInfoPanel = &root.Add<engine::Panel>("DungeonInfoPanel");
  BackgroundColor = &DungeonInfoPanel->Add<engine::Image>("DungeonInfoBackground");
  DungeonBossImage = &DungeonInfoPanel->Add<engine::Image>("DungeonBossImage");
  for (std::size_t i = 0; i < Texts.size(); ++i) {
    Texts[i] = &DungeonInfoPanel->Add<engine::Text>("DungeonInfoText" + std::to_string(i));
  }
  NeedPassID = &game.Create<ItemBookInfoSlot>("DungeonNeedPass");
  NeedPassID->BuildTile(*DungeonInfoPanel, "DungeonNeedPass");
  Dungeoncorrect.Build(*DungeonInfoPanel, "DungeonCorrectTile");
  engine::Panel& drops = DungeonInfoPanel->Add<engine::Panel>("DungeonInfoDrops");
  for (int i = 0; i < contents_config::kGuideDropTiles; ++i) {
    const std::string name = "DungeonInfoDrop" + std::to_string(i);
    // Taken by reference because its address is kept in EarnIteminfoID for later refreshes; a
    // local copy would leave that pointer dangling after this pass of the loop.
    auto& tile = game.Create<ItemBookInfoSlot>(name);
    tile.BuildTile(drops, name);
    EarnIteminfoID.push_back(&tile);
  }
  engine::Panel& monsters = DungeonInfoPanel->Add<engine::Panel>("DungeonInfoMonsters");
  for (int i = 0; i < contents_config::kGuideMonsterTiles; ++i) {
    MonsterinfoID.push_back(&monsters.Add<engine::Image>("DungeonInfoMonster" + std::to_string(i)));
    MonsterinfoID.back()->SetActive(false);
  }
  DungeonInfoPanel->Add<engine::Button>("Bt_PrevDungeon", "<").AddOnClick([this] { PrevDungeon(); });
  DungeonInfoPanel->Add<engine::Button>("Bt_NextDungeon", ">").AddOnClick([this] { NextDungeon(); });
  DungeonInfoPanel->Add<engine::Button>("Bt_GoDungeonMap", UiText("GoThere")).AddOnClick([this] { GoMap(); });
  DungeonInfoPanel->SetActive(false);
  // The guide's opener; the menu's tab row takes it in.
  root.Add<engine::Button>("Bt_OpenDungeonInfo", UiText("DungeonGuide")).AddOnClick([this] {
    RefreshDungeonInfo();
  });
}

// Rewrites the whole page from row Index; with no such row it returns at once and the previous
// page stays as it was. A missing map or boss does not stop it: without a map the name is blank,
// the ticket count reads 0 and the pass tile is hidden, and without a boss there is neither
// picture nor drops.
void DungonInfoManager::RefreshDungeonInfo() {
  const DungeonInfoDB::Row* page = Page(Index);
  if (page == nullptr) return;
  const MapDB::Row* map = MapDB::Instance().Find_mapID(page->MapID);
  const MonDB::Row* boss = MonDB::Instance().Find_Id(page->bossid);
  DungeonBossImage->SetSprite(boss != nullptr ? SpriteOf(boss->MonSprite) : std::nullopt);
  Texts[0]->SetText(map != nullptr ? map->mapDisplayName : std::string());
  Texts[1]->SetText("몬스터 레벨: " + page->level + "\n" + "던전 자동 입장권: " +
                    (map != nullptr ? map->UseHowmany : std::string("0")) + "장");
  // An id that cannot be read as a number falls back to 0, and 0 stands for no pass, so both cases
  // hide the tile.
  const int needId = map != nullptr ? TryCellInt(map->NeedID).value_or(0) : 0;
  if (needId != 0) {
    NeedPassID->ShowItem(needId, TryCellInt(map->NeedCount).value_or(0));
  } else {
    NeedPassID->Tile->SetActive(false);
  }
  Texts[2]->SetText(page->dungeonLevel);
  for (const GradeColour& g : kGrades) {
    if (page->dungeonLevel == g.grade) BackgroundColor->SetColor(g.colour);
  }
  // A CorrectID of -1 marks a dungeon without a collection entry and skips the lookup. An id that
  // has no row in DungeonCorrectDB ends in the same red text.
  const int correct = CellInt(*page, &DungeonInfoDB::Row::CorrectID);
  const DungeonCorrectDB::Row* entry = correct == -1 ? nullptr : DungeonCorrectDB::Instance().Find_Num(Key(correct));
  if (entry == nullptr) {
    Dungeoncorrect.Tile->SetActive(false);
    Texts[3]->SetText(std::string(kNoCollection));
  } else {
    Dungeoncorrect.SetItem(correct);
    const DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance();
    // The cast turns a negative id into a huge index, so the one comparison rejects both ends.
    // With 10 counts, id 3 reads the fourth; with only 3 counts it shows 0, as it also does while
    // the collection system is absent.
    const int given = collection != nullptr && static_cast<std::size_t>(correct) < collection->DungeonCorrectCount.size()
                          ? collection->DungeonCorrectCount[static_cast<std::size_t>(correct)]
                          : 0;
    Texts[3]->SetText(std::to_string(given) + " / " + entry->Howmany);
    Dungeoncorrect.Tile->SetActive(true);
  }
  // Hidden before filling: after a page with five drops, a page with two would otherwise still
  // show three old ones.
  for (ItemBookInfoSlot* tile : EarnIteminfoID) tile->Tile->SetActive(false);
  if (boss != nullptr) {
    const auto drops = Group(MonDropDB::Instance(), &MonDropDB::Row::ID, &MonDropDB::Row::Num, boss->DropID);
    // Stops at the shorter of the group and the pool, so drops beyond the last tile are not shown.
    for (std::size_t i = 0; i < drops.size() && i < EarnIteminfoID.size(); ++i) {
      EarnIteminfoID[i]->ShowItem(CellInt(*drops[i], &MonDropDB::Row::ItemID), 0);
    }
  }
  for (engine::Image* tile : MonsterinfoID) tile->SetActive(false);
  const auto mobs = Group(DungeonDB::Instance(), &DungeonDB::Row::ID, &DungeonDB::Row::Num, page->MonIds);
  // Looked up on each refresh and not kept, so a SetMonID installed later takes effect from the
  // next page drawn.
  MonsterTileSeam& tiles = GetGame().Service<MonsterTileSeam>();
  for (std::size_t i = 0; i < mobs.size() && i < MonsterinfoID.size(); ++i) {
    tiles.SetMonID(*MonsterinfoID[i], CellInt(*mobs[i], &DungeonDB::Row::MonID));
    MonsterinfoID[i]->SetActive(true);
  }
  // Index counts from 0 but the page number from 1: Index 0 of 12 rows reads "1 / 12".
  Texts[4]->SetText(std::to_string(Index + 1) + " / " + std::to_string(DungeonInfoDB::Instance().NumRows()));
}

void DungonInfoManager::Bt_ChangeDungeonNum(int index) {
  Index = index;
  RefreshDungeonInfo();
}

// Stops on the last page without wrapping: with 12 rows, Index 11 gives 12 >= 12 and nothing
// changes.
void DungonInfoManager::NextDungeon() {
  if (Index + 1 >= DungeonInfoDB::Instance().NumRows()) return;
  Index += 1;
  RefreshDungeonInfo();
}

void DungonInfoManager::PrevDungeon() {
  if (Index <= 0) return;
  Index -= 1;
  RefreshDungeonInfo();
}

// Travels to the map of the page on show; without a row or a LocateManager the press does nothing.
void DungonInfoManager::GoMap() const {
  const DungeonInfoDB::Row* page = Page(Index);
  LocateManager* locate = LocateManager::TryInstance();
  if (page != nullptr && locate != nullptr) locate->GoAnotherMap(CellInt(*page, &DungeonInfoDB::Row::MapID));
}

}  // namespace game
