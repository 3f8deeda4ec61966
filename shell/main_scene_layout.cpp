/*
 * Gives the main scene its fixed 480 by 800 layout. Constant tables pair widget names with rects,
 * and ApplyMainSceneLayout matches them to the widget tree: it builds the panels, adds missing
 * labels, places the roots, then places what lies inside them. Slots and monsters are placed in
 * loops because their names carry an index. Awake and Start both run the whole pass, so each
 * helper has to bear being repeated. The lookups here skip a widget that is not found, so a
 * renamed widget is left out of place without an error.
 */
#include "shell/main_scene_layout.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"
#include "platform/engine/widget_tree.h"
#include "shell/main_scene_panels.h"
#include "shell/ui_text.h"

namespace game {

namespace {

using engine::At;
using engine::Layered;
using engine::Rect;

// The strips below are derived from one another, so changing one height moves everything under it.
// The content bar takes what is left between the battle view and the menu bar.
constexpr float kWidth = 480;
constexpr float kHudHeight = 150;
constexpr float kBattleTop = kHudHeight;
constexpr float kBattleHeight = 320;
constexpr float kMonsterHeight = 170;
// The player's strip starts at 150 + 170 = 320 and takes the remaining 320 - 170 = 150 of the
// battle view, ending at 470.
constexpr float kPlayerTop = kBattleTop + kMonsterHeight;
constexpr float kPlayerHeight = kBattleHeight - kMonsterHeight;
constexpr float kContentTop = kBattleTop + kBattleHeight;
constexpr float kBottomHeight = 80;
constexpr float kBottomTop = 800 - kBottomHeight;
// From 470 to 720, so 250 high. Raising the HUD or battle height shrinks this bar, not the menu
// bar.
constexpr float kContentHeight = kBottomTop - kContentTop;
// Six slots across: 480 / 6 = 80 each.
constexpr float kSlot = kWidth / 6;
// LocateManager takes 40 from the top of the bar at 470, and 2 more are left free, so the quick
// slots start at 512.
constexpr float kQuickTop = kContentTop + 42;
// A row is 64 high with a gap of 4: the quick slots end at 576 and the skill slots start at 580.
// The thin Skill root lies in that gap.
constexpr float kSkillTop = kQuickTop + 68;
constexpr float kToolsTop = kSkillTop + 68;
// The tools start at 648 and are 720 - 648 - 2 = 70 high, which leaves 2 free above the menu bar.
// kTools places its lowest widgets down to 68, so a taller slot row would push them out of the
// strip.
constexpr float kToolsHeight = kBottomTop - kToolsTop - 2;

// The screen's strips, top to bottom: the HUD, the battle view (monsters
// above the player), the content bar (where the player is, the quick and
// skill slots, the slot sets, altar, passive and story line), the menu bar.
constexpr engine::LayoutEntry kRoots[] = {
    At("GameManagers", {0, 0, kWidth, kHudHeight}),
    Layered(At("MapBackground", {0, kBattleTop, kWidth, kBattleHeight})),
    At("Monster0", {0, kBattleTop, kWidth / 3, kMonsterHeight}),
    At("Monster1", {kWidth / 3, kBattleTop, kWidth / 3, kMonsterHeight}),
    At("Monster2", {2 * kWidth / 3, kBattleTop, kWidth / 3, kMonsterHeight}),
    Layered(At("DamageTexts_Mon0", {0, kBattleTop, kWidth / 3, kMonsterHeight})),
    Layered(At("DamageTexts_Mon1", {kWidth / 3, kBattleTop, kWidth / 3, kMonsterHeight})),
    Layered(At("DamageTexts_Mon2", {2 * kWidth / 3, kBattleTop, kWidth / 3, kMonsterHeight})),
    Layered(At("BattleGathering", {0, kBattleTop, kWidth, kMonsterHeight})),
    Layered(At("SingleTexts_Mon", {0, kBattleTop, kWidth, kMonsterHeight})),
    Layered(At("Dpsmanager", {0, kBattleTop, kWidth, 28})),
    At("PlayerVisualManager", {0, kPlayerTop, kWidth / 2, kPlayerHeight}),
    Layered(At("DamageTexts_Player", {0, kPlayerTop, kWidth / 2, kPlayerHeight})),
    Layered(At("SingleTexts_Player", {0, kPlayerTop, kWidth / 2, kPlayerHeight})),
    Layered(At("SingleBattle", {0, kPlayerTop, kWidth / 2, kPlayerHeight})),
    At("NewBattleManager", {kWidth / 2, kPlayerTop, kWidth / 2, kPlayerHeight}),
    Layered(At("BattleManager", {0, kBattleTop, kWidth, kBattleHeight})),
    Layered(At("BuffManager", {kWidth / 2, kPlayerTop, kWidth / 2, kPlayerHeight})),
    At("LocateManager", {0, kContentTop, kWidth, 40}),
    Layered(At("Skill", {0, kSkillTop - 4, kWidth, 4})),
    At("Quickslotmanager", {0, kToolsTop, 168, kToolsHeight}),
    At("TotemSystem", {168, kToolsTop, 80, kToolsHeight}),
    At("PassiveSystem", {248, kToolsTop, 96, kToolsHeight}),
    At("SendMessages", {344, kToolsTop, 136, kToolsHeight}),
    // Holders of panels that open over the view: their panels take the
    // overlay's place, the holders themselves show nothing.
    Layered(At("BackendInGame", {0, 0, kWidth, 800})),
    Layered(At("changeNIckname", {0, 0, kWidth, 800})),
    Layered(At("SkillShop", {0, 0, kWidth, 800})),
    Layered(At("InventoryManager", {0, 0, kWidth, 800})),
    Layered(At("QuestManager", {0, 0, kWidth, 800})),
    Layered(At("CurrentQuestPanel", {4, kBattleTop + 4, 300, 96})),
    Layered(At("AvartaShop", {0, 0, kWidth, 800})),
    Layered(At("VilageContent", {0, 0, kWidth, 800})),
    Layered(At("EventTimeManager", {0, 0, kWidth, 800})),
    Layered(At("SoundManager", {0, 0, kWidth, 800})),
    Layered(At("MapSystem", {0, 0, kWidth, 800})),
    Layered(At("ChangeJobManager", {0, 0, kWidth, 800})),
    Layered(At("ChangingJob", {0, 0, kWidth, 800})),
    Layered(At("pvespecsystem", {0, 0, kWidth, 800})),
    Layered(At("UIShell", {0, 0, kWidth, 800})),
    Layered(At("UIManager", {0, 0, kWidth, 800})),
    Layered(At("DungeonAutoCheck", {0, 0, kWidth, 800})),
    Layered(At("DungeonCorrectSystem", {0, 0, kWidth, 800})),
    Layered(At("DungonInfoManager", {0, 0, kWidth, 800})),
    Layered(At("InfinityTowerSystem", {0, 0, kWidth, 800})),
    Layered(At("InfinityField", {0, 0, kWidth, 800})),
    Layered(At("RaidManager", {0, 0, kWidth, 800})),
    Layered(At("Godmodemanager", {0, 0, kWidth, 800})),
};

// The HUD: name, level and battle power on top, the HP, MP and experience
// bars with gold, fire and the three base stats beside them.
constexpr float kBarX = 56;
// The bars run from 56 to 292, which leaves 8 before the right column at 300.
constexpr float kBarWidth = 236;
// In the right column a 52 wide label and a 120 wide value end at 472, 8 short of the screen's
// edge. The three stats share the same width in narrower pairs, the last one ending at 474.
constexpr float kRightX = 300;
// Applied under the GameManagers root. The label rows here name texts that LabelMainView adds, so
// that call has to come before this table is applied.
constexpr engine::LayoutEntry kHud[] = {
    At("IDTEXT", {8, 4, 176, 30}, 18),
    At("InfoText3", {184, 4, 72, 30}, 16),
    At("InfoText0", {256, 4, 56, 30}, 14),
    At("InfoText1", {312, 4, 32, 30}, 14),
    At("BattlePowerLabel", {344, 4, 64, 30}, 13),
    At("InfoText2", {408, 4, 64, 30}, 14),
    At("HpLabel", {8, 40, 44, 24}, 13),
    At("PlayerHealth", {kBarX, 40, kBarWidth, 24}),
    Layered(At("PlayerShield", {kBarX, 40, kBarWidth, 24})),
    Layered(At("PlayerHealthText", {kBarX, 40, kBarWidth, 24}, 13)),
    At("MpLabel", {8, 68, 44, 24}, 13),
    At("PlayerMana", {kBarX, 68, kBarWidth, 24}),
    At("ExpLabel", {8, 96, 44, 24}, 13),
    At("PlayerExp", {kBarX, 96, kBarWidth, 24}),
    Layered(At("ExpText", {kBarX, 96, kBarWidth, 24}, 13)),
    At("MoneyLabel", {kRightX, 40, 52, 24}, 13),
    At("MoneyText", {kRightX + 52, 40, 120, 24}, 14),
    At("FireLabel", {kRightX, 68, 52, 24}, 13),
    At("FireText", {kRightX + 52, 68, 120, 24}, 14),
    At("StrLabel", {kRightX, 96, 28, 24}, 12),
    At("StatText0", {kRightX + 28, 96, 30, 24}, 12),
    At("DexLabel", {kRightX + 58, 96, 32, 24}, 12),
    At("StatText1", {kRightX + 90, 96, 30, 24}, 12),
    At("IntLabel", {kRightX + 122, 96, 28, 24}, 12),
    At("StatText2", {kRightX + 150, 96, 24, 24}, 12),
    At("Gameversion", {8, 124, 80, 22}, 11),
    // The boost's end, two lines of small print.
    At("PremiumIcon", {96, 120, 200, 30}),
    At("PreminumLeftTimeText", {0, 0, 200, 30}, 11),
};

// Where the player is, with the buttons of that place on the right.
constexpr engine::LayoutEntry kLocate[] = {
    At("LocateText", {8, 4, 296, 32}, 16),
    At("MapButtons*", {304, 2, 172, 36}),
    engine::Fill("Bt_Hunt", 0, 0),
    engine::Fill("Bt_DungeonStart", 0, 0),
    engine::Fill("Bt_StartRaid", 0, 0),
    At("Bt_InfiHunt", {0, 0, 84, 36}, 14),
    At("Bt_OpenInfinityField", {88, 0, 84, 36}, 14),
    At("Bt_GuildRaidMapFight", {0, 0, 84, 36}, 14),
    At("Bt_OpenGuildRaidMap", {88, 0, 84, 36}, 14),
    // The tower's bar: the floor, the start, the reward view and the rules, the floor clock under them.
    At("DojunLevelText", {0, 0, 44, 32}, 13),
    At("Bt_StartDojunTower", {46, 0, 44, 32}, 13),
    At("Bt_ShowDojunReward", {92, 0, 44, 32}, 13),
    At("Bt_DojunToolTip", {138, 0, 34, 32}, 13),
    At("Dojun_TimerImage", {0, 32, 172, 4}),
    engine::Fill("Bt_OpenGodPanel", 0, 0),
    Layered(At("Con_QuestPanel", {0, 0, 304, 40})),
};

// The fight controls beside the player: automatic hunting, the monster
// level with its arrows.
constexpr engine::LayoutEntry kFightControls[] = {
    At("AutoToggle", {8, 8, 108, 40}),
    At("AutoToggle_Infi", {124, 8, 108, 40}),
    At("MonLevelLabel", {8, 56, 88, 40}, 13),
    At("Bt_DownMonsterLevel", {96, 56, 40, 40}),
    At("MonLevelText", {136, 56, 48, 40}, 16),
    At("Bt_UpMonsterLevel", {184, 56, 40, 40}),
    At("ShowMonLevelInfo", {8, 104, 40, 40}),
    Layered(At("ItemDropPanel", {56, 104, 176, 40})),
};

// The player's figure, with the flash of a hit over it (not over the controls).
constexpr engine::Rect kFigure{56, 6, 128, kPlayerHeight - 12};
// kFigure is centred in the 240 wide half: 56 + 128 + 56 = 240, with 6 free above and below its
// height of 138. Body, clothes, hair and beard share that one rect so that they stay aligned;
// change kFigure rather than a single entry.
constexpr engine::LayoutEntry kPlayer[] = {
    At("PlayerCharacter", {0, 0, kWidth / 2, kPlayerHeight}),
    At("PlayerBody", kFigure),
    Layered(At("Avarta_Body", kFigure)),
    Layered(At("PlayerHair", kFigure)),
    Layered(At("PlayerBeard", kFigure)),
    Layered(At("Player_DamageEffect", {0, 0, kWidth / 2, kPlayerHeight})),
};

// A slot of the content bar: the button fills it, its badges lie over it.
constexpr engine::LayoutEntry kSlots[] = {
    At("QuickSlotButton*", {2, 2, kSlot - 4, 60}),
    Layered(At("QuickSlotIcon*", {0, 0, kSlot - 4, 60})),
    Layered(At("QuickSlotCoolFill*", {0, 0, kSlot - 4, 60})),
    Layered(At("QuickSlotCount*", {kSlot - 40, 38, 34, 20}, 12)),
    Layered(At("QuickSlotCoolText*", {0, 0, kSlot - 4, 30}, 12)),
    Layered(At("QuickSlotAuto*", {2, 2, 18, 18})),
    Layered(At("SkillImage*", {0, 0, kSlot - 4, 60})),
    Layered(At("SC_Panel*", {0, 0, kSlot - 4, 60})),
    Layered(At("SC_Text*", {0, 0, kSlot - 4, 30}, 12)),
    Layered(At("AutoText*", {0, 40, kSlot - 4, 20}, 11)),
};

// One table serves four roots, which together fill the row: 168 + 80 + 96 + 136 = 480. The rects
// count from the parent's corner, not the screen's, which is why 2, 2 comes back for widgets of
// different roots.
constexpr engine::LayoutEntry kTools[] = {
    At("SaveQuickslot", {4, 2, 78, 30}, 12),
    At("LoadQuickSlot", {86, 2, 78, 30}, 12),
    engine::Row("QuickEquipToggles", {0, 34, 168, 34}, 2),
    Layered(At("NowTotemImages", {2, 2, 76, 28})),
    At("TotemLvs_Text", {2, 2, 76, 28}, 12),
    At("Button_OpenTotemPanel", {2, 32, 76, 34}, 13),
    At("NowPassiveText", {2, 2, 92, 28}, 12),
    At("Bt_OpenPassive", {2, 32, 92, 34}, 13),
    Layered(At("QuickEquipToggle*", {2, 0, 30, 32})),
    At("QuickEquipLabel*", {0, 0, 30, 32}, 12),
    At("Story_field", {2, 2, 132, 30}),
    At("Bt_SendStory", {2, 36, 132, 30}, 13),
};

// Adds the text just when the root has none of that name, so the second pass from Start does not
// double it. A label that exists keeps its text.
void AddLabel(engine::Widget& root, std::string_view name, std::string_view key) {
  if (root.Find(name) == nullptr) root.Add<engine::Text>(std::string(name), UiText(key));
}

// A root that is not in the scene is passed over, and its table has no effect.
void Apply(engine::Game& game, std::string_view root, std::span<const engine::LayoutEntry> table) {
  if (engine::Widget* w = game.Ui().Find(root)) engine::ApplyLayout(*w, table);
}

// A toggle reads by its label: a player sees what it switches.
void LabelToggle(engine::Game& game, std::string_view toggle, std::string_view key) {
  auto* t = game.Ui().Find<engine::Toggle>(toggle);
  // The label's name derives from the toggle's: AutoToggle gets AutoToggleLabel. Finding that name
  // below marks the toggle as already labelled.
  const std::string name = std::string(toggle) + "Label";
  if (t == nullptr || t->Find(name) != nullptr) return;
  auto& label = t->Add<engine::Text>(name, UiText(key));
  // Starts 28 in, leaving room for the toggle's mark, and ends at 28 + 80 = 108, the toggle's full
  // width in kFightControls.
  label.SetRect(Rect{28, 0, 80, 40});
  label.SetFontSize(13);
}

// Creates the texts that kHud and kFightControls place afterwards, and numbers the empty slots. It
// sets no rects for the HUD labels; a label without an entry in the table would have no place.
void LabelMainView(engine::Game& game) {
  if (engine::Widget* hud = game.Ui().Find("GameManagers")) {
    // Each pair is the widget's name, which must match its entry in kHud, and the key passed to
    // UiText.
    static constexpr std::array<std::array<std::string_view, 2>, 9> kLabels{{{"BattlePowerLabel", "BattlePower"},
                                                                             {"HpLabel", "Hp"},
                                                                             {"MpLabel", "Mp"},
                                                                             {"ExpLabel", "Exp"},
                                                                             {"MoneyLabel", "Gold"},
                                                                             {"FireLabel", "Fire"},
                                                                             {"StrLabel", "Str"},
                                                                             {"DexLabel", "Dex"},
                                                                             {"IntLabel", "Int"}}};
    for (const auto& [name, key] : kLabels) AddLabel(*hud, name, key);
  }
  if (engine::Widget* fight = game.Ui().Find("NewBattleManager")) AddLabel(*fight, "MonLevelLabel", "MonsterLevel");
  LabelToggle(game, "AutoToggle", "AutoHunt");
  LabelToggle(game, "AutoToggle_Infi", "Endless");
  // A slot shows its number while it holds nothing.
  for (std::string_view prefix : {"QuickSlotButton", "UsingSkillButton"}) {
    // Indexes count from 0 but the player sees 1 to 6: QuickSlotButton0 shows 1.
    for (int i = 0; i < 6; ++i) {
      if (auto* b = game.Ui().Find<engine::Button>(std::string(prefix) + std::to_string(i))) {
        // A caption that already has text is kept, whether it came from the first pass or from the
        // slot's own content. The font size is set either way.
        if (b->Caption().GetText().empty()) b->Caption().SetText(std::to_string(i + 1));
        b->Caption().SetFontSize(12);
      }
    }
  }
}

// A monster's slot: its name, its picture as the button that shows its
// details, the HP bar, and its status icons in a row over the picture.
void PlaceMonsters(engine::Game& game) {
  // A monster's slot is 480 / 3 = 160 wide, the same width as its Monster root in kRoots.
  constexpr float w = kWidth / 3;
  for (int m = 0; m < 3; ++m) {
    const std::string p = "Mon" + std::to_string(m);
    engine::Widget* slot = game.Ui().Find("Monster" + std::to_string(m));
    auto* show = game.Ui().Find<engine::Button>(p + "_Show");
    // Both the slot and its button are needed, since the pictures move from one into the other. A
    // monster lacking either is skipped and the others are still placed.
    if (slot == nullptr || show == nullptr) continue;
    for (const char* part : {"_Image", "_DamageEffect"}) {
      // The picture and the flash go under the button, so their rects below count from the
      // button's corner. The parent test leaves them alone on the second pass, when they have
      // already moved.
      if (engine::Widget* picture = slot->Find(p + part); picture != nullptr && picture->Parent() != show) {
        picture->MoveTo(*show);
      }
    }
    // The names outlive the table that views them.
    const std::string name = p + "_Name", button = p + "_Show", image = p + "_Image", flash = p + "_DamageEffect",
                      bar = p + "_HpBar", hp = p + "_HpText";
    // Built for each monster because the names hold its number. With w = 160 the button is 128 by
    // 112 and ends at 24 + 112 = 136; the bar runs from 140 to 158 and its text to 160, inside the
    // 170 high strip.
    const engine::LayoutEntry table[] = {
        // Two lines for a titled monster (the raid boss, the tower's stone), over the picture's top.
        Layered(At(name, {0, 0, w, 34}, 11)),
        At(button, {16, 24, w - 32, 112}),
        Layered(At(image, {0, 0, w - 32, 112})),
        Layered(At(flash, {0, 0, w - 32, 112})),
        At(bar, {8, 140, w - 16, 18}),
        Layered(At(hp, {8, 138, w - 16, 22}, 11)),
    };
    engine::ApplyLayout(*slot, table);
    for (int i = 0; i < 7; ++i) {
      // Icons are 20 wide and 22 apart: the seventh starts at 2 + 22 * 6 = 134 and ends at 154, so
      // all seven fit in the 160 wide slot. An eighth would not.
      const float x = 2 + 22 * static_cast<float>(i);
      if (engine::Widget* icon = slot->Find(p + "_Debuff" + std::to_string(i))) {
        icon->SetRect(Rect{x, 26, 20, 20});
        icon->SetLayered(true);
      }
      // Looked up apart from the icon, so either can be missing. The count starts at 46, right
      // where the icon ends (26 + 20).
      if (auto* stack = slot->Find<engine::Text>(p + "_DebuffStack" + std::to_string(i))) {
        stack->SetRect(Rect{x, 46, 20, 14});
        stack->SetFontSize(10);
        stack->SetLayered(true);
      }
    }
  }
}

// Quick slots and skill slots share the same columns: slot 0 starts at 0, slot 5 at 400 and ends
// at 480.
void PlaceSlots(engine::Game& game) {
  for (int i = 0; i < 6; ++i) {
    const float x = kSlot * static_cast<float>(i);
    const std::string n = std::to_string(i);
    if (engine::Widget* quick = game.Ui().Find("QuickSlot" + n)) quick->SetRect(Rect{x, kQuickTop, kSlot, 64});
    if (engine::Widget* skill = game.Ui().Find("UsingSkillButton" + n)) {
      // Here the root is the button itself, so the margin of 2 is applied at once: 76 by 60. A
      // QuickSlot root takes the full 80 by 64 cell, and kSlots insets the button inside it by the
      // same 2. Both rows end up with buttons of equal size.
      skill->SetRect(Rect{x + 2, kSkillTop + 2, kSlot - 4, 60});
    }
  }
}

}  // namespace

namespace main_scene_layout {
// The four rects returned here cover the screen without gap or overlap: 150 + 320 + 250 + 80 =
// 800. They use the same constants as the tables, so code that places panels by them follows a
// change of the strips.
engine::Rect Hud() {
  return {0, 0, kWidth, kHudHeight};
}
// Takes in both the monsters' strip and the player's, from 150 to 470.
engine::Rect BattleView() {
  return {0, kBattleTop, kWidth, kBattleHeight};
}
// Spans the place line, both slot rows and the tools, from 470 to 720.
engine::Rect ContentBar() {
  return {0, kContentTop, kWidth, kContentHeight};
}
engine::Rect BottomBar() {
  return {0, kBottomTop, kWidth, kBottomHeight};
}
}  // namespace main_scene_layout

// The order counts: panels and labels are created first, so that the tables find them, then roots
// are placed, then their contents. The panels' own layout comes last and so has the final word on
// any widget that an earlier step also placed.
void ApplyMainSceneLayout(engine::Game& game) {
  BuildMainScenePanels(game);
  LabelMainView(game);
  // The table names roots only: each root takes its strip of the screen.
  for (engine::Widget* root : game.Ui().Roots()) {
    // A root whose name has no entry keeps its rect. The loop does not stop at a match, so if a
    // name were listed twice the later entry would win.
    for (const engine::LayoutEntry& e : kRoots) {
      if (e.widget != root->Name()) continue;
      root->SetRect(e.rect);
      // Set from the entry both ways: a root listed without Layered has the flag cleared, even if
      // its builder had set it.
      root->SetLayered(e.layered);
    }
  }
  PlaceSlots(game);
  // Works on what is inside the Monster roots, whose own rects come from kRoots above.
  PlaceMonsters(game);
  Apply(game, "GameManagers", kHud);
  Apply(game, "NewBattleManager", kFightControls);
  Apply(game, "LocateManager", kLocate);
  Apply(game, "PlayerVisualManager", kPlayer);
  for (engine::Widget* root : game.Ui().Roots()) {
    // The test is case-sensitive: QuickSlot0 matches, while Quickslotmanager, with its small s,
    // does not and gets kTools below instead.
    if (root->Name().starts_with("QuickSlot") || root->Name().starts_with("UsingSkillButton")) {
      engine::ApplyLayout(*root, kSlots);
    }
  }
  for (std::string_view tool : {"Quickslotmanager", "TotemSystem", "PassiveSystem", "SendMessages"}) {
    Apply(game, tool, kTools);
  }
  LayOutMainScenePanels(game);
}

// Places what the builders have made by the time this object is created.
void MainSceneLayout::Awake() { ApplyMainSceneLayout(GetGame()); }

// Repeats the pass for widgets added since Awake. It also sets the listed rects again, so a
// position changed in between by other code is overwritten.
void MainSceneLayout::Start() { ApplyMainSceneLayout(GetGame()); }

}  // namespace game
