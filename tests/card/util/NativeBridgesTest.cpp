#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/util/AndroidANE.h"
#include "card/util/FlashAndroidNativeEvent.h"
#include "card/util/FlashAndroidNativeExtension.h"
#include "card/util/NativeExtensionForFacebook.h"
#include "card/util/UDTool.h"
#include "card/util/VelmADServiceManager.h"
#include "platform/core/Settings.h"
#include "platform/events/StatusEvent.h"
#include "platform/ports/FakeDeviceInfo.h"
#include "platform/ports/FakeNativeExtensions.h"
#include "platform/ports/PortsFixture.h"

using namespace card::util;
using platform::FakeNativeExtensions;
using platform::Json;

namespace {

const char* kUtility = FlashAndroidNativeExtension::EXTENSION_ID;

// The utility extension's device side, scripted per operation code.
class NativeBridgesTest : public porttest::PortsFixture {
 protected:
  NativeBridgesTest() {
    auto fake = std::make_unique<FakeNativeExtensions>();
    ext = fake.get();
    platform::Ports::installNativeExtensions(std::move(fake));
    auto dev = std::make_unique<platform::FakeDeviceInfo>();
    device = dev.get();
    platform::Ports::installDeviceInfo(std::move(dev));
    ext->scriptFn(kUtility, FlashAndroidNativeExtension::functionName(), [this](const Json& args) {
      auto it = answers.find(static_cast<int>(args[0].get<int>()));
      return it == answers.end() ? Json() : it->second;
    });
    AndroidANE::destroyForTests();
    AndroidANE::setBusyOverlay({[this](const std::string& k) { busy.push_back("show " + k); },
                                [this](const std::string& k) { busy.push_back("hide " + k); }});
    UDTool::resetForTests();
    UDTool::setStore({[this] { return storedMac; }, [this](const std::string& v) { saves.push_back(v); },
                      [this] { return storedIdfa; }, [this](const std::string& v) { saves.push_back("idfa " + v); }});
  }
  ~NativeBridgesTest() override {
    AndroidANE::destroyForTests();
    AndroidANE::setBusyOverlay({});
    UDTool::setStore({});
    UDTool::resetForTests();
    VelmADServiceManager::destroyForTests();
    VelmADServiceManager::setPlayerIdSource(nullptr);
  }

  // The arguments of every call of the utility function, in order.
  std::vector<Json> utilityCalls() const {
    std::vector<Json> out;
    for (size_t i = 0; i < ext->calls().size(); ++i)
      if (ext->calls()[i].extensionId == kUtility) out.push_back(ext->args(i));
    return out;
  }

  FakeNativeExtensions* ext = nullptr;
  platform::FakeDeviceInfo* device = nullptr;
  std::map<int, Json> answers;
  std::vector<std::string> busy;
  std::string storedMac, storedIdfa;
  std::vector<std::string> saves;
};

}  // namespace

TEST_F(NativeBridgesTest, UtilityOperationsSendTheirCodesAndReadTheirResults) {
  answers = {{0, "02:1a:ff:00:00:01"}, {1, "10.0.0.7"},         {3, "35693803"}, {4, true},
             {7, "MX4|Meizu|5.1"},     {8, Json::array({1, 2})}};
  FlashAndroidNativeExtension ane;
  EXPECT_EQ(ane.getMacAddress(), "02:1a:ff:00:00:01");
  EXPECT_EQ(ane.getIpAddress(), "10.0.0.7");
  EXPECT_EQ(ane.getImeiAddress(), "35693803");
  EXPECT_TRUE(ane.webViewBack());
  EXPECT_EQ(ane.getMobileInfos(), (std::vector<std::string>{"MX4", "Meizu", "5.1"}));
  EXPECT_EQ(ane.getKeyInfos(), Json::array({1, 2}));
  ane.loadUrl("https://example.test/page");
  ane.openGallery();
  ane.uploadImage("/pics/a.png", "http://up.test/upload.php");
  std::vector<Json> calls = utilityCalls();
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls[6], Json::array({2, "https://example.test/page"}));
  EXPECT_EQ(calls[7], Json::array({5}));
  EXPECT_EQ(calls[8], Json::array({6, "/pics/a.png", "http://up.test/upload.php"}));

  // Without results every operation gives its empty answer.
  answers.clear();
  EXPECT_EQ(ane.getMacAddress(), "");
  EXPECT_FALSE(ane.webViewBack());
  EXPECT_TRUE(ane.getMobileInfos().empty());
  EXPECT_TRUE(ane.getKeyInfos().is_null());
  // And without a context nothing is called at all.
  ane.dispose();
  size_t before = ext->calls().size();
  EXPECT_EQ(ane.getIpAddress(), "");
  ane.loadUrl("https://example.test/");
  EXPECT_EQ(ext->calls().size(), before);
}

TEST_F(NativeBridgesTest, StatusesBecomeDataAndErrorEventsUntilTheContextIsGone) {
  FlashAndroidNativeExtension ane;
  std::vector<std::string> heard;
  ane.on<FlashAndroidNativeEvent>(FlashAndroidNativeEvent::GET_ANDROID_DATA,
                                  [&](FlashAndroidNativeEvent& e) { heard.push_back("data " + e.data); });
  ane.on<FlashAndroidNativeEvent>(FlashAndroidNativeEvent::GET_ANDROID_ERROR,
                                  [&](FlashAndroidNativeEvent& e) { heard.push_back("error " + e.data); });
  for (const char* code : {"data", "exception", "trace", "other"}) ext->fireStatus(kUtility, code, code);
  frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"data data", "error exception", "error trace"}));
  ane.dispose();
  ext->fireStatus(kUtility, "data", "late");
  frame();
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(NativeBridgesTest, AndroidAneKeepsOneCallbackForEveryReportUntilTheServiceIsRenewed) {
  AndroidANE& ane = AndroidANE::getInstance();
  std::vector<std::string> got;
  ane.loadUrl("https://nowhere.test/", [&](const std::string& d) { got.push_back(d); });
  EXPECT_TRUE(utilityCalls().empty()) << "nothing without a service";

  ane.openService();
  ane.loadUrl("https://login.test/", [&](const std::string& d) { got.push_back(d); });
  EXPECT_EQ(busy, std::vector<std::string>{"show default"});
  ext->fireStatus(kUtility, "data", "https://login.test/a");
  ext->fireStatus(kUtility, "data", "https://login.test/b#result");
  frame();
  EXPECT_EQ(got, (std::vector<std::string>{"https://login.test/a", "https://login.test/b#result"}));
  EXPECT_EQ(busy.back(), "hide default");

  // A renewed service drops the gallery's pending callback.
  ane.openGallery([&](const std::string& d) { got.push_back("gallery " + d); });
  ane.openService();
  ext->fireStatus(kUtility, "data", "/pics/chosen.png");
  frame();
  EXPECT_EQ(got.size(), 2u);

  // A ticket's pictures go over https; plain http only where the setting
  // lets it (the local world).
  platform::Settings::instance().set(AndroidANE::UPLOAD_HOST_SETTING, "tickets.test");
  ane.uploadImage("/pics/chosen.png", [&](const std::string& d) { got.push_back("upload " + d); });
  EXPECT_EQ(utilityCalls().back(), Json::array({6, "/pics/chosen.png", "https://tickets.test/upload.php"}));
  platform::Settings::instance().set("passport_allow_http", "1");
  ane.uploadImage("/pics/chosen.png", [&](const std::string& d) { got.push_back("upload " + d); });
  EXPECT_EQ(utilityCalls().back(), Json::array({6, "/pics/chosen.png", "http://tickets.test/upload.php"}));
  platform::Settings::instance().erase("passport_allow_http");
  platform::Settings::instance().erase(AndroidANE::UPLOAD_HOST_SETTING);
  ext->fireStatus(kUtility, "data", "{\"status\":0}");
  frame();
  EXPECT_EQ(got.back(), "upload {\"status\":0}");

  answers = {{8, 1234567}};
  EXPECT_EQ(ane.getKey(), "1234567");
  busy.clear();
  ane.dispose();
  EXPECT_FALSE(ane.hasService());
  EXPECT_EQ(ane.getKey(), "");
  EXPECT_EQ(busy, std::vector<std::string>{"hide default"});
}

TEST_F(NativeBridgesTest, DeviceIdIsStoredUpperCasedAndNeverWhenThereIsNone) {
  // A stored id in lower case: as stored first, then upper-cased and stored.
  storedMac = "02:ab:cd:00:00:01";
  EXPECT_EQ(UDTool::UDID(), "02:ab:cd:00:00:01");
  EXPECT_TRUE(saves.empty());
  EXPECT_EQ(UDTool::UDID(), "02:AB:CD:00:00:01");
  EXPECT_EQ(saves, std::vector<std::string>{"02:AB:CD:00:00:01"});

  // Nothing stored and nothing from the extension: no id for the whole run.
  UDTool::resetForTests();
  storedMac.clear();
  saves.clear();
  EXPECT_EQ(UDTool::UDID(), UDTool::NO_UDID);
  answers = {{0, "aa:bb"}};
  EXPECT_EQ(UDTool::UDID(), UDTool::NO_UDID) << "fixed for the run";
  EXPECT_TRUE(saves.empty());

  UDTool::resetForTests();
  EXPECT_EQ(UDTool::UDID(), "AA:BB");
  EXPECT_EQ(saves, std::vector<std::string>{"AA:BB"});

  UDTool::resetForTests();
  device->setOsText("iPhone OS 9.3");
  EXPECT_EQ(UDTool::UDID(), "");

  answers = {{3, "35693803abc"}};
  EXPECT_EQ(UDTool::getHardwareImeiAddress(), "35693803ABC");
}

TEST_F(NativeBridgesTest, AdvertisingIdAndNetworkAddress) {
  EXPECT_EQ(UDTool::IDFA(), "") << "this client obtains none";
  UDTool::resetForTests();
  storedIdfa = "ad-id";
  EXPECT_EQ(UDTool::IDFA(), "ad-id");
  EXPECT_EQ(UDTool::IDFA(), "ad-id");
  EXPECT_EQ(saves, std::vector<std::string>{"idfa ad-id"});

  const std::pair<const char*, const char*> cases[] = {{"192.168.1.20", "192.168.1.20"}, {"127.0.0.1", "0.0.0.0"},
                                                       {"fe80::1", "0.0.0.0"},           {"1.2.3.4.5", "0.0.0.0"},
                                                       {"1.2.3.1000", "0.0.0.0"},        {"", "0.0.0.0"}};
  for (auto [given, expected] : cases) {
    device->setNetworkAddress(given);
    EXPECT_EQ(UDTool::getNetworkIpAddress(), expected) << given;
  }
}

TEST_F(NativeBridgesTest, AdvertisingEventsSendThePlayerForTheDefaultId) {
  const char* kAd = "com.example.androidvelmadanejava";
  VelmADServiceManager& ads = VelmADServiceManager::instance();
  ads.init("54");
  ads.reportEvent(VelmADServiceManager::EvtName_Open, "");
  ads.reportEvent(VelmADServiceManager::EvtName_Login);
  VelmADServiceManager::setPlayerIdSource([] { return "777"; });
  ads.reportEvent(VelmADServiceManager::EvtName_LevelAchieved);
  ASSERT_EQ(ext->calls().size(), 4u);
  EXPECT_EQ(ext->calls()[0].function, "init");
  EXPECT_EQ(ext->args(0), Json::array({"54"}));
  EXPECT_EQ(ext->calls()[1].function, "report event");
  EXPECT_EQ(ext->args(1), Json::array({"Open", ""}));
  EXPECT_EQ(ext->args(2), Json::array({"Login", ""})) << "no player yet";
  EXPECT_EQ(ext->args(3), Json::array({"Level Achieved", "777"}));
  std::vector<std::string> ids = ext->createdIds();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), kAd), 4) << "a wrapper per report";
}

TEST_F(NativeBridgesTest, SocialNetworkWrapperCallsByNameAndPassesOnItsLoginStatuses) {
  const char* kFb = NativeExtensionForFacebook::EXTENSION_ID;
  NativeExtensionForFacebook fb;
  std::vector<std::string> heard;
  fb.on<platform::StatusEvent>(platform::StatusEvent::STATUS,
                               [&](platform::StatusEvent& e) { heard.push_back(e.code + "/" + e.level); });
  fb.login();
  fb.appEvents("t", "purchase", "item", "gem");
  fb.openInterstitialAd("placement-1");
  EXPECT_EQ(ext->calls()[0].function, "login");
  EXPECT_EQ(ext->args(1), Json::array({"t", "purchase", "item", "gem", "", "", ""}));
  EXPECT_EQ(ext->calls()[2].function, "Audience Network");
  for (const char* code : {"loginSuccess", "loginFail", "logout", "shareDone"}) ext->fireStatus(kFb, code, "x");
  frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"loginSuccess/x", "loginFail/x", "logout/x"}));
  auto [token, user] = NativeExtensionForFacebook::splitLogin("EAAtoken,100042");
  EXPECT_EQ(token, "EAAtoken");
  EXPECT_EQ(user, "100042");
}
