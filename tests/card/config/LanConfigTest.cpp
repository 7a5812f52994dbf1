#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "card/config/LanConfig.h"
#include "platform/core/Json.h"
#include "platform/core/Settings.h"
#include "support/Fixtures.h"

namespace {

using card::config::LanConfig;

TEST(LanConfigReplace, FillsPlaceholdersByPosition) {
  struct Case {
    std::string got, expected;
  };
  const Case cases[] = {
      {LanConfig::replace("$0/$1", 3, 40), "3/40"},
      {LanConfig::replace("owned $0 of $1 cards", 3, 40), "owned 3 of 40 cards"},
      {LanConfig::replace("$1 before $0", "a", "b"), "b before a"},
      {LanConfig::replace("$0 and $0 again", 7), "7 and 7 again"},
      {LanConfig::replace("$0 then $2", 1, 2), "1 then $2"},       // no value for $2
      {LanConfig::replace("no placeholders"), "no placeholders"},  // no values at all
      {LanConfig::replace("$0"), "$0"},
      {LanConfig::replace("$0", "$1", "x"), "$1"},  // values are not searched again
      {LanConfig::replace("$10|$1", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten|1"},
      {LanConfig::replace("$12", 0, 1), "$12"},
      {LanConfig::replace("cost $ 5, $$0, end $", 9), "cost $ 5, $9, end $"},
      {LanConfig::replace("$0 $1 $2", 2.5, -3, int64_t{10000000000}), "2.5 -3 10000000000"},
      {LanConfig::replace("$0", platform::Json(12)), "12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

class LanTable : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testsupport::makeTempDir("lan"); }
  void TearDown() override {
    LanConfig::LAN.clear();
    platform::Settings::instance().erase("assets_dir");
    testsupport::removeTree(dir_);
  }
  std::string write(const std::string& name, const std::string& bytes) {
    std::string p = dir_ + "/" + name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string dir_;
};

TEST_F(LanTable, MissingKeyShowsTodoAndEmptyTextStaysEmpty) {
  ASSERT_EQ(LanConfig::loadText(R"({"http_io": "Network error", "blank": ""})"), "");
  EXPECT_EQ(LanConfig::get("http_io"), "Network error");
  EXPECT_EQ(LanConfig::get("blank"), "");
  EXPECT_EQ(LanConfig::get("app_back"), "TODOapp_back");
  EXPECT_EQ(LanConfig::replace(LanConfig::get("cardIllustratedProgress$0/$1"), 3, 40),
            "TODOcardIllustratedProgress3/40");
}

TEST_F(LanTable, DamagedFileGivesAnErrorAndAnEmptyTable) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"not JSON", "Push_GameName=Card Battle"},
      {"cut short", R"({"Push_GameName": "Card Bat)"},
      {"a list, not an object", R"(["Push_GameName"])"},
      {"a text, not an object", R"("Push_GameName")"},
      {"empty file", ""},
      {"broken UTF-8", "{\"Push_GameName\": \"\xC3\x28\"}"},
      {"trailing rubbish", R"({"Push_GameName": "x"} }})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(LanConfig::loadText(R"({"Push_GameName": "old"})"), "");
    std::string path = write("EN.json", c.bytes);
    std::string error = LanConfig::loadFile(path);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(LanConfig::LAN.empty());
    EXPECT_EQ(LanConfig::get("Push_GameName"), "TODOPush_GameName");
  }
  std::string missing = dir_ + "/nowhere.json";
  EXPECT_EQ(LanConfig::loadFile(missing), "cannot read localisation table " + missing);
  EXPECT_NE(LanConfig::loadFile(dir_), "");  // a folder is not a table
}

TEST_F(LanTable, EntriesThatAreNotTextsAreSkipped) {
  write("EN.json", R"({"ok": "fine", "count": 3, "nested": {"a": "b"}, "none": null})");
  EXPECT_EQ(LanConfig::loadFile(dir_ + "/EN.json"), "");
  EXPECT_EQ(LanConfig::LAN.size(), 1u);
  EXPECT_EQ(LanConfig::get("count"), "TODOcount");
}

TEST_F(LanTable, EditionTableComesFromTheAssetsFolder) {
  std::filesystem::create_directories(dir_ + "/lang");
  write("lang/EN.json", R"({"Push_GameName": "From settings"})");
  platform::Settings::instance().set("assets_dir", dir_);
  EXPECT_EQ(LanConfig::loadEdition("EN"), "");
  EXPECT_EQ(LanConfig::get("Push_GameName"), "From settings");
  EXPECT_NE(LanConfig::loadEdition("../EN"), "");
  EXPECT_NE(LanConfig::loadEdition("FR"), "");
  EXPECT_TRUE(LanConfig::LAN.empty());
}

// The table shipped with the client, found from the build folder through
// the executable's ../assets.
TEST_F(LanTable, ShippedTableHoldsTheTitleAndEveryHint) {
  ASSERT_EQ(LanConfig::loadEdition("EN"), "") << LanConfig::editionFile("EN");
  EXPECT_FALSE(LanConfig::get("Push_GameName").empty());
  EXPECT_EQ(LanConfig::get("Push_GameName").rfind("TODO", 0), std::string::npos);
  for (int i = 1; i <= LanConfig::HINT_NUM; ++i) {
    std::string key = "hint" + std::to_string(i);
    EXPECT_TRUE(LanConfig::LAN.count(key)) << key;
    EXPECT_FALSE(LanConfig::LAN[key].empty()) << key;
  }
}

// The shipped English table names each text once: a second entry of a key
// silently replaces the first, so two features that chose different words
// for one key would show only one of them.
TEST(LanConfigTable, TheShippedTableNamesEachKeyOnce) {
  const std::string path = std::string(CARD_TEST_DATA_DIR) + "/../../assets/lang/EN.json";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::map<std::string, int> seen;
  nlohmann::json::parser_callback_t count = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& key) {
    if (event == nlohmann::json::parse_event_t::key && depth == 1) ++seen[key.get<std::string>()];
    return true;
  };
  const nlohmann::json table = nlohmann::json::parse(in, count, false);
  ASSERT_FALSE(table.is_discarded());
  for (const auto& [key, n] : seen) EXPECT_EQ(n, 1) << key;
}

}  // namespace
