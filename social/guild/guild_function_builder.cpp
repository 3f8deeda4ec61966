/*
 * Creates the older guild panel, its three tabs and the three offers as widgets, and stores
 * pointers to them in the GuildFunction it is given. Presses travel back through OnOlder to a
 * GuildFunction method, or go to GuildSystem for the option mode. Positions are kept apart from
 * creation: constexpr tables name each widget, and LayOutGuildFunction applies them by root name.
 * A name built here therefore has to match its table entry. Building comes first, since layout
 * skips a root it cannot find.
 */
#include "social/guild/guild_function_builder.h"

#include <array>
#include <iterator>
#include <span>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/text.h"
#include "platform/engine/widget_tree.h"
#include "shell/ui_text.h"
#include "social/guild/guild_function.h"
#include "social/guild/guild_system.h"
#include "social/guild/guild_widgets.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

// Rows are made once, up front. The list entry in kPanel is sized for this count (10 * 44 + 4 =
// 444, ending above the master panel at 452), so change both together.
constexpr int kMemberRows = 10;
constexpr int kWaitingRows = 10;

// The callback receives the GuildFunction as an argument when pressed, so the lambdas below need
// not capture the `older` reference used during building.
template <class F>
std::function<void()> OnOlder(F f) {
  return OnGuildObject<GuildFunction>(f);
}

// Fills the status labels and passive slots of `older`, then adds the option strip and the three
// buttons below it. GuildStatusText and GuildPassive are indexed in creation order, which the
// names' trailing digits follow.
void BuildInfoTab(engine::Widget& tab, GuildFunction& older) {
  for (int i = 0; i < GuildFunction::kStatusLabels; ++i) {
    older.GuildStatusText[static_cast<std::size_t>(i)] = &tab.Add<engine::Text>("GuildStatusText" + std::to_string(i));
  }
  auto& grid = tab.Add<engine::Panel>("GuildPassiveGrid");
  for (int n = 0; n < 8; ++n) {
    const std::string at = std::to_string(n);
    auto& button = grid.Add<engine::Button>("GuildPassiveSlot" + at);
    GuildInfoPassiveSlot slot;
    slot.root = &button;
    slot.Icon = &button.Add<engine::Image>("GuildPassiveIcon" + at);
    slot.PassiveID = &button.Add<engine::Text>("GuildPassiveLv" + at);
    // Captures the index rather than a pointer to the slot: `slot` is a local that dies with this
    // pass, and its copy in the vector can move when push_back grows the storage.
    button.AddOnClick(OnOlder([n](GuildFunction& f) { f.GuildPassive[static_cast<std::size_t>(n)].BtShowGuildPassiveInfo(); }));
    // Refreshed before the copy below, so whatever Refresh stores in the slot goes into the vector
    // with it.
    slot.Refresh(0);
    older.GuildPassive.push_back(slot);
  }
  auto& option = tab.Add<engine::Panel>("GuildOptionPanel");
  option.Add<engine::Text>("GuildOptionHint", UiText("GuildOptionHint"));
  // Ends the option mode when a GuildSystem exists; the status lines and passives are redrawn in
  // either case.
  AddGuildButton(option, "Bt_FinishGuildOption", "GuildOptionDone", OnOlder([](GuildFunction& f) {
                   if (GuildSystem* system = GuildSystem::TryInstance()) system->FinishGuildOption();
                   f.DrawStatus();
                 }));
  option.SetActive(false);
  // The panel pointer is handed over only at build time, so GuildSystem has to exist before this
  // runs.
  if (GuildSystem* system = GuildSystem::TryInstance()) system->GuildOptionPanel = &option;
  AddGuildButton(tab, "Bt_ShowGuildLevelUpinfo", "GuildLevelUp", OnOlder([](GuildFunction& f) { f.ShowGuildLevelUpinfo(); }));
  AddGuildButton(tab, "Bt_ShowGuildDungeon", "GuildDungeon", OnOlder([](GuildFunction& f) { f.ShowGuildDungeonPanel(); }));
  AddGuildButton(tab, "Bt_GuildOption", "GuildSkillManage", [] {
    if (GuildSystem* system = GuildSystem::TryInstance()) system->OpenGuildOptionPanel();
  });
}

// Builds the hidden member rows and, under them, the grade buttons. A row's buttons act on that
// row, while the grade buttons act on the member picked beforehand.
void BuildMembersTab(engine::Widget& tab, GuildFunction& older) {
  auto& list = tab.Add<engine::Panel>("GuildOlderMemberList");
  for (int n = 0; n < kMemberRows; ++n) {
    const std::string at = std::to_string(n);
    auto& row = list.Add<engine::Panel>("GuildOlderMember" + at);
    GuildMemberSlot slot;
    slot.root = &row;
    slot.Grade = &row.Add<engine::Text>("GuildOlderGrade" + at);
    slot.Nickname = &row.Add<engine::Text>("GuildOlderName" + at);
    slot.Gpt = &row.Add<engine::Text>("GuildOlderPt" + at);
    // Given the vector and index n instead of a slot, because the slot is only pushed at the end
    // of this pass. Row n must therefore end up at index n of GuildMember.
    AddGuildRowButton(row, "Bt_PickMember" + at, "GuildPick", &GuildFunction::GuildMember, n, &GuildMemberSlot::PickMember);
    AddGuildRowButton(row, "Bt_OlderProfile" + at, "GuildProfile", &GuildFunction::GuildMember, n,
                      &GuildMemberSlot::ShowInfo);
    row.SetActive(false);
    older.GuildMember.push_back(slot);
  }
  auto& master = tab.Add<engine::Panel>("GuildMasterPanel");
  older.MasterPanel = &master;
  older.NowPickMemberText = &master.Add<engine::Text>("GuildPickedText", UiText("GuildPickHint"));
  // These three carry no row index; the GuildFunction methods they call take no argument and work
  // from the pick it holds.
  AddGuildButton(master, "Bt_UpLevel", "GuildMakeVice", OnOlder([](GuildFunction& f) { f.BtUpLevel(); }));
  AddGuildButton(master, "Bt_DownLevel", "GuildMakeMember", OnOlder([](GuildFunction& f) { f.BtDownLevel(); }));
  AddGuildButton(master, "Bt_OutMember", "GuildExpel", OnOlder([](GuildFunction& f) { f.Bt_outMember(); }));
  master.SetActive(false);
}

void BuildWaitingTab(engine::Widget& tab, GuildFunction& older) {
  auto& list = tab.Add<engine::Panel>("GuildOlderWaitingList");
  for (int n = 0; n < kWaitingRows; ++n) {
    // As with the members, the row's index n and its place in GuildWaitingMember must stay the
    // same.
    older.GuildWaitingMember.push_back(AddGuildWaitingRow(list, "Older", n, &GuildFunction::GuildWaitingMember));
  }
}

// One of the offers over the panel: its text and the button that takes it.
engine::Text& BuildOffer(engine::Game& game, GuildFunction& older, const std::string& name, engine::Widget*& panel,
                         const std::string& button, std::string_view caption, void (GuildFunction::*take)()) {
  // Each offer is a root of its own, not a child of GuildFunctionPanel, so it needs its own lookup
  // and table in LayOutGuildFunction.
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&older, name);
  // `panel` is a reference to the caller's pointer: the root goes out through it, and the text
  // through the return value.
  panel = &root;
  auto& text = root.Add<engine::Text>(name + "Text");
  AddGuildButton(root, button, caption, OnOlder([take](GuildFunction& f) { (f.*take)(); }));
  root.SetActive(false);
  return text;
}

constexpr float kW = 464;  // the overlay body
constexpr float kH = 648;
// The tab row is 52 high, so the tab bodies start 4 below it and get 648 - 56 = 592 in height.
constexpr float kTabTop = 56;

// Rectangles are relative to the parent widget, and a trailing * covers numbered names such as
// GuildPassiveIcon0 to GuildPassiveIcon7. The three tab bodies share one rectangle, so they are
// meant to be shown one at a time. On the information tab the passive grid ends at 128 + 252 =
// 380, clear of the option strip at 388, which ends at 444 above the buttons at 452.
constexpr engine::LayoutEntry kPanel[] = {
    engine::Row("GuildFunctionTabs", {0, 0, kW, 52}),
    Layered(At("GuildFunctionInfo", {0, kTabTop, kW, kH - kTabTop})),
    Layered(At("GuildFunctionMembers", {0, kTabTop, kW, kH - kTabTop})),
    Layered(At("GuildFunctionWaiting", {0, kTabTop, kW, kH - kTabTop})),
    // Information and passives.
    At("GuildStatusText0", {8, 4, 448, 30}, 16),
    At("GuildStatusText1", {8, 38, 448, 26}, 14),
    At("GuildStatusText2", {8, 66, 448, 26}, 14),
    At("GuildStatusText3", {8, 94, 448, 26}, 14),
    engine::Grid("GuildPassiveGrid", {0, 128, kW, 2 * 124 + 4}, 4, 120),
    Layered(At("GuildPassiveIcon*", {18, 6, 76, 76})),
    Layered(At("GuildPassiveLv*", {4, 86, 105, 28}, 14)),
    At("GuildOptionPanel", {0, 388, kW, 56}),
    At("GuildOptionHint", {8, 4, 300, 48}, 13),
    At("Bt_FinishGuildOption", {316, 4, 140, 48}, 15),
    At("Bt_ShowGuildLevelUpinfo", {8, 452, 144, 52}, 15),
    At("Bt_ShowGuildDungeon", {160, 452, 144, 52}, 15),
    At("Bt_GuildOption", {312, 452, 144, 52}, 15),
    // Members and the grade buttons.
    engine::List("GuildOlderMemberList", {0, 0, kW, 10 * 44 + 4}, 40),
    At("GuildOlderGrade*", {8, 4, 80, 32}, 13),
    At("GuildOlderName*", {92, 4, 150, 32}, 14),
    At("GuildOlderPt*", {246, 4, 70, 32}, 12),
    At("Bt_PickMember*", {320, 2, 64, 36}, 13),
    At("Bt_OlderProfile*", {388, 2, 64, 36}, 13),
    At("GuildMasterPanel", {0, 452, kW, 96}),
    At("GuildPickedText", {8, 0, 448, 32}, 14),
    At("Bt_UpLevel", {8, 40, 144, 48}, 14),
    At("Bt_DownLevel", {160, 40, 144, 48}, 14),
    At("Bt_OutMember", {312, 40, 144, 48}, 14),
    // Applicants.
    engine::List("GuildOlderWaitingList", {0, 0, kW, 10 * 48 + 4}, 44),
    At("GuildOlderWaitingName*", {8, 6, 196, 32}, 14),
    At("Bt_OlderApprove*", {208, 2, 80, 40}, 13),
    At("Bt_OlderReject*", {292, 2, 80, 40}, 13),
    At("Bt_OlderWaitingProfile*", {376, 2, 76, 40}, 13),
};

// The three offers: a text and, under it, the button that takes it.
struct OfferLayout {
  // The text ends at 8 + 420 = 428 and the button starts at 440, the same for each offer; only the
  // names differ.
  std::array<engine::LayoutEntry, 2> entries;
  constexpr OfferLayout(std::string_view text, std::string_view button)
      : entries{At(text, {8, 8, 448, 420}, 14), At(button, {8, 440, 448, 56}, 16)} {}
};
// The text name is the root name plus "Text", as BuildOffer composes it: "GuildLVupPanel" gives
// "GuildLVupPanelText".
constexpr OfferLayout kLevelUpOffer{"GuildLVupPanelText", "Bt_OlderGuildLevelUp"};
constexpr OfferLayout kSkillOffer{"GuildSkillShowPanelText", "Bt_UpgradeOfferedSkill"};
constexpr OfferLayout kDungeonOffer{"GuildDungeonpanelText", "Bt_BuyGuildDungeon"};

}  // namespace

// Sets every widget pointer of `older` that the builders above cover, and leaves the panel, its
// tabs and the offers hidden. The rows are appended to vectors, so a second call on the same
// object would add them twice.
void BuildGuildFunction(engine::Game& game, GuildFunction& older) {
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&older, "GuildFunctionPanel");
  older.Panel = &root;
  auto& tabs = root.Add<engine::Panel>("GuildFunctionTabs");
  // The tab buttons call the methods that open each tab's content instead of just switching the
  // visible body.
  AddGuildButton(tabs, "Bt_OlderTab0", "GuildInfoTab", OnOlder([](GuildFunction& f) { f.OpenPanel(); }));
  AddGuildButton(tabs, "Bt_OlderTab1", "GuildMembersTab", OnOlder([](GuildFunction& f) { f.Bt_GetGuildMemberList(); }));
  AddGuildButton(tabs, "Bt_OlderTab2", "GuildApplicants", OnOlder([](GuildFunction& f) { f.ShowWaitingMember(); }));
  // The order fixes the tab numbers: 0 information, 1 members, 2 applicants. The Build calls below
  // index GuildbuttonMain the same way, and need this loop to have filled it.
  static constexpr const char* kTabNames[GuildFunction::kTabs] = {"GuildFunctionInfo", "GuildFunctionMembers",
                                                                  "GuildFunctionWaiting"};
  for (std::size_t t = 0; t < std::size(kTabNames); ++t) {
    older.GuildbuttonMain[t] = &root.Add<engine::Panel>(kTabNames[t]);
    older.GuildbuttonMain[t]->SetActive(false);
  }
  BuildInfoTab(*older.GuildbuttonMain[0], older);
  BuildMembersTab(*older.GuildbuttonMain[1], older);
  BuildWaitingTab(*older.GuildbuttonMain[2], older);
  root.SetActive(false);

  older.GuildLVupText = &BuildOffer(game, older, "GuildLVupPanel", older.GuildLVupPanel, "Bt_OlderGuildLevelUp",
                                    "GuildLevelUp", &GuildFunction::GuildLevelUp);
  older.GuildSkillShowText = &BuildOffer(game, older, "GuildSkillShowPanel", older.GuildSkillShowPanel,
                                         "Bt_UpgradeOfferedSkill", "GuildUpgrade", &GuildFunction::Bt_UpgradeOfferedSkill);
  older.GuildDungeonText = &BuildOffer(game, older, "GuildDungeonpanel", older.GuildDungeonpanel, "Bt_BuyGuildDungeon",
                                       "GuildRent", &GuildFunction::Bt_BuyGuildDungeon);
}

void AddGuildFunctionEntry(engine::Widget& tab) {
  AddGuildButton(tab, "Bt_OpenGuildFunction", "GuildFunctionOpen", OnOlder([](GuildFunction& f) { f.OpenPanel(); }));
}

void LayOutGuildFunction(engine::Game& game, float body_width, float body_height) {
  // A root that has not been built is skipped, and each one found is laid out against the same
  // body size.
  auto lay = [&](std::string_view root, std::span<const engine::LayoutEntry> entries) {
    if (engine::Widget* w = game.Ui().Find(root)) engine::ApplyLayout(*w, entries, body_width, body_height);
  };
  lay("GuildFunctionPanel", kPanel);
  lay("GuildLVupPanel", kLevelUpOffer.entries);
  lay("GuildSkillShowPanel", kSkillOffer.entries);
  lay("GuildDungeonpanel", kDungeonOffer.entries);
}

}  // namespace game
