/*
 * Builds the enchant panel as a widget tree and hands the pieces to an EnchantManager, whose
 * methods the buttons and toggles call. The widget names given while building are the keys of the
 * layout table, so a renamed widget loses its place unless the table changes with it. Building has
 * to come before layout, which finds the finished panel by name. The item panel reaches the
 * manager through a hook installed at the end of the build.
 */
#include "economy/crafting/enchant_builder.h"

#include <string>

#include "economy/crafting/enchant_manager.h"
#include "economy/crafting/panel_parts.h"
#include "economy/items/item_action_hooks.h"
#include "platform/engine/audio.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;
using panel_parts::AddButton;

constexpr std::string_view kFrame = "UI/ItemFrame";

// An item tile that opens the detail popup: its button holds icon and level.
EnchantTile AddTile(engine::Widget& panel, const std::string& prefix, std::function<void()> click) {
  // The icon and level hang on the button and the name on the panel, so the first two are placed
  // relative to the button. Prefix "Now" yields Bt_EnchantNow, EnchantNowIcon, EnchantNowLevel and
  // EnchantNowName.
  EnchantTile tile;
  engine::Button& button = panel.Add<engine::Button>("Bt_Enchant" + prefix);
  if (click) button.AddOnClick(std::move(click));
  tile.icon = &button.Add<engine::Image>("Enchant" + prefix + "Icon");
  tile.level = &button.Add<engine::Text>("Enchant" + prefix + "Level");
  tile.name = &panel.Add<engine::Text>("Enchant" + prefix + "Name");
  return tile;
}

// The callback drops the new value it receives; the manager's handlers read the toggle's state
// themselves.
engine::Toggle& AddToggle(engine::Widget& panel, const std::string& name, std::string_view caption_key,
                          std::function<void()> changed) {
  engine::Toggle& toggle = panel.Add<engine::Toggle>(name);
  toggle.Add<engine::Text>(name + "Label", UiText(caption_key));
  toggle.AddOnValueChanged([changed = std::move(changed)](bool) { changed(); });
  return toggle;
}

// Starred names place the children of both tiles with one entry. The result tile has no button, so
// its level is given in panel coordinates: 392 + 68 = 460, the same bottom strip of 28 that the
// other tiles have at 68.
constexpr engine::LayoutEntry kEnchant[] = {
    At("Bt_EnchantNow", {8, 8, 96, 96}),
    At("Bt_EnchantNext", {8, 112, 96, 96}),
    Layered(At("Enchant*Icon", {0, 0, 96, 96})),
    Layered(At("Enchant*Level", {0, 68, 96, 28}, 14)),
    At("EnchantNowName", {112, 8, 344, 96}, 18),
    At("EnchantNextName", {112, 112, 344, 96}, 18),
    At("EnchantNeedIcon", {8, 216, 64, 64}),
    At("EnchantNeedCount", {80, 216, 376, 64}, 18),
    At("EnchantFailHintPanel", {8, 288, 448, 40}),
    At("EnchantFailHintText", {0, 0, 448, 40}, 15),
    At("EnchantShieldToggle", {8, 336, 220, 48}),
    At("EnchantFastToggle", {236, 336, 220, 48}),
    Layered(At("Enchant*ToggleLabel", {48, 0, 172, 48}, 15)),
    At("EnchantResultFrame", {8, 392, 96, 96}),
    Layered(At("EnchantResultIcon", {8, 392, 96, 96})),
    Layered(At("EnchantResultLevel", {8, 460, 96, 28}, 14)),
    At("EnchantResultText", {112, 392, 344, 96}, 20),
    At("Bt_StartEnchant", {8, 500, 448, 64}, 20),
};

}  // namespace

void BuildEnchantPanel(engine::Game& game) {
  EnchantManager& e = game.Create<EnchantManager>("EnchantManager");
  // The callbacks below keep this pointer, so the manager must live as long as the panel it owns.
  EnchantManager* m = &e;
  engine::Panel& panel = panel_parts::AddRootPanel(game, e, "EnchantPanel");
  e.EnchantPanel = &panel;
  e.now = AddTile(panel, "Now", [m] { m->ShowNowItemInfo_button(); });
  e.next = AddTile(panel, "Next", [m] { m->ShowNextItemInfo_button(); });
  e.NeedItemIcon = &panel.Add<engine::Image>("EnchantNeedIcon");
  e.NeedItemCount = &panel.Add<engine::Text>("EnchantNeedCount");
  e.FailHintPanel = &panel.Add<engine::Panel>("EnchantFailHintPanel");
  e.FailHintText = &e.FailHintPanel->Add<engine::Text>("EnchantFailHintText");
  e.ShieldToggle = &AddToggle(panel, "EnchantShieldToggle", "EnchantProtect", [m] { m->IsUseShieldButton(); });
  e.FastToggle = &AddToggle(panel, "EnchantFastToggle", "EnchantFast", [m] { m->IsUseFastEnchantButton(); });
  e.resultFrame = &panel.Add<engine::Image>("EnchantResultFrame");
  e.resultFrame->SetSprite(std::string(kFrame));
  e.result.icon = &panel.Add<engine::Image>("EnchantResultIcon");
  e.result.level = &panel.Add<engine::Text>("EnchantResultLevel");
  e.ResultText = &panel.Add<engine::Text>("EnchantResultText");
  engine::Button& start = AddButton(panel, "Bt_StartEnchant", "Enchant", [m] { m->StartEnchant_Button(); });
  e.ButtonText = &start.Caption();
  AddButton(panel, "Bt_CloseEnchant", "Close", [m] { m->CloseEnchantPanel(); });
  e.ani = &panel.Add<engine::Animator>("EnchantAni");
  // The sound manager's enchant source, so the effects switch mutes it too.
  e.audioSource = &game.Service<engine::Audio>().Source("audios_EnchantSound");
  // Needs e.ani set first, since binding returns at once on a null animator. Without its clips an
  // attempt outside fast mode would not reach its end.
  e.BindAnimator();
  // The manager is looked up on each press instead of captured, so a press without a manager does
  // nothing.
  game.Service<ItemActionHooks>().OpenEnchantPanel = [](int item) {
    if (EnchantManager* enchant = EnchantManager::TryInstance()) enchant->OpenEnchantPanel(item);
  };
}

void LayOutEnchantPanel(engine::Game& game) { panel_parts::Apply(game, "EnchantPanel", kEnchant); }

}  // namespace game
