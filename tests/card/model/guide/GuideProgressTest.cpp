/*
 * Pins down how the guide records of a player are read and written when the server sends them
 * either as a list or as an object keyed by text. Values must be whole numbers that fit int32,
 * while lesson marks count by mere presence. The readers return nothing or false for odd input,
 * and the writers change the record in place, keeping its other entries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "card/model/guide/GuideProgress.h"
#include "card/vo/user/UserInfoVo.h"

namespace {

using card::guide::GuideProgress;
using platform::Json;

// FreshStep as the server may send it: keys as text or, for a list, as
// positions; values as numbers or their text. Only whole numbers count.
TEST(GuideProgress, FreshStepReadsTextAndNumberKeysAndOnlyWholeValues) {
  // For a list the guide number is the position: in [null, 20, null, 17] guide 3 reads element 3,
  // which is 17, and guide 2 reads null and so has no value.
  struct Case {
    const char* why;
    Json record;
    int guide;
    std::optional<int32_t> expected;
  } cases[] = {
      {"text key, number value", Json::parse(R"({"14": 7})"), 14, 7},
      {"text key, text value", Json::parse(R"({"14": "7"})"), 14, 7},
      {"number keys come as a list", Json::parse(R"([null, 20, null, 17])"), 3, 17},
      {"a null in the list is missing", Json::parse(R"([null, 20, null, 17])"), 2, std::nullopt},
      {"past the list's end", Json::parse(R"([5])"), 14, std::nullopt},
      {"a whole number written as a fraction", Json::parse(R"({"9": 7.0})"), 9, 7},
      {"the text 0", Json::parse(R"({"9": "0"})"), 9, 0},
      {"a fraction", Json::parse(R"({"9": 7.5})"), 9, std::nullopt},
      {"the text of a fraction", Json::parse(R"({"9": "7.5"})"), 9, std::nullopt},
      {"a word", Json::parse(R"({"9": "done"})"), 9, std::nullopt},
      {"an empty text", Json::parse(R"({"9": ""})"), 9, std::nullopt},
      {"a flag", Json::parse(R"({"9": true})"), 9, std::nullopt},
      {"a list value", Json::parse(R"({"9": [1]})"), 9, std::nullopt},
      {"beyond int32", Json::parse(R"({"9": 1e12})"), 9, std::nullopt},
      {"a padded key is another key", Json::parse(R"({"09": 3})"), 9, std::nullopt},
      {"no record", Json(), 9, std::nullopt},
      {"a negative guide", Json::parse(R"([1, 2])"), -1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(GuideProgress::value(c.record, c.guide), c.expected);
  }
  // The raw entry stays readable for the tests that compare texts.
  EXPECT_EQ(GuideProgress::entry(Json::parse(R"({"9": "0"})"), 9), Json("0"));
}

// NewFreshStep: presence is all that counts, in either form.
TEST(GuideProgress, LessonMarksCountByPresenceOnly) {
  // A mark of 0 counts as present, so testing the value for truth instead of the key for existence
  // would break the first row.
  struct Case {
    const char* why;
    Json record;
    int k;
    bool present;
  } cases[] = {
      {"the value 0 is present", Json::parse("[1, 0]"), 1, true},
      {"null is missing", Json::parse("[1, null]"), 1, false},
      {"past the end", Json::parse("[1]"), 1, false},
      {"object keyed by text", Json::parse(R"({"0": 1, "3": 0})"), 3, true},
      {"object without the key", Json::parse(R"({"0": 1})"), 3, false},
      {"an empty list has no element 0", Json::array(), 0, false},
      {"not a list", Json("1111111"), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(GuideProgress::mark(c.record, c.k), c.present);
  }
  // The profile record reads through the same rules.
  card::user::UserInfoVo vo;
  // Goes through the profile object to show that it follows the same rules: element 1 is 0 yet
  // present, element 2 is past the end, and the text "3" reads as 3.
  vo.fill(Json::parse(R"({"NewFreshStep": [1, 0], "FreshStep": {"8": "3"}})"));
  EXPECT_TRUE(vo.newFreshStep(1));
  EXPECT_FALSE(vo.newFreshStep(2));
  EXPECT_EQ(vo.freshStep(8), 3.0);
}

// The client's own copy gains marks and values without losing the others.
TEST(GuideProgress, WritingKeepsTheOtherEntries) {
  Json marks = Json::parse("[1]");
  GuideProgress::setMark(marks, 2);
  // Marking position 2 of a one-element list fills the gap with null, which still reads as no mark
  // for position 1.
  EXPECT_EQ(marks, Json::parse("[1, null, 1]"));
  Json keyed = Json::parse(R"({"0": 1})");
  GuideProgress::setMark(keyed, 4);
  EXPECT_TRUE(GuideProgress::mark(keyed, 4));
  // A null record is the starting point when the server sent nothing. Writing mark 1 must not make
  // mark 0 appear.
  Json none;
  GuideProgress::setMark(none, 1);
  EXPECT_FALSE(GuideProgress::mark(none, 0)) << "a mark set by the client never makes a player new";
  EXPECT_TRUE(GuideProgress::mark(none, 1));

  Json steps = Json::parse("[null, 20, null, 17]");
  // Guide 14 lies far past the four-element list. The entries move to text keys, so 20 is still
  // found under guide 1 and 17 under guide 3.
  GuideProgress::set(steps, 14, 7);
  EXPECT_EQ(GuideProgress::value(steps, 14), 7);
  EXPECT_EQ(GuideProgress::value(steps, 3), 17) << "a list becomes an object with its entries";
  EXPECT_EQ(GuideProgress::value(steps, 1), 20);
}

}  // namespace
