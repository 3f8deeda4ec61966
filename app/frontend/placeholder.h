#pragma once
// The stand-in picture for a sprite the game ships no file for: a box tinted
// by its path (the same path, the same tint) with a short label.
#include <string>
#include <string_view>

#include "platform/engine/color.h"

namespace frontend {

engine::Color PlaceholderTint(std::string_view sprite_path);
// The last part of the path, at most `max_chars` characters.
std::string PlaceholderLabel(std::string_view sprite_path, std::size_t max_chars = 8);

}  // namespace frontend
