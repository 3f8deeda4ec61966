#include "app/frontend/placeholder.h"

#include <cstdint>

#include "platform/engine/widget_text.h"

namespace frontend {

engine::Color PlaceholderTint(std::string_view sprite_path) {
  std::uint32_t h = 2166136261U;  // FNV-1a
  for (char c : sprite_path) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619U;
  }
  // Mid-range channels, so a white label reads on every tint.
  auto channel = [&](int shift) { return 0.25F + static_cast<float>((h >> shift) & 0xFFU) / 255.0F * 0.45F; };
  return {channel(0), channel(8), channel(16), 1};
}

std::string PlaceholderLabel(std::string_view sprite_path, std::size_t max_chars) {
  while (!sprite_path.empty() && sprite_path.back() == '/') sprite_path.remove_suffix(1);
  if (const auto slash = sprite_path.rfind('/'); slash != std::string_view::npos) {
    sprite_path.remove_prefix(slash + 1);
  }
  return std::string(engine::widget_text::FirstChars(sprite_path, max_chars));
}

}  // namespace frontend
