#pragma once
// Where the window puts a label's lines in its rect, for the painter and for
// the script runner's taps on links alike.
namespace frontend {

// A rect this many times the font size holds two lines and a margin.
inline constexpr float kTwoLines = 3.6F;

// A label in a row (room for a line or two) sits in the middle of its row.
inline bool RowLabel(int font_size, float height) { return height <= static_cast<float>(font_size) * kTwoLines; }

}  // namespace frontend
