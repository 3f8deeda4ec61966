/*
 * Builds the crafting screen and lays it out. The build step creates the widgets, hands their
 * pointers to CraftSystem and routes button and field events to its methods, so that from then on
 * CraftSystem drives the screen. The layout step places widgets by name, which is why the names in
 * the table must match those used while building.
 */
#include "economy/crafting/craft_builder.h"

#include <string>

#include "data/cell.h"
#include "data/tables/craft_db.h"
#include "economy/craft_system.h"
#include "economy/crafting/panel_parts.h"
#include "economy/items/item_words.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/text.h"
#include "player/item_icon.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;
using panel_parts::AddButton;

// A name ending in * covers the numbered widgets, such as CraftRecipeIcon0 and CraftRecipeIcon1.
// The material list is 6 * 30 high: six lines of 28 with a gap of 2, ending at 180, just above the
// texts at 188. CraftCover has the same rectangle as CraftRecipes, so it lies over the tiles.
constexpr engine::LayoutEntry kCraft[] = {
    engine::Row("CraftRecipes", {8, 8, 448, 88}, 8),
    Layered(At("CraftRecipeIcon*", {4, 4, 72, 72})),
    Layered(At("CraftRecipeLock*", {0, 0, 24, 24})),
    At("CraftProductIcon", {8, 104, 80, 80}),
    Layered(At("CraftProductImage", {4, 4, 72, 72})),
    At("CraftNameText", {96, 104, 360, 36}, 16),
    At("CraftTimeText", {96, 140, 360, 44}, 13),
    At("CraftDetailPanel", {8, 192, 448, 236}),
    engine::List("CraftMaterials", {0, 0, 448, 6 * 30}, 28, 2),
    At("CraftMaterialIcon*", {0, 0, 28, 28}),
    At("CraftMaterialText*", {36, 0, 412, 28}, 13),
    At("CanCraft_Text", {0, 188, 220, 40}, 15),
    At("CraftAlertText", {224, 188, 224, 40}, 15),
    At("CraftConPanel", {8, 436, 448, 56}),
    At("Bt_CraftCountDown", {0, 0, 64, 56}, 20),
    At("CraftCountInput", {72, 0, 160, 56}, 18),
    At("Bt_CraftCountUp", {240, 0, 64, 56}, 20),
    At("Bt_StartCraft", {8, 500, 448, 64}, 20),
    Layered(At("CraftCover", {8, 8, 448, 88})),
};

}  // namespace

// Does nothing without a CraftSystem. Run it once per instance, since the tiles are appended to
// RecipeRequiredCraftItem.
void BuildCraftPanel(engine::Game& game) {
  CraftSystem* c = CraftSystem::TryInstance();
  if (c == nullptr) return;
  engine::Panel& panel = panel_parts::AddRootPanel(game, *c, "CraftPanel");
  engine::Panel& recipes = panel.Add<engine::Panel>("CraftRecipes");
  const CraftDB& table = CraftDB::Instance();
  for (int i = 0; i < table.NumRows(); ++i) {
    const CraftDB::Row& row = table.GetRowList()[static_cast<std::size_t>(i)];
    const int id = CellInt(row, &CraftDB::Row::ID);
    const std::string n = std::to_string(i);
    engine::Button& tile = recipes.Add<engine::Button>("Bt_CraftRecipe" + n);
    // The id is captured by value because it is local to this pass of the loop.
    tile.AddOnClick([c, id] { c->SelectCraftItem_Bt(id); });
    CraftInfoButton info;
    info.CraftID = id;
    info.icon = &tile.Add<engine::Image>("CraftRecipeIcon" + n);
    const ITEMDB::Row* item = FindItem(CellInt(row, &CraftDB::Row::GiveItemID));
    info.icon->SetSprite(item == nullptr ? std::nullopt : ItemSprite(item->ItemSprite));
    auto& lock = tile.Add<engine::Image>("CraftRecipeLock" + n);
    lock.SetSprite(std::string("UI/Lock"));
    info.Lock = &lock;
    // haveRecipe is still false here, so every recipe that needs learning starts locked until
    // CheckAllRecipe runs.
    info.CheckRecipe();
    c->RecipeRequiredCraftItem.push_back(info);
  }
  // The button stays active with only its image hidden; a click before a selection ends in
  // ShowItemToolTip, where recipe 0 is null.
  engine::Button& product = AddButton(panel, "CraftProductIcon", "", [c] { c->ShowItemToolTip(); });
  c->ProductIcon = &product.Add<engine::Image>("CraftProductImage");
  c->ProductIcon->SetActive(false);
  c->CraftNameText = &panel.Add<engine::Text>("CraftNameText");
  c->CraftTimeText = &panel.Add<engine::Text>("CraftTimeText");
  engine::Panel& detail = panel.Add<engine::Panel>("CraftDetailPanel");
  detail.SetActive(false);
  c->NowPanel = &detail;
  engine::Panel& materials = detail.Add<engine::Panel>("CraftMaterials");
  for (std::size_t i = 0; i < CraftSystem::kMaterials; ++i) {
    const std::string n = std::to_string(i);
    engine::Panel& line = materials.Add<engine::Panel>("CraftMaterial" + n);
    c->ResourcesImage[i] = &line.Add<engine::Image>("CraftMaterialIcon" + n);
    c->ResourcesText[i] = &line.Add<engine::Text>("CraftMaterialText" + n);
    c->ResourcesItemPanel[i] = &line;
    line.SetActive(false);
  }
  c->CanCraft_Text = &detail.Add<engine::Text>("CanCraft_Text");
  c->AlertText = &detail.Add<engine::Text>("CraftAlertText");
  engine::Panel& count = panel.Add<engine::Panel>("CraftConPanel");
  c->CraftConPanel = &count;
  // A click moves the count one step; press and release start and stop the repeating steps, and
  // ResetButtonTime serves both buttons.
  engine::Button& down = AddButton(count, "Bt_CraftCountDown", "CountDown", [c] { c->DownCount_Craft(); });
  down.AddOnPress([c] { c->PressConButtonDown(); });
  down.AddOnRelease([c] { c->ResetButtonTime(); });
  c->InputCount = &count.Add<engine::InputField>("CraftCountInput");
  c->InputCount->SetContentType(engine::ContentType::kInteger);
  c->InputCount->AddOnValueChanged([c](const std::string& text) { c->ChangeInputCount(text); });
  engine::Button& up = AddButton(count, "Bt_CraftCountUp", "CountUp", [c] { c->UpCount_Craft(); });
  up.AddOnPress([c] { c->PressConButtonUp(); });
  up.AddOnRelease([c] { c->ResetButtonTime(); });
  count.SetActive(false);
  engine::Button& start = AddButton(panel, "Bt_StartCraft", "Craft", [c] { c->StartCraft(); });
  // StartCraft and EndRun change this caption, so it reads as cancel while a craft runs.
  c->StartCraftBtText = &start.Caption();
  engine::Panel& cover = panel.Add<engine::Panel>("CraftCover");
  cover.Add<engine::Image>("CraftCoverShade").SetColor(engine::Color{0, 0, 0, 0.6F});
  cover.SetActive(false);
  c->SelectDisablePanel = &cover;
  c->CraftAniamtor = &panel.Add<engine::Animator>("CraftAniamtor");
  // Must follow the assignment above: BindAnimator returns on a null CraftAniamtor, and without
  // its clip nothing would call EndCraft.
  c->BindAnimator();
  // Opening the screen redraws the recipe locks.
  AddButton(panel, "Bt_OpenCraft", "Crafting", [c] { c->CheckAllRecipe(); });
}

void LayOutCraftPanel(engine::Game& game) { panel_parts::Apply(game, "CraftPanel", kCraft); }

}  // namespace game
