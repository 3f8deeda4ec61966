/*
 * Creates the quest objects and their widgets, then places those widgets in a separate pass.
 * BuildQuests makes the manager first, since every widget it adds is stored in the manager's
 * fields or calls back into it through a raw pointer. Each slot gets two sets of widgets, one in
 * the quest panel and one in the side panel, both held by the same QuestSlot. LayOutQuestPanels
 * finds widgets by name, so a name changed in the building half must change in the layout tables
 * too.
 */
#include "modes/quest_builder.h"

#include <span>
#include <string>
#include <string_view>

#include "modes/quest_manager.h"
#include "platform/engine/game.h"
#include "platform/engine/layout_table.h"
#include "shell/backdrop.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

// Sets how many reward tiles exist; package rows beyond the fourth get no tile, because
// ShowQuestReward stops at the shorter of the two counts.
constexpr int kRewardTiles = 4;
constexpr engine::Color kBarColor{0.35F, 0.75F, 0.35F, 1};
// The slot bonuses on the package's experience and gold rows of a repeatable quest.
constexpr int kRepeatExtraExp = 100;
constexpr int kRepeatExtraMoney = 500;

// Joins a prefix and an index, so "RepeatQuestSlot" with 0 gives "RepeatQuestSlot0", the form that
// the layout patterns and the Gather lists look for.
std::string Numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// One slot: its display in the quest panel (with the detail button) and its
// copy in the side panel.
QuestSlot& BuildSlot(engine::Game& game, engine::Widget& list, engine::Widget& side, std::string_view kind, int n,
                     std::function<void()> detail) {
  // Every name of the slot grows from this stem: kind "Main" and n 0 give "MainQuestSlot0",
  // "Bt_MainQuestDetail0" and "Con_MainQuestName0".
  const std::string p = std::string(kind) + "Quest";
  // The slot is a scene object and its display a widget of the same name; the layout pass reaches
  // the widget because it searches the Ui tree.
  QuestSlot& slot = game.Create<QuestSlot>(Numbered(p + "Slot", n));
  engine::Panel& display = list.Add<engine::Panel>(Numbered(p + "Slot", n));
  slot.Display = &display;
  slot.QuestTypeText = &display.Add<engine::Text>(Numbered(p + "Type", n));
  slot.QuestNameText = &display.Add<engine::Text>(Numbered(p + "Name", n));
  slot.QuestSubnameText = &display.Add<engine::Text>(Numbered(p + "Subname", n));
  slot.BarFill = &display.Add<engine::Image>(Numbered(p + "Bar", n));
  slot.BarFill->SetColor(kBarColor);
  slot.BarText = &display.Add<engine::Text>(Numbered(p + "BarText", n));
  slot.Ani = &display.Add<engine::Animator>(Numbered(p + "Ani", n));
  display.Add<engine::Button>(Numbered("Bt_" + p + "Detail", n), UiText("QuestDetail")).AddOnClick(std::move(detail));
  // The side panel's copy repeats the name, bar and animator under a "Con_" prefix, which keeps
  // its names distinct from those in the quest panel. It has no type text, sub-name or detail
  // button.
  engine::Panel& copy = side.Add<engine::Panel>(Numbered("Con_" + p, n));
  slot.Con_Display = &copy;
  slot.Con_QuestNameText = &copy.Add<engine::Text>(Numbered("Con_" + p + "Name", n));
  slot.Con_BarFill = &copy.Add<engine::Image>(Numbered("Con_" + p + "Bar", n));
  slot.Con_BarFill->SetColor(kBarColor);
  slot.Con_BarText = &copy.Add<engine::Text>(Numbered("Con_" + p + "BarText", n));
  slot.Con_Ani = &copy.Add<engine::Animator>(Numbered("Con_" + p + "Ani", n));
  return slot;
}

// The detail panel is a child of the root and a sibling of the quest panel, so hiding the quest
// panel does not hide it; CloseQuestPanel has to hide both.
void BuildDetail(QuestManager& q, engine::Widget& root) {
  engine::Panel& detail = root.Add<engine::Panel>("QuestDetailPanel");
  q.QuestDetailPanel = &detail;
  q.QuestTitleText = &detail.Add<engine::Text>("QuestTitleText");
  q.MapInfoText = &detail.Add<engine::Text>("MapInfoText");
  q.QuestInfoText = &detail.Add<engine::Text>("QuestInfoText");
  engine::Panel& tiles = detail.Add<engine::Panel>("QuestRewardTiles");
  // Sized before the loop takes references into it; growing the vector inside the loop could move
  // the tiles and leave those references dangling.
  q.QuestRewardPanels_compo.resize(kRewardTiles);
  for (int j = 0; j < kRewardTiles; ++j) {
    QuestRewarSlot& tile = q.QuestRewardPanels_compo[static_cast<std::size_t>(j)];
    engine::Button& button = tiles.Add<engine::Button>(Numbered("QuestRewardTile", j));
    tile.ItemShowbutton = &button;
    tile.ItemImage = &button.Add<engine::Image>(Numbered("QuestRewardIcon", j));
    tile.Rare = &button.Add<engine::Image>(Numbered("QuestRewardFrame", j));
    tile.ItemHowmanyText = &button.Add<engine::Text>(Numbered("QuestRewardCount", j));
    // Tiles start hidden, and ShowQuestReward turns on one for each package row it can show.
    button.SetActive(false);
    // Pushed in the same order as the components, so index j means the same tile in both vectors.
    q.QuestRewardPanels.push_back(&button);
  }
  QuestManager* m = &q;
  q.FinishButton = &detail.Add<engine::Button>("FinishButton");
  // The button is made without a caption; ShowDetail writes one that depends on whether the quest
  // is clear.
  q.FinishButtonText = &q.FinishButton->Caption();
  q.FinishButton->AddOnClick([m] { m->ButtonShowFinishPanel(); });
  detail.Add<engine::Button>("Bt_GoQuestMap", UiText("GoQuestMap")).AddOnClick([m] { m->GoQuestMap_Button(); });
  engine::Button& fast = detail.Add<engine::Button>("FastClearButton", UiText("FastClear"));
  q.FastClearButton = &fast;
  // The fast clear offers the fire-paid double reward for a quest not yet clear.
  fast.AddOnClick([m] {
    // The price is set again on opening, and PressYesToDouble charges whatever this field holds at
    // the time of the press.
    m->SkipQuestUsingFire = QuestManager::kDoublePrice;
    if (m->FireSkipPanel != nullptr) m->FireSkipPanel->SetActive(true);
  });
}

void BuildFireChoices(QuestManager& q, engine::Widget& root) {
  QuestManager* m = &q;
  engine::Panel& skip = root.Add<engine::Panel>("FireSkipPanel");
  q.FireSkipPanel = &skip;
  skip.Add<engine::Text>("FireSkipInfo", UiText("QuestDoubleInfo"));
  skip.Add<engine::Text>("SkipFireLabel", UiText("Fire"));
  q.SkipFireText = &skip.Add<engine::Text>("SkipFireText");
  // The single reward still needs a clear quest: when this panel was opened by the fast clear on
  // an unfinished one, FinishRepeat returns without paying. The double button marks the slot clear
  // itself after taking the fire.
  skip.Add<engine::Button>("Bt_FinishQuestRepeat", UiText("QuestSingleReward")).AddOnClick([m] {
    m->FinishQuestRepeat();
  });
  skip.Add<engine::Button>("Bt_PressYesToDouble", UiText("QuestDoubleReward")).AddOnClick([m] {
    m->PressYesToDouble();
  });
  engine::Panel& reset = root.Add<engine::Panel>("ResetQuestPanel");
  q.ResetQuestPanel = &reset;
  reset.Add<engine::Text>("ResetQuestInfo", UiText("QuestResetInfo"));
  reset.Add<engine::Text>("ResetFireLabel", UiText("Fire"));
  // Written once from the field's value at build time, 100 by default. Code that changes
  // RequireFireAmmount later must also update this text, as PressYesToReset charges the field.
  reset.Add<engine::Text>("ResetFireText", std::to_string(q.RequireFireAmmount));
  reset.Add<engine::Button>("Bt_PressYesToReset", UiText("QuestReset")).AddOnClick([m] { m->PressYesToReset(); });
}

}  // namespace

void BuildQuests(engine::Game& game) {
  QuestManager& q = game.Create<QuestManager>("QuestManager");
  game.Create<MainQuestManager>("MainQuestManager");
  QuestManager* m = &q;
  // Both widget roots are registered with the manager as their owner, and their click handlers
  // hold its raw pointer, so the handlers rely on the manager being alive.
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(m, "QuestManager");
  root.Add<engine::Button>("Bt_OpenQuestPanel", UiText("Quest")).AddOnClick([m] { m->OpenQuestPanel(); });
  engine::Panel& panel = root.Add<engine::Panel>("QuestPanel");
  panel.SetActive(false);
  q.QuestPanel = &panel;
  q.Reapeat_AllFinish_Ani = &panel.Add<engine::Animator>("Reapeat_AllFinish_Ani");

  engine::Panel& side = game.Ui().AddRootOwnedBy<engine::Panel>(m, "CurrentQuestPanel");
  side.SetActive(false);
  // The side panel lies over the battle view: a dim ground keeps its texts readable.
  AddBackdrop(side, "CurrentQuestBackdrop", engine::Rect{0, 0, 300, 96}, kDimmed);
  q.CurrentQuestPanelRoot = &side;
  q.CurrentQuestPanel = &side.Add<engine::Animator>("CurrentQuestAni");

  QuestSlot& repeat = BuildSlot(game, panel, side, "Repeat", 0, [m] { m->ShowQuestDetail_Button(0); });
  // ShowQuestReward adds these to the package's own amounts for a repeatable quest: a gold row of
  // 200 is shown as 500 + 200 = 700. The main slot is given no such bonus here.
  repeat.ExtraExp2 = kRepeatExtraExp;
  repeat.ExtraMoney2 = kRepeatExtraMoney;
  // The position in this vector is the panel number the detail button passes, so the slot built
  // with index 0 must be pushed first.
  q.RepeatQuestPanel.push_back(&repeat);
  q.MainQuestPanel.push_back(&BuildSlot(game, panel, side, "Main", 0, [m] { m->ShowMainQuestDetail_Button(0); }));
  // The ids live in QuestState, so resizing keeps those already there and fills only new places
  // with 0, which means no quest. GiveReapeatQuest reads element 0 without a size check and
  // depends on this.
  q.NowReapeatQuestID.resize(q.RepeatQuestPanel.size(), 0);

  panel.Add<engine::Button>("Bt_OpenResetQuest", UiText("QuestReset")).AddOnClick([m] {
    if (m->ResetQuestPanel != nullptr) m->ResetQuestPanel->SetActive(true);
  });
  panel.Add<engine::Button>("Bt_CloseQuestPanel", UiText("Close")).AddOnClick([m] { m->CloseQuestPanel(); });
  BuildDetail(q, root);
  BuildFireChoices(q, root);
  // Hidden only after all three have been built. Looking them up by name under the root means a
  // renamed panel would be skipped here and stay visible.
  for (const char* name : {"QuestDetailPanel", "FireSkipPanel", "ResetQuestPanel"}) {
    if (engine::Widget* w = root.Find(name)) w->SetActive(false);
  }
}

// ---- Layout (panel bodies are 464 x 648) ---------------------------------------------------

namespace {

constexpr float kBodyW = 464;
// Height of one slot in the list. Two slots with their gaps take 2 * (150 + 8) = 316, so the reset
// button at 340 sits below them.
constexpr float kSlotH = 150;

// A trailing star stands for the slot index, so one entry serves every slot of its kind. The bar
// text has the same rectangle as the bar and is therefore marked layered.
constexpr engine::LayoutEntry kQuestPanel[] = {
    engine::List("QuestSlots", {0, 0, kBodyW, 2 * (kSlotH + 8)}, kSlotH, 8),
    At("RepeatQuestType*", {8, 8, 72, 28}, 14),
    At("MainQuestType*", {8, 8, 72, 28}, 14),
    At("RepeatQuestName*", {88, 8, 368, 28}, 16),
    At("MainQuestName*", {88, 8, 368, 28}, 16),
    At("RepeatQuestSubname*", {8, 40, 448, 28}, 13),
    At("MainQuestSubname*", {8, 40, 448, 28}, 13),
    At("RepeatQuestBar*", {8, 76, 448, 24}),
    At("MainQuestBar*", {8, 76, 448, 24}),
    Layered(At("RepeatQuestBarText*", {8, 76, 448, 24}, 13)),
    Layered(At("MainQuestBarText*", {8, 76, 448, 24}, 13)),
    At("Bt_RepeatQuestDetail*", {336, 106, 120, 38}, 14),
    At("Bt_MainQuestDetail*", {336, 106, 120, 38}, 14),
    At("Bt_OpenResetQuest", {8, 340, 160, 48}, 15),
};

// The tile row leaves 88 for each of four tiles, of which the frame takes 84. The icon is inset by
// 8 on each side (8 + 68 + 8 = 84), and the count sits in the lower right corner over both.
constexpr engine::LayoutEntry kDetail[] = {
    At("QuestTitleText", {8, 8, 448, 36}, 18),
    At("MapInfoText", {8, 48, 448, 28}, 14),
    At("QuestInfoText", {8, 84, 448, 150}, 14),
    engine::Row("QuestRewardTiles", {8, 244, 4 * 88, 84}, 4),
    Layered(At("QuestRewardIcon*", {8, 8, 68, 68})),
    Layered(At("QuestRewardFrame*", {0, 0, 84, 84})),
    Layered(At("QuestRewardCount*", {36, 58, 44, 22}, 12)),
    At("FinishButton", {8, 344, 220, 52}, 16),
    At("Bt_GoQuestMap", {236, 344, 220, 52}, 15),
    At("FastClearButton", {8, 404, 220, 52}, 15),
};

constexpr engine::LayoutEntry kFireSkip[] = {
    At("FireSkipInfo", {8, 8, 448, 60}, 15),
    At("SkipFireLabel", {8, 72, 80, 32}, 16),
    At("SkipFireText", {88, 72, 120, 32}, 16),
    At("Bt_FinishQuestRepeat", {8, 120, 220, 52}, 15),
    At("Bt_PressYesToDouble", {236, 120, 220, 52}, 15),
};

constexpr engine::LayoutEntry kReset[] = {
    At("ResetQuestInfo", {8, 8, 448, 60}, 15),
    At("ResetFireLabel", {8, 72, 80, 32}, 16),
    At("ResetFireText", {88, 72, 120, 32}, 16),
    At("Bt_PressYesToReset", {120, 120, 220, 52}, 15),
};

// Over the top of the battle view (the main layout places it).
constexpr engine::Rect kSide{0, 0, 300, 96};
// Two copies of 44 with a gap of 4 need 92 of the 96 available. Inside a copy the name takes 22
// and the bar 20.
constexpr engine::LayoutEntry kSidePanel[] = {
    engine::List("Con_Quests", {0, 0, kSide.width, kSide.height}, 44, 4),
    At("Con_RepeatQuestName*", {4, 0, 292, 22}, 12),
    At("Con_MainQuestName*", {4, 0, 292, 22}, 12),
    At("Con_RepeatQuestBar*", {4, 22, 292, 20}),
    At("Con_MainQuestBar*", {4, 22, 292, 20}),
    Layered(At("Con_RepeatQuestBarText*", {4, 22, 292, 20}, 11)),
    Layered(At("Con_MainQuestBarText*", {4, 22, 292, 20}, 11)),
};

// Lays out one panel at the common body size and does nothing when no widget has that name.
void Apply(engine::Game& game, std::string_view name, std::span<const engine::LayoutEntry> table) {
  if (engine::Widget* w = game.Ui().Find(name)) engine::ApplyLayout(*w, table, kBodyW, 648);
}

// Gathers the slot displays into one list holder.
void Gather(engine::Widget& parent, std::string_view holder, std::span<const std::string_view> members) {
  // An existing holder is reused, so a second layout pass does not add another one.
  auto* list = parent.Find<engine::Panel>(holder);
  if (list == nullptr) list = &parent.Add<engine::Panel>(std::string(holder));
  for (std::string_view name : members) {
    // Only direct children are moved; a display already inside the holder has another parent and
    // is left where it is.
    if (engine::Widget* w = parent.Find(name); w != nullptr && w->Parent() == &parent) w->MoveTo(*list);
  }
}

}  // namespace

void LayOutQuestPanels(engine::Game& game) {
  if (engine::Widget* panel = game.Ui().Find("QuestPanel")) {
    static constexpr std::string_view kSlots[] = {"RepeatQuestSlot0", "MainQuestSlot0"};
    // Gathering comes before the tables are applied, because the "QuestSlots" entry places the
    // holder that this call creates.
    Gather(*panel, "QuestSlots", kSlots);
  }
  if (engine::Widget* side = game.Ui().Find("CurrentQuestPanel")) {
    static constexpr std::string_view kCopies[] = {"Con_RepeatQuest0", "Con_MainQuest0"};
    Gather(*side, "Con_Quests", kCopies);
    // The side panel is laid out with its own 300 x 96 size instead of going through Apply, which
    // assumes the large panel body.
    engine::ApplyLayout(*side, kSidePanel, kSide.width, kSide.height);
  }
  Apply(game, "QuestPanel", kQuestPanel);
  Apply(game, "QuestDetailPanel", kDetail);
  Apply(game, "FireSkipPanel", kFireSkip);
  Apply(game, "ResetQuestPanel", kReset);
  // This button is added by QuestManager::Awake and only when its bar exists, so it may be absent.
  if (engine::Widget* button = game.Ui().Find("Bt_ContinueQuest")) {
    button->SetRect(engine::Rect{220, 4, 80, 32});
    button->SetLayered(true);
  }
}

}  // namespace game
