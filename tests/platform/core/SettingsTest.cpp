/*
 * Checks how settings are loaded, looked up and validated. Values reach a Settings object from
 * text, a file, the environment, a NAME=VALUE assignment or a direct set, and all land under one
 * name whatever its case. Declared kinds matter to the value check, while the typed getters fall
 * back to a default given by the caller. Loading and checking report trouble as a string, empty
 * when all is well. Most messages are compared whole, so a change of wording has to be made here
 * too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Settings.h"
#include "support/Fixtures.h"

using platform::Settings;

TEST(SettingsTest, TheFileFormIsTakenFromItsFirstCharacterAfterAByteOrderMark) {
  // The three bytes of a UTF-8 byte-order mark, put before both forms of the text to show that it
  // is skipped before the form is chosen.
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
  // The row ["a=b"] holds an equals sign, so a reader that went by lines would accept it and store
  // a setting named ["a. It must be refused as JSON of the wrong shape instead.
  for (const Case& c : cases) {
    Settings s;
    EXPECT_EQ(s.loadText(c.text), c.error) << c.text;
    // Rows that must fail leave the name empty, as there is nothing to look up.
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
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // loadFile reads it.
  std::ofstream(dir + "/bad.json") << "[]";
  // Trouble in the content comes back with the file's path in front of loadText's own message.
  EXPECT_EQ(s.loadFile(dir + "/bad.json"),
            dir + "/bad.json: settings file is JSON but not an object of names to values");
  testsupport::removeTree(dir);
}

// A fraction is cut off, so "30.9" gives 30, and hex is read, so "0x10" gives 16. Out of range
// means the fallback, not the nearest limit: 9.3e18 is just above the int64_t maximum of about
// 9.22e18 and gives 60.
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
  // The call itself remembers what it has reported, so a second call leaves the name out even
  // though its value was set again in between.
  EXPECT_EQ(s.unknownNames(), std::vector<std::string>{"fram_rate"});
  s.set("fram_rate", "40");
  EXPECT_TRUE(s.unknownNames().empty());
}

TEST(SettingsTest, EveryKindTakesItsOwnValuesAndNamesWhatItTakes) {
  using platform::SettingKind;
  // Limits are tried on both sides: 1 and 1000 are taken, 0 and 1001 are not. The check is
  // stricter than getInt, which cuts "30.9" to 30, whereas "30.5" is refused here. Blanks around a
  // number are accepted, but not after a flag.
  struct Case {
    SettingKind kind;
    std::vector<std::string> good, bad;
  } cases[] = {
      {SettingKind::integer(1, 1000),
       {"1", "60", "1000", " 30 ", "0x10", "1e3"},
       {"", "abc", "0", "1001", "30.5", "-1", "1e30", "nan", "inf"}},
      {SettingKind::integer(2, int64_t{1} << 30), {"2", "16", "1073741824"}, {"-1", "1", "1073741825", "99999999999"}},
      {SettingKind::integer(0, 65535), {"0", "47290", "65535"}, {"-1", "65536", "port"}},
      {SettingKind::flag(),
       {"on", "off", "true", "false", "1", "0", "ON", "False"},
       {"", "yes", "no", "maybe", "perhaps", "2", "on "}},
      {SettingKind::address(),
       {"http://127.0.0.1:8080/", "https://a.example/game/", "HTTP://A.example"},
       {"", "127.0.0.1:8080", "ftp://a.example/", "http://", "http://a b/", "http://user@a.example/", "file:///etc"}},
      {SettingKind::address(true), {"", "https://a.example/terms.html"}, {"terms.html"}},
      {SettingKind::host(),
       {"127.0.0.1", "chat.a.example", "localhost"},
       {"", "a..b", "-a.example", "a_b", "a.example:80", "http://a"}},
      {SettingKind::host(true),
       {"localhost", "tickets.a.example:8443"},
       {"a.example:", "a.example:0", "a.example:70000", "a.example:+80"}},
      {SettingKind::size(160, 16384),
       {"960x640", "160x160", "16384x200"},
       {"", "960", "x640", "960x", "159x640", "960x640x1", "960X640", "-960x640"}},
      {SettingKind::integers(4),
       {"0,60,600,400", "-5,0,1,1"},
       {"", "0,60,600", "0,60,600,400,1", "0,,600,400", "a,b,c,d"}},
      {SettingKind::oneOf({"low", "high"}), {"low", "HIGH"}, {"", "medium"}},
      {SettingKind::text(), {"", "anything at all"}, {}},
  };
  for (const Case& c : cases) {
    for (const std::string& v : c.good) EXPECT_EQ(c.kind.problem(v), "") << c.kind.describe() << ": " << v;
    // The problem reported is the kind's description, whichever bad value was given, so the caller
    // has to add the name and the value.
    for (const std::string& v : c.bad)
      EXPECT_EQ(c.kind.problem(v), c.kind.describe()) << c.kind.describe() << ": " << v;
  }
  // Pins the wording that checkValues builds into its message in the last test.
  EXPECT_EQ(SettingKind::integer(1, 1000).describe(), "a whole number from 1 to 1000");
}

TEST(SettingsTest, NamesAreOneInAnyCaseFromEverySourceAndFlagsReadAsTheyAreChecked) {
  Settings s;
  s.declare("http_root", platform::SettingKind::address());
  // Only names with the CARD_SET_ prefix are taken, and the prefix is dropped. Had OTHER been
  // taken, it would turn up among the unknown names below.
  std::string env[] = {"CARD_SET_HTTP_ROOT=http://127.0.0.1:1/", "CARD_SET_Chat_Port=9", "OTHER=1"};
  // Laid out like a process environment: pointers to NAME=VALUE texts, ended by a null pointer.
  // They point into env, which must outlive the load.
  char* envp[] = {env[0].data(), env[1].data(), env[2].data(), nullptr};
  s.loadEnvironment(envp);
  EXPECT_EQ(s.get("http_root"), "http://127.0.0.1:1/");
  EXPECT_EQ(s.getInt("chat_port", 0), 9);
  // The same setting is written again under other spellings, and the value loaded last, ending in
  // :3/, is the one that stands.
  EXPECT_TRUE(s.setAssignment("Http_Root=http://127.0.0.1:2/"));
  EXPECT_EQ(s.loadText("HTTP_ROOT=http://127.0.0.1:3/\n"), "");
  EXPECT_EQ(s.get("HTTP_ROOT"), "http://127.0.0.1:3/");
  // Declaring a name after its value was set is enough, as long as it happens before unknownNames
  // is asked.
  s.declare("chat_port");
  EXPECT_TRUE(s.unknownNames().empty()) << "HTTP_ROOT is http_root, not a name of its own";

  for (auto [value, expected] : std::vector<std::pair<const char*, bool>>{{"on", true},
                                                                          {"TRUE", true},
                                                                          {"1", true},
                                                                          {"off", false},
                                                                          {"false", false},
                                                                          {"0", false},
                                                                          {"maybe", true}}) {
    s.set("audio", value);
    // With a fallback of true, the "off" rows show that the value is read, and "maybe" shows that
    // an unreadable one gives the fallback.
    EXPECT_EQ(s.getFlag("audio", true), expected) << value;
  }
  s.erase("audio");
  EXPECT_FALSE(s.getFlag("audio", false));
}

TEST(SettingsTest, TheCheckNamesTheFirstBadValueAndHidesASecretOne) {
  Settings s;
  s.declare("frame_rate", platform::SettingKind::integer(1, 1000));
  s.declare("passport_root", platform::SettingKind::address());
  s.markSecret("passport_root");
  s.set("frame_rate", "60");
  // An undeclared name has no kind to be checked against, so checkValues passes over it.
  s.set("undeclared", "whatever");
  EXPECT_EQ(s.checkValues(), "");
  s.set("frame_rate", "abc\x1b");
  // The escape byte 0x1B is shown as the four characters \x1B, so a control character in a value
  // does not reach the output raw.
  EXPECT_EQ(s.checkValues(), "the setting 'frame_rate' needs a whole number from 1 to 1000, got 'abc\\x1B'");
  // Put right first, because checkValues reports one bad value at a time and would otherwise name
  // this one again.
  s.set("frame_rate", "30");
  s.set("passport_root", "not-an-address-key=s3cret");
  const std::string line = s.checkValues();
  // For a name marked secret the message says what is needed but leaves out the value, which may
  // hold a key.
  EXPECT_EQ(line, "the setting 'passport_root' needs an http or https address, got a value that is not one");
  EXPECT_EQ(line.find("s3cret"), std::string::npos);
}
