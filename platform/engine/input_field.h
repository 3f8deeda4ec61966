#pragma once
// A text input: text, placeholder, a character limit and a content type, with
// change and end-of-edit handlers. The limit counts characters (UTF-8 code
// points), not bytes, so Korean text is cut where a player sees it cut.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/widget.h"

namespace engine {

enum class ContentType { kStandard, kInteger, kPassword };

class InputField : public Widget {
 public:
  using Widget::Widget;

  std::string_view Kind() const override { return "InputField"; }
  // A password shows as one '*' per character, never in the clear.
  std::string DescribeState() const override;

  const std::string& GetText() const { return text_; }
  // Applies the content type and limit; runs the change handlers when the text changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  const std::string& Placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string text) { placeholder_ = std::move(text); }
  // No field keeps more characters than this, whatever its own limit: a
  // pasted or scripted text of megabytes must not reach the game.
  static constexpr std::size_t kMaxCharacters = 1000;
  // 0 means no limit of the field's own (kMaxCharacters still holds).
  std::size_t CharacterLimit() const { return character_limit_; }
  void SetCharacterLimit(std::size_t limit);
  ContentType GetContentType() const { return content_type_; }
  void SetContentType(ContentType type);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void AddOnValueChanged(std::function<void(const std::string&)> handler) {
    on_change_.push_back(std::move(handler));
  }
  void AddOnEndEdit(std::function<void(const std::string&)> handler) {
    on_end_edit_.push_back(std::move(handler));
  }
  void RemoveAllListeners() {
    on_change_.clear();
    on_end_edit_.clear();
  }

  // The player types a whole new text and leaves the field: the text is set
  // (change handlers) and the end-of-edit handlers run. Only when active in the
  // hierarchy and interactable; returns whether it was taken.
  bool Type(std::string text);

 private:
  std::string Sanitize(std::string text) const;
  void NotifyChange();

  std::string text_;
  std::string placeholder_;
  std::size_t character_limit_ = 0;
  ContentType content_type_ = ContentType::kStandard;
  bool interactable_ = true;
  std::vector<std::function<void(const std::string&)>> on_change_;
  std::vector<std::function<void(const std::string&)>> on_end_edit_;
};

}  // namespace engine
