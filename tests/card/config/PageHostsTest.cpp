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
    platform::Settings::instance().erase(PageHosts::kWebPageHosts);
    UrlConfig::reset();
  }
};

// Every picture an answer names (portraits, boss pictures, the exchange
// event's pictures, the lobby background) passes this one check.
TEST_F(PictureAddresses, OnlyTheContentServerAndTheSocialNetworkServePicturesAnswersName) {
  UrlConfig::CDNROOT = "https://cdn.game.example/res/";
  const std::pair<const char*, bool> cases[] = {
      {"https://cdn.game.example/public/swf/journey/290_250/boss_9001.png", true},
      {"https://CDN.game.example:443/p/1.png", true},    // the scheme's own port, said or not; any case
      {"https://cdn.game.example:8443/p/1.png", false},  // another port is another server
      {"http://cdn.game.example/p/1.png", false},        // so is another scheme
      {"http://cdn.game.example:443/p/1.png", false},
      {"https://graph.facebook.com:443/1/picture", true},
      {"http://graph.facebook.com/1/picture", true},
      {"https://graph.facebook.com:8443/1/picture", false},
      {"http://graph.facebook.com:443/1/picture", false},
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

  // A content root of its own port takes pictures from that port only.
  UrlConfig::CDNROOT = "http://127.0.0.1:8123/cdn/";
  EXPECT_TRUE(PageHosts::pictureAllowed("http://127.0.0.1:8123/a.png", why));
  EXPECT_FALSE(PageHosts::pictureAllowed("http://127.0.0.1:8124/a.png", why));
  EXPECT_FALSE(PageHosts::pictureAllowed("http://127.0.0.1/a.png", why));
  EXPECT_FALSE(PageHosts::pictureAllowed("https://127.0.0.1:8123/a.png", why));
}

// The pages shown inside the window follow the same rule of servers: the
// game server's and the passport's own scheme, host and port, and the
// listed hosts on their scheme's own port.
TEST_F(PictureAddresses, PagesShowInTheWindowOnlyFromTheGamesOwnServers) {
  UrlConfig::HTTPROOT = "http://game.example:8080/";
  UrlConfig::PASSPORT_WEB = "https://pass.example/web/";
  platform::Settings::instance().set(PageHosts::kWebPageHosts, "tips.example");
  const std::pair<const char*, bool> cases[] = {
      {"http://game.example:8080/tips.html", true},
      {"http://game.example/tips.html", false},
      {"http://game.example:8081/tips.html", false},
      {"https://game.example:8080/tips.html", false},
      {"https://pass.example:443/web/tips", true},
      {"https://pass.example:444/web/tips", false},
      {"http://pass.example/web/tips", false},
      {"https://tips.example/t", true},
      {"http://tips.example:80/t", true},
      {"https://tips.example:8443/t", false},
  };
  for (const auto& [address, inWindow] : cases) EXPECT_EQ(PageHosts::opensInWindow(address), inWindow) << address;
}

}  // namespace
