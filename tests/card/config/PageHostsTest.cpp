#include <gtest/gtest.h>

#include <string>

#include "card/config/PageHosts.h"
#include "card/config/UrlConfig.h"
#include "platform/core/Settings.h"

namespace {

using card::config::PageHosts;
using card::config::UrlConfig;

class PictureAddresses : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::Settings::instance().erase(PageHosts::kSocialHosts);
    UrlConfig::reset();
  }
};

// Every picture an answer names (portraits, boss pictures, the exchange
// event's pictures, the lobby background) passes this one check.
TEST_F(PictureAddresses, OnlyTheContentServerAndTheSocialNetworkServePicturesAnswersName) {
  UrlConfig::CDNROOT = "https://cdn.game.example/res/";
  const std::pair<const char*, bool> cases[] = {
      {"https://cdn.game.example/public/swf/journey/290_250/boss_9001.png", true},
      {"http://CDN.game.example:8080/p/1.png", true},  // the host counts, not its port or case
      {"https://graph.facebook.com/1/picture", true},
      {"https://scontent-a.xx.fbcdn.net/a.jpg", true},
      {"https://evil.example/a.jpg", false},
      {"https://cdn.game.example.evil.example/a.png", false},
      {"https://facebook.com.evil.example/a.jpg", false},
      {"https://a@cdn.game.example/a.png", false},
      {"https://cdn.game.example:x@evil.example/a.png", false},
      {"ftp://cdn.game.example/a.png", false},
      {"file:///etc/hosts", false},
      {"javascript:alert(1)", false},
      {"public/swf/dwarf/npc_master.png", false},  // no picture of these is looked up below the root
      {"//cdn.game.example/a.png", false},
      {"https://cdn.game.example/a b.png", false},
      {"", false},
  };
  for (const auto& [address, allowed] : cases) {
    std::string why;
    EXPECT_EQ(PageHosts::pictureAllowed(address, why), allowed) << address;
    EXPECT_EQ(why.empty(), allowed) << address;
  }
  // The social network's hosts are a setting.
  platform::Settings::instance().set(PageHosts::kSocialHosts, "pics.social.example");
  std::string why;
  EXPECT_TRUE(PageHosts::pictureAllowed("https://pics.social.example/1.jpg", why));
  EXPECT_FALSE(PageHosts::pictureAllowed("https://graph.facebook.com/1/picture", why));
}

}  // namespace
