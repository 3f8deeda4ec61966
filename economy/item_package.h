#pragma once
// An item package: the run of consecutive rows of the package table that
// starts at the first row carrying the package id and is as long as the
// number of rows carrying it. Every grant, the box view and restoration walk
// a package through here.
#include <vector>

#include "data/tables/item_package_db.h"
#include "player/bag_fit.h"

namespace game {

using PackageRow = ItemPackageDB::Row;

// The package's rows in table order; empty when no row carries the id. Rows
// are fetched by position (`num`), so a missing position ends the run there.
std::vector<const PackageRow*> PackageRows(int packageID);

// What each row hands out: its item id and amount.
std::vector<ItemGrant> PackageGrants(const std::vector<const PackageRow*>& rows);

}  // namespace game
