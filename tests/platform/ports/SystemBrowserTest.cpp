#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "PortsFixture.h"
#include "platform/ports/DesktopSystemBrowser.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/WebAddress.h"
#include "support/Fixtures.h"

using namespace platform;

TEST(WebAddress, OnlyHttpAndHttpsWithAHostAndNoControlCharacters) {
  struct Case {
    std::string url;
    bool ok;
  };
  const Case cases[] = {
      {"http://example.test", true},
      {"https://example.test/path?q=1&r=2#frag", true},
      {"HTTPS://Example.TEST/", true},
      {"https://example.test:8443/", true},
      {"https://example.test/\xe5\x9c\xb0", true},  // UTF-8 in the path
      {"", false},
      {"http://", false},
      {"https:///path", false},
      {"https://user@/path", false},
      {"https://user@example.test:8443/", false},
      {"http://a@b/", false},
      {"http://trusted.example:443@evil.example/", false},
      {"https://:80/", false},
      {"http:example.test", false},
      {"https:/example.test", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"data:text/html,hi", false},
      {"ftp://example.test/", false},
      {"httpx://example.test/", false},
      {" https://example.test/", false},
      {"https://example.test/a b", false},
      {"https://example.test/\n", false},
      {"https://example.test/\r\nX: y", false},
      {"https://example.test/\t", false},
      {"https://example.test/\x7f", false},
      {std::string("https://example.test/\0x", 23), false},
      {"-https://example.test/", false},
      {"https://" + std::string(9000, 'a') + ".test/", false},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(isWebAddress(c.url, &why), c.ok) << c.url;
    EXPECT_EQ(why.empty(), c.ok) << c.url;
  }
}

// The origin a web login's pages are held to: scheme, host and port in one
// form each, and none for an address a person could misread.
TEST(WebAddress, OriginsAreSchemeHostAndPortInOneForm) {
  const std::pair<std::string, std::string> cases[] = {
      {"http://Host.Example/a?b#c", "http://host.example:80"},
      {"HTTPS://h", "https://h:443"},
      {"https://h:443/x", "https://h:443"},
      {"http://h:080/", "http://h:80"},
      {"http://h./", "http://h:80"},
      {"http://[::1]:8080/p", "http://[::1]:8080"},
      {"http://user@h/", ""},
      {"http://trusted.example@evil.example/", ""},
      {"http://h\\@evil/", ""},
      {"http://h:99999/", ""},
      {"http://h:8a/", ""},
      {"http://h../", ""},
      {"http://.h/", ""},
      {"http://[::1/", ""},
      {"ftp://h/", ""},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
  };
  for (const auto& [url, origin] : cases) {
    EXPECT_EQ(webOrigin(url), origin) << url;
    if (!origin.empty()) {
      EXPECT_EQ(webOrigin(origin), origin) << url;
    }
  }
  const std::vector<std::string> kept = originList("https://a.example/x, http://b.example:81 nonsense");
  EXPECT_EQ(kept, (std::vector<std::string>{"https://a.example:443", "http://b.example:81"}));
  EXPECT_TRUE(originIn("https://A.example:443/login#r", kept));
  EXPECT_FALSE(originIn("http://a.example/login", kept)) << "another scheme";
  EXPECT_FALSE(originIn("http://b.example/", kept)) << "another port";
  EXPECT_FALSE(originIn("https://a.example@b.example:81/", kept));
}

// A page as the log names it: never a part of its address that may carry
// a token (the path, query, fragment or user information).
TEST(WebAddress, APageInTheLogIsItsOriginAtMost) {
  const std::pair<std::string, std::string> cases[] = {
      {"https://pay.example/buy?token=SECRET", "https://pay.example:443"},
      {"http://h:8080/SECRET/page#SECRET", "http://h:8080"},
      {"https://h/a;SECRET", "https://h:443"},
      {"https://SECRET@h/", "https:..."},
      {"https://user:SECRET@h/", "https:..."},
      {"http://h\\@SECRET/", "http:..."},
      {"file:///home/SECRET", "file:..."},
      {"Data:text/html,SECRET", "data:..."},
      {"javascript:SECRET()", "javascript:..."},
      {"about:blank", "about:..."},
      {"SECRET", "(an address)"},
      {"/SECRET:x", "(an address)"},
      {"SECRET key:x", "(an address)"},
      {"", "(an address)"},
  };
  for (const auto& [url, named] : cases) EXPECT_EQ(pageForLog(url), named) << url;
}

TEST(FakeSystemBrowser, RecordsOpenedAndRefusedAddresses) {
  FakeSystemBrowser b;
  EXPECT_TRUE(b.open("https://example.test/a"));
  PortResult r = b.open("file:///tmp/x");
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  EXPECT_FALSE(b.open("https://example.test/\x01"));
  b.setAvailable(false);
  EXPECT_FALSE(b.open("https://example.test/b"));
  EXPECT_EQ(b.opened(), std::vector<std::string>{"https://example.test/a"});
  EXPECT_EQ(b.refused().size(), 2u);
}

namespace {

// The desktop browser is tested with a harmless opener that only writes
// down its arguments; no real browser is started.
class DesktopBrowserTest : public porttest::PortsFixture {
 protected:
  DesktopBrowserTest() : dir(testsupport::makeTempDir("browser")) {
    opener = dir + "/opener";
    std::ofstream s(opener);
    s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << dir << "/args\"\n";
    s.close();
    chmod(opener.c_str(), 0700);
  }
  ~DesktopBrowserTest() override { testsupport::removeTree(dir); }

  std::string readArgs() {
    std::ifstream in(dir + "/args");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::string dir;
  std::string opener;
};

}  // namespace

TEST_F(DesktopBrowserTest, PassesTheAddressAsOneArgumentAndReapsTheOpener) {
  DesktopSystemBrowser b(opener);
  // Shell syntax in an address stays text: no shell ever sees it.
  const std::string url = "https://example.test/?a=1&b=$(touch${IFS}pwned);c='x'|y`z`";
  ASSERT_TRUE(b.open(url));
  EXPECT_EQ(b.pendingChildren(), 1u);
  ASSERT_TRUE(runtime.runUntil([&] { return b.pendingChildren() == 0; }, 30000));
  EXPECT_EQ(readArgs(), "1\n" + url + "\n");
  std::ifstream pwned(dir + "/pwned");
  EXPECT_FALSE(pwned.good());
}

TEST_F(DesktopBrowserTest, RefusesBadAddressesWithoutStartingAnything) {
  DesktopSystemBrowser b(opener);
  EXPECT_FALSE(b.open("file:///etc/passwd"));
  EXPECT_FALSE(b.open("https://example.test/\x1b[2J"));
  EXPECT_EQ(b.pendingChildren(), 0u);
  EXPECT_TRUE(readArgs().empty());
}

TEST_F(DesktopBrowserTest, MissingOpenerIsAFailure) {
  DesktopSystemBrowser b(dir + "/no-such-opener");
  PortResult r = b.open("https://example.test/");
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("cannot start"), std::string::npos);
  EXPECT_EQ(b.pendingChildren(), 0u);
}
