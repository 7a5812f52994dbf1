/*
 * Checks that a ValueView converts exactly as the Json of the same value. The first test builds
 * each value twice, once by a ValueView factory and once as Json, and runs both through the same
 * conversion functions, so the Json result serves as the reference and no expected figures are
 * written out. The second wraps a parsed Json and walks it with callbacks, which shows the order
 * of the visits and what a walk over the wrong kind of value does.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Value.h"

using platform::Json;
using platform::ValueView;

// A view made by another parser must convert exactly as the Json of the
// same value does: texts (read in place, with a short cut for plain
// digits), numbers of every kind, flags and null.
TEST(ValueView, ConvertsAsTheJsonOfTheSameValue) {
  // The long figures sit at the edges of the number types: 4294967297 is 2^32 + 1,
  // 1234567890123456789 fits 64 bits but not a double exactly, and twenty nines fit no 64-bit
  // integer.
  const char* texts[] = {"12",
                         " 7 ",
                         "0x1F",
                         "1e3",
                         "-0",
                         "-12",
                         "abc",
                         "",
                         "   ",
                         "3.9",
                         "-3.9",
                         "007",
                         "+5",
                         "1.",
                         ".5",
                         "--1",
                         "1-",
                         "4294967297",
                         "123456789012345",
                         "1234567890123456789",
                         "99999999999999999999",
                         "1e400",
                         "nan",
                         "12abc",
                         "\u00e9"};
  for (const char* t : texts) {
    SCOPED_TRACE(std::string("text \"") + t + "\"");
    Json json(t);
    ValueView view = ValueView::text(t);
    // EXPECT_EQ compares with ==, and a NaN is unequal even to itself, so neither "nan" nor "abc"
    // may convert to one.
    EXPECT_EQ(platform::toNumber(view), platform::toNumber(json));
    EXPECT_EQ(platform::toInt(view), platform::toInt(json));
    EXPECT_EQ(platform::toInt32(view), platform::toInt32(json));
    EXPECT_EQ(platform::toText(view), platform::toText(json));
    EXPECT_EQ(platform::toFlag(view), platform::toFlag(json));
  }
  const std::pair<ValueView, Json> scalars[] = {
      {ValueView::null(), Json()},
      {ValueView::boolean(true), Json(true)},
      {ValueView::boolean(false), Json(false)},
      {ValueView::integer(-5), Json(-5)},
      {ValueView::integer(std::numeric_limits<int64_t>::min()), Json(std::numeric_limits<int64_t>::min())},
      {ValueView::unsignedInteger(std::numeric_limits<uint64_t>::max()), Json(std::numeric_limits<uint64_t>::max())},
      {ValueView::number(2.5), Json(2.5)},
      {ValueView::number(-1e300), Json(-1e300)},
      {ValueView::number(0.1), Json(0.1)},
  };
  for (const auto& [view, json] : scalars) {
    SCOPED_TRACE(json.dump());
    EXPECT_EQ(platform::toNumber(view), platform::toNumber(json));
    EXPECT_EQ(platform::toInt(view), platform::toInt(json));
    EXPECT_EQ(platform::toInt32(view), platform::toInt32(json));
    EXPECT_EQ(platform::toText(view), platform::toText(json));
    EXPECT_EQ(platform::toFlag(view), platform::toFlag(json));
    EXPECT_EQ(view.toJson(), json);
  }
}

TEST(ValueView, AJsonIsWalkedInOrderAndConvertedAsItself) {
  const Json obj = Json::parse(R"({"b":[1,"2",{"x":null}],"a":"t","c":{"d":1.5}})");
  ValueView view(obj);
  ASSERT_TRUE(view.isObject());
  // The same address, not an equal value: the view refers to obj itself, so obj must outlive it.
  EXPECT_EQ(view.json(), &obj);
  std::string keys;
  view.forEachMember(
      [&](std::string_view k, const ValueView& v) { keys += std::string(k) + "=" + platform::toText(v) + ";"; });
  // Members come in the order of the source text, b before a, not sorted by key. A text converts
  // bare, while a list or object converts to its JSON text.
  EXPECT_EQ(keys, R"(b=[1,"2",{"x":null}];a=t;c={"d":1.5};)");
  int elements = 0;
  // 1 from the number, 2 from the text "2" and 0 from the object make 3.
  ValueView(obj["b"]).forEachElement([&](const ValueView& e) { elements += platform::toInt32(e); });
  EXPECT_EQ(elements, 3);
  // Walking what is no list or object calls nothing.
  ValueView(obj["a"]).forEachElement([&](const ValueView&) { ADD_FAILURE(); });
  ValueView(obj["b"]).forEachMember([&](std::string_view, const ValueView&) { ADD_FAILURE(); });
  EXPECT_EQ(view.toJson(), obj);
}
