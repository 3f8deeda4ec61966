/*
 * Keeps a list of declared panels and a bottom-to-top list of the open ones, and draws a shared
 * frame behind each open panel. Sync is the meeting point: it compares each panel's own visibility
 * with the open list, and Restack then hands out frames, layers and positions. Open, Back and
 * CloseTop go through Sync as well, so they act on the current state and not on that of the last
 * frame. A panel has to be declared before the stack will open it or notice it.
 */
#include "shell/overlay_stack.h"

#include <algorithm>

#include "platform/engine/game.h"
#include "platform/engine/widget_tree.h"
#include "shell/backdrop.h"
#include "shell/ui_text.h"

namespace game {

void OverlayStack::Start() {
  // Frames made before the first frame, so none is added while one runs.
  constexpr std::size_t kReadyFrames = 3;
  FrameAt(kReadyFrames - 1);
  Restack();
}

void OverlayStack::Declare(engine::Widget& panel, std::string title, bool menu, std::string_view close) {
  // A second declaration changes nothing: the first title, menu flag and close button stay, and an
  // open panel is not hidden.
  if (Declared(panel)) return;
  auto* own = close.empty() ? nullptr : dynamic_cast<engine::Button*>(panel.Find(close));
  entries_.push_back(Entry{&panel, std::move(title), menu, own, {}});
  panel.SetActive(false);
}

bool OverlayStack::Declared(const engine::Widget& panel) const { return Find(&panel) != nullptr; }

const OverlayStack::Entry* OverlayStack::Find(const engine::Widget* panel) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [panel](const Entry& e) { return e.panel == panel; });
  return it == entries_.end() ? nullptr : &*it;
}

void OverlayStack::Open(engine::Widget& panel) {
  if (!Declared(panel)) return;
  panel.SetActive(true);
  Sync();
}

void OverlayStack::OnBack(const engine::Widget& panel, std::function<bool()> handler) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&panel](const Entry& e) { return e.panel == &panel; });
  if (it != entries_.end()) it->back = std::move(handler);
}

bool OverlayStack::Back() {
  Sync();
  if (!open_.empty()) {
    const Entry& top = *Find(open_.back());
    // A handler that returns false lets the key go on to close the panel.
    if (top.back && top.back()) return true;
  }
  return CloseTop();
}

bool OverlayStack::CloseTop() {
  Sync();
  if (open_.empty()) return false;
  CloseEntry(*Find(open_.back()));
  Sync();
  return true;
}

void OverlayStack::CloseEntry(const Entry& entry) {
  // Its own close runs what the panel does on closing; the stack's just hides it.
  if (entry.close == nullptr || !entry.close->Click() || entry.panel->ActiveSelf()) entry.panel->SetActive(false);
}

bool OverlayStack::NeedsUpdate() const {
  return std::any_of(entries_.begin(), entries_.end(), [this](const Entry& e) {
    const bool stacked = std::find(open_.begin(), open_.end(), e.panel) != open_.end();
    return e.panel->ActiveSelf() != stacked;
  });
}

void OverlayStack::Sync() {
  bool changed = false;
  // Closed by their own code: out of the stack.
  const auto before = open_.size();
  std::erase_if(open_, [](const engine::Widget* w) { return !w->ActiveSelf() || w->IsDestroyed(); });
  changed = open_.size() != before;
  // Opened by their own code: on top; a menu panel closes the other menu panels.
  for (const Entry& e : entries_) {
    // Panels shown since the last look join in declaration order, so the one declared later ends
    // up higher.
    if (!e.panel->ActiveSelf() || std::find(open_.begin(), open_.end(), e.panel) != open_.end()) continue;
    // A menu panel replaces whatever was open, the panels opened from it too.
    if (e.menu) {
      // Closed from the top down: with a bag and an item panel above it open, showing another menu
      // panel closes the item panel, then the bag, and leaves one entry.
      for (auto it = open_.rbegin(); it != open_.rend(); ++it) CloseEntry(*Find(*it));
      open_.clear();
    }
    open_.push_back(e.panel);
    changed = true;
  }
  if (changed || frames_.size() < open_.size()) Restack();
}

OverlayStack::Frame& OverlayStack::FrameAt(std::size_t level) {
  // Frames are only added and then reused by level. Adding one can move the vector's elements, so
  // a returned reference should not be kept across a later call.
  while (frames_.size() <= level) {
    auto& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "OverlayFrame" + std::to_string(frames_.size()));
    root.SetRect(engine::Rect{0, 0, 480, 800});
    root.SetLayered(true);
    AddBackdrop(root, "OverlayBackdrop", kBackdrop, kDimmed);
    AddBackdrop(root, "OverlayWindow",
                engine::Rect{kTitleBar.x, kTitleBar.y, kTitleBar.width, kBody.y + kBody.height - kTitleBar.y}, kBoxColor);
    auto& title = root.Add<engine::Text>("OverlayTitle");
    title.SetRect(engine::Rect{kTitleBar.x + 12, kTitleBar.y, kCloseSlot.x - kTitleBar.x - 16, kTitleBar.height});
    title.SetFontSize(20);
    title.SetLayered(true);
    auto& close = root.Add<engine::Button>("OverlayClose", UiText("Close"));
    close.SetRect(kCloseSlot);
    close.SetLayered(true);
    close.AddOnClick([this] { CloseTop(); });
    frames_.push_back(Frame{&root, &title, &close});
  }
  return frames_[level];
}

void OverlayStack::Restack() {
  for (std::size_t level = 0; level < std::max(open_.size(), frames_.size()); ++level) {
    Frame& frame = FrameAt(level);
    const bool used = level < open_.size();
    frame.root->SetActive(used);
    if (!used) continue;
    // Each level takes two layers, the frame's and the panel's above it: level 0 uses kOverlay and
    // kOverlay + 1, level 1 uses kOverlay + 2 and kOverlay + 3.
    const int layer = screen_layers::kOverlay + 2 * static_cast<int>(level);
    const Entry& entry = *Find(open_[level]);
    frame.root->SetLayer(layer);
    frame.title->SetText(entry.title);
    // The frame's button shows only for a panel without its own, since both would lie in the same
    // slot.
    frame.close->SetActive(entry.close == nullptr);
    entry.panel->SetLayer(layer + 1);
    entry.panel->SetScreenRect(kBody);
    entry.panel->SetLayered(true);
    if (entry.close != nullptr) {
      entry.close->SetScreenRect(kCloseSlot);
      entry.close->SetLayered(true);
    }
  }
}

}  // namespace game
