/*
 * Shows toasts on a fixed set of panels used in rotation. Build makes them hidden, Show fills the
 * next one and stamps it with a new ticket, and Hide closes a panel only while that ticket still
 * matches, so a late Hide cannot close a newer toast.
 */
#include "combat/toast_ring.h"

#include <algorithm>

namespace game {

void ToastRing::Build(engine::Widget& container, const std::string& prefix, int count) {
  panels_.clear();
  order_.clear();
  for (int i = 0; i < count; ++i) {
    const std::string name = prefix + std::to_string(i);
    Panel p;
    p.panel = &container.Add<engine::Panel>(name);
    p.icon = &p.panel->Add<engine::Image>(name + "_Icon");
    // Toasts show over controls the player is pressing: they take no taps.
    p.icon->SetPassesTaps(true);
    p.text = &p.panel->Add<engine::Text>(name + "_Text");
    p.animator = &p.panel->Add<engine::Animator>(name + "_Ani");
    p.panel->SetActive(false);
    panels_.push_back(p);
    order_.push_back(i);
  }
}

int ToastRing::Show(const std::string& sprite, const std::string& line) {
  if (panels_.empty()) return -1;
  // With totalShow() at 3, toasts take panels 0, 1, 2 and then 0 again, even if panel 0 is still
  // showing.
  if (nowOpenPaneled >= totalShow()) nowOpenPaneled = 0;
  const int num = nowOpenPaneled;
  Panel& p = panels_[static_cast<std::size_t>(num)];
  p.panel->SetActive(true);
  // Moved to the end: the newest toast is drawn last.
  order_.erase(std::remove(order_.begin(), order_.end(), num), order_.end());
  order_.push_back(num);
  p.animator->SetTrigger("IsDrop");
  p.icon->SetSprite(sprite);
  p.text->SetText(line);
  p.ticket = next_ticket_++;
  nowOpenPaneled += 1;
  return num;
}

void ToastRing::Hide(int num, std::uint64_t ticket) {
  if (num < 0 || num >= totalShow()) return;
  Panel& p = panels_[static_cast<std::size_t>(num)];
  if (p.ticket == ticket) p.panel->SetActive(false);
}

void ToastRing::HideAll() {
  for (Panel& p : panels_) p.panel->SetActive(false);
}

// Read this after Show and before the panel is reused, to get the ticket Hide expects.
std::uint64_t ToastRing::TicketOf(int num) const {
  if (num < 0 || num >= totalShow()) return 0;
  return panels_[static_cast<std::size_t>(num)].ticket;
}

}  // namespace game
