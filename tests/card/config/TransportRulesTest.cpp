#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "platform/core/Settings.h"

namespace {

using card::config::TransportRules;
using card::config::UrlConfig;

class HostRules : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::Settings::instance().erase(TransportRules::kGameServerHosts);
    UrlConfig::reset();
  }
  static void hosts(const std::string& list) {
    platform::Settings::instance().set(TransportRules::kGameServerHosts, list);
  }
};

// A redirect is held to the rule of the server it leaves: from a host the
// list allows, only to a host it allows.
TEST_F(HostRules, ARedirectFromAnAllowedHostGoesOnlyToAnAllowedHost) {
  struct Case {
    const char* hosts;
    std::string from, to;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"*.game.example", "https://s1.game.example/login.php", "https://s2.game.example/login.php", true},
      {"*.game.example", "https://s1.game.example/login.php", "https://evil.example/login.php", false},
      {"*.game.example", "https://s1.game.example/", "https://s1.game.example.evil.example/", false},
      {"*.game.example", "https://s1.game.example/", "https://s2.game.example@evil.example/", false},
      {"*.game.example", "https://s1.game.example/", "ftp://s2.game.example/", false},
      // Loopback is always allowed; 0.0.0.0 reaches this machine but is none of its names.
      {"*.game.example", "http://127.0.0.1:8080/login.php", "http://0.0.0.0:8081/login.php", false},
      {"*.game.example", "http://127.0.0.1:8080/login.php", "http://127.0.0.2:8081/login.php", true},
      // An address that names no host one can trust is held to the list too.
      {"*.game.example", "http://s1.game.example@127.0.0.1/", "https://evil.example/", false},
      // A server off the list is not the list's to govern.
      {"*.game.example", "https://passport.example/pp/", "https://login.example/", true},
      // No list: every host.
      {"", "https://s1.game.example/", "https://evil.example/", true},
      {" , ", "https://s1.game.example/", "https://evil.example/", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + " -> " + c.to + " with \"" + c.hosts + "\"");
    hosts(c.hosts);
    std::string why;
    EXPECT_EQ(TransportRules::redirectAllowed(c.from, c.to, why), c.allowed);
    EXPECT_EQ(why.empty(), c.allowed);
  }
}

// The content root an answer names is taken only through the one checked
// setter; a refused root leaves the one in use.
TEST_F(HostRules, TheContentRootIsTakenOnlyWhenTheHostRuleAllowsIt) {
  struct Case {
    const char* hosts;
    std::string root;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"", "http://cdn.example/res/", true},
      {"*.game.example", "https://cdn.game.example/res/", true},
      {"*.game.example", "http://127.0.0.1:9000/cdn/", true},
      {"*.game.example", "https://cdn.evil.example/", false},
      {"", "http://player:secret@cdn.example/", false},
      {"", "cdn.example/", false},
      {"", "javascript:alert(1)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root + " with \"" + c.hosts + "\"");
    hosts(c.hosts);
    UrlConfig::CDNROOT = "http://before.example/";
    std::string why;
    EXPECT_EQ(UrlConfig::setContentRoot(c.root, why), c.taken);
    EXPECT_EQ(UrlConfig::CDNROOT, c.taken ? c.root : "http://before.example/");
    EXPECT_EQ(why.empty(), c.taken);
  }
}

}  // namespace
