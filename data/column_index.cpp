#include "data/column_index.h"

namespace game {

void ColumnIndex::Build(std::span<const std::string_view> keys) {
  byKey_.clear();
  byKey_.reserve(keys.size());
  next_.assign(keys.size(), kNone);
  for (std::uint32_t i = 0; i < keys.size(); ++i) {
    auto [it, inserted] = byKey_.try_emplace(keys[i], Entry{i, i, 1});
    if (!inserted) {
      next_[it->second.last] = i;
      it->second.last = i;
      ++it->second.count;
    }
  }
}

std::uint32_t ColumnIndex::First(std::string_view key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? kNone : it->second.first;
}

std::vector<std::uint32_t> ColumnIndex::All(std::string_view key) const {
  std::vector<std::uint32_t> rows;
  auto it = byKey_.find(key);
  if (it == byKey_.end()) return rows;
  rows.reserve(it->second.count);
  for (std::uint32_t i = it->second.first; i != kNone; i = next_[i]) rows.push_back(i);
  return rows;
}

}  // namespace game
