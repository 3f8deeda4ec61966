#pragma once
// Sizes a scroll list's content area to its entries: it grows downward by one
// entry height for every entry beyond those that fit.
#include "platform/engine/scene_object.h"
#include "platform/engine/widget.h"

namespace game {

struct RectOffset {
  float x = 0;
  float y = 0;
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class SetScrollPanel : public engine::SceneObject {
 public:
  float Panelsize = 0;          // height of one entry
  int PageCount = 0;            // entries that fit without growing
  engine::Widget* rect = nullptr;  // the content area
  int GetNowCount = 0;
  // The content area's upper and lower offsets.
  RectOffset offsetMax;
  RectOffset offsetMin;

  void SetScrollTransformSize(int GetNowCounts);
};

}  // namespace game
