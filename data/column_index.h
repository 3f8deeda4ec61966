#pragma once
// Exact-text index of one table column: the rows holding each cell text, in
// file order. Built once into flat arrays (open addressing, no node per key);
// the keys view the table's own cells, which never change or move after a load.
#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

class ColumnIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // keys[i] is the cell of row i.
  void Build(std::vector<std::string_view> keys);

  // Row position of the first row holding `key`, or kNone.
  std::uint32_t First(std::string_view key) const;
  // Row positions of every row holding `key`, in file order.
  std::vector<std::uint32_t> All(std::string_view key) const;

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t first = kNone;  // kNone: an empty slot
    std::uint32_t last = kNone;
  };
  // The slot of `key`: its own, or the empty one where it would go.
  std::size_t Probe(std::string_view key, std::uint32_t hash) const;

  std::vector<Slot> slots_;  // a power of two, at most half full
  std::vector<std::uint32_t> next_;  // next row with the same key, or kNone
  std::vector<std::string_view> keys_;
};

}  // namespace game
