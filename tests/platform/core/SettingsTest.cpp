#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Settings.h"
#include "support/Fixtures.h"

using platform::Settings;

TEST(SettingsTest, TheFileFormIsTakenFromItsFirstCharacterAfterAByteOrderMark) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    std::string text;
    std::string error;  // empty: loads
    std::string name, value;
  } cases[] = {
      {"a=b\n", "", "a", "b"},
      {bom + "a=b\n", "", "a", "b"},
      {bom + "{\"a\": \"b\"}", "", "a", "b"},
      {"  \n {\"a\": 5}", "", "a", "5"},
      {"[\"a=b\"]", "settings file is JSON but not an object of names to values", "", ""},
      {bom + "[1, 2]", "settings file is JSON but not an object of names to values", "", ""},
      {"{\"a\": ", "settings file is not valid JSON", "", ""},
      {"# only a comment\nno equals sign\n", "settings line 2 has no NAME=VALUE", "", ""},
  };
  for (const Case& c : cases) {
    Settings s;
    EXPECT_EQ(s.loadText(c.text), c.error) << c.text;
    if (!c.name.empty()) {
      EXPECT_EQ(s.get(c.name), c.value) << c.text;
    }
    // Never a setting named after a piece of the JSON.
    EXPECT_FALSE(s.has("[\"a")) << c.text;
    EXPECT_FALSE(s.has(bom + "a")) << c.text;
  }
}

TEST(SettingsTest, AFolderIsNoSettingsFile) {
  std::string dir = testsupport::makeTempDir("settings");
  Settings s;
  EXPECT_EQ(s.loadFile(dir), "settings file: " + dir + " is a folder, not a file");
  std::ofstream(dir + "/bad.json") << "[]";
  EXPECT_EQ(s.loadFile(dir + "/bad.json"),
            dir + "/bad.json: settings file is JSON but not an object of names to values");
  testsupport::removeTree(dir);
}

TEST(SettingsTest, IntegersOutOfRangeOrNotANumberGiveTheFallback) {
  Settings s;
  struct Case {
    const char* value;
    int64_t expected;
  } cases[] = {{"30", 30},  {"30.9", 30}, {"-4", -4},  {"1e30", 60}, {"-1e30", 60},  {"1e999", 60},
               {"nan", 60}, {"", 60},     {"abc", 60}, {"0x10", 16}, {"9.3e18", 60}, {"-9.3e18", 60}};
  for (const Case& c : cases) {
    s.set("frame_rate", c.value);
    EXPECT_EQ(s.getInt("frame_rate", 60), c.expected) << c.value;
  }
}

TEST(SettingsTest, AnUnknownNameIsReportedOnce) {
  Settings s;
  s.declare("frame_rate");
  s.set("frame_rate", "30");
  s.set("fram_rate", "30");
  EXPECT_EQ(s.unknownNames(), std::vector<std::string>{"fram_rate"});
  s.set("fram_rate", "40");
  EXPECT_TRUE(s.unknownNames().empty());
}
