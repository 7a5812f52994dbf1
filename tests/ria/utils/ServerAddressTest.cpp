#include <gtest/gtest.h>

#include <string>

#include "ria/utils/ServerAddress.h"

namespace {

using ria::ServerAddress;

TEST(ServerAddress, TakesAnAddressApartAsTheRequestLayerWouldSendIt) {
  struct Case {
    std::string address;
    bool parses;
    std::string scheme, host;
    int port;
    std::string path;
  };
  const Case cases[] = {
      {"http://game.example/", true, "http", "game.example", 80, "/"},
      {"HTTPS://Game.Example", true, "https", "game.example", 443, "/"},
      {"http://game.example:8080/s1/user.php?do=X#top", true, "http", "game.example", 8080, "/s1/user.php"},
      {"http://game.example:/a", true, "http", "game.example", 80, "/a"},
      {"http://user:pw@game.example:81/a", true, "http", "game.example", 81, "/a"},
      {"http://game.example:8080@evil.example/s1/", true, "http", "evil.example", 80, "/s1/"},
      {"http://game.example\\@evil.example/", true, "http", "evil.example", 80, "/"},
      {"http://[::1]:8080/x", true, "http", "::1", 8080, "/x"},
      {"http://[::1]/x", true, "http", "::1", 80, "/x"},
      {"http://game.example?x=http://other.example/", true, "http", "game.example", 80, "/"},
      {"ftp://game.example/", false, "", "", 0, ""},
      {"game.example/s1/", false, "", "", 0, ""},
      {"http:///path", false, "", "", 0, ""},
      {"http://game.example:80a/", false, "", "", 0, ""},
      {"http://game.example:99999/", false, "", "", 0, ""},
      {"http://[::1/", false, "", "", 0, ""},
      {"http://[::1]x/", false, "", "", 0, ""},
      {"", false, "", "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    auto a = ria::ServerAddress::parse(c.address);
    ASSERT_EQ(a.has_value(), c.parses);
    if (!a) continue;
    EXPECT_EQ(a->scheme, c.scheme);
    EXPECT_EQ(a->host, c.host);
    EXPECT_EQ(a->port, c.port);
    EXPECT_EQ(a->path, c.path);
  }
}

TEST(ServerAddress, AnAddressIsUnderARootOnlyOnItsServerAndPath) {
  const std::string root = "http://game.example:8080/s1/";
  EXPECT_TRUE(ria::ServerAddress::isUnder("http://game.example:8080/s1/a.php", root));
  EXPECT_TRUE(ria::ServerAddress::isUnder("http://game.example/a.php", "http://game.example:80/"));
  EXPECT_FALSE(ria::ServerAddress::isUnder("http://game.example:8080/s1/a.php", "not a root"));
  EXPECT_FALSE(ria::ServerAddress::isUnder("http://game.example:8080/s10/a.php", root + "x/"));
  EXPECT_FALSE(ria::ServerAddress::isUnder("http://game.example:8080/", root));
}

}  // namespace
