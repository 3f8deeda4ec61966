#pragma once
// A screen's layout as data: one table per scene or panel, beside the builder
// that makes its widgets. Each entry names a widget under the screen's root
// and gives its place in its parent (sizes in the 480 x 800 portrait space):
//
//   constexpr engine::LayoutEntry kPanel[] = {
//       engine::TopBar("Title", 56),
//       engine::Grid("Cells", {0, 56, 480, 600}, 5, 90),
//       engine::BottomBar("CloseButton", 64),
//   };
//   engine::ApplyLayout(root, kPanel);
//
// A name ending in '*' stands for every widget whose name is that prefix and
// a number ("InvenSlotButton*"). A widget the table does not name is stacked
// by the layout inside its parent.
#include <span>
#include <string_view>

#include "platform/engine/widget.h"

namespace engine {

enum class Anchor {
  kAt,         // the rect as given, relative to the parent
  kTopBar,     // full width along the parent's top, rect.height tall
  kBottomBar,  // full width along the parent's bottom, rect.height tall
  kFill,       // full width between rect.y from the top and rect.height from the bottom
  kOverlay,    // all of the parent, drawn over its siblings
};

enum class Arrange {
  kNone,
  kGrid,  // the children (a scroll view's: its content's) in `columns` columns of `cell` height
  kList,  // one column of `cell`-tall rows
  kRow,   // one row, the width split evenly
};

struct LayoutEntry {
  std::string_view widget;
  Anchor anchor = Anchor::kAt;
  Rect rect;
  Arrange children = Arrange::kNone;
  int columns = 1;
  float cell = 0;
  float gap = 4;
  bool layered = false;  // may lie over its siblings
  int font_size = 0;     // for a text (or a button's caption); 0 keeps it
};

constexpr LayoutEntry At(std::string_view widget, Rect rect, int font_size = 0) {
  return {widget, Anchor::kAt, rect, Arrange::kNone, 1, 0, 4, false, font_size};
}
constexpr LayoutEntry TopBar(std::string_view widget, float height) {
  return {widget, Anchor::kTopBar, {0, 0, 0, height}};
}
constexpr LayoutEntry BottomBar(std::string_view widget, float height) {
  return {widget, Anchor::kBottomBar, {0, 0, 0, height}};
}
constexpr LayoutEntry Fill(std::string_view widget, float top, float bottom) {
  return {widget, Anchor::kFill, {0, top, 0, bottom}};
}
constexpr LayoutEntry Overlay(std::string_view widget) {
  return {widget, Anchor::kOverlay, {}, Arrange::kNone, 1, 0, 4, true};
}
constexpr LayoutEntry Grid(std::string_view widget, Rect rect, int columns, float cell, float gap = 4) {
  return {widget, Anchor::kAt, rect, Arrange::kGrid, columns, cell, gap};
}
constexpr LayoutEntry List(std::string_view widget, Rect rect, float row, float gap = 4) {
  return {widget, Anchor::kAt, rect, Arrange::kList, 1, row, gap};
}
constexpr LayoutEntry Row(std::string_view widget, Rect rect, float gap = 4) {
  return {widget, Anchor::kAt, rect, Arrange::kRow, 1, 0, gap};
}
// Marks a widget as lying over its siblings, where it is (a badge, an icon
// on a cell).
constexpr LayoutEntry Layered(LayoutEntry entry) {
  entry.layered = true;
  return entry;
}

// Sets the rects the table gives, in table order (a parent before its
// children); an entry naming no widget is skipped. The root's own entry may
// use its name. The parent's size is its rect's, or the screen's for a root
// without one.
void ApplyLayout(Widget& root, std::span<const LayoutEntry> table, float screen_width = 480,
                 float screen_height = 800);

}  // namespace engine
