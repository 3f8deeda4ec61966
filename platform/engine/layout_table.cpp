/*
 * Writes the rects of a layout table into the widget tree, so that Layout later finds them instead
 * of stacking those widgets. For each entry ApplyLayout gathers the matching widgets, Resolve
 * turns the anchor into a rect for the parent's size, and ArrangeChildren deals the children out
 * into cells. Entries run in table order and later ones overwrite earlier ones.
 */
#include "platform/engine/layout_table.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/text.h"

namespace engine {

namespace {

// A pattern "Slot*" matches "Slot12" but neither "Slot" nor "SlotA": at least one character must
// follow the prefix, and digits only.
bool Matches(std::string_view pattern, std::string_view name) {
  if (!pattern.ends_with('*')) return pattern == name;
  const std::string_view prefix = pattern.substr(0, pattern.size() - 1);
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Goes depth first through everything below w but never tests w itself, which is why ApplyLayout
// checks the root separately.
void Collect(Widget& w, std::string_view pattern, std::vector<Widget*>& out) {
  for (Widget* c : w.Children()) {
    if (Matches(pattern, c->Name())) out.push_back(c);
    Collect(*c, pattern, out);
  }
}

Rect Resolve(const LayoutEntry& e, float pw, float ph) {
  switch (e.anchor) {
    case Anchor::kTopBar:
      return {0, 0, pw, e.rect.height};
    case Anchor::kBottomBar:
      return {0, ph - e.rect.height, pw, e.rect.height};
    case Anchor::kFill:
      // Here rect.height is the margin kept at the bottom, not a height: in a parent 800 tall, 56
      // and 64 leave a rect at y 56 that is 680 tall.
      return {0, e.rect.y, pw, ph - e.rect.y - e.rect.height};
    case Anchor::kOverlay:
      return {0, 0, pw, ph};
    case Anchor::kAt:
      break;
  }
  return e.rect;
}

void ArrangeChildren(const LayoutEntry& e, Widget& w, const Rect& rect) {
  Widget* holder = &w;
  Rect area{0, 0, rect.width, rect.height};
  // A scroll view's cells go to its content, since that is what scrolls.
  if (auto* view = dynamic_cast<ScrollView*>(&w)) holder = &view->Content();
  std::vector<Widget*> items;
  for (Widget* c : holder->Children()) {
    if (auto* b = dynamic_cast<Button*>(&w); b != nullptr && c == &b->Caption()) continue;
    // Inactive children get a cell too, so showing one later does not shift the others.
    items.push_back(c);
  }
  const float gap = e.gap;
  // At least one column even with no children, since the widths below divide by it.
  const int columns = e.children == engine::Arrange::kRow ? std::max<int>(1, static_cast<int>(items.size()))
                      : e.children == engine::Arrange::kList ? 1
                                                             : std::max(1, e.columns);
  // There is a gap on both outer sides as well, one more than the columns: 480 wide with 5 columns
  // and gap 4 gives (480 - 24) / 5 = 91.2.
  const float cell_w = (area.width - gap * static_cast<float>(columns + 1)) / static_cast<float>(columns);
  const float cell_h = e.children == engine::Arrange::kRow ? area.height - 2 * gap : e.cell;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Whole-number division on purpose: the cell's row and column.
    const int at = static_cast<int>(i);
    const int row_at = at / columns;
    const auto col = static_cast<float>(at - row_at * columns);
    const auto row = static_cast<float>(row_at);
    items[i]->SetRect(Rect{gap + col * (cell_w + gap), gap + row * (cell_h + gap), cell_w, cell_h});
  }
  if (holder != &w) {
    const std::size_t per_row = static_cast<std::size_t>(columns);
    // Rounds up, so 12 items at 5 per row make 3 rows. The content is never made shorter than the
    // view.
    const std::size_t row_count = (items.size() + per_row - 1) / per_row;
    const auto rows = static_cast<float>(row_count);
    holder->SetRect(Rect{0, 0, rect.width, std::max(rect.height, gap + rows * (cell_h + gap))});
  }
}

}  // namespace

void ApplyLayout(Widget& root, std::span<const LayoutEntry> table, float screen_width, float screen_height) {
  for (const LayoutEntry& e : table) {
    std::vector<Widget*> targets;
    if (Matches(e.widget, root.Name())) targets.push_back(&root);
    Collect(root, e.widget, targets);
    for (Widget* w : targets) {
      const Widget* parent = w->Parent();
      // Read afresh for each target, so a parent's entry must come before its children's; a parent
      // that has no rect yet is taken to be as large as the screen.
      const auto parent_rect = parent != nullptr ? parent->GetRect() : std::nullopt;
      const float pw = parent_rect ? parent_rect->width : screen_width;
      const float ph = parent_rect ? parent_rect->height : screen_height;
      const Rect rect = Resolve(e, pw, ph);
      w->SetRect(rect);
      if (e.layered) w->SetLayered(true);
      if (e.font_size > 0) {
        if (auto* text = dynamic_cast<Text*>(w)) text->SetFontSize(e.font_size);
        if (auto* button = dynamic_cast<Button*>(w)) button->Caption().SetFontSize(e.font_size);
      }
      if (e.children != engine::Arrange::kNone) ArrangeChildren(e, *w, rect);
    }
  }
}

}  // namespace engine
