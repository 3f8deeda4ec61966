/*
 * Checks FindRowGroup on a small MonDropDB. It finds the first row of a key, counts the key's
 * rows, and then fetches that many rows by their running Num.
 */
#include "data/row_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/mon_drop_db.h"

namespace game {
namespace {

constexpr const char* kHeader = "ID,Name,ItemName,Rate,ItemID,MinHowmnay,MaxHowmany,Num\n";

std::vector<std::string> GroupItems(const std::string& rows, std::string_view key) {
  MonDropDB drops;
  drops.Load(kHeader + rows, [](std::string_view) {});
  std::vector<std::string> items;
  for (const auto* row : FindRowGroup(drops, &MonDropDB::Row::ID, &MonDropDB::Row::Num, key)) {
    items.push_back(row->ItemID);
  }
  return items;
}

const std::string kDrops =
    "1,a,a,1,1001,1,2,0\n"
    "1,b,b,1,1002,1,2,1\n"
    "2,c,c,1,1003,1,2,2\n"
    "3,d,d,1,1004,1,2,3\n"
    "3,e,e,1,1005,1,2,4\n";

TEST(RowGroupTest, GroupStartsAtFirstRowOfKey) {
  EXPECT_EQ(GroupItems(kDrops, "1"), (std::vector<std::string>{"1001", "1002"}));
  EXPECT_EQ(GroupItems(kDrops, "2"), (std::vector<std::string>{"1003"}));
  EXPECT_EQ(GroupItems(kDrops, "3"), (std::vector<std::string>{"1004", "1005"}));
  EXPECT_TRUE(GroupItems(kDrops, "9").empty());
  EXPECT_TRUE(GroupItems(kDrops, "01").empty());
}

TEST(RowGroupTest, SplitGroupRunsOnFromItsFirstPlace) {
  // Data must keep a group together; if not, the count reaches past its first run.
  const std::string split = kDrops + "1,f,f,1,1006,1,2,5\n";
  // Key 1 has three rows and starts at Num 0, so positions 0, 1 and 2 are read: 1003 of key 2
  // comes in and 1006 is left out.
  EXPECT_EQ(GroupItems(split, "1"), (std::vector<std::string>{"1001", "1002", "1003"}));
}

TEST(RowGroupTest, MissingPositionIsADataError) {
  // Two rows from Num 0 need positions 0 and 1, but the second row says 7, so the lookup of "1"
  // fails.
  const std::string broken =
      "3,d,d,1,1004,1,2,0\n"
      "3,e,e,1,1005,1,2,7\n";
  try {
    GroupItems(broken, "3");
    FAIL();
  } catch (const DataError& e) {
    EXPECT_EQ(e.Table(), "MonDropDB");
    EXPECT_EQ(e.Column(), "Num");
    EXPECT_EQ(e.Text(), "1");
  }
}

}  // namespace
}  // namespace game
