#include "shell/set_scroll_panel.h"

namespace game {

void SetScrollPanel::SetScrollTransformSize(int GetNowCounts) {
  GetNowCount = GetNowCounts;
  // The entry height is cut to a whole number before the product.
  const int grow = GetNowCounts > PageCount ? (PageCount - GetNowCounts) * static_cast<int>(Panelsize) : 0;
  offsetMax = {0, 0};
  offsetMin = {0, static_cast<float>(grow)};
  if (rect != nullptr && rect->GetRect()) {
    engine::Rect area = *rect->GetRect();
    area.y = 0;
    area.height = static_cast<float>(PageCount * static_cast<int>(Panelsize) - grow);
    rect->SetRect(area);
  }
}

}  // namespace game
