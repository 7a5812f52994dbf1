/*
 * Drives web views through open, close and navigation and checks that their events are held back
 * until the next frame() while their state changes inside the call. The fixture puts a fake system
 * browser into Ports, so a desktop view's hand-over can be read back from opened(). A Recorder
 * hooked to the view before the first call turns events into strings, which the tests compare
 * after frame(). Two tests need no view: they check the address rules of the embedded pane and the
 * JSON rules built from a list of origins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "PortsFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/events/ErrorEvent.h"
#include "platform/ports/DesktopWebView.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/FakeWebView.h"
#include "platform/ports/LocationChangeEvent.h"
#include "platform/web/OriginFilter.h"
#include "platform/web/WebKitPane.h"
#include "platform/web/WebSurface.h"

using namespace platform;

namespace {

// Every event a web view sends, as "type" or "type:detail".
struct Recorder {
  // The listeners capture this and are not removed, so a recorder has to stay at its address and
  // live through any frame() that delivers events from v.
  explicit Recorder(WebView& v) {
    for (const char* t : {LocationChangeEvent::LOCATION_CHANGING, LocationChangeEvent::LOCATION_CHANGE, Event::COMPLETE,
                          ErrorEvent::ERROR, Event::CLOSE}) {
      v.addEventListener(t, [this](Event& e) {
        std::string s = e.type();
        // as<> gives null for an event of another type, so plain events such as "complete" stay
        // bare while a location change becomes "locationChange:" plus the address.
        if (auto* l = e.as<LocationChangeEvent>()) s += ":" + l->location;
        if (auto* err = e.as<ErrorEvent>()) s += ":" + err->text;
        seen.push_back(s);
      });
    }
  }
  std::vector<std::string> seen;
};

// gtest builds a new fixture object for each test, so a test starts with its own fake browser and
// an empty opened() list.
class WebViewTest : public porttest::PortsFixture {
 protected:
  WebViewTest() {
    auto b = std::make_unique<FakeSystemBrowser>();
    // The raw pointer is taken before the move, as b is empty afterwards. Ports owns the browser
    // from then on.
    browser = b.get();
    Ports::installBrowser(std::move(b));
  }
  FakeSystemBrowser* browser;
};

}  // namespace

// State and events run on two clocks: isOpen(), viewPort() and the browser's list change inside
// open() and close(), while listeners hear of it one frame later.
TEST_F(WebViewTest, DesktopOpenReportsChangeThenCompleteNextFrameAndCloseLater) {
  DesktopWebView view;
  Recorder rec(view);
  view.open("https://example.test/notice?id=1", {10, 20, 300, 200});
  // Nothing is heard inside the call; the browser got the address at once.
  EXPECT_TRUE(rec.seen.empty());
  EXPECT_EQ(browser->opened(), std::vector<std::string>{"https://example.test/notice?id=1"});
  EXPECT_TRUE(view.isOpen());
  EXPECT_EQ(view.viewPort(), (Rectangle{10, 20, 300, 200}));
  frame();
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"locationChange:https://example.test/notice?id=1", "complete"}));
  EXPECT_EQ(view.location(), "https://example.test/notice?id=1");

  view.close();
  EXPECT_FALSE(view.isOpen());
  // Still the two load events: close() has already cleared isOpen(), but its event waits for the
  // next frame.
  EXPECT_EQ(rec.seen.size(), 2u);
  frame();
  EXPECT_EQ(rec.seen.back(), "close");
  // Closing a closed view says nothing more.
  view.close();
  frame();
  // Two load events and one close. A second close event from the repeated close() would make it
  // four.
  EXPECT_EQ(rec.seen.size(), 3u);
}

// open() and close() fall in the same frame, so the load events are still waiting when the view
// closes. They must not reach listeners of a view that is already shut; the close event alone
// arrives.
TEST_F(WebViewTest, DesktopCloseBeforeLoadDropsTheLoadEvents) {
  DesktopWebView view;
  Recorder rec(view);
  view.open("http://example.test/", {0, 0, 100, 100});
  view.close();
  frame();
  EXPECT_EQ(rec.seen, std::vector<std::string>{"close"});
}

// The list covers other schemes, an address with no scheme, a line break inside an otherwise good
// https address, and no address. Refusal is reported like any other event, on the next frame, and
// leaves the view closed.
TEST_F(WebViewTest, DesktopRefusesNonWebAddressesWithAnErrorAndOpensNothing) {
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.test/", "example.test",
                          "https://example.test/a\nb", ""}) {
    SCOPED_TRACE(url);
    // A new view and recorder per address, so the count of one event below belongs to this address
    // alone.
    DesktopWebView view;
    Recorder rec(view);
    view.open(url, {0, 0, 10, 10});
    EXPECT_TRUE(rec.seen.empty());
    frame();
    ASSERT_EQ(rec.seen.size(), 1u);
    // rfind with position 0 is a prefix test: the event must be an error, whatever its wording.
    EXPECT_EQ(rec.seen[0].rfind("error:", 0), 0u);
    EXPECT_FALSE(view.isOpen());
  }
  // Checked after the loop because the views share one browser, so a single address let through
  // would show here.
  EXPECT_TRUE(browser->opened().empty());
}

TEST_F(WebViewTest, DesktopReportsAMissingBrowserAsError) {
  // Has to come before open(), which is where the view turns to the browser. The address itself is
  // good, so the error can come only from the missing browser.
  browser->setAvailable(false);
  DesktopWebView view;
  Recorder rec(view);
  view.open("https://example.test/", {0, 0, 10, 10});
  frame();
  EXPECT_EQ(rec.seen, std::vector<std::string>{"error:no browser on this system"});
  EXPECT_FALSE(view.isOpen());
}

// Ports hands out a desktop view until another is installed, and installing nullptr brings the
// desktop view back.
TEST_F(WebViewTest, DesktopViewIsThePortsDefault) {
  EXPECT_NE(dynamic_cast<DesktopWebView*>(&Ports::webView()), nullptr);
  auto fake = std::make_unique<FakeWebView>();
  // Kept for comparing addresses, since the unique_ptr is moved into Ports on the next line.
  FakeWebView* f = fake.get();
  Ports::installWebView(std::move(fake));
  EXPECT_EQ(&Ports::webView(), f);
  Ports::installWebView(nullptr);
  EXPECT_NE(dynamic_cast<DesktopWebView*>(&Ports::webView()), nullptr);
}

// Where a window is open but WebKitGTK cannot show the page in it, the page
// goes to the system browser as in a run without embedding, and the run's
// log says so once.
TEST_F(WebViewTest, DesktopFallsBackToTheBrowserWithOneLogLine) {
  struct Case {
    const char* name;
    unsigned long x11Window;
    // With nullptr the setting is not touched, so the second case falls back because of its window
    // number 0 and not because of a setting.
    const char* setting;  // webview_embedded, nullptr: unset
    const char* reason;
  };
  const Case cases[] = {
      {"switched off", 0x1234, "0", "webview_embedded"},
      {"not an X window", 0, nullptr, "not an X window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines;
    // Lines of other categories are dropped, so the count of one further down speaks for the web
    // view alone.
    Log::setSink([&](Log::Level, const std::string& category, const std::string& message) {
      if (category == "webview") lines.push_back(message);
    });
    if (c.setting) Settings::instance().set("webview_embedded", c.setting);
    // The surface has to be set before the view opens a page. The callback, which maps rectangles,
    // hands them back unchanged here.
    WebSurface::set(WebSurface{c.x11Window, [](const Rectangle& r) { return r; }});
    // The browser lives through both cases and its list grows, so the check below counts from this
    // point: two more opens per case.
    size_t before = browser->opened().size();
    {
      DesktopWebView view;
      Recorder rec(view);
      view.open("https://example.test/a", {0, 0, 10, 10});
      frame();
      // A second page on the same view goes to the browser too but must not log again; lines holds
      // one entry after both.
      view.open("https://example.test/b", {0, 0, 10, 10});
      frame();
      EXPECT_FALSE(view.embedded());
      EXPECT_EQ(rec.seen, (std::vector<std::string>{"locationChange:https://example.test/a", "complete",
                                                    "locationChange:https://example.test/b", "complete"}));
    }
    EXPECT_EQ(browser->opened().size(), before + 2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("system browser"), std::string::npos) << lines[0];
    // Surface, setting and sink are global, so they are put back for the next case and for later
    // tests. The sink also refers to lines, which ends with this pass of the loop.
    WebSurface::set(std::nullopt);
    Settings::instance().erase("webview_embedded");
    Log::setSink(nullptr);
  }
}

TEST_F(WebViewTest, DesktopWithoutAWindowUsesTheBrowserQuietly) {
  std::vector<std::string> lines;
  Log::setSink([&](Log::Level, const std::string& category, const std::string& m) {
    if (category == "webview") lines.push_back(m);
  });
  // The quiet path depends on there being no surface at all, so the test stops here if an earlier
  // one left a surface set.
  ASSERT_EQ(WebSurface::current(), nullptr);
  DesktopWebView view;
  view.open("https://example.test/", {0, 0, 10, 10});
  frame();
  EXPECT_EQ(browser->opened(), std::vector<std::string>{"https://example.test/"});
  EXPECT_TRUE(lines.empty());
  Log::setSink(nullptr);
  // Pages in the system browser leave no history here.
  view.open("https://example.test/next", {0, 0, 10, 10});
  frame();
  EXPECT_FALSE(view.canGoBack());
  EXPECT_FALSE(view.canGoForward());
  // With no history goBack() does nothing: the location stays at the second page after the frame.
  view.goBack();
  frame();
  EXPECT_EQ(view.location(), "https://example.test/next");
}

TEST_F(WebViewTest, EmbeddedPagesGoOnlyToWebAddressesAndEmptyFrames) {
  // The scheme is matched without regard to case, and of the about: addresses only the two that
  // stand for empty or inline frames pass; about:config is refused below.
  for (const char* url : {"http://127.0.0.1:8080/terms.html", "https://example.test/login#{\"returnCode\":0}",
                          "HTTPS://example.test/", "about:blank", "about:srcdoc"}) {
    EXPECT_TRUE(WebKitPane::navigationAllowed(url)) << url;
  }
  // A wrapped https address does not count as one: blob: and view-source: are refused for their
  // own scheme. A user part before the @ is refused as well, since the text ahead of it can pass
  // for the host.
  for (const char* url : {"file:///etc/passwd", "data:text/html,<b>x</b>", "javascript:alert(1)",
                          "blob:https://example.test/1", "card-client://store", "about:config", "ftp://example.test/",
                          "view-source:https://example.test/", "https://login.example.test@example.test/", ""}) {
    // The reason is optional, as the loop above leaves it out, but a refusal must fill it when
    // asked.
    std::string why;
    EXPECT_FALSE(WebKitPane::navigationAllowed(url, &why)) << url;
    EXPECT_FALSE(why.empty()) << url;
  }
}

// A kept page's loads get through only from its own origins (and the data
// and blank frames its own scripts make); every other kind of load is
// blocked, frames included, but the top-level page, which the view's
// navigation rules send to the browser instead.
TEST(OriginFilter, OnlyTheKeptOriginsGetThrough) {
  const nlohmann::json rules =
      nlohmann::json::parse(OriginFilter::rules({"http://127.0.0.1:8123", "https://Login.Example:443/pp/start.do",
                                                 "http://a@b.example/", "http://a(b.example/"}));
  std::vector<std::string> through;
  std::vector<nlohmann::json> blocks;
  for (const auto& r : rules) {
    // In WebKit's content rules an ignore-previous-rules entry cancels those before it, so order
    // matters: a block placed after the exceptions would stop the kept origins too.
    if (r["action"]["type"] == "ignore-previous-rules") through.push_back(r["trigger"]["url-filter"]);
    if (r["action"]["type"] == "block") {
      EXPECT_TRUE(through.empty()) << "every block comes before the exceptions";
      blocks.push_back(r["trigger"]);
    }
  }
  // A kept origin gives three patterns: its pages, its blobs and its web sockets. The escaped dots
  // and the closing slash keep neighbours out: port 81234 does not match ":8123/", nor does
  // login.example.other match "login\.example/".
  EXPECT_EQ(through, (std::vector<std::string>{"^about:", "^data:", "^http://127\\.0\\.0\\.1:8123/",
                                               "^blob:http://127\\.0\\.0\\.1:8123/", "^ws://127\\.0\\.0\\.1:8123/",
                                               "^https://login\\.example/", "^blob:https://login\\.example/",
                                               "^wss://login\\.example/"}));
  // One block names the resource kinds without "document"; the other takes documents, but in child
  // frames alone. Together they leave the top-level page free.
  ASSERT_EQ(blocks.size(), 2u);
  for (const auto& b : blocks) EXPECT_EQ(b["url-filter"], ".*");
  const auto& kinds = blocks[0]["resource-type"];
  EXPECT_EQ(std::find(kinds.begin(), kinds.end(), "document"), kinds.end()) << "the top-level page is the view's";
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), "script"), kinds.end());
  EXPECT_EQ(blocks[1]["resource-type"], nlohmann::json::array({"document"}));
  EXPECT_EQ(blocks[1]["load-context"], nlohmann::json::array({"child-frame"}));
}

// Without auto load the fake's open() only records, so the one event after the first frame is the
// error for the mailto address. The page's side is then played through the fire calls.
TEST_F(WebViewTest, FakeRecordsAndPlaysThePageSide) {
  FakeWebView view;
  Recorder rec(view);
  view.open("https://example.test/pay", {1, 2, 3, 4});
  view.open("mailto:someone@example.test", {1, 2, 3, 4});
  ASSERT_EQ(view.opened().size(), 1u);
  EXPECT_EQ(view.opened()[0].url, "https://example.test/pay");
  EXPECT_EQ(view.refused(), std::vector<std::string>{"mailto:someone@example.test"});
  frame();
  ASSERT_EQ(rec.seen.size(), 1u);
  EXPECT_EQ(rec.seen[0].rfind("error:", 0), 0u);

  // A listener keeps the page from leaving for the second address.
  view.addEventListener(LocationChangeEvent::LOCATION_CHANGING, [](Event& e) {
    // Added after the recorder, so the recorder still notes the locationChanging event that this
    // listener prevents.
    if (e.as<LocationChangeEvent>()->location.find("/leave") != std::string::npos) e.preventDefault();
  });
  view.fireNavigation("https://example.test/step2");
  view.fireNavigation("https://example.test/leave");
  view.fireComplete();
  // The fire calls queue their events as well; the count is still the earlier error.
  EXPECT_EQ(rec.seen.size(), 1u);
  frame();
  // step2 gives a changing and a change event. leave gives the changing event alone, because it
  // was prevented, and so the location below is still step2.
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"error:only http and https addresses are opened",
                                                "locationChanging:https://example.test/step2",
                                                "locationChange:https://example.test/step2",
                                                "locationChanging:https://example.test/leave", "complete"}));
  EXPECT_EQ(view.prevented(), std::vector<std::string>{"https://example.test/leave"});
  EXPECT_EQ(view.location(), "https://example.test/step2");

  view.close();
  frame();
  EXPECT_EQ(view.closeCount(), 1);
  EXPECT_EQ(rec.seen.back(), "close");
}

// With auto load on, open() plays the load itself and yields the same two events, in the same
// frame, as the desktop view.
TEST_F(WebViewTest, FakeAutoLoadBehavesAsTheDesktopView) {
  FakeWebView view;
  view.setAutoLoad(true);
  Recorder rec(view);
  view.open("https://example.test/", {0, 0, 1, 1});
  EXPECT_TRUE(rec.seen.empty());
  frame();
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"locationChange:https://example.test/", "complete"}));
}

TEST_F(WebViewTest, FakeKeepsTheHistoryOfTheAddressesItReached) {
  FakeWebView view;
  view.setAutoLoad(true);
  Recorder rec(view);
  view.open("https://example.test/a", {0, 0, 1, 1});
  frame();
  EXPECT_FALSE(view.canGoBack());
  view.fireNavigation("https://example.test/b");
  frame();
  // A bare location change adds a page to the history just as a navigation does.
  view.fireLocationChange("https://example.test/c");
  frame();
  EXPECT_EQ(view.history(), (std::vector<std::string>{"https://example.test/a", "https://example.test/b",
                                                      "https://example.test/c"}));
  EXPECT_TRUE(view.canGoBack());
  EXPECT_FALSE(view.canGoForward());

  // Back: the page before, reported as a page loaded.
  rec.seen.clear();
  view.goBack();
  // The place in the history moves inside goBack(); the events and the check of location() follow
  // after the frame.
  EXPECT_TRUE(view.canGoForward());
  frame();
  EXPECT_EQ(rec.seen, (std::vector<std::string>{"locationChange:https://example.test/b", "complete"}));
  EXPECT_EQ(view.location(), "https://example.test/b");
  view.goForward();
  frame();
  EXPECT_EQ(view.location(), "https://example.test/c");

  // A new page after going back drops the pages ahead.
  view.goBack();
  frame();
  view.fireNavigation("https://example.test/d");
  frame();
  // From a, b, c the view stood on b when d arrived, so c is dropped and d takes its place as the
  // last page.
  EXPECT_EQ(view.history(), (std::vector<std::string>{"https://example.test/a", "https://example.test/b",
                                                      "https://example.test/d"}));
  EXPECT_FALSE(view.canGoForward());
  view.goBack();
  // Two steps back within one frame both count, from d over b to a, because the position moves
  // with each call.
  view.goBack();
  frame();
  EXPECT_EQ(view.location(), "https://example.test/a");
  EXPECT_FALSE(view.canGoBack());
  rec.seen.clear();
  view.goBack();
  frame();
  EXPECT_TRUE(rec.seen.empty()) << "nothing before the first page";

  // Closed and opened again, the view starts afresh.
  view.close();
  frame();
  // The history goes with the page, so the next open() begins a list of one entry instead of
  // adding e after d.
  EXPECT_TRUE(view.history().empty());
  view.open("https://example.test/e", {0, 0, 1, 1});
  frame();
  EXPECT_EQ(view.history(), std::vector<std::string>{"https://example.test/e"});
}
