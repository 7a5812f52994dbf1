/*
 * Runs the extension wrappers and the web view over the desktop's own extension port, with fakes
 * for the device, browser, social and advertising ports behind it. A call goes from a wrapper
 * through its port to one of the fakes. Some answers are returned directly, while others come back
 * as events that the tests collect in a list and read after running a frame. The tests also pin
 * down how requests that the desktop cannot serve are refused.
 */
#include <gtest/gtest.h>

#include "card/util/CustomWebView.h"
#include "card/util/CustomWebViewEvent.h"
#include "card/util/DesktopGallery.h"
#include "card/util/DesktopNativeBridges.h"
#include "card/util/FlashAndroidNativeEvent.h"
#include "card/util/FlashAndroidNativeExtension.h"
#include "card/util/NativeExtensionForFacebook.h"
#include "card/util/UDTool.h"
#include "platform/core/Settings.h"
#include "card/util/VelmADServiceManager.h"
#include "platform/display/Stage.h"
#include "platform/events/StatusEvent.h"
#include "platform/ports/DesktopWebView.h"
#include "platform/ports/FakeAdvertising.h"
#include "platform/ports/FakeDeviceInfo.h"
#include "platform/ports/FakeSocialNetwork.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/PortsFixture.h"

using namespace card::util;

namespace {

// The desktop's own extension port, with doubles of the ports it answers from.
class DesktopNativeBridgesTest : public porttest::PortsFixture {
 protected:
  // Each fake is owned by its port once installed; the raw pointers let the tests set up answers
  // and read what was recorded.
  DesktopNativeBridgesTest() {
    auto dev = std::make_unique<platform::FakeDeviceInfo>();
    device = dev.get();
    device->setModel("ThinkPad X1");
    device->setNetworkAddress("192.168.7.9");
    platform::Ports::installDeviceInfo(std::move(dev));
    auto b = std::make_unique<platform::FakeSystemBrowser>();
    browser = b.get();
    platform::Ports::installBrowser(std::move(b));
    auto s = std::make_unique<platform::FakeSocialNetwork>();
    social = s.get();
    platform::Ports::installSocial(std::move(s));
    auto a = std::make_unique<platform::FakeAdvertising>();
    ads = a.get();
    platform::Ports::installAdvertising(std::move(a));
    // Both classes keep static state. It is cleared once the fakes are in place, so that the first
    // question of a test is answered from them.
    UDTool::resetForTests();
    CustomWebView::resetForTests();
  }
  ~DesktopNativeBridgesTest() override {
    UDTool::resetForTests();
    CustomWebView::resetForTests();
    // The manager is a singleton that a test may have created, and it must not carry over into the
    // next test.
    VelmADServiceManager::destroyForTests();
  }

  platform::FakeDeviceInfo* device = nullptr;
  platform::FakeSystemBrowser* browser = nullptr;
  platform::FakeSocialNetwork* social = nullptr;
  platform::FakeAdvertising* ads = nullptr;
};

}  // namespace

TEST_F(DesktopNativeBridgesTest, TheUtilityExtensionAnswersWhatTheMachineKnowsAndRefusesTheRest) {
  EXPECT_TRUE(DesktopNativeBridges::active());
  FlashAndroidNativeExtension ane;
  std::vector<std::string> heard;
  // Answers and errors go into one list with a prefix each, so that their order across both kinds
  // can be checked.
  ane.on<FlashAndroidNativeEvent>(FlashAndroidNativeEvent::GET_ANDROID_DATA,
                                  [&](FlashAndroidNativeEvent& e) { heard.push_back("data " + e.data); });
  ane.on<FlashAndroidNativeEvent>(FlashAndroidNativeEvent::GET_ANDROID_ERROR,
                                  [&](FlashAndroidNativeEvent& e) { heard.push_back("error " + e.data); });
  EXPECT_EQ(ane.getMacAddress(), device->deviceId());
  EXPECT_EQ(ane.getIpAddress(), "192.168.7.9");
  std::vector<std::string> infos = ane.getMobileInfos();
  ASSERT_GE(infos.size(), 2u);
  EXPECT_EQ(infos[0], "ThinkPad X1");
  EXPECT_EQ(infos[1], "Linux test");
  // A question the desktop cannot answer returns an empty value at once, and its error event
  // follows later. This call and the next account for the first two entries of heard.
  EXPECT_EQ(ane.getImeiAddress(), "");
  EXPECT_TRUE(ane.getKeyInfos().is_null());
  // The gallery is a file chooser; without one it says so, and a run
  // without a desktop names its picture in a setting.
  auto& settings = platform::Settings::instance();
  // Naming a program that does not exist makes the gallery fail the same way on any machine,
  // whatever choosers are installed there.
  settings.set(card::util::DesktopGallery::PICKER_SETTING, "card-no-such-chooser");
  ane.openGallery();
  frame();
  ASSERT_EQ(heard.size(), 3u);
  for (size_t i = 0; i < 2; ++i) EXPECT_NE(heard[i].find("error operation"), std::string::npos) << heard[i];
  EXPECT_NE(heard[0].find("not available"), std::string::npos);
  EXPECT_EQ(heard[2], "error no file chooser");
  // The picker setting still names the missing program, so this also shows that a named file is
  // used before any chooser is tried.
  settings.set(card::util::DesktopGallery::FILE_SETTING, "/pics/chosen.png");
  ane.openGallery();
  frame();
  EXPECT_EQ(heard.back(), "data /pics/chosen.png");
  // Settings is one shared instance, so both keys are removed to keep them from reaching later
  // tests.
  settings.erase(card::util::DesktopGallery::FILE_SETTING);
  settings.erase(card::util::DesktopGallery::PICKER_SETTING);

  heard.clear();
  ane.loadUrl("https://forum.test/tips");
  // An address that names a local file is answered with an error event and never reaches the
  // browser, whose log keeps just the first address.
  ane.loadUrl("file:///etc/passwd");
  frame();
  EXPECT_EQ(browser->opened(), std::vector<std::string>{"https://forum.test/tips"});
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], "data https://forum.test/tips");
  // Finding the prefix at position 0 means that the text starts with it; the wording after it is
  // left open.
  EXPECT_EQ(heard[1].rfind("error ", 0), 0u);

  // The expected value is the device id in capitals, so an id "ab12" would give "AB12". The cast
  // to unsigned char matters because toupper is undefined for negative char values.
  EXPECT_EQ(UDTool::UDID(), [&] {
    std::string id = device->deviceId();
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
  }());
}

TEST_F(DesktopNativeBridgesTest, SocialLoginAndAdvertisingGoToTheirPorts) {
  NativeExtensionForFacebook fb;
  std::vector<std::string> heard;
  fb.on<platform::StatusEvent>(platform::StatusEvent::STATUS,
                               [&](platform::StatusEvent& e) { heard.push_back(e.code + "/" + e.level); });
  fb.login();
  EXPECT_EQ(social->loginCount(), 1);
  // The user id is passed first and the token second, but the event's level carries them the other
  // way round, joined by a comma: "EAAtoken,100042".
  social->fireLogin("100042", "EAAtoken");
  frame();
  frame();
  EXPECT_EQ(heard, std::vector<std::string>{"loginSuccess/EAAtoken,100042"});

  // With the network unavailable the wrapper reports the failure itself: the login count stays at
  // 1, so the port was not asked again.
  social->setAvailable(false);
  fb.login();
  frame();
  EXPECT_EQ(heard.back().rfind("loginFail/", 0), 0u);
  EXPECT_EQ(social->loginCount(), 1);

  VelmADServiceManager::instance().reportEvent(VelmADServiceManager::EvtName_Purchase, "9");
  ASSERT_EQ(ads->events().size(), 1u);
  EXPECT_EQ(ads->events()[0].name, "Purchase");
  // The second argument of reportEvent arrives as the userId value of the event.
  EXPECT_EQ(ads->events()[0].values.at("userId"), "9");
}

TEST_F(DesktopNativeBridgesTest, PagesGoThroughTheWebViewPortToTheSystemBrowser) {
  // Replaces the web view port with the desktop one, which hands pages to the system browser. This
  // is done before the view is built.
  platform::Ports::installWebView(std::make_unique<platform::DesktopWebView>());
  platform::Stage stage;
  CustomWebView w(stage);
  EXPECT_TRUE(CustomWebView::usesBuiltInView()) << "the desktop has no native web view";
  std::vector<std::string> events;
  for (const char* type :
       {CustomWebViewEvent::URL_FINISH_LOADED, CustomWebViewEvent::URL_ERROE, CustomWebViewEvent::WEB_VIEW_CLOSE}) {
    w.on<CustomWebViewEvent>(type, [&](CustomWebViewEvent& e) { events.push_back(e.type() + " " + e.url); });
  }
  w.loadUrl("https://help.test/page");
  frame();
  EXPECT_EQ(browser->opened(), std::vector<std::string>{"https://help.test/page"});
  EXPECT_EQ(events, std::vector<std::string>{"url_finish_load https://help.test/page"});
  // The close is recorded during dispose, so no frame is needed before the check.
  w.dispose();
  EXPECT_EQ(events.back(), "web_view_close ");

  // The view can load again after dispose. A script address ends in url_error without an address,
  // and the browser's log still holds one page.
  w.loadUrl("javascript:alert(1)");
  frame();
  EXPECT_EQ(events.back(), "url_error ");
  EXPECT_EQ(browser->opened().size(), 1u);
}
