#pragma once
// Places every active widget on the 480 x 800 portrait screen so a screen is
// usable without hand placement. A widget with a rect keeps it (relative to
// its parent's top-left; for a root that is the screen); one without is
// stacked below its previous sibling inside the parent, full width, at a
// height that suits its kind. Roots without a rect stack the same way down
// one page, which scrolls when it is taller than the screen. Stacked children
// that overflow a parent of fixed size (a rect of its own) are squeezed to
// fit it. A button's caption fills the button, and a scroll view's content
// scrolls inside the view and is clipped by it.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/widget.h"

namespace engine {
class Text;
}  // namespace engine

namespace engine {

class WidgetTree;

struct LayoutOptions {
  float screen_width = 480;
  float screen_height = 800;
  float padding = 8;   // inside a parent, around its stacked children
  float spacing = 6;   // between stacked siblings
};

class Layout {
 public:
  struct Placed {
    Widget* widget = nullptr;
    Rect rect;   // on the screen
    Rect clip;   // the part of the screen it may draw on
    int depth = 0;
  };

  explicit Layout(LayoutOptions options = {}) : options_(options) {}

  // Places the active widgets of the tree; the result holds until the next call.
  void Compute(const WidgetTree& tree);

  // In drawing order: tree order, parents before children, later ones on top;
  // a widget on a higher layer (with its children) after everything on lower
  // ones, wherever it hangs in the tree.
  const std::vector<Placed>& Items() const { return items_; }
  // The screen rect of a widget placed by the last Compute; none when it was
  // inactive or not in the tree.
  std::optional<Rect> RectOf(const Widget& widget) const;
  // The visible part of it (its rect cut by the clips of scroll views above).
  std::optional<Rect> VisibleRectOf(const Widget& widget) const;

  // The widget a tap at (x, y) reaches: the topmost Button, Toggle, Slider or
  // InputField under the point, or the one holding the topmost picture there
  // (an icon on a button). A picture over nothing that takes taps swallows it
  // (nullptr), as a modal's backdrop does.
  Widget* HitTest(float x, float y) const;
  // What a tap at (x, y) meets first: the topmost widget there that takes or
  // stops taps (an icon, a backdrop, a button); nullptr over nothing.
  Widget* CoverAt(float x, float y) const;
  // The innermost scroll view under the point, for the mouse wheel.
  Widget* ScrollViewAt(float x, float y) const;
  // The text with tappable links on top at that point, none when a control
  // or a picture covers it there.
  Text* LinkTextAt(float x, float y) const;

  // The page of the roots without a rect: its height, and how far it is scrolled.
  float PageHeight() const { return page_height_; }
  float PageScroll() const { return page_scroll_; }
  // Kept within 0 .. PageHeight() - screen height, as of the last Compute.
  void SetPageScroll(float offset);

  // The height a stacked widget of this kind takes at that width.
  float NaturalHeight(const Widget& widget, float width) const;

  const LayoutOptions& Options() const { return options_; }

 private:
  void Place(Widget& widget, const Rect& rect, const Rect& clip, int depth);
  void PlaceChildren(Widget& parent, const Rect& area, const Rect& clip, int depth,
                     const Widget* skip);
  float StackHeight(const Widget& parent, float width) const;
  const Placed* TopmostAt(float x, float y, bool (*accept)(const Widget&)) const;

  LayoutOptions options_;
  int layer_now_ = 0;
  std::vector<Placed> deferred_;
  float page_height_ = 0;
  float page_scroll_ = 0;
  std::vector<Placed> items_;
  std::unordered_map<const Widget*, std::size_t> index_;
};

// Text helpers the layout and the front ends share.
namespace layout_text {
// Lines a text takes at that width and size, counting its line breaks and an
// estimate of wrapping (rich-text tags take no room).
int LineCount(std::string_view text, int font_size, float width);
// The height of one line at that size.
float LineHeight(int font_size);
// The largest size, from font_size down to a smallest readable one, at which
// the text wrapped to the width fits the height; none when it does not fit
// even then. The window draws a text at this size, wrapped.
std::optional<int> FitSize(std::string_view text, int font_size, float width, float height);

// Where a text's links lie in its rect, by the same estimate of character
// widths (a front end that measures its font finds them itself); `centred`
// when the lines sit in the middle of the rect's height.
struct LinkRegion {
  std::string link;
  Rect rect;
};
std::vector<LinkRegion> LinkRegions(std::string_view text, int font_size, const Rect& rect, bool centred);
// The link of the region at that point, none outside every region.
std::optional<std::string> LinkAt(const std::vector<LinkRegion>& regions, float x, float y);
}  // namespace layout_text

}  // namespace engine
