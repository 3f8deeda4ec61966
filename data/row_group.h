#pragma once
// The group walk of the tables whose rows of one key stand together
// (ItemPackageDB by ID, MonDropDB by ID, MonSpawnDB by SpawnMapID, DungeonDB
// by MapID and by ID): the group starts at the first row of the key and holds
// as many positions as rows carry the key, each row fetched by its position
// column.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/cell.h"
#include "data/data_error.h"

namespace game {

// The rows of group `key`, in file order; empty when no row carries the key.
// A position inside the group that no row holds is a DataError.
template <class Table>
std::vector<const typename Table::Row*> FindRowGroup(const Table& table, TextCell Table::Row::*keyField,
                                                     TextCell Table::Row::*positionField,
                                                     std::string_view key) {
  using Row = typename Table::Row;
  std::vector<const Row*> group;
  const Row* first = table.FindFirstBy(keyField, key);
  if (first == nullptr) return group;
  // With the position column holding each row's position, the first row of
  // the key is where a walk over the positions would stop.
  const auto start = static_cast<std::int64_t>(first - table.GetRowList().data());
  const std::size_t count = table.FindAllBy(keyField, key).size();
  group.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const std::string position = Key(start + static_cast<std::int64_t>(k));
    const Row* row = table.FindFirstBy(positionField, position);
    if (row == nullptr) {
      throw DataError(Table::kName, Table::ColumnName(positionField), position, "no row holds this position");
    }
    group.push_back(row);
  }
  return group;
}

}  // namespace game
