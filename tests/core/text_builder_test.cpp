/*
 * Appends mixed values to one buffer through chained calls and checks that it lasts until Remove.
 */
#include "core/text_builder.h"

#include <gtest/gtest.h>

namespace {

TEST(TextBuilder, ComposesOneTextAtATime) {
  core::TextBuilder b;
  b.Write("퀘스트").Write(" ").Write(3).Write("/").Write(10.0f);
  EXPECT_EQ(b.End(), "퀘스트 3/10");
  // End keeps the text; only Remove starts the next one.
  EXPECT_EQ(b.End(), "퀘스트 3/10");
  b.Remove();
  EXPECT_EQ(b.End(), "");
  // Numbers take their short form, so 1234.50 loses its last zero.
  b.Write(2.5f).Write('%').Write(core::Decimal::Parse("1234.50").value()).Write(std::string("!"));
  EXPECT_EQ(b.End(), "2.5%1234.5!");
  b.Remove();
  b.Write(-7LL).Write(18446744073709551615ULL).Write(0.1 + 0.2);
  EXPECT_EQ(b.End(), "-7184467440737095516150.3");
}

}  // namespace
