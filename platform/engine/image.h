#pragma once
// A picture: a sprite by resource path (or none), a tint and a fill amount
// (bars and cool-down wipes).

#include <optional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/widget.h"

namespace engine {

class Image : public Widget {
 public:
  using Widget::Widget;

  std::string_view Kind() const override { return "Image"; }
  std::string DescribeState() const override;

  const std::optional<std::string>& Sprite() const { return sprite_; }
  void SetSprite(std::optional<std::string> path) { sprite_ = std::move(path); }
  const Color& GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float FillAmount() const { return fill_amount_; }
  // Kept within 0..1 (NaN counts as 0).
  void SetFillAmount(float amount);
  // A picture that lets taps through to what lies under it, as a toast's
  // backdrop must: toasts show over buttons the player is pressing.
  bool PassesTaps() const { return passes_taps_; }
  void SetPassesTaps(bool passes) { passes_taps_ = passes; }

 private:
  std::optional<std::string> sprite_;
  Color color_ = Color::White();
  float fill_amount_ = 1;
  bool passes_taps_ = false;
};

}  // namespace engine
