#include "platform/backend/row_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/typed_value.h"

namespace backend {
namespace {

// A value set again as it was keeps its text; one equal to == but written
// otherwise (an integer and a float of one number, 0 and -0) is written anew.
TEST(ParsedRowTest, AValueSetAgainIsWrittenAsItsOwnText) {
  struct Case {
    const char* name;
    Json first;
    Json second;
    std::string text;  // the column's text after the second set
  };
  const Case cases[] = {
      {"the same text", WrapText("검"), WrapText("검"), R"({"S":"검"})"},
      {"another text", WrapText("a"), WrapText("b"), R"({"S":"b"})"},
      {"a whole number, then the float of it", Json{{"N", 1}}, Json{{"N", 1.0}}, R"({"N":1.0})"},
      {"0, then -0", Json{{"N", 0.0}}, Json{{"N", -0.0}}, R"({"N":-0.0})"},
      {"members in another order", Json{{"M", {{"a", 1}, {"b", 2}}}}, Json{{"M", {{"b", 2}, {"a", 1}}}},
       R"({"M":{"b":2,"a":1}})"},
      {"a longer list", WrapList(Json::array({WrapNumber(std::int64_t{1})})),
       WrapList(Json::array({WrapNumber(std::int64_t{1}), WrapNumber(std::int64_t{2})})),
       R"({"L":[{"N":"1"},{"N":"2"}]})"},
  };
  for (const Case& c : cases) {
    ParsedRow row;
    row.Set("bag", c.first);
    row.Set("bag", c.second);
    ASSERT_NE(row.ValueText("bag"), nullptr) << c.name;
    EXPECT_EQ(*row.ValueText("bag"), c.text) << c.name;
    EXPECT_EQ(row.Text(), R"({"bag":)" + c.text + "}") << c.name;
  }
}

}  // namespace
}  // namespace backend
