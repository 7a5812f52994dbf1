#include <gtest/gtest.h>

#include "card/config/UrlConfig.h"
#include "platform/core/Settings.h"

namespace {

using card::config::UrlConfig;

class UrlSettings : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* n : {"http_root", "cdn_root", "chat_host", "chat_port", "chat_key"}) {
      platform::Settings::instance().erase(n);
    }
    UrlConfig::reset();
  }
};

TEST_F(UrlSettings, ServerAddressesAndChatKeyComeFromSettings) {
  auto& s = platform::Settings::instance();
  s.set("http_root", "http://127.0.0.1:4321/");
  s.set("chat_host", "127.0.0.2");
  s.set("chat_port", "4322");
  s.set("chat_key", "hunter2");
  UrlConfig::HTTPROOT = "http://chosen.server/";  // what the login writes
  UrlConfig::GET_ALL_STAGE_DATA_URL += "10";      // what the start-up writes
  UrlConfig::reset();
  EXPECT_EQ(UrlConfig::HTTPROOT, "http://127.0.0.1:4321/");
  EXPECT_EQ(UrlConfig::CDNROOT, "http://127.0.0.1:4321/");  // the game server until told otherwise
  EXPECT_EQ(UrlConfig::CHATHOST, "127.0.0.2");
  EXPECT_EQ(UrlConfig::CHATPORT, 4322);
  EXPECT_EQ(UrlConfig::CHATKEY, "hunter2");
  EXPECT_EQ(UrlConfig::GET_ALL_STAGE_DATA_URL.substr(UrlConfig::GET_ALL_STAGE_DATA_URL.size() - 2), "m=");
  // The chat key never shows in the settings dump.
  EXPECT_EQ(s.describe().find("hunter2"), std::string::npos);
}

TEST_F(UrlSettings, BadPortKeepsTheDefault) {
  UrlConfig::reset();
  const int fallback = UrlConfig::CHATPORT;
  for (const char* bad : {"0", "-5", "70000", "port"}) {
    platform::Settings::instance().set("chat_port", bad);
    UrlConfig::reset();
    EXPECT_EQ(UrlConfig::CHATPORT, fallback) << bad;
  }
}

TEST(UrlConfigDefaults, EditionValuesAndPathsThatHoldAQuery) {
  UrlConfig::reset();
  EXPECT_EQ(UrlConfig::platform, "ANDROID");
  EXPECT_EQ(UrlConfig::language, "EN");
  EXPECT_EQ(UrlConfig::APPVERSION, "1.8.0");
  EXPECT_EQ(UrlConfig::HTTPROOT.back(), '/');
  // Callers append "&..." to the profile path, so it must hold a query.
  EXPECT_NE(UrlConfig::GET_USER_INFO_URL.find('?'), std::string::npos);
}

}  // namespace
