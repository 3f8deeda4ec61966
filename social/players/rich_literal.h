#pragma once
// A text others wrote (a nickname, a row's name or guild) as it enters a
// rich-text label: shown exactly as written, its tags never applied.
#include <string>
#include <string_view>

namespace game {

// The text itself when it holds no "<"; else in the literal form.
std::string RichLiteral(std::string_view text);

}  // namespace game
