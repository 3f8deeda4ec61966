#pragma once
// A label. Rich-text tags ("<color=#ff0000>", "<b>") stay in the text
// verbatim; the front end renders them.

#include <string>

#include "platform/engine/color.h"
#include "platform/engine/widget.h"

namespace engine {

class Text : public Widget {
 public:
  explicit Text(std::string name, std::string text = {}) : Widget(std::move(name)), text_(std::move(text)) {}

  std::string_view Kind() const override { return "Text"; }
  std::string DescribeState() const override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Color& GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  int FontSize() const { return font_size_; }
  void SetFontSize(int size) { font_size_ = size; }

 private:
  std::string text_;
  Color color_ = Color::White();
  int font_size_ = 14;
};

}  // namespace engine
