/*
 * Drives CustomWebView over a fake extension port and a fake web view port and checks the two ways
 * it can show a page. The device model read through the extension picks the way. With one model
 * the address goes out as an extension call and status events come back; with the other the web
 * view port opens the page, and a return bar may join the stage. The choice and the extension
 * wrapper are static state, so the fixture resets both before and after a test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/util/AndroidANE.h"
#include "card/util/CustomWebView.h"
#include "card/util/CustomWebViewEvent.h"
#include "card/util/FlashAndroidNativeExtension.h"
#include "platform/display/Stage.h"
#include "platform/ports/FakeNativeExtensions.h"
#include "platform/ports/FakeWebView.h"
#include "platform/ports/PortsFixture.h"

using namespace card::util;
using platform::Json;
using platform::Rectangle;

namespace {

class CustomWebViewTest : public porttest::PortsFixture {
 protected:
  CustomWebViewTest() {
    // The port takes ownership of the fake, so its raw pointer is taken before the move. The
    // pointer is good only while that fake stays installed.
    auto fake = std::make_unique<platform::FakeNativeExtensions>();
    ext = fake.get();
    platform::Ports::installNativeExtensions(std::move(fake));
    auto web = std::make_unique<platform::FakeWebView>();
    view = web.get();
    platform::Ports::installWebView(std::move(web));
    CustomWebView::resetForTests();
    AndroidANE::destroyForTests();
  }
  ~CustomWebViewTest() override {
    AndroidANE::destroyForTests();
    CustomWebView::resetForTests();
  }

  // The device reports its model through the utility extension.
  void deviceModel(const std::string& model) {
    // The reply is one string with its fields joined by bars and the model first, as in
    // "MX4|Android|5.1".
    ext->script(FlashAndroidNativeExtension::EXTENSION_ID, FlashAndroidNativeExtension::functionName(),
                Json(model + "|Android|5.1"));
  }
  void listen(CustomWebView& w) {
    for (const char* type :
         {CustomWebViewEvent::URL_FINISH_LOADED, CustomWebViewEvent::URL_ERROE, CustomWebViewEvent::WEB_VIEW_CLOSE}) {
      // Type and address are joined by a space, so an event without an address is recorded with a
      // trailing space, as in "url_error ".
      w.on<CustomWebViewEvent>(type, [this](CustomWebViewEvent& e) { events.push_back(e.type() + " " + e.url); });
    }
  }
  void tap(double x, double y) {
    stage.mouseMove(x, y);
    stage.mouseDown(x, y);
    stage.mouseUp(x, y);
  }

  platform::FakeNativeExtensions* ext = nullptr;
  platform::FakeWebView* view = nullptr;
  // Must stay declared above bare, which is initialised from it: members are initialised in the
  // order of their declaration.
  platform::Stage stage;
  // The stage's own layers.
  const int bare = stage.numChildren();
  std::vector<std::string> events;
};

}  // namespace

TEST_F(CustomWebViewTest, ViewportsByType) {
  const Rectangle given{10, 20, 300, 200};
  struct Case {
    int type;
    std::optional<Rectangle> rect;
    Rectangle expected;
  };
  // Only type 1 honours the given rectangle. Type 2 replaces it with a strip that starts 58 down
  // and still ends at 640, since 58 + 582 = 640.
  const Case cases[] = {{1, std::nullopt, {0, 0, 863, 640}},
                        {1, given, given},
                        {2, given, {0, 58, 960, 582}},
                        {3, given, {0, 0, 860, 640}}};
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.type);
    CustomWebView w(stage, cs.rect, cs.type);
    EXPECT_EQ(w.viewPort(), cs.expected);
  }
}

TEST_F(CustomWebViewTest, NativeViewReportsEveryAddressAndNeverACloseOrError) {
  deviceModel("SM-G900");
  CustomWebView w(stage);
  EXPECT_FALSE(CustomWebView::usesBuiltInView());
  listen(w);
  w.loadUrl("https://passport.test/login");
  const auto& calls = ext->calls();
  ASSERT_FALSE(calls.empty());
  // Only the last call is compared, because the log also holds what was called before the load.
  EXPECT_EQ(ext->args(calls.size() - 1), Json::array({2, "https://passport.test/login"}));
  EXPECT_TRUE(view->opened().empty());
  ext->fireStatus(FlashAndroidNativeExtension::EXTENSION_ID, "data", "https://passport.test/step");
  // The part after the # must reach the listener uncut.
  ext->fireStatus(FlashAndroidNativeExtension::EXTENSION_ID, "data", "https://passport.test/done#token");
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"url_finish_load https://passport.test/step",
                                              "url_finish_load https://passport.test/done#token"}));
  // The frame after dispose gives a late event the chance to arrive before the count is checked.
  w.dispose();
  frame();
  EXPECT_EQ(events.size(), 2u) << "the native path announces no close";
  EXPECT_FALSE(AndroidANE::getInstance().hasService());
}

TEST_F(CustomWebViewTest, BuiltInViewPlacesItsReturnBarByTypeAndTag) {
  deviceModel("MX4");
  struct Case {
    int type;
    const char* tag;
    const char* bar;
    double x;
  };
  // A null bar means that none is expected: type 3 gets one only with its tag. For types 1 and 3
  // the bar starts at the right edge of the default viewport, 863 or 860; for type 2 it starts at
  // 840.
  const Case cases[] = {{1, "", "web_returnBar", 863},
                        {3, "tipsora", "web_returnBar_tipsora", 860},
                        {3, "", nullptr, 0},
                        {2, "", "mc_topReturnBar", 960 - 120}};
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.type);
    CustomWebView w(stage, std::nullopt, cs.type);
    ASSERT_TRUE(CustomWebView::usesBuiltInView());
    w.loadUrl("https://help.test/tips", true, cs.tag);
    ASSERT_TRUE(view->isOpen());
    EXPECT_EQ(view->opened().back().viewPort, w.viewPort());
    if (cs.bar) {
      auto* bar = stage.getChildByName(cs.bar);
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->x(), cs.x);
    } else {
      EXPECT_EQ(stage.numChildren(), bare);
    }
    // The cases share one stage, so a bar left behind here would spoil the child counts of the
    // next case.
    w.dispose();
    EXPECT_EQ(stage.numChildren(), bare);
    EXPECT_FALSE(view->isOpen());
  }
  CustomWebView plain(stage);
  plain.loadUrl("https://help.test/", false);
  EXPECT_EQ(stage.numChildren(), bare) << "no bar when none is asked for";
}

TEST_F(CustomWebViewTest, BuiltInViewReportsLocationsErrorsAndClosesOnceByItsBar) {
  deviceModel("MX4");
  CustomWebView w(stage);
  listen(w);
  w.loadUrl("https://passport.test/login");
  view->fireLocationChange("https://passport.test/next");
  view->fireError("page failed");
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"url_finish_load https://passport.test/next", "url_error "}));

  // The bar starts at x 863, so 903 lies on it. No frame runs before the checks: the close is
  // announced within the tap itself.
  tap(863 + 40, 300);
  EXPECT_EQ(events.back(), "web_view_close ");
  EXPECT_FALSE(view->isOpen());
  EXPECT_EQ(stage.getChildByName("web_returnBar"), nullptr);
  frame();
  // The page is already closed, so this dispose must add no second close event.
  w.dispose();
  frame();
  EXPECT_EQ(std::count(events.begin(), events.end(), "web_view_close "), 1) << "closed once";

  // On this device dispose of an open page announces the close.
  w.loadUrl("https://passport.test/again");
  w.dispose();
  EXPECT_EQ(events.back(), "web_view_close ");
  // A page the user closed outside the client closes the view too.
  w.loadUrl("https://passport.test/third");
  view->fireClose();
  frame();
  // The three closes are the tap on the bar, the dispose of an open page and the close fired by
  // the port.
  EXPECT_EQ(std::count(events.begin(), events.end(), "web_view_close "), 3);
  EXPECT_EQ(stage.numChildren(), bare);
}
