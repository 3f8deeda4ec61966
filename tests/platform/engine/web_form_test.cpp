/*
 * Checks that form fields are encoded so that a server reads back exactly what was put in, and
 * that posts are recorded in order. ParseFormBody plays the server's part and reverses
 * FormUrlEncode, so the two can be compared on awkward text.
 */
#include "platform/engine/web_form.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::FormFields;
using engine::FormUrlEncode;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Lower-case digits are refused, so an escape written with them stays undecoded and the round
  // trip fails.
  return -1;
}

// What a form server makes of a body: split at "&" and "=", then decode.
FormFields ParseFormBody(std::string_view body) {
  auto decode = [](std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '+') {
        out.push_back(' ');
      } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
        // For example, "%2B" gives 2 * 16 + 11 = 43, which is "+".
        out.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
        i += 2;
      } else {
        out.push_back(text[i]);
      }
    }
    return out;
  };
  FormFields fields;
  // Without this, an empty body would come out as one field with an empty name.
  if (body.empty()) return fields;
  for (;;) {
    const std::size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    const std::size_t eq = pair.find('=');
    // Splitting comes before decoding, so an encoded "&" or "=" inside a value cannot be taken for
    // a separator.
    fields.emplace_back(decode(pair.substr(0, eq)), eq == std::string_view::npos ? "" : decode(pair.substr(eq + 1)));
    if (amp == std::string_view::npos) break;
    body.remove_prefix(amp + 1);
  }
  return fields;
}

TEST(WebFormTest, EncodesEachByteTheStandardWay) {
  struct Case {
    std::string value;
    std::string encoded;
  };
  for (const Case& c : {Case{"abcXYZ019*-._", "abcXYZ019*-._"}, Case{"a b", "a+b"}, Case{"a+b", "a%2Bb"},
                        Case{"&=%", "%26%3D%25"}, Case{"line\r\nnext", "line%0D%0Anext"}, Case{"~!'()", "%7E%21%27%28%29"},
                        Case{"강화", "%EA%B0%95%ED%99%94"}, Case{"", ""}}) {
    SCOPED_TRACE(c.value);
    // Encoding works on bytes, so each Korean syllable, three bytes in UTF-8, becomes three
    // escapes.
    EXPECT_EQ(FormUrlEncode({{"f", c.value}}), "f=" + c.encoded);
  }
  EXPECT_EQ(FormUrlEncode({}), "");
  EXPECT_EQ(FormUrlEncode({{"entry.1", "a"}, {"entry 2", "b"}}), "entry.1=a&entry+2=b");
}

TEST(WebFormTest, UserTextCannotAddOrSplitFields) {
  const FormFields fields = {
      {"entry.player", "hero&entry.admin=1"},
      {"entry.contact", "a=b%26c+d"},
      {"entry.text", "첫 줄\n&entry.extra=2\r\n%0A+"},
      {"na&me=", ""},
  };
  const std::string body = FormUrlEncode(fields);
  // Four fields need three separators; one more would mean that an "&" from the text got through
  // unencoded.
  EXPECT_EQ(std::count(body.begin(), body.end(), '&'), 3);
  EXPECT_EQ(ParseFormBody(body), fields);
}

TEST(WebFormTest, RecorderKeepsEveryPostInOrder) {
  engine::WebForm form;
  form.Post("https://forms.example/one", {{"a", "1 2"}});
  form.Post("https://forms.example/two", {{"b", "&"}, {"c", ""}});
  ASSERT_EQ(form.Posts().size(), 2U);
  const auto& second = form.Posts()[1];
  EXPECT_EQ(second.url, "https://forms.example/two");
  EXPECT_EQ(second.fields, (FormFields{{"b", "&"}, {"c", ""}}));
  EXPECT_EQ(second.content_type, "application/x-www-form-urlencoded");
  // A field with an empty value is still sent, as its name and "=".
  EXPECT_EQ(second.body, "b=%26&c=");
  EXPECT_EQ(form.Posts()[0].body, "a=1+2");
}

}  // namespace
