#pragma once
// Captions and labels of the screens, from the term list "Localization/UI"
// (keys "UI/<name>") in the game's language:
//
//   root.Add<engine::Text>("StrLabel", UiText("Str"));
#include <string>
#include <string_view>

namespace game {

// The term of "UI/<key>"; the key itself when the list lacks it, so a missing
// term shows on the screen instead of an empty caption.
std::string UiText(std::string_view key);

}  // namespace game
