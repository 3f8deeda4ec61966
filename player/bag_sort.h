#pragma once
// The bag window's sort: every entry goes into the first bucket of a fixed
// table that matches its item kind and sub-kind; most gear buckets are
// ordered by item id, the rest keep bag order; the bag is the buckets joined
// in table order. An entry no bucket names (gear of an unlisted sub-kind)
// goes into the last bucket with every other kind, so nothing is lost.
#include <functional>
#include <vector>

namespace game {

struct BagEntry {
  int id = 0;
  int count = 0;
};

struct ItemKind {
  int type = 0;     // ItemType
  int subtype = 0;  // ItemSecondType
};

// The bucket (0-based table position) of an item kind.
int BagSortBucket(ItemKind kind);
// The sorted entries; `kindOf` gives each id's kind.
std::vector<BagEntry> SortBagEntries(const std::vector<BagEntry>& entries,
                                     const std::function<ItemKind(int id)>& kindOf);

}  // namespace game
