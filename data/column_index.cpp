/*
 * Finds the rows holding a text by hashing it to a slot that keeps the first and last such row,
 * with the rows between linked through `next_`, so Build must run before lookups can find
 * anything.
 */
#include "data/column_index.h"

#include <bit>
#include <functional>

namespace game {
namespace {

std::uint32_t Hash(std::string_view key) { return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key)); }

}  // namespace

// The loop ends only because an empty slot always exists, and the mask needs a power-of-two size:
// Build gives 3 keys bit_ceil(7) = 8 slots.
std::size_t ColumnIndex::Probe(std::string_view key, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.first == kNone || (slot.hash == hash && keys_[slot.first] == key)) return at;
  }
}

void ColumnIndex::Build(std::vector<std::string_view> keys) {
  keys_ = std::move(keys);
  next_.assign(keys_.size(), kNone);
  slots_.assign(std::bit_ceil(keys_.size() * 2 + 1), Slot{});
  for (std::uint32_t i = 0; i < keys_.size(); ++i) {
    const std::uint32_t hash = Hash(keys_[i]);
    Slot& slot = slots_[Probe(keys_[i], hash)];
    if (slot.first == kNone) {
      slot = Slot{hash, i, i};
    } else {
      // Linking at the tail keeps equal keys in file order.
      next_[slot.last] = i;
      slot.last = i;
    }
  }
}

std::uint32_t ColumnIndex::First(std::string_view key) const {
  if (slots_.empty()) return kNone;
  return slots_[Probe(key, Hash(key))].first;
}

std::vector<std::uint32_t> ColumnIndex::All(std::string_view key) const {
  std::vector<std::uint32_t> rows;
  for (std::uint32_t i = First(key); i != kNone; i = next_[i]) rows.push_back(i);
  return rows;
}

}  // namespace game
