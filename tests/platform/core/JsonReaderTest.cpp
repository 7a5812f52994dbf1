#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/JsonReader.h"
#include "support/CollidingKeys.h"

using platform::Json;

namespace {

std::vector<std::string> keysOf(const Json& obj) {
  std::vector<std::string> keys;
  for (auto it = obj.begin(); it != obj.end(); ++it) keys.push_back(it.key());
  return keys;
}

// An object of n members "k0".."k{n-1}" whose values are their numbers,
// then the members named in `again` once more with the value -1.
std::string wideObject(int n, const std::vector<int>& again) {
  std::string text = "{";
  for (int i = 0; i < n; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  for (int i : again) text += ",\"k" + std::to_string(i) + "\":-1";
  return text + "}";
}

// An object of keys that share one value of the standard library's string
// hash, the first three of them once more at the end.
std::string collidingObject(size_t n) {
  const std::vector<std::string> keys = testsupport::collidingKeys(n);
  std::string text = "{";
  for (size_t i = 0; i < keys.size(); ++i) text += (i ? ",\"" : "\"") + keys[i] + "\":" + std::to_string(i);
  for (size_t i = 0; i < 3 && i < keys.size(); ++i) text += ",\"" + keys[i] + "\":-1";
  return text + "}";
}

}  // namespace

// Whatever the text, the tree is the one the library's own reader builds:
// keys in the order they first came, a repeated key in its first place with
// its last value, lists and scalars as they are. Objects wide enough to be
// indexed are among the cases, repeats on both sides of the index.
TEST(JsonReader, BuildsTheTreeTheLibraryBuilds) {
  const std::vector<std::string> texts = {
      R"({"b":1,"a":2,"c":{"z":[1,2.5,"x",null,true],"y":{}}})",
      R"({"a":1,"b":2,"a":3})",
      R"({"a":{"x":1,"y":[1,2]},"b":0,"a":[7]})",
      R"({"a":[{"k":1,"k":2},{"k":3}],"a":{"k":{"k":4,"k":5}}})",
      R"([{"b":1},{"a":2,"b":3,"a":4}])",
      R"("just a text")",
      R"(-12345678901234567890)",
      R"(18446744073709551615)",
      "\xef\xbb\xbf{\"bom\":1}",
      wideObject(15, {0, 14}),
      wideObject(16, {0, 15}),
      wideObject(17, {0, 16, 3}),
      wideObject(3000, {0, 1500, 2999, 1500}),
      collidingObject(300),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    const Json expected = Json::parse(text);
    auto read = platform::readJson(text);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(*read, expected);
    EXPECT_EQ(read->dump(), expected.dump());  // same order, same numbers
    if (expected.is_object()) {
      EXPECT_EQ(keysOf(*read), keysOf(expected));
    }
  }
}

TEST(JsonReader, RefusesWhatIsNotJsonOrOverItsLimits) {
  struct Case {
    std::string text;
    platform::JsonLimits limits;
    std::string why;  // a part of the reason given
  };
  const std::vector<Case> cases = {
      {"{", {}, "parse error"},
      {"{} {}", {}, "parse error"},
      {"", {}, "parse error"},
      {R"({"a":"\ud800"})", {}, "parse error"},
      {"[[[1]]]", {2, 100, 100}, "nesting deeper than 2"},
      {R"({"a":1,"b":2,"c":3})", {8, 2, 100}, "more than 2 members in one object"},
      {R"({"a":1,"a":2,"a":3})", {8, 2, 100}, "more than 2 members in one object"},
      {"[1,2,3,4]", {8, 100, 4}, "more than 4 values"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto read = platform::readJson(c.text, c.limits);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find(c.why), std::string::npos) << read.error();
  }
  EXPECT_TRUE(platform::readJson("[[1]]", {2, 100, 100}).ok());
  EXPECT_TRUE(platform::parseJson("{").is_discarded());
  EXPECT_EQ(platform::parseJson(R"({"a":1})"), Json({{"a", 1}}));
}
