#pragma once
// A ring of toast panels that show one line each (the drop toasts): each new
// toast takes the next panel, wrapping to the first after the last, and
// becomes the newest in the display order. Each show gets a ticket, so a late
// hide of an older toast never hides the panel's newer one.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class ToastRing {
 public:
  struct Panel {
    engine::Panel* panel = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* text = nullptr;
    engine::Animator* animator = nullptr;
    std::uint64_t ticket = 0;
  };

  // `count` panels named prefix0.. under `container`.
  void Build(engine::Widget& container, const std::string& prefix, int count);

  int totalShow() const { return static_cast<int>(panels_.size()); }
  int nowOpenPaneled = 0;

  // Shows a toast in the next panel (trigger "IsDrop"); returns its panel.
  int Show(const std::string& sprite, const std::string& line);
  // Hides panel `num` when `ticket` is still its latest show.
  void Hide(int num, std::uint64_t ticket);
  void HideAll();
  std::uint64_t TicketOf(int num) const;

  const Panel& At(int num) const { return panels_.at(static_cast<std::size_t>(num)); }
  // Panel indices, oldest shown first (the container's child order on screen).
  const std::vector<int>& DisplayOrder() const { return order_; }

 private:
  std::vector<Panel> panels_;
  std::vector<int> order_;
  std::uint64_t next_ticket_ = 1;
};

}  // namespace game
