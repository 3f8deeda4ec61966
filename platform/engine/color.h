#pragma once
// An RGBA colour, each channel 0..1, as widgets carry it.

namespace engine {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Cyan() { return {0, 1, 1, 1}; }
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
