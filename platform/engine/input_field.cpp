/*
 * Filters each text on its way into the field and runs the handlers. Every setter goes through
 * Sanitize, so text_ fits the current content type and limit. SetText notifies only when the
 * filtered text differs, and Type then adds the end-of-edit round; changing the limit or content
 * type refilters silently.
 */
#include "platform/engine/input_field.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/widget_text.h"

namespace engine {

std::string InputField::Sanitize(std::string text) const {
  if (content_type_ == ContentType::kInteger) {
    std::string digits;
    for (char c : text) {
      // A minus is kept only before any other kept character: "a-1-2" becomes "-12", and a lone
      // "-" stays.
      if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) digits += c;
    }
    text = std::move(digits);
  }
  const std::size_t limit = character_limit_ > 0 ? std::min(character_limit_, kMaxCharacters) : kMaxCharacters;
  // A character takes at least one byte, so a text within the limit in bytes needs no cutting.
  if (text.size() > limit) text = std::string(widget_text::FirstChars(text, limit));
  return text;
}

void InputField::NotifyChange() {
  // Copies, so a handler can change the listeners or the text without disturbing this round.
  const auto handlers = on_change_;
  const std::string text = text_;
  Dispatch([&handlers, &text] {
    for (const auto& h : handlers) h(text);
  });
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Sanitize(std::move(text));
}

void InputField::SetText(std::string text) {
  std::string clean = Sanitize(std::move(text));
  if (clean == text_) return;
  text_ = std::move(clean);
  NotifyChange();
}

void InputField::SetCharacterLimit(std::size_t limit) {
  character_limit_ = limit;
  text_ = Sanitize(std::move(text_));
}

void InputField::SetContentType(ContentType type) {
  content_type_ = type;
  text_ = Sanitize(std::move(text_));
}

bool InputField::Type(std::string text) {
  if (!interactable_ || !ActiveInHierarchy()) return false;
  SetText(std::move(text));
  const auto handlers = on_end_edit_;
  // Read after the change handlers, which may have replaced the text.
  const std::string final_text = text_;
  Dispatch([&handlers, &final_text] {
    for (const auto& h : handlers) h(final_text);
  });
  return true;
}

std::string InputField::DescribeState() const {
  std::string out;
  if (content_type_ == ContentType::kPassword) {
    out = widget_text::Quote(std::string(widget_text::CountChars(text_), '*')) + " password";
  } else {
    out = widget_text::Quote(text_);
    if (content_type_ == ContentType::kInteger) out += " integer";
  }
  if (text_.empty() && !placeholder_.empty()) {
    out += " placeholder=" + widget_text::Quote(placeholder_);
  }
  if (character_limit_ > 0) out += fmt::format(" limit={}", character_limit_);
  if (!interactable_) out += " [disabled]";
  return out;
}

}  // namespace engine
