/*
 * Checks the bag's sort order in two steps: the bucket an item kind falls into, and then how whole
 * entries are arranged by those buckets.
 */
#include "player/bag_sort.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace game {
namespace {

// Several kinds may share a bucket, as {4, 4} and {4, 8} do in 12, and 25 collects whatever has no
// bucket of its own.
TEST(BagSortTest, BucketsFollowTheTable) {
  struct Case {
    ItemKind kind;
    int bucket;
  };
  const std::vector<Case> cases = {
      {{0, 1}, 0},   {{1, 2}, 1},   {{1, 12}, 2},  {{1, 3}, 3},   {{2, 10}, 8},  {{2, 9}, 9},
      {{1, 11}, 10}, {{1, 5}, 11},  {{4, 4}, 12},  {{4, 8}, 12},  {{4, 2}, 13},  {{4, 9}, 17},
      {{4, 7}, 18},  {{4, 15}, 19}, {{4, 10}, 21}, {{4, 12}, 21}, {{4, 13}, 22}, {{4, 0}, 22},
      {{3, 0}, 23},  {{5, 7}, 24},  {{8, 0}, 25},  {{6, 0}, 25},
      // Gear of a sub-kind no bucket names ends with the other kinds.
      {{0, 3}, 25},  {{1, 1}, 25},  {{2, 4}, 25},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BagSortBucket(c.kind), c.bucket) << c.kind.type << "/" << c.kind.subtype;
  }
}

// The buckets here are 0, 13, 18, 23 and 25. Ids 10 and 20 are ordered within 0, as are 800 and
// 900 within 18, but 31 stays ahead of 30 in 13.
TEST(BagSortTest, SortedBucketsGoByIdAndTheOthersKeepBagOrder) {
  const std::map<int, ItemKind> kinds = {
      {900, {4, 7}}, {800, {4, 7}},  // ordered by id
      {31, {4, 2}},  {30, {4, 2}},   // kept as found
      {20, {0, 1}},  {10, {0, 1}},   {5, {3, 0}}, {77, {0, 3}},
  };
  const auto kindOf = [&kinds](int id) { return kinds.at(id); };
  const std::vector<BagEntry> bag = {{900, 5}, {31, 1}, {5, 9}, {77, 1}, {800, 2}, {20, 1}, {30, 1}, {10, 1}};
  const std::vector<BagEntry> sorted = SortBagEntries(bag, kindOf);
  std::vector<int> ids;
  std::vector<int> counts;
  for (const BagEntry& e : sorted) {
    ids.push_back(e.id);
    counts.push_back(e.count);
  }
  EXPECT_EQ(ids, (std::vector<int>{10, 20, 31, 30, 800, 900, 5, 77}));
  // Counts travel with their ids: 900 keeps its 5.
  EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 1, 2, 5, 9, 1}));
}

}  // namespace
}  // namespace game
