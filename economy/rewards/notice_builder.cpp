/*
 * Builds the notice and event boards as two lists in one panel, plus a second panel for the entry
 * being read. The rows are created empty and hidden, in index order, and go into NoticeObj and
 * EventObj, from which NoticeSystem fills them. A row's read button passes its entry to the one
 * NoticeInfoSlot that both boards share. BuildNoticeBoards must run first, as LayOutNoticeBoards
 * finds the two panels by name.
 */
#include "economy/rewards/notice_builder.h"

#include <memory>
#include <string>

#include "economy/rewards/notice_system.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/widget_tree.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;

constexpr float kBodyW = OverlayStack::kBody.width;
constexpr float kBodyH = OverlayStack::kBody.height;
constexpr float kRowH = 60;

// Row n of a board ("Notice" or "Event"): "<board>Slot<n>" with its title,
// its second line and its read button, so one layout entry covers them all.
template <class Slot>
std::unique_ptr<Slot> AddRow(engine::Widget& list, std::string_view board, std::string_view second, std::size_t n,
                             NoticeInfoSlot& info, engine::Text* Slot::*line) {
  const std::string at = std::to_string(n);
  const std::string b(board);
  auto slot = std::make_unique<Slot>();
  // The button's handler needs an address that survives the return; the slot stays in place when
  // its unique_ptr is moved.
  Slot* s = slot.get();
  engine::Panel& row = list.Add<engine::Panel>(b + "Slot" + at);
  s->root = &row;
  s->Title = &row.Add<engine::Text>(b + "Title" + at);
  // The member pointer picks the field to fill, Author for a notice and Date for an event, which
  // lets one template build both kinds of row.
  s->*line = &row.Add<engine::Text>(b + std::string(second) + at);
  s->InfoPanel = &info;
  row.Add<engine::Button>("Bt_Read" + b + at, UiText("ReadEntry")).AddOnClick([s] { s->BtOpenInfo(); });
  row.SetActive(false);
  return slot;
}

// The two lists share one rectangle, so just one should be active at a time; the tab buttons see
// to that.
constexpr engine::LayoutEntry kBoards[] = {
    At("Bt_NoticeTab", {8, 4, 220, 44}, 15),
    At("Bt_EventTab", {236, 4, 220, 44}, 15),
    engine::List("NoticeScroll", {0, 56, kBodyW, kBodyH - 56}, kRowH),
    engine::List("EventScroll", {0, 56, kBodyW, kBodyH - 56}, kRowH),
    At("NoticeTitle*", {8, 4, 340, 28}, 15),
    At("NoticeAuthor*", {8, 32, 340, 24}, 12),
    At("EventTitle*", {8, 4, 340, 28}, 15),
    At("EventDate*", {8, 32, 340, 24}, 12),
    At("Bt_ReadNotice*", {356, 8, 100, 44}, 14),
    At("Bt_ReadEvent*", {356, 8, 100, 44}, 14),
};

// The text area ends at 48 + (kBodyH - 108) = kBodyH - 60, which leaves 4 above the link button at
// kBodyH - 56.
constexpr engine::LayoutEntry kInfo[] = {
    At("NoticeInfoTitle", {8, 4, 448, 40}, 17),
    At("NoticeInfoScroll", {8, 48, 448, kBodyH - 48 - 60}),
    At("NoticeInfoText", {0, 0, 448, kBodyH - 48 - 60}, 14),
    At("Bt_NoticeLink", {8, kBodyH - 56, 448, 52}, 16),
};

}  // namespace

void BuildNoticeBoards(engine::Game& game) {
  NoticeSystem& boards = game.Create<NoticeSystem>("NoticeSystem");
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&boards, "NoticePanel");
  auto& notices = root.Add<engine::ScrollView>("NoticeScroll");
  auto& events = root.Add<engine::ScrollView>("EventScroll");
  events.SetActive(false);
  // The tab handlers run after this function has returned, so they copy these pointers instead of
  // referring to locals.
  engine::ScrollView* n = &notices;
  engine::ScrollView* e = &events;
  root.Add<engine::Button>("Bt_NoticeTab", UiText("Notices")).AddOnClick([n, e] {
    n->SetActive(true);
    e->SetActive(false);
  });
  root.Add<engine::Button>("Bt_EventTab", UiText("Events")).AddOnClick([n, e] {
    n->SetActive(false);
    e->SetActive(true);
  });
  root.SetActive(false);

  engine::Panel& detail = game.Ui().AddRootOwnedBy<engine::Panel>(&boards, "NoticeInfoPanel");
  // A member of the NoticeSystem, so the address given to the rows and the link button is good as
  // long as that system stays.
  NoticeInfoSlot& info = boards.InfoSlot;
  info.root = &detail;
  info.Title = &detail.Add<engine::Text>("NoticeInfoTitle");
  info.InfoScroll = &detail.Add<engine::ScrollView>("NoticeInfoScroll");
  info.Info = &info.InfoScroll->Content().Add<engine::Text>("NoticeInfoText");
  NoticeInfoSlot* link = &info;
  detail.Add<engine::Button>("Bt_NoticeLink", UiText("OpenLink")).AddOnClick([link] { link->GotoUrl(); });
  detail.SetActive(false);

  for (std::size_t i = 0; i < NoticeSystem::kRows; ++i) {
    boards.NoticeObj.push_back(AddRow(notices.Content(), "Notice", "Author", i, info, &NoticeSlot::Author));
    boards.EventObj.push_back(AddRow(events.Content(), "Event", "Date", i, info, &EventSlot::Date));
  }
}

void LayOutNoticeBoards(engine::Game& game) {
  if (engine::Widget* w = game.Ui().Find("NoticePanel")) engine::ApplyLayout(*w, kBoards, kBodyW, kBodyH);
  if (engine::Widget* w = game.Ui().Find("NoticeInfoPanel")) engine::ApplyLayout(*w, kInfo, kBodyW, kBodyH);
}

}  // namespace game
