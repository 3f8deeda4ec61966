/*
 * Tests the result of Layout::Compute against the screen's rules and returns a line of text for
 * each breach. CheckLayout first notes which placed widgets show at all, then makes one pass over
 * them for position, text and button captions, grouping them by parent on the way. A second pass
 * compares siblings pair by pair. It reads the rects as placed, so Compute must have run on the
 * tree beforehand.
 */
#include "platform/engine/layout_check.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/rich_text.h"
#include "platform/engine/text.h"

namespace engine {

namespace {

constexpr float kSlack = 0.5F;  // rounding of placed rects

float Area(const Rect& r) { return r.width * r.height; }

// Both sides of the overlap must exceed the slack, so neighbours that share an edge, or cross it
// by half a unit through rounding, count as apart.
float OverlapArea(const Rect& a, const Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > kSlack && h > kSlack ? w * h : 0;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Collects names from the widget up to its root and joins them in reverse, giving the kind and
// then a path such as "Menu/Panel/Close".
std::string Name(const Widget& w) {
  std::vector<std::string_view> parts;
  for (const Widget* p = &w; p != nullptr; p = p->Parent()) parts.emplace_back(p->Name());
  std::string path;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += *it;
  }
  return fmt::format("{} \"{}\"", w.Kind(), path);
}

bool IsCaption(const Widget& w) {
  const auto* button = dynamic_cast<const Button*>(w.Parent());
  return button != nullptr && &button->Caption() == &w;
}

// A shown picture on it: its sprite, or the placeholder shape the window
// draws while the sprite is missing.
bool HasIcon(const Widget& w) {
  // Searches the whole subtree but skips inactive branches, so a picture under a hidden child does
  // not count.
  for (const Widget* c : w.Children()) {
    if (!c->ActiveSelf()) continue;
    if (dynamic_cast<const Image*>(c) != nullptr || HasIcon(*c)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> CheckLayout(const Layout& layout) {
  std::vector<std::string> problems;
  const Rect screen{0, 0, layout.Options().screen_width, layout.Options().screen_height};
  // What shows of each widget: placed, with some part not scrolled away.
  std::unordered_map<const Widget*, Rect> shown;
  for (const auto& item : layout.Items()) {
    const auto seen = layout.VisibleRectOf(*item.widget);
    if (seen && Area(*seen) > 0) shown.emplace(item.widget, item.rect);
  }
  // Roots all have a null parent, so they form one group and are compared with each other like
  // siblings.
  std::unordered_map<const Widget*, std::vector<const Layout::Placed*>> by_parent;
  for (const auto& item : layout.Items()) {
    const Widget& w = *item.widget;
    if (!shown.contains(&w)) continue;
    by_parent[w.Parent()].push_back(&item);
    // Inside a scroll view only the view's own rect must be on the screen.
    const bool scrolled = !(item.clip == screen);
    if (!scrolled && Area(item.rect) > 0 && !Inside(item.rect, screen)) {
      problems.push_back(fmt::format("{} lies off the screen at ({:g},{:g} {:g}x{:g})", Name(w), item.rect.x,
                                     item.rect.y, item.rect.width, item.rect.height));
    }
    if (const auto* text = dynamic_cast<const Text*>(&w)) {
      const std::string plain = PlainText(text->GetText());
      // Captions are left to the button's test below, which allows them 4 units less width.
      if (!plain.empty() && !IsCaption(w) &&
          !layout_text::FitSize(text->GetText(), text->FontSize(), item.rect.width, item.rect.height)) {
        problems.push_back(fmt::format("{} \"{}\" overflows its {:g}x{:g} rect", Name(w), plain, item.rect.width,
                                       item.rect.height));
      }
    }
    if (const auto* button = dynamic_cast<const Button*>(&w)) {
      const std::string caption = PlainText(button->Caption().GetText());
      // An empty tile that takes no taps (a free bag cell) needs neither.
      if (caption.empty() && !HasIcon(w) && button->Interactable()) problems.push_back(fmt::format("{} has no caption or icon", Name(w)));
      if (!caption.empty() && button->Caption().ActiveSelf() &&
          !layout_text::FitSize(caption, button->Caption().FontSize(), item.rect.width - 4, item.rect.height)) {
        problems.push_back(fmt::format("{} caption \"{}\" overflows its {:g}x{:g} rect", Name(w), caption,
                                       item.rect.width, item.rect.height));
      }
    }
  }
  // The map is unordered, so the order of overlap lines from different parents is not fixed.
  for (const auto& [parent, items] : by_parent) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Starting at i + 1 reports each pair once. The full rects are compared, not just their
      // visible parts.
      for (std::size_t j = i + 1; j < items.size(); ++j) {
        const Widget& a = *items[i]->widget;
        const Widget& b = *items[j]->widget;
        if (a.Layered() || b.Layered() || IsCaption(a) || IsCaption(b)) continue;
        if (OverlapArea(items[i]->rect, items[j]->rect) > 0) {
          problems.push_back(fmt::format("{} overlaps {}", Name(a), Name(b)));
        }
      }
    }
  }
  return problems;
}

}  // namespace engine
