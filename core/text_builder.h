#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/decimal.h"

namespace core {

// The one buffer where UI texts are composed, one text at a time:
// Remove(), a run of Write(...), then End(). Numbers are written in their
// default text: integers plainly, floats and doubles in the general form,
// decimals as plain decimal text.
class TextBuilder {
 public:
  void Remove() { buffer_.clear(); }

  TextBuilder& Write(std::string_view text) {
    buffer_.append(text);
    return *this;
  }
  TextBuilder& Write(const char* text) { return Write(std::string_view(text)); }
  TextBuilder& Write(const std::string& text) { return Write(std::string_view(text)); }
  TextBuilder& Write(char c) {
    buffer_.push_back(c);
    return *this;
  }
  template <std::integral Int>
    requires(!std::same_as<Int, char> && !std::same_as<Int, bool>)
  TextBuilder& Write(Int value) {
    buffer_.append(std::to_string(value));
    return *this;
  }
  TextBuilder& Write(float value);
  TextBuilder& Write(double value);
  TextBuilder& Write(const Decimal& value);

  // The text composed since the last Remove(); the buffer keeps it.
  const std::string& End() const { return buffer_; }

 private:
  std::string buffer_;
};

}  // namespace core
