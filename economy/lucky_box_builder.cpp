/*
 * Builds the lucky box panel and positions it from a constant table. BuildLuckyBox creates the
 * widgets and leaves pointers to them in Luckboxmanager; without a Luckboxmanager it builds
 * nothing. LayOutLuckyBox finds the same widgets by name, so the names in both functions and in
 * kLuckyBox have to match.
 */
#include "economy/lucky_box_builder.h"

#include <string>

#include "economy/crafting/panel_parts.h"
#include "economy/luckbox_manager.h"
#include "platform/engine/game.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/text.h"
#include "platform/engine/widget_tree.h"
#include "player/item_book_info_slot.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

constexpr int kPrizeTiles = 10;
constexpr float kW = OverlayStack::kBody.width;
constexpr float kTile = 84;

// The prize grid has 5 columns, so 10 tiles take 2 rows: 2 * (84 + 4) = 176 high, from 76 down to
// 252, which clears the label at 268. Another tile count or size means moving the entries below it
// too.
constexpr engine::LayoutEntry kLuckyBox[] = {
    At("BoxNametext", {8, 4, 448, 36}, 18),
    At("LuckyPrizesLabel", {8, 44, 448, 28}, 14),
    engine::Grid("LuckyPrizes", {0, 76, kW, 2 * (kTile + 4)}, 5, kTile),
    At("LuckyResultLabel", {8, 268, 448, 28}, 14),
    At("LuckyResultTile", {190, 300, kTile, kTile}),
    At("LuckyResult", {0, 0, kTile, kTile}),
    At("LuckyBoxEarnButton", {82, 420, 300, 60}, 16),
};

}  // namespace

void BuildLuckyBox(engine::Game& game) {
  Luckboxmanager* box = Luckboxmanager::TryInstance();
  if (box == nullptr) return;
  engine::Panel& root = panel_parts::AddRootPanel(game, *box, "LuckyBoxPanel");
  box->LuckyBoxPanel = &root;
  box->BoxNametext = &root.Add<engine::Text>("BoxNametext");
  root.Add<engine::Text>("LuckyPrizesLabel", UiText("LuckyPrizes"));
  engine::Panel& prizes = root.Add<engine::Panel>("LuckyPrizes");
  for (int k = 0; k < kPrizeTiles; ++k) {
    const std::string name = "LuckyPrize" + std::to_string(k);
    // The game creates the slot and the manager gets a plain pointer, pushed in the order of k,
    // the same order as the tile names.
    auto& tile = game.Create<ItemBookInfoSlot>(name);
    tile.BuildTile(prizes, name);
    box->itemslot.push_back(&tile);
  }
  root.Add<engine::Text>("LuckyResultLabel", UiText("LuckyResult"));
  engine::Panel& result = root.Add<engine::Panel>("LuckyResultTile");
  auto& won = game.Create<ItemBookInfoSlot>("LuckyResult");
  won.BuildTile(result, "LuckyResult");
  box->itemresultslot = &won;
  box->LuckyBoxEarnButton = &panel_parts::AddButton(root, "LuckyBoxEarnButton", "LuckyOpen", [box] { box->Bt_OpenBOx(); });
  box->Buttontext = &box->LuckyBoxEarnButton->Caption();
}

void LayOutLuckyBox(engine::Game& game) {
  panel_parts::Apply(game, "LuckyBoxPanel", kLuckyBox);
  for (int k = 0; k < kPrizeTiles; ++k) LayOutItemTile(game, "LuckyPrize" + std::to_string(k), kTile);
  LayOutItemTile(game, "LuckyResult", kTile);
}

}  // namespace game
