#pragma once
// Exact-text index of one table column: the rows holding each cell text, in
// file order. Built once; the keys view the table's own cells, which never
// change or move after a load.
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

class ColumnIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // keys[i] is the cell of row i.
  void Build(std::span<const std::string_view> keys);

  // Row position of the first row holding `key`, or kNone.
  std::uint32_t First(std::string_view key) const;
  // Row positions of every row holding `key`, in file order.
  std::vector<std::uint32_t> All(std::string_view key) const;

 private:
  struct Entry {
    std::uint32_t first;
    std::uint32_t last;
    std::uint32_t count;
  };
  std::unordered_map<std::string_view, Entry> byKey_;
  std::vector<std::uint32_t> next_;  // next row with the same key, or kNone
};

}  // namespace game
