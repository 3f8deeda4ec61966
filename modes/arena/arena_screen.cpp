/*
 * Builds the arena panel and the duel screen as widget trees and places the contents of four arena
 * panels. Widgets are tied together by name: the builders give each one a name, and the layout
 * tables use the same names to place it. ArenaScene::Build creates the objects, BuildWidgets fills
 * ArenaManager's widget pointers, and LayOutArenaPanels needs the panels to exist by then.
 * Renaming a widget therefore means changing its builder and its table together.
 */
#include "modes/arena/arena_screen.h"

#include <string>

#include "combat/locate_manager.h"
#include "modes/arena/arena_manager.h"
#include "modes/pvp_content.h"
#include "modes/pvp_reward.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

// One fighter's widgets on the duel screen, named by its prefix ("My", "Enemy").
void BuildFighter(engine::Panel& duel, const std::string& who, std::array<engine::Image*, 7>& images,
                  std::array<engine::Text*, 4>& texts, engine::Animator*& ani,
                  std::array<engine::Image*, kLoadoutSlots>& specs, engine::Text*& bp,
                  std::vector<engine::Text*>& floats) {
  // The order is the index order of ArenaManager's picture and text members: images[체력바] has to be
  // the "HpBar" entry. With the prefix this gives names such as "EnemyHpBar", which the duel table
  // uses.
  static constexpr std::string_view kImages[] = {"Body", "Weapon", "SubWeapon", "HpBar", "Gauge", "Effect", "Tier"};
  static constexpr std::string_view kTexts[] = {"Name", "HpText", "Status", "TierText"};
  for (std::size_t i = 0; i < images.size(); ++i) images[i] = &duel.Add<engine::Image>(who + std::string(kImages[i]));
  // Stays hidden until something in the duel shows it.
  images[ArenaManager::이펙트]->SetActive(false);
  // Bars without a picture: their colour fills the share of their width.
  images[ArenaManager::체력바]->SetColor(engine::Color::Red());
  images[ArenaManager::씨씨게이지]->SetColor(engine::Color{1, 0.85F, 0.2F, 1});
  // The gauge starts empty, while the health bar keeps its own fill.
  images[ArenaManager::씨씨게이지]->SetFillAmount(0);
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = &duel.Add<engine::Text>(who + std::string(kTexts[i]));
  bp = &duel.Add<engine::Text>(who + "BpText");
  ani = &duel.Add<engine::Animator>(who + "Ani");
  engine::Panel& icons = duel.Add<engine::Panel>(who + "SpecIcons");
  for (int i = 0; i < kLoadoutSlots; ++i) {
    specs[static_cast<std::size_t>(i)] = &icons.Add<engine::Image>(who + "SpecImage" + std::to_string(i));
    // Each slot starts with the picture for no choice, so the row looks complete before a loadout
    // is shown.
    specs[static_cast<std::size_t>(i)]->SetSprite(PVPContent::SpecImage_noChoice(i));
  }
  engine::Panel& pool = duel.Add<engine::Panel>(who + "Floats");
  // The texts are made once, hidden, and handed out through floats, so a hit needs no new widget.
  // The layout gives them 158 in height: five rows of 30 and four gaps of 2.
  for (int i = 0; i < ArenaManager::kFloatPool; ++i) {
    engine::Text& t = pool.Add<engine::Text>(who + "Float" + std::to_string(i));
    t.SetActive(false);
    floats.push_back(&t);
  }
}

// Pairs the name a panel is found by with the key of its title. The names must match the built
// panels and the table list in LayOutArenaPanels.
constexpr ArenaPanelEntry kPanels[] = {
    {"ArenaPanel", "Arena"},
    {"PVPPanel", "ArenaDuel"},
    {"PVPSpecTotalPanel", "ArenaLoadouts"},
    {"PVPRewardPanel", "ArenaRewards"},
};

}  // namespace

// Makes one root owned by this object and hangs the arena panel and the duel panel under it. The
// pointers stored here are what the rating code tests for null before it writes to a widget.
void ArenaManager::BuildWidgets() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "ArenaManager");
  ArenaPanel = &root.Add<engine::Panel>("ArenaPanel");
  // Hidden until the map button below opens it through the overlay stack.
  ArenaPanel->SetActive(false);
  tier = &ArenaPanel->Add<engine::Image>("ArenaTierImage");
  tierText = &ArenaPanel->Add<engine::Text>("ArenaTierText");
  WinloseText = &ArenaPanel->Add<engine::Text>("WinloseText");
  ArenaCount = &ArenaPanel->Add<engine::Text>("ArenaCountText");
  // The picked loadout (PVPContent finds its icons here), its three picks, the editor and the rewards.
  engine::Panel& icons = ArenaPanel->Add<engine::Panel>("PVPSpecUI");
  for (int i = 0; i < kLoadoutSlots; ++i) icons.Add<engine::Image>("PVPSpecUIImage" + std::to_string(i));
  engine::Panel& picks = ArenaPanel->Add<engine::Panel>("PVPPickTabs");
  for (int i = 0; i < PVPContent::kLoadouts; ++i) {
    // The index is captured by value, as i is gone by the time of a click. The label counts from
    // 1: button 0 reads as loadout 1 and picks index 0.
    picks.Add<engine::Button>("Bt_PVPNowpickSpec" + std::to_string(i), UiText("Loadout") + " " + std::to_string(i + 1))
        .AddOnClick([i] { PVPContent::Instance().Bt_NowpickSpec(i); });
  }
  // PVPContent is looked up at the click, not here, since ArenaScene::Build creates it after
  // ArenaManager. The reward button below does the same with PVPReward.
  ArenaPanel->Add<engine::Button>("Bt_OpenPVPSpec", UiText("ArenaLoadouts")).AddOnClick([] {
    PVPContent::Instance().Bt_openSpecPanel();
  });
  ArenaPanel->Add<engine::Button>("Bt_CheckPVPReward", UiText("ArenaRewards")).AddOnClick([] {
    PVPReward::Instance().CheckPVPReward();
  });
  ArenaPanel->Add<engine::Button>("Bt_StartMatching", UiText("StartMatching")).AddOnClick([this] {
    Bt_StartMatching();
  });
  // The arena map's content bar opens the arena panel.
  if (LocateManager* locate = LocateManager::TryInstance()) {
    // The button hangs under the map's widget, not under this object's root, yet its handler uses
    // this ArenaManager, which must still be there at a click.
    locate->MapButtons[11]->Add<engine::Button>("Bt_OpenArena", UiText("Arena")).AddOnClick([this] {
      if (OverlayStack* stack = OverlayStack::TryInstance()) stack->Open(*ArenaPanel);
    });
  }

  PVPPanel = &root.Add<engine::Panel>("PVPPanel");
  // SetEnemy shows this panel itself, once the entry is accepted.
  PVPPanel->SetActive(false);
  // Mind the names: player, Playertext and Textdmg_enemy belong to the opponent, while the
  // player's own widgets are in myplayer, myPlayertext and Textdmg_player. Swapping the two calls'
  // arguments would show each side's numbers on the other.
  BuildFighter(*PVPPanel, "Enemy", player, Playertext, enemyrani, EnemySpecImage, enemybptext, Textdmg_enemy);
  engine::Panel& meter = PVPPanel->Add<engine::Panel>("PVPDmgMeter");
  // The battle log's lines are made in advance and hidden. Its area is 200 high, room for ten
  // lines of 18 with gaps of 2.
  for (int i = 0; i < kMeterLines; ++i) {
    engine::Text& line = meter.Add<engine::Text>("PVPDmgLine" + std::to_string(i));
    line.SetActive(false);
    DmgText.push_back(&line);
  }
  BuildFighter(*PVPPanel, "My", myplayer, myPlayertext, playerani, MySpecImage, mybptext, Textdmg_player);
}

void ArenaScene::Build(engine::Game& game) {
  game.Create<ArenaManager>("ArenaManager");
  game.Create<PVPContent>("PVPContent");
  game.Create<PVPReward>("PVPReward");
  game.Create<PVPEffect>("PVPEffect");
}

// The span points into kPanels, which lives as long as the program, so callers may keep it.
std::span<const ArenaPanelEntry> ArenaPanels() { return kPanels; }

// Applies one table per panel. Positions count from the parent's corner, so a widget inside a
// nested panel starts again near 0.
void LayOutArenaPanels(engine::Game& game, float width, float height) {
  // The columns keep a margin of 8: the two middle buttons are 220 wide at 8 and 236, which leaves
  // a gap of 8 and ends at 456, level with the full-width rows.
  static constexpr engine::LayoutEntry kArena[] = {
      At("ArenaTierImage", {8, 8, 96, 96}),
      At("ArenaTierText", {112, 8, 344, 36}, 18),
      At("WinloseText", {112, 48, 344, 28}, 15),
      At("ArenaCountText", {112, 80, 344, 24}, 13),
      engine::Row("PVPSpecUI", {8, 116, 448, 52}),
      engine::Row("PVPPickTabs", {8, 176, 448, 48}),
      At("Bt_OpenPVPSpec", {8, 232, 220, 52}, 15),
      At("Bt_CheckPVPReward", {236, 232, 220, 52}, 15),
      At("Bt_StartMatching", {8, 300, 448, 64}, 18),
  };
  // The opponent on top, the battle log between, the player below.
  static constexpr engine::LayoutEntry kDuel[] = {
      At("EnemyBody", {8, 0, 112, 112}),
      At("EnemyWeapon", {124, 0, 40, 40}),
      At("EnemySubWeapon", {124, 44, 40, 40}),
      At("EnemyTier", {408, 0, 48, 48}),
      At("EnemyName", {172, 0, 232, 28}, 16),
      At("EnemyTierText", {172, 30, 232, 24}, 13),
      At("EnemyBpText", {172, 56, 232, 24}, 13),
      At("EnemyStatus", {172, 84, 80, 24}, 13),
      At("EnemyGauge", {256, 88, 200, 16}),
      At("EnemyHpBar", {8, 116, 448, 20}),
      Layered(At("EnemyHpText", {8, 116, 448, 20}, 12)),
      Layered(At("EnemyEffect", {8, 0, 112, 112})),
      engine::Row("EnemySpecIcons", {8, 140, 448, 52}),
      Layered(engine::List("EnemyFloats", {124, 0, 332, 5 * 30 + 8}, 30, 2)),
      engine::List("PVPDmgMeter", {8, 198, 448, 10 * 20}, 18, 2),
      engine::Row("MySpecIcons", {8, 402, 448, 52}),
      At("MyHpBar", {8, 458, 448, 20}),
      Layered(At("MyHpText", {8, 458, 448, 20}, 12)),
      At("MyBody", {8, 482, 112, 112}),
      At("MyWeapon", {124, 482, 40, 40}),
      At("MySubWeapon", {124, 526, 40, 40}),
      At("MyTier", {408, 482, 48, 48}),
      At("MyName", {172, 482, 232, 28}, 16),
      At("MyTierText", {172, 512, 232, 24}, 13),
      At("MyBpText", {172, 538, 232, 24}, 13),
      At("MyStatus", {172, 566, 80, 24}, 13),
      At("MyGauge", {256, 570, 200, 16}),
      Layered(At("MyEffect", {8, 482, 112, 112})),
      Layered(engine::List("MyFloats", {124, 482, 332, 5 * 30 + 8}, 30, 2)),
  };
  // The entries from PVPSpecInfoImage to Bt_PVPChooseSpec sit inside PVPSpecInfoPanel. That panel
  // is 200 high and its button ends at 188, so a taller text needs a taller panel.
  static constexpr engine::LayoutEntry kEditor[] = {
      engine::Row("PVPSpecTabs", {0, 0, 464, 48}),
      engine::Row("PVPSpecSlots", {0, 56, 464, 56}),
      Layered(At("PVPSpecImage*", {3, 4, 48, 48})),
      Layered(engine::Grid("PVPSpecPanel*", {0, 120, 464, 220}, 3, 48)),
      At("PVPSpecInfoPanel", {0, 348, 464, 200}),
      At("PVPSpecInfoImage", {8, 8, 80, 80}),
      At("PVPSpecInfoName", {96, 8, 360, 32}, 16),
      At("PVPSpecInfoText", {96, 44, 360, 80}, 13),
      At("Bt_PVPChooseSpec", {96, 136, 200, 52}, 15),
      At("Bt_PVPSaveSpec", {8, 584, 448, 56}, 16),
  };
  static constexpr engine::LayoutEntry kRewards[] = {
      At("PVPRewardText", {8, 8, 448, 80}, 15),
      At("Bt_GetReward", {8, 96, 448, 56}, 16),
  };
  // Holds only views; the entries themselves are static tables.
  struct Table {
    std::string_view panel;
    std::span<const engine::LayoutEntry> entries;
  };
  const Table tables[] = {{"ArenaPanel", kArena}, {"PVPPanel", kDuel}, {"PVPSpecTotalPanel", kEditor},
                          {"PVPRewardPanel", kRewards}};
  for (const Table& t : tables) {
    // A panel that is not found is skipped without a message. The editor and reward panels are not
    // made by BuildWidgets, so they need to be built before this call to be placed.
    if (engine::Widget* w = game.Ui().Find(t.panel)) engine::ApplyLayout(*w, t.entries, width, height);
  }
}

}  // namespace game
