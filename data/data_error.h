#pragma once
// A game-data cell or row that a reader needs and the data does not give.
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class DataError : public std::runtime_error {
 public:
  // `text` is the cell text or lookup key at fault.
  DataError(std::string_view table, std::string_view column, std::string_view text, std::string_view what);

  const std::string& Table() const { return table_; }
  const std::string& Column() const { return column_; }
  const std::string& Text() const { return text_; }

 private:
  std::string table_;
  std::string column_;
  std::string text_;
};

}  // namespace game
