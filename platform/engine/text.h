#pragma once
// A label. Rich-text tags ("<color=#ff0000>", "<b>") stay in the text
// verbatim; the front end renders them.

#include <functional>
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

  // Taps on the text's "<link=id>" regions: the handler gets the id.
  void SetLinkHandler(std::function<void(const std::string& link)> handler) { link_handler_ = std::move(handler); }
  bool HasLinkHandler() const { return static_cast<bool>(link_handler_); }
  // A tap on the region of that link: runs the handler when the text is
  // active in the hierarchy and holds the link; returns whether it did.
  bool ClickLink(const std::string& link);

 private:
  std::string text_;
  Color color_ = Color::White();
  int font_size_ = 14;
  std::function<void(const std::string& link)> link_handler_;
};

}  // namespace engine
