/*
 * Builds the restoration panel, gives its widgets to a ReturnSystem and connects the start and
 * close buttons to it. Building has to precede layout, which looks the panel up by name. The item
 * panel opens it through the ReturnSetItem hook, which passes on the item's id.
 */
#include "economy/crafting/return_builder.h"

#include <string>

#include "economy/crafting/panel_parts.h"
#include "economy/crafting/return_system.h"
#include "economy/items/item_action_hooks.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

// The bar and its dark back share one rectangle, so the fill covers the back in place. The two
// buttons leave a gap of 8: 8 + 220 = 228, and the second starts at 236.
constexpr engine::LayoutEntry kReturn[] = {
    At("ReturnPreImage", {40, 24, 160, 160}),
    At("ReturnArrow", {208, 80, 48, 48}, 24),
    At("ReturnNextImage", {264, 24, 160, 160}),
    At("ReturnPriceText", {8, 200, 448, 64}, 16),
    At("ReturnProgressBack", {8, 280, 448, 32}),
    Layered(At("ReturnProgressBar", {8, 280, 448, 32})),
    At("ReturnProgressText", {8, 320, 448, 40}, 16),
    At("Bt_StartReturn", {8, 376, 220, 64}, 20),
    At("Bt_CloseReturn", {236, 376, 220, 64}, 20),
};

}  // namespace

void BuildReturnPanel(engine::Game& game) {
  ReturnSystem& r = game.Create<ReturnSystem>("ReturnSystem");
  ReturnSystem* s = &r;
  engine::Panel& panel = panel_parts::AddRootPanel(game, r, "ReturnPanel");
  r.panel = &panel;
  r.PreImage = &panel.Add<engine::Image>("ReturnPreImage");
  panel.Add<engine::Text>("ReturnArrow", "→");
  r.NextImage = &panel.Add<engine::Image>("ReturnNextImage");
  r.PriceText = &panel.Add<engine::Text>("ReturnPriceText");
  panel.Add<engine::Image>("ReturnProgressBack").SetColor(engine::Color{0.2F, 0.2F, 0.2F, 1});
  r.ProgressBar = &panel.Add<engine::Image>("ReturnProgressBar");
  r.ProgressBar->SetColor(engine::Color{1, 0.8F, 0.2F, 1});
  r.ProgressText = &panel.Add<engine::Text>("ReturnProgressText", UiText("RestoreHint"));
  panel_parts::AddButton(panel, "Bt_StartReturn", "Restore", [s] { s->Bt_startReturn(); });
  panel_parts::AddButton(panel, "Bt_CloseReturn", "Close", [s] { s->ClosePanel(); });
  r.ani = &panel.Add<engine::Animator>("ReturnAni");
  // Comes after r.ani is set, because binding does nothing on a null animator and the exchange
  // runs from the clip's end.
  r.BindAnimator();
  game.Service<ItemActionHooks>().ReturnSetItem = [](int item) {
    if (ReturnSystem* restore = ReturnSystem::TryInstance()) restore->SetItem(item);
  };
}

void LayOutReturnPanel(engine::Game& game) { panel_parts::Apply(game, "ReturnPanel", kReturn); }

}  // namespace game
