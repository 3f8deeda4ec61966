/*
 * Builds the monster book's widgets and later places them. BuildMonsterBook creates the manager,
 * the detail view with its stat lines, skill tiles and drop tiles, and then the index of sections,
 * wiring each button to the slot or manager it acts on. It also installs the link through which
 * fight code opens a monster's details. LayOutMonsterBook finds the finished panels and applies
 * the layout tables by widget name, so a name changed in the build code must change in the tables
 * as well.
 */
#include "economy/town/monster_book_builder.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/fight_links.h"
#include "economy/town/monster_book_index.h"
#include "economy/town/monster_book_manager.h"
#include "platform/engine/game.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/widget_tree.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

constexpr int kDropTiles = 12;
constexpr float kTile = 72;

// The label term of each stat text, in text order.
constexpr std::string_view kLabels[MonsterBookManager::kTexts] = {
    "MonName", "MonAttack", "MonDefence", "MonHit", "MonDodge", "MonHp", "MonExp",
    "MonCrit", "MonAttackSpeed", "MonArmorResist", "MonDotResist", "MonAtkResist", "MonMagicResist"};

// A star stands for the number added to a widget's name. The 13 stat lines of 30 take 390 from y 8
// and end at 398, just above the skill row at 408; another line would run into it.
constexpr engine::LayoutEntry kView[] = {
    At("NowMonImage", {8, 8, 160, 160}),
    engine::List("MonDataLines", {176, 8, 280, 13 * 30}, 30),
    At("MonDataLabel*", {0, 0, 130, 28}, 13),
    At("MonDataText*", {134, 0, 146, 28}, 13),
    engine::Row("MonSkillpanel", {8, 408, 448, 72}, 8),
    Layered(At("MonSkillIcon*", {0, 0, 64, 64})),
    engine::Grid("ItemDropPanel", {8, 488, 448, 2 * 76}, 6, 72),
};

// The index: the section buttons on top, the open section under them, its
// monsters over its drops.
constexpr float kIndexTop = 3 * 48 + 4;
// kIndexTop is 3 * 48 + 4 = 148: the buttons fill that height and the open section gets the rest
// of the body. Inside a section the monster grid is 2 * 104 + 4 = 212 high, so the drops start at
// 220.
constexpr engine::LayoutEntry kIndex[] = {
    engine::Grid("BookSections", {0, 0, OverlayStack::kBody.width, kIndexTop}, 3, 44),
    At("BookSection*", {0, kIndexTop, OverlayStack::kBody.width, OverlayStack::kBody.height - kIndexTop}),
    engine::Grid("BookMonsters*", {0, 0, OverlayStack::kBody.width, 2 * 104 + 4}, 5, 100),
    Layered(At("BookMonsterImage*", {8, 4, 72, 72})),
    Layered(At("BookMonsterLv*", {4, 76, 80, 20}, 12)),
    engine::Grid("BookDrops*", {0, 220, OverlayStack::kBody.width, 5 * 56 + 4}, 2, 52),
    Layered(At("BookDropIcon*", {4, 4, 44, 44})),
    Layered(At("BookDropName*", {52, 4, 164, 44}, 13)),
};

// The index's sections, each a button and a panel of monster and drop tiles.
void BuildIndex(engine::Game& game, MonsterBookManager& book) {
  engine::Panel& index = game.Ui().AddRootOwnedBy<engine::Panel>(&book, "MonsterBookPanel");
  book.MonsterBookPanel = &index;
  engine::Panel& buttons = index.Add<engine::Panel>("BookSections");
  MonsterBookManager* b = &book;
  // Tile numbers run on across sections to keep widget names unique: if section 0 has four
  // monsters, section 1 starts at BookMonster4.
  std::size_t monsterTile = 0;
  std::size_t dropTile = 0;
  const std::vector<BookSection> sections = MonsterBookSections();
  for (std::size_t n = 0; n < sections.size(); ++n) {
    const std::string at = std::to_string(n);
    const int num = static_cast<int>(n);
    buttons.Add<engine::Button>("Bt_BookSection" + at, sections[n].name).AddOnClick([b, num] {
      b->Button_OpenDungeonPanel(num);
    });
    engine::Panel& panel = index.Add<engine::Panel>("BookSection" + at);
    panel.SetActive(false);
    // The button passes its section number, so panels must be added in the same order as the
    // sections.
    book.DungeonPanel.push_back(&panel);
    // This reference holds only until the next section is added, because growing the outer vector
    // may move its elements; it is not kept past this pass.
    auto& monsters = book.SectionMonsters.emplace_back();
    engine::Panel& monsterGrid = panel.Add<engine::Panel>("BookMonsters" + at);
    for (int id : sections[n].monsters) {
      const std::string g = std::to_string(monsterTile++);
      // The slot lives on the heap, so the pointer held by the click handler stays good when the
      // vectors grow.
      auto slot = std::make_unique<MonsterBookSlot>();
      MonsterBookSlot* s = slot.get();
      engine::Button& tile = monsterGrid.Add<engine::Button>("BookMonster" + g);
      s->root = &tile;
      s->MonImage = &tile.Add<engine::Image>("BookMonsterImage" + g);
      s->MonLvText = &tile.Add<engine::Text>("BookMonsterLv" + g);
      // The image and text must be attached before this call, which fills the tile for the given
      // monster.
      s->ShowMoninfo(id);
      tile.AddOnClick([s] { s->ShowMonData(); });
      monsters.push_back(std::move(slot));
    }
    auto& drops = book.SectionDrops.emplace_back();
    engine::Panel& dropGrid = panel.Add<engine::Panel>("BookDrops" + at);
    for (int id : sections[n].drops) {
      const std::string g = std::to_string(dropTile++);
      auto slot = std::make_unique<MonsterBookDropSlot>();
      MonsterBookDropSlot* s = slot.get();
      engine::Button& tile = dropGrid.Add<engine::Button>("BookDrop" + g);
      s->root = &tile;
      s->Icon = &tile.Add<engine::Image>("BookDropIcon" + g);
      s->NameText = &tile.Add<engine::Text>("BookDropName" + g);
      s->Refreshing(id);
      tile.AddOnClick([s] { s->ShowItemInfo(); });
      drops.push_back(std::move(slot));
    }
  }
  index.SetActive(false);
}

}  // namespace

void BuildMonsterBook(engine::Game& game) {
  // The manager is created first because both root panels are registered as owned by it.
  MonsterBookManager& book = game.Create<MonsterBookManager>("MonsterBookManager");
  engine::Panel& view = game.Ui().AddRootOwnedBy<engine::Panel>(&book, "MonDetailIfoPanel");
  view.SetActive(false);
  book.MonDetailIfoPanel = &view;
  book.NowMonImage = &view.Add<engine::Image>("NowMonImage");
  engine::Panel& lines = view.Add<engine::Panel>("MonDataLines");
  for (int i = 0; i < MonsterBookManager::kTexts; ++i) {
    const std::string n = std::to_string(i);
    engine::Panel& line = lines.Add<engine::Panel>("MonDataLine" + n);
    line.Add<engine::Text>("MonDataLabel" + n, UiText(kLabels[i]));
    book.MonDataText[static_cast<std::size_t>(i)] = &line.Add<engine::Text>("MonDataText" + n);
  }
  engine::Panel& skills = view.Add<engine::Panel>("MonSkillpanel");
  book.MonSkillpanel = &skills;
  // Sized once before the loop: the click handlers keep pointers to the elements, and a later
  // resize could leave them dangling.
  book.MonSkillSlots.resize(MonsterBookManager::kSkillTiles);
  for (int i = 0; i < MonsterBookManager::kSkillTiles; ++i) {
    const std::string n = std::to_string(i);
    engine::Button& tile = skills.Add<engine::Button>("MonSkillTile" + n);
    MonSkillSlot* slot = &book.MonSkillSlots[static_cast<std::size_t>(i)];
    slot->Monskill = &tile.Add<engine::Image>("MonSkillIcon" + n);
    tile.AddOnClick([slot] { slot->ShowMonSkillDetail(); });
    // Skill tiles start hidden, and MonSkillButtons keeps them in the same order as MonSkillSlots,
    // so one index serves both.
    tile.SetActive(false);
    book.MonSkillButtons.push_back(&tile);
  }
  engine::Panel& drops = view.Add<engine::Panel>("ItemDropPanel");
  for (int i = 0; i < kDropTiles; ++i) {
    const std::string name = "MonDrop" + std::to_string(i);
    // The game creates the drop slot; the book only keeps a pointer to it.
    ItemBookInfoSlot& slot = game.Create<ItemBookInfoSlot>(name);
    slot.BuildTile(drops, name);
    // The icon on the button, so the button shows what it opens.
    slot.ItemImage->MoveTo(*slot.InvenSlotButton);
    slot.ItemRareImage->SetSprite(std::string("UI/ItemFrame"));
    book.ItemDropPanel.push_back(&slot);
  }
  BuildIndex(game, book);
  // The manager is looked up at each call instead of captured, so the link does nothing when no
  // book exists.
  game.Service<FightLinks>().ShowMonsterData = [](int monster, const std::string& sprite) {
    if (MonsterBookManager* b = MonsterBookManager::TryInstance()) b->ShowMonsterData(monster, sprite);
  };
}

void LayOutMonsterBook(engine::Game& game) {
  MonsterBookManager* book = MonsterBookManager::TryInstance();
  engine::Widget* w = game.Ui().Find("MonDetailIfoPanel");
  // Needs BuildMonsterBook to have run; without the manager or the detail view there is nothing to
  // place.
  if (book == nullptr || w == nullptr) return;
  engine::ApplyLayout(*w, kView, OverlayStack::kBody.width, OverlayStack::kBody.height);
  if (book->MonsterBookPanel != nullptr) {
    engine::ApplyLayout(*book->MonsterBookPanel, kIndex, OverlayStack::kBody.width, OverlayStack::kBody.height);
  }
  // Each drop tile: the frame under its button, the icon on it, the count in a corner.
  for (ItemBookInfoSlot* tile : book->ItemDropPanel) {
    constexpr engine::Rect kWhole{0, 0, kTile, kTile};
    tile->ItemRareImage->SetRect(kWhole);
    tile->InvenSlotButton->SetRect(kWhole);
    tile->InvenSlotButton->SetLayered(true);
    // With kTile at 72 the icon is 64 square with a margin of 4 on each side. The count starts at
    // 28, 48 and is 40 by 20, so it ends at 68, 68, the same margin from the lower right corner.
    tile->ItemImage->SetRect(engine::Rect{4, 4, kTile - 8, kTile - 8});
    tile->ItemNumText->SetRect(engine::Rect{kTile - 44, kTile - 24, 40, 20});
    tile->ItemNumText->SetLayered(true);
    tile->ItemNumText->SetFontSize(12);
  }
}

}  // namespace game
