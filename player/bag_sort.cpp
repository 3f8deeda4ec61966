/*
 * Sorts bag entries by dealing each into a bucket chosen by its kind, then joining the buckets in
 * table order. A row's position in the table therefore decides both which kinds it catches and
 * where they land in the bag. Entries are copied, never merged, and the input stays unchanged.
 */
#include "player/bag_sort.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace game {
namespace {

constexpr int kAny = -1;

struct Bucket {
  int type;
  int subtype;       // kAny: every sub-kind
  int subtype2;      // a second sub-kind of the same bucket, kAny none
  bool orderedById;
};

// In table order; the gear of one slot sorted by id, everything else as found.
constexpr std::array<Bucket, 25> kBuckets = {{
    {0, 1, kAny, true},   {1, 2, kAny, true},   {1, 12, kAny, false}, {1, 3, kAny, true},
    {1, 4, kAny, true},   {1, 6, kAny, true},   {1, 7, kAny, true},   {1, 8, kAny, true},
    {2, 10, kAny, true},  {2, 9, kAny, true},   {1, 11, kAny, true},  {1, 5, kAny, true},
    {4, 4, 8, false},     {4, 2, kAny, false},  {4, 5, kAny, false},  {4, 3, kAny, false},
    {4, 6, kAny, false},  {4, 9, kAny, false},  {4, 7, kAny, true},   {4, 15, kAny, false},
    {4, 11, kAny, false}, {4, 10, 12, false},   {4, kAny, kAny, false}, {3, kAny, kAny, false},
    {5, kAny, kAny, false},
}};
// Every kind the table does not name.
constexpr int kLastBucket = static_cast<int>(kBuckets.size());

// The row {4, 4, 8} takes sub-kinds 4 and 8 of type 4.
bool Matches(const Bucket& b, ItemKind kind) {
  if (b.type != kind.type) return false;
  return b.subtype == kAny || b.subtype == kind.subtype || (b.subtype2 != kAny && b.subtype2 == kind.subtype);
}

}  // namespace

// The first match wins, so a type's kAny row must stay below its specific rows or it would swallow
// them. Kind 4/12 gives 21, 4/1 falls through to 22, and 1/1 matches no row and gives 25.
int BagSortBucket(ItemKind kind) {
  for (std::size_t i = 0; i < kBuckets.size(); ++i) {
    if (Matches(kBuckets[i], kind)) return static_cast<int>(i);
  }
  return kLastBucket;
}

std::vector<BagEntry> SortBagEntries(const std::vector<BagEntry>& entries,
                                     const std::function<ItemKind(int id)>& kindOf) {
  // One bucket more than the table has rows, for kLastBucket.
  std::array<std::vector<BagEntry>, kBuckets.size() + 1> buckets;
  for (const BagEntry& entry : entries) {
    buckets[static_cast<std::size_t>(BagSortBucket(kindOf(entry.id)))].push_back(entry);
  }
  std::vector<BagEntry> out;
  out.reserve(entries.size());
  for (std::size_t i = 0; i < buckets.size(); ++i) {
    std::vector<BagEntry>& bucket = buckets[i];
    // The last bucket has no table row, so the bound is tested before the lookup.
    if (i < kBuckets.size() && kBuckets[i].orderedById) {
      // Stable, so stacks with the same id keep their bag order.
      std::stable_sort(bucket.begin(), bucket.end(), [](const BagEntry& a, const BagEntry& b) { return a.id < b.id; });
    }
    out.insert(out.end(), bucket.begin(), bucket.end());
  }
  return out;
}

}  // namespace game
