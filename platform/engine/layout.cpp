/*
 * Turns a widget tree into a flat list of screen rects, each with a clip and a depth, and answers
 * point queries from that list. Compute walks the roots; Place records one widget and hands its
 * children to PlaceChildren, which calls Place again, while NaturalHeight and StackHeight supply
 * heights for widgets without a rect. A widget above the layer being placed waits in deferred_
 * until the lower ones are done, so list order is drawing order and hit tests search it backwards.
 * Queries read what the last Compute left, so a changed tree needs another Compute. The
 * layout_text functions estimate wrapping without a font.
 */
#include "platform/engine/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/rich_text.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget_text.h"
#include "platform/engine/widget_tree.h"

namespace engine {

namespace {

// Heights of stacked controls, sized for a thumb on a phone screen.
constexpr float kButtonHeight = 48;
constexpr float kInputHeight = 44;
constexpr float kToggleHeight = 36;
constexpr float kSliderHeight = 32;
constexpr float kImageHeight = 48;
constexpr float kScrollViewHeight = 320;
constexpr float kLineFactor = 1.35F;  // line height per point of font size
// A text may shrink this far to fit its rect, and no further.
constexpr int kSmallestFontSize = 10;

// Left and top edges count as inside, right and bottom as outside, so of two rects that share an
// edge only one holds a point on it. A rect of zero width or height holds no point.
bool Contains(const Rect& r, float x, float y) {
  return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

// Rects that do not meet give a width or height of 0 rather than a negative one, and Contains then
// rejects every point.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

bool TakesTaps(const Widget& w) {
  return dynamic_cast<const Button*>(&w) != nullptr || dynamic_cast<const Toggle*>(&w) != nullptr ||
         dynamic_cast<const Slider*>(&w) != nullptr || dynamic_cast<const InputField*>(&w) != nullptr;
}

// Plain text and panels do not stop a tap, which is how a tap on a caption falls through to the
// button drawn below it.
bool StopsTaps(const Widget& w) {
  if (TakesTaps(w)) return true;
  const auto* image = dynamic_cast<const Image*>(&w);
  return image != nullptr && !image->PassesTaps();
}

bool IsScrollView(const Widget& w) { return dynamic_cast<const ScrollView*>(&w) != nullptr; }

bool Visible(const Widget& w) { return w.ActiveSelf() && !w.IsDestroyed(); }

// Siblings in drawing order: by layer, tree order within one.
std::vector<Widget*> InDrawingOrder(std::vector<Widget*> widgets) {
  // The vector came in by value, so sorting it leaves the tree's own child order alone. The sort
  // must be stable, or siblings on one layer could change places.
  std::stable_sort(widgets.begin(), widgets.end(),
                   [](const Widget* a, const Widget* b) { return a->Layer() < b->Layer(); });
  return widgets;
}

// Width of one line of plain text at a font size: Hangul and other wide
// scripts take about the size, Latin letters and digits about half.
float LineWidth(std::string_view line, float size) {
  float width = 0;
  for (std::size_t i = 0; i < line.size();) {
    const auto c = static_cast<unsigned char>(line[i]);
    // The UTF-8 lead byte gives the length in bytes. Characters of three or four bytes count as
    // wide, so "A" followed by one Hangul syllable at size 20 measures 11 + 20 = 31. A character
    // cut off at the end only carries i past the size, which ends the loop.
    const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    width += len >= 3 ? size : size * 0.55F;
    i += len;
  }
  return width;
}

}  // namespace

namespace layout_text {

// Divides the estimated width of each line by the room and rounds up: 120 units of text in a width
// of 100 take 2 lines. An empty text or line still counts as 1, and with a width of 0 or less each
// line counts once.
int LineCount(std::string_view text, int font_size, float width) {
  const std::string plain = PlainText(text);
  const float size = static_cast<float>(std::max(font_size, 1));
  int lines = 0;
  std::string_view rest = plain;
  while (true) {
    const auto nl = rest.find('\n');
    const float line_width = LineWidth(rest.substr(0, nl), size);
    lines += width > 0 ? std::max(1, static_cast<int>(std::ceil(line_width / width))) : 1;
    // Leaving before remove_prefix matters: npos + 1 wraps to 0, so rest would never shrink and
    // the loop would not end. A text ending in a line break gets one more, empty line.
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  return lines;
}

float LineHeight(int font_size) { return static_cast<float>(std::max(font_size, 1)) * kLineFactor; }

// Tries each size downwards, since a smaller font changes both the line height and the wrapping.
// One line set at 20 in a height of 20 comes out at 15: 16 needs 21.6, while 15 needs 20.25,
// within the half unit of slack.
std::optional<int> FitSize(std::string_view text, int font_size, float width, float height) {
  // A text already set below the smallest size is tried at its own size only.
  const int smallest = std::min(font_size, kSmallestFontSize);
  for (int size = font_size; size >= smallest && size > 0; --size) {
    const float needed = static_cast<float>(LineCount(text, size, width)) * LineHeight(size);
    if (needed <= height + 0.5F) return size;
  }
  return std::nullopt;
}

std::vector<LinkRegion> LinkRegions(std::string_view text, int font_size, const Rect& rect, bool centred) {
  // A text that fits at no size still gets regions, laid out at the smallest size FitSize tried.
  const int size = FitSize(text, font_size, rect.width, rect.height).value_or(std::min(font_size, kSmallestFontSize));
  const float fsize = static_cast<float>(std::max(size, 1));
  const float line_height = LineHeight(size);
  const float top = centred ? rect.y + (rect.height - static_cast<float>(LineCount(text, size, rect.width)) * line_height) / 2
                            : rect.y;
  std::vector<LinkRegion> regions;
  // The pen position carries over from run to run, because a new run means a change of style or
  // link and not a new line.
  float x = 0;
  int line = 0;
  for (const TextRun& run : ParseRichText(text, Color::White(), size)) {
    for (std::size_t i = 0; i < run.text.size();) {
      const auto c = static_cast<unsigned char>(run.text[i]);
      const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      const std::string_view one = std::string_view(run.text).substr(i, len);
      i += len;
      if (one == "\n") {
        x = 0;
        ++line;
        continue;
      }
      const float w = LineWidth(one, fsize);
      // Without the x > 0 test, a character wider than the whole rect would leave an empty line
      // before it.
      if (x > 0 && x + w > rect.width) {
        x = 0;
        ++line;
      }
      if (!run.link.empty()) {
        // Characters on one line compute y from the same inputs, so the merge test below can
        // compare it exactly. A link that wraps gets a separate region on each line.
        const Rect at{rect.x + x, top + static_cast<float>(line) * line_height, w, line_height};
        // Neighbouring characters of one link on one line make one region.
        if (!regions.empty() && regions.back().link == run.link && regions.back().rect.y == at.y &&
            regions.back().rect.x + regions.back().rect.width >= at.x - 0.01F) {
          regions.back().rect.width = at.x + at.width - regions.back().rect.x;
        } else {
          regions.push_back(LinkRegion{run.link, at});
        }
      }
      x += w;
    }
  }
  return regions;
}

std::optional<std::string> LinkAt(const std::vector<LinkRegion>& regions, float x, float y) {
  for (const LinkRegion& region : regions) {
    if (Contains(region.rect, x, y)) return region.link;
  }
  return std::nullopt;
}

}  // namespace layout_text

// Works for any widget, visible or not; StackHeight, Compute and PlaceChildren filter out hidden
// ones before asking. One line of text at size 18 gives 24.3, rounded up to 25, plus 4 is 29.
float Layout::NaturalHeight(const Widget& w, float width) const {
  if (const auto* text = dynamic_cast<const Text*>(&w)) {
    const int lines = layout_text::LineCount(text->GetText(), text->FontSize(), width);
    return std::ceil(static_cast<float>(lines * text->FontSize()) * kLineFactor) + 4;
  }
  if (dynamic_cast<const Button*>(&w) != nullptr) return kButtonHeight;
  if (dynamic_cast<const InputField*>(&w) != nullptr) return kInputHeight;
  if (dynamic_cast<const Toggle*>(&w) != nullptr) return kToggleHeight;
  if (dynamic_cast<const Slider*>(&w) != nullptr) return kSliderHeight;
  // A picture with children is measured like a panel, by its stack.
  if (dynamic_cast<const Image*>(&w) != nullptr) return w.ChildCount() > 0 ? StackHeight(w, width) : kImageHeight;
  // Fixed whatever the content, since the content scrolls inside the view.
  if (IsScrollView(w)) return kScrollViewHeight;
  if (w.Kind() == "Animator") return 0;
  return StackHeight(w, width);
}

// Calls NaturalHeight for each child, which comes back here for containers, with the width
// narrowed by the padding at each level. Children with a rect of their own take no room. Two
// buttons need 48 + 6 + 48 + 16 = 118; with nothing stacked the result is 0, without padding.
float Layout::StackHeight(const Widget& parent, float width) const {
  const float inner = width - 2 * options_.padding;
  float height = 0;
  int stacked = 0;
  for (const Widget* c : parent.Children()) {
    if (!Visible(*c) || c->GetRect()) continue;
    if (stacked++ > 0) height += options_.spacing;
    height += NaturalHeight(*c, inner);
  }
  return stacked == 0 ? 0 : height + 2 * options_.padding;
}

void Layout::Compute(const WidgetTree& tree) {
  items_.clear();
  index_.clear();
  deferred_.clear();
  layer_now_ = 0;
  const Rect screen{0, 0, options_.screen_width, options_.screen_height};
  float page = 0;
  for (Widget* root : InDrawingOrder(tree.Roots())) {
    if (!Visible(*root)) continue;
    // A root with its own rect stays put when the page scrolls and adds nothing to the page
    // height.
    if (const auto& own = root->GetRect()) {
      Place(*root, *own, screen, 0);
      continue;
    }
    const float h = NaturalHeight(*root, screen.width);
    Place(*root, Rect{0, page - page_scroll_, screen.width, h}, screen, 0);
    // Added even when Place has put the root off to a later layer, so its slot in the page stays
    // reserved.
    page += h;
  }
  page_height_ = page;
  // Widgets on higher layers go over everything placed so far, lowest layer
  // first, in the order they were met.
  while (!deferred_.empty()) {
    // min_element returns the first of equal items, which keeps the order they were met in within
    // a layer.
    auto next = std::min_element(deferred_.begin(), deferred_.end(), [](const Placed& a, const Placed& b) {
      return a.widget->Layer() < b.widget->Layer();
    });
    // Copied out before the erase, because erase invalidates the iterator and Place may append to
    // deferred_.
    const Placed item = *next;
    deferred_.erase(next);
    // Must be raised before Place, or the item would be deferred again and the loop would never
    // finish. Anything deferred from here on sits on a higher layer still, so the layer never goes
    // back down.
    layer_now_ = item.widget->Layer();
    Place(*item.widget, item.rect, item.clip, item.depth);
  }
  layer_now_ = 0;
  // The page got shorter than its scroll: place again at the clamped offset.
  const float asked = page_scroll_;
  // With a page of 1000 on a screen of 800, a scroll of 300 is clamped to 200 and everything is
  // placed once more. The page height does not depend on the scroll, so the second pass finds
  // nothing left to clamp.
  SetPageScroll(asked);
  if (page_scroll_ != asked) Compute(tree);
}

// Only stores the offset; placed rects move at the next Compute. NaN needs its own case because
// std::clamp would hand it back. Before the first Compute the page height is 0, so any offset
// becomes 0.
void Layout::SetPageScroll(float offset) {
  const float most = std::max(0.0F, page_height_ - options_.screen_height);
  page_scroll_ = std::isnan(offset) ? 0.0F : std::clamp(offset, 0.0F, most);
}

void Layout::Place(Widget& w, const Rect& rect, const Rect& clip, int depth) {
  // The rect, clip and depth worked out from the parent are kept, so the widget lands in the same
  // spot later and only its drawing order changes.
  if (w.Layer() > layer_now_) {
    deferred_.push_back(Placed{&w, rect, clip, depth});
    return;
  }
  // The size before the push is the slot the widget is about to take; the two statements must stay
  // together in this order for RectOf to find it.
  index_[&w] = items_.size();
  items_.push_back(Placed{&w, rect, clip, depth});
  if (auto* button = dynamic_cast<Button*>(&w)) {
    Text& caption = button->Caption();
    if (Visible(caption) && !caption.GetRect()) Place(caption, rect, Intersect(clip, rect), depth + 1);
    // The caption is passed as the child to skip, so it is not stacked as well as laid over the
    // button.
    PlaceChildren(w, rect, clip, depth, &caption);
    return;
  }
  if (auto* scroll = dynamic_cast<ScrollView*>(&w)) {
    Panel& content = scroll->Content();
    // Intersecting with the incoming clip means a view nested in another shows only what both let
    // through.
    const Rect view_clip = Intersect(clip, rect);
    if (Visible(content)) {
      Rect area = content.GetRect().value_or(Rect{0, 0, rect.width, StackHeight(content, rect.width)});
      const float overflow = std::max(0.0F, area.height - rect.height);
      area.x += rect.x;
      // Position 1 shows the top of the content and 0 the bottom. Content 500 tall in a view of
      // 320 overflows by 180, so position 0.5 moves it up by 90.
      area.y += rect.y - (1.0F - scroll->ScrollPosition()) * overflow;
      Place(content, area, view_clip, depth + 1);
    }
    PlaceChildren(w, rect, clip, depth, &content);
    return;
  }
  PlaceChildren(w, rect, clip, depth, nullptr);
}

// Measures the stacked children first when the parent has a fixed height, then places them from
// the top down. Children with their own rect neither count towards the stack nor move it.
void Layout::PlaceChildren(Widget& parent, const Rect& area, const Rect& clip, int depth,
                           const Widget* skip) {
  const float pad = options_.padding;
  const float inner = std::max(0.0F, area.width - 2 * pad);
  // A parent of fixed size squeezes a stack that would run out of it; one
  // sized by its content (and a scroll view's content) never needs to.
  float squeeze = 1;
  const auto* scroll = dynamic_cast<const ScrollView*>(parent.Parent());
  const bool scrolls = scroll != nullptr && &scroll->Content() == &parent;
  if (parent.GetRect() && !scrolls) {
    float natural = 0;
    int stacked = 0;
    for (const Widget* c : parent.Children()) {
      if (c == skip || !Visible(*c) || c->GetRect()) continue;
      natural += NaturalHeight(*c, inner);
      ++stacked;
    }
    // Padding and spacing keep their size; only the heights shrink. Three buttons in a parent 100
    // tall have 100 - 16 - 12 = 72 for a natural 144, so each is halved to 24. The natural > 0
    // test avoids dividing zero by zero when the room is negative.
    const float room = area.height - 2 * pad - options_.spacing * static_cast<float>(std::max(0, stacked - 1));
    if (natural > 0 && natural > room) squeeze = std::max(0.0F, room) / natural;
  }
  float y = area.y + pad;
  // Slots are handed out in drawing order, so raising a stacked child's layer also moves it below
  // its siblings on lower layers.
  for (Widget* c : InDrawingOrder(parent.Children())) {
    if (c == skip || !Visible(*c)) continue;
    if (const auto& own = c->GetRect()) {
      if (c->RectOnScreen()) {
        // Such a rect is taken as screen coordinates and gets the whole screen as its clip, so a
        // scroll view around it does not cut it.
        const Rect screen{0, 0, options_.screen_width, options_.screen_height};
        Place(*c, *own, screen, depth + 1);
      } else {
        Place(*c, Rect{area.x + own->x, area.y + own->y, own->width, own->height}, clip, depth + 1);
      }
      continue;
    }
    const float h = NaturalHeight(*c, inner) * squeeze;
    Place(*c, Rect{area.x + pad, y, inner, h}, clip, depth + 1);
    y += h + options_.spacing;
  }
}

std::optional<Rect> Layout::RectOf(const Widget& widget) const {
  auto it = index_.find(&widget);
  if (it == index_.end()) return std::nullopt;
  return items_[it->second].rect;
}

// A widget scrolled wholly out of view gives a rect without area, not nullopt; CheckLayout tells
// the two apart by the area.
std::optional<Rect> Layout::VisibleRectOf(const Widget& widget) const {
  auto it = index_.find(&widget);
  if (it == index_.end()) return std::nullopt;
  const Placed& p = items_[it->second];
  return Intersect(p.rect, p.clip);
}

// Searches from the last drawn item back, and the point must lie in both rect and clip, so parts
// scrolled out of a view cannot be hit. The result points into items_ and is good until the next
// Compute.
const Layout::Placed* Layout::TopmostAt(float x, float y, bool (*accept)(const Widget&)) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (!Contains(it->rect, x, y) || !Contains(it->clip, x, y)) continue;
    if (accept(*it->widget)) return &*it;
  }
  return nullptr;
}

Widget* Layout::HitTest(float x, float y) const {
  const Placed* top = TopmostAt(x, y, StopsTaps);
  if (top == nullptr) return nullptr;
  // The walk starts at the hit widget itself and goes up: a button is found at once, an icon leads
  // to the button holding it, and a backdrop with no control above it gives nullptr.
  for (Widget* w = top->widget; w != nullptr; w = w->Parent()) {
    if (TakesTaps(*w)) return w;
  }
  return nullptr;
}

Widget* Layout::CoverAt(float x, float y) const {
  const Placed* top = TopmostAt(x, y, StopsTaps);
  return top == nullptr ? nullptr : top->widget;
}

Widget* Layout::ScrollViewAt(float x, float y) const {
  const Placed* top = TopmostAt(x, y, IsScrollView);
  return top == nullptr ? nullptr : top->widget;
}

Text* Layout::LinkTextAt(float x, float y) const {
  // Controls and pictures are accepted too so that they end the search; the cast at the end then
  // turns them into nullptr.
  const Placed* top = TopmostAt(x, y, [](const Widget& w) {
    const auto* text = dynamic_cast<const Text*>(&w);
    return StopsTaps(w) || (text != nullptr && text->HasLinkHandler());
  });
  return top == nullptr ? nullptr : dynamic_cast<Text*>(top->widget);
}

}  // namespace engine
