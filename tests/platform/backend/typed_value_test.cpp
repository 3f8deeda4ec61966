/*
 * Checks the wire form in which a value sits in a one-key object whose key names its type: S text,
 * N number, BOOL, L list, M map. Param builds such rows, the Read functions take values out again,
 * IsWrapped checks a whole tree and Unwrap strips it to plain JSON. Numbers travel as text, so
 * NumberText, ParseInt and ParseDouble decide what survives the trip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/param.h"
#include "platform/backend/reply.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

TEST(ParamTest, WrapsEachValueByItsTypeInOrder) {
  Param inner;
  inner.Add("uuid", "abc");
  Param param;
  param.Add("Name", "용사")
      .Add("레벨번호", 1000)
      .Add("전투력", 12.5)
      .Add("반복퀘스트끝", false)
      .Add("인벤토리", std::vector<int>{3, 0, -7})
      .Add("names", std::vector<std::string>{"a", "b"})
      .AddMap("file", inner);

  const Json expected = Json::parse(R"({
    "Name": {"S": "용사"},
    "레벨번호": {"N": "1000"},
    "전투력": {"N": "12.5"},
    "반복퀘스트끝": {"BOOL": false},
    "인벤토리": {"L": [{"N": "3"}, {"N": "0"}, {"N": "-7"}]},
    "names": {"L": [{"S": "a"}, {"S": "b"}]},
    "file": {"M": {"uuid": {"S": "abc"}}}
  })");
  EXPECT_EQ(param.ToJson(), expected);
  EXPECT_EQ(param.ToJson().dump(), expected.dump());  // same key order
}

TEST(ParamTest, ANameAddedAgainKeepsItsPlaceAndTakesTheNewValue) {
  Param param;
  // The second "a" swaps a number for a text, so the type key has to change along with the value;
  // the size stays 2 because nothing is appended.
  param.Add("a", 1).Add("b", 2).Add("a", "x");
  ASSERT_EQ(param.Size(), 2u);
  EXPECT_EQ(param.Entries()[0].first, "a");
  EXPECT_EQ(ReadText(param.Find("a")), "x");
}

TEST(TypedValueTest, ReadersAnswerOnlyForTheirOwnType) {
  // "s" and "n" hold the same character 7, so only the type key tells them apart and no reader may
  // convert between them.
  const Json row = Json::parse(R"({
    "s": {"S": "7"}, "n": {"N": "7"}, "f": {"N": "2.5"}, "b": {"BOOL": true},
    "l": {"L": [{"N": "1"}]}, "m": {"M": {"k": {"S": "v"}}}, "bad": {"N": "12abc"}, "two": {"S": "a", "N": "1"}
  })");
  EXPECT_EQ(ReadText(row, "s"), "7");
  EXPECT_EQ(ReadText(row, "n"), std::nullopt);
  EXPECT_EQ(ReadInt(row, "n"), 7);
  EXPECT_EQ(ReadInt(row, "s"), std::nullopt);
  EXPECT_EQ(ReadInt(row, "f"), std::nullopt);  // not a whole number
  EXPECT_EQ(ReadDouble(row, "f"), 2.5);
  // The text must parse to its end; the leading 12 of "12abc" does not count as a number.
  EXPECT_EQ(ReadDouble(row, "bad"), std::nullopt);
  EXPECT_EQ(ReadBool(row, "b"), true);
  EXPECT_EQ(ReadBool(row, "s"), std::nullopt);
  ASSERT_NE(ReadList(row, "l"), nullptr);
  // ReadList hands out a pointer to the array, null on a type mismatch. Its elements are still
  // wrapped, hence the ReadInt form that takes a wrapper's address.
  EXPECT_EQ(ReadInt(&(*ReadList(row, "l"))[0]), 1);
  ASSERT_NE(ReadMap(row, "m"), nullptr);
  EXPECT_EQ(ReadText(*ReadMap(row, "m"), "k"), "v");
  EXPECT_EQ(ReadText(row, "missing"), std::nullopt);
  EXPECT_EQ(ReadText(row, "two"), std::nullopt);  // a wrapper holds one type
  EXPECT_EQ(ReadList(row, "m"), nullptr);
}

TEST(TypedValueTest, NumberTextReadsBackTheSameValue) {
  struct Case {
    double value;
    std::string text;
  };
  const Case cases[] = {{0.0, "0"},   {1500.0, "1500"},   {-3.0, "-3"},
                        {0.1, "0.1"}, {1500.9, "1500.9"}, {1e20, "1e+20"}};
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    EXPECT_EQ(ParseDouble(NumberText(c.value)), c.value) << c.value;
  }
}

TEST(TypedValueTest, ParseIntTakesOnlyAWholeNumberText) {
  EXPECT_EQ(ParseInt("42"), 42);
  // Too large for 32 bits, so the result has to be a wider integer.
  EXPECT_EQ(ParseInt("-9000000000"), -9000000000LL);
  // The last text has twenty digits, past the signed 64-bit range: overflow gives no value instead
  // of a clamped one.
  for (const char* text : {"", " 1", "1 ", "1.0", "+1", "0x10", "99999999999999999999"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
}

TEST(TypedValueTest, IsWrappedChecksEveryLevel) {
  EXPECT_TRUE(IsWrapped(Json::parse(R"({"L": [{"M": {"a": {"N": "1"}}}]})")));
  // Wrong payloads, an unknown type key, a bare value, two keys in one wrapper, and unwrapped
  // values inside a list or a map.
  for (const char* bad : {R"({"N": "x"})", R"({"S": 1})", R"({"BOOL": "true"})", R"({"L": [1]})",
                          R"({"X": "1"})", R"("text")", R"({"S": "a", "N": "1"})", R"({"M": {"a": 1}})"}) {
    EXPECT_FALSE(IsWrapped(Json::parse(bad))) << bad;
  }
}

TEST(TypedValueTest, UnwrapDropsTheTypeKeys) {
  const Json row = Json::parse(
      R"({"a": {"S": "x"}, "b": {"L": [{"N": "1"}, {"BOOL": true}]}, "c": {"M": {"d": {"N": "2"}}}})");
  // Numbers stay text ("1", not 1), while a BOOL becomes a real JSON boolean.
  EXPECT_EQ(Unwrap(row), Json::parse(R"({"a": "x", "b": ["1", true], "c": {"d": "2"}})"));
}

TEST(ReplyTest, RowsIsEmptyWithoutAList) {
  EXPECT_TRUE(Reply::Ok().Rows().empty());
  EXPECT_TRUE(Reply::Fail("404", "NotFoundException", "x").Rows().empty());
  Reply with_rows = Reply::Ok(Json::parse(R"({"rows": [{"inDate": {"S": "1"}}]})"));
  EXPECT_EQ(with_rows.Rows().size(), 1u);
}

}  // namespace
}  // namespace backend
