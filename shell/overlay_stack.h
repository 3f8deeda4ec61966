#pragma once
// Panels that open over the main view, one above the other: each gets a
// dimmed backdrop, a title bar with its close button and a layer above the
// one below it. The back key closes the top one first; opening a menu panel
// closes the panels that were open. A panel opened or closed by its own code (its
// widget shown or hidden) joins or leaves the stack at the next frame.
//
//   stack.Declare(*bag_root, UiText("Bag"), /*menu=*/true, "CloseInventory");
//   stack.Open(*bag_root);
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "shell/screen_layers.h"

namespace game {

class OverlayStack : public engine::SceneSingleton<OverlayStack>, public engine::EveryFrame {
 public:
  // Where an open panel lies: the title bar on top, the body under it, all
  // above the menu bar.
  static constexpr engine::Rect kTitleBar{8, 8, 464, 48};
  static constexpr engine::Rect kCloseSlot{392, 8, 80, 48};
  static constexpr engine::Rect kBody{8, 60, 464, 648};
  static constexpr engine::Rect kBackdrop{0, 0, 480, 720};

  // A panel that opens over the view; it is closed until opened. `close` names
  // the panel's own close button (it moves into the title bar), or is empty
  // for a panel closed by the stack's.
  void Declare(engine::Widget& panel, std::string title, bool menu, std::string_view close = {});
  bool Declared(const engine::Widget& panel) const;
  void Open(engine::Widget& panel);
  // The top panel, by its own close button when it has one; false when none is open.
  bool CloseTop();
  // A panel that takes the back key itself first (true when it did).
  void OnBack(const engine::Widget& panel, std::function<bool()> handler);
  // The back key: the top panel's own handling, else CloseTop.
  bool Back();
  const std::vector<engine::Widget*>& Open() const { return open_; }
  engine::Widget* Top() const { return open_.empty() ? nullptr : open_.back(); }

  // Takes in panels their own code showed or hid since the last look.
  void Sync();

 protected:
  void Start() override;
  void Update() override { Sync(); }
  // Only while a panel was shown or hidden behind the stack's back.
  bool NeedsUpdate() const override;

 private:
  struct Entry {
    engine::Widget* panel;
    std::string title;
    bool menu;
    engine::Button* close;
    std::function<bool()> back;
  };
  struct Frame {
    engine::Panel* root;
    engine::Text* title;
    engine::Button* close;
  };
  const Entry* Find(const engine::Widget* panel) const;
  void CloseEntry(const Entry& entry);
  Frame& FrameAt(std::size_t level);
  void Restack();

  std::vector<Entry> entries_;
  std::vector<engine::Widget*> open_;
  std::vector<Frame> frames_;
};

}  // namespace game
