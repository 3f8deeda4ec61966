/*
 * Reads a package from the table by finding its first row and length, fetching that many rows by
 * position, and reducing them to item grants.
 */
#include "economy/item_package.h"

#include "data/cell.h"

namespace game {

std::vector<const PackageRow*> PackageRows(int packageID) {
  const ItemPackageDB& table = ItemPackageDB::Instance();
  const std::string key = Key(packageID);
  std::vector<const PackageRow*> rows;
  const PackageRow* first = table.Find_ID(key);
  if (first == nullptr) return rows;
  const auto count = static_cast<int>(table.FindAll_ID(key).size());
  const int start = CellInt(*first, &PackageRow::num);
  rows.reserve(static_cast<std::size_t>(count));
  // If three rows carry the id and the first has num 40, positions 40, 41 and 42 are fetched.
  for (int k = start; k < start + count; ++k) {
    const PackageRow* row = table.Find_num(Key(k));
    if (row == nullptr) break;
    rows.push_back(row);
  }
  return rows;
}

// Grant i comes from row i, an order the box view relies on.
std::vector<ItemGrant> PackageGrants(const std::vector<const PackageRow*>& rows) {
  std::vector<ItemGrant> grants;
  grants.reserve(rows.size());
  for (const PackageRow* row : rows) {
    grants.push_back({CellInt(*row, &PackageRow::ITemID), CellInt(*row, &PackageRow::Howmany)});
  }
  return grants;
}

}  // namespace game
