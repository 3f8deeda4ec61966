/*
 * Constant tables give the widgets of the contents' panels their rectangles and, for some, a font
 * size, and LayOutContents applies them to panels it looks up by name. A panel that is not found
 * is passed over, so the widgets have to be built before the call. Names are the only link between
 * these tables and the code that builds the widgets, so a rename has to be made on both sides. The
 * raid's text lines are regrouped before its table is applied, because that table places the
 * group.
 */
#include "modes/contents_layout.h"

#include <span>
#include <string>
#include <string_view>

#include "modes/contents_config.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/text.h"
#include "platform/engine/widget_tree.h"
#include "player/item_book_info_slot.h"
#include "shell/overlay_stack.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;
using engine::Rect;

// The body size comes from OverlayStack, so a change there reaches ApplyLayout and the guide's
// background; the plain numbers in the tables do not follow it.
constexpr float kBodyW = OverlayStack::kBody.width;
constexpr float kBodyH = OverlayStack::kBody.height;
// Side of a square item tile, shared by the tables and LayOutItemTile so that the two agree.
constexpr float kTile = 72;

// The wanted picture is centred over the choices: 172 + 120 / 2 = 232, the same as 8 + 448 / 2.
// The starred name stands for the numbered images that DungeonAutoCheck makes, one inside each
// choice button.
constexpr engine::LayoutEntry kAutoCheck[] = {
    At("AutoCheckPrompt", {8, 8, 448, 40}, 16),
    At("SelectedItem", {172, 56, 120, 120}),
    engine::Row("AutoCheckChoices", {8, 200, 448, 140}, 8),
    Layered(At("AutoCheckChoiceImage*", {22, 20, 100, 100})),
};

// Six reward tiles at five to a row need two rows, hence a height of 2 * (72 + 8) = 160. Raising
// kTowerRewardTiles above ten would need a third.
constexpr engine::LayoutEntry kTowerReward[] = {
    At("DojunRewardTitle", {8, 8, 448, 40}, 16),
    engine::Grid("DojunRewardItems", {8, 56, 448, 2 * (kTile + 8)}, 5, kTile, 8),
};

// The four buttons share one line with gaps of 8: 8 + 104 + 8 = 120, then 232, then 344, and the
// last ends at 344 + 112 = 456, level with the texts above.
constexpr engine::LayoutEntry kInfinity[] = {
    At("InfinityLvText", {8, 8, 448, 48}, 24),
    At("MonsterLeveltext", {8, 64, 448, 32}, 15),
    At("BonusLvText", {8, 100, 448, 32}, 15),
    At("Bt_InfiDown", {8, 148, 104, 52}, 20),
    At("Bt_InfiUp", {120, 148, 104, 52}, 20),
    At("Bt_InfiInfo", {232, 148, 104, 52}, 20),
    At("Bt_InfiCollection", {344, 148, 112, 52}, 15),
};

constexpr engine::LayoutEntry kCollection[] = {
    At("CorrectItemImage", {8, 8, 96, 96}),
    At("CorrectItemNameText", {112, 8, 344, 40}, 16),
    At("CorrectItemNeedText", {112, 56, 344, 40}, 16),
    At("CorrectItemDescription", {8, 116, 448, 60}, 14),
    At("CorrectItemHaveImage", {8, 188, 64, 64}),
    At("CorrectItemHaveHowmany", {80, 200, 120, 40}, 16),
    At("Bt_GiveItem", {8, 268, 448, 56}, 16),
};

// DungeonCorrectTile_Image is the name DungeonCorrectSlot::Build forms from its tile's name. The
// picture is inset by 8 on each side, so it measures 72 - 16 = 56.
constexpr engine::LayoutEntry kGuide[] = {
    Layered(At("DungeonInfoBackground", {0, 0, kBodyW, 140})),
    At("DungeonBossImage", {8, 8, 124, 124}),
    At("DungeonInfoText0", {140, 8, 316, 36}, 18),
    At("DungeonInfoText1", {140, 48, 316, 52}, 13),
    At("DungeonInfoText2", {140, 104, 200, 32}, 14),
    At("DungeonNeedPass", {388, 100, 60, 36}),
    At("DungeonCorrectTile", {8, 152, kTile, kTile}),
    Layered(At("DungeonCorrectTile_Image", {8, 8, kTile - 16, kTile - 16})),
    At("DungeonInfoText3", {88, 168, 368, 40}, 15),
    engine::Row("DungeonInfoDrops", {8, 236, 448, kTile}, 4),
    engine::Row("DungeonInfoMonsters", {8, 320, 448, 100}, 8),
    At("Bt_PrevDungeon", {8, 440, 72, 52}, 20),
    At("DungeonInfoText4", {88, 450, 120, 32}, 15),
    At("Bt_NextDungeon", {216, 440, 72, 52}, 20),
    At("Bt_GoDungeonMap", {304, 440, 152, 52}, 16),
};

// The monster's parts are layered inside RaidMon_GO, so their rectangles count from its corner:
// the wing's 200 by 200 covers all of it. The skill info panel lies over the text list, which
// begins at the same height of 216.
constexpr engine::LayoutEntry kRaid[] = {
    At("RaidMon_GO", {132, 8, 200, 200}),
    Layered(At("RaidMonWing", {0, 0, 200, 200})),
    Layered(At("RaidMonPants", {40, 110, 120, 90})),
    Layered(At("RaidMonChest", {40, 50, 120, 80})),
    Layered(At("RaidMonHead", {60, 0, 80, 60})),
    engine::List("RaidInfoTexts", {8, 216, 448, 6 * 32}, 28),
    At("RaidCount", {8, 420, 448, 32}, 14),
    engine::Row("RaidInfoSkills", {8, 460, 448, 72}, 8),
    Layered(At("RaidSkillIcon*", {4, 4, 64, 64})),
    Layered(At("RaidSkillInfoPanel", {16, 216, 432, 200})),
    At("RaidSkillInfoImage", {8, 8, 64, 64}),
    At("RaidSkillInfoName", {80, 8, 344, 40}, 16),
    At("RaidSkillInfoDesc", {8, 80, 416, 112}, 13),
};

constexpr engine::LayoutEntry kGod[] = {
    At("GodDayText", {8, 8, 220, 40}, 18),
    At("GodCountText", {236, 8, 220, 40}, 14),
    engine::Row("GodSkills", {8, 60, 448, 72}, 8),
    engine::Row("GodDrops", {8, 148, 448, kTile}, 4),
    At("Bt_SpawnGod", {8, 240, 448, 56}, 16),
};

// Looks the panel up at the time of the call and does nothing when it is missing, so one absent
// panel does not stop the others.
void ApplyTo(engine::Game& game, std::string_view name, std::span<const engine::LayoutEntry> table) {
  if (engine::Widget* w = game.Ui().Find(name)) engine::ApplyLayout(*w, table, kBodyW, kBodyH);
}

// Tiles are named by prefix and index from 0: "GodDrop" with a count of 6 gives GodDrop0 to
// GodDrop5. The counts come from contents_config.
void LayOutTiles(engine::Game& game, std::string_view prefix, int count) {
  for (int i = 0; i < count; ++i) LayOutItemTile(game, std::string(prefix) + std::to_string(i), kTile);
}

// The raid's six info lines, held together so the table can list them.
void HoldRaidTexts(engine::Game& game) {
  engine::Widget* info = game.Ui().Find("RaidInfoPanel");
  // An existing group means the lines were already moved, so a repeated layout adds no second one.
  if (info == nullptr || info->Find("RaidInfoTexts") != nullptr) return;
  auto& lines = info->Add<engine::Panel>("RaidInfoTexts");
  for (int i = 0; i < 6; ++i) {
    // The lines are moved in index order, and a number with no widget is skipped.
    if (engine::Widget* t = info->Find("RaidInfoText" + std::to_string(i))) t->MoveTo(lines);
  }
}

// The dungeon's round label, under the first monster's name in the battle view.
void PlaceRoundLabel(engine::Game& game) {
  engine::Widget* panel = game.Ui().Find("NowFloorPanel");
  auto* text = game.Ui().Find<engine::Text>("NowFloorText");
  if (panel == nullptr || text == nullptr) return;
  panel->SetRect(Rect{4, 36, 112, 24});
  panel->SetLayered(true);
  // The text's rectangle counts from the panel, so starting at 0, 0 with the same size fills it.
  text->SetRect(Rect{0, 0, 112, 24});
  text->SetFontSize(13);
}

}  // namespace

void LayOutContents(engine::Game& game) {
  PlaceRoundLabel(game);
  // Has to come before the kRaid table below, which places the RaidInfoTexts group made here.
  HoldRaidTexts(game);
  ApplyTo(game, "AutoDungeonCheckPanel", kAutoCheck);
  ApplyTo(game, "DojunRewardPanel", kTowerReward);
  ApplyTo(game, "InfinityFieldPanel", kInfinity);
  ApplyTo(game, "CorrectPanel", kCollection);
  ApplyTo(game, "DungeonInfoPanel", kGuide);
  ApplyTo(game, "RaidInfoPanel", kRaid);
  ApplyTo(game, "GodPanel", kGod);
  LayOutTiles(game, "DojunRewardItem", contents_config::kTowerRewardTiles);
  LayOutTiles(game, "DungeonInfoDrop", contents_config::kGuideDropTiles);
  LayOutTiles(game, "GodDrop", contents_config::kGodDropTiles);
  LayOutItemTile(game, "DungeonNeedPass", kTile);
}

}  // namespace game
