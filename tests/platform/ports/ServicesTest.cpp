#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "PortsFixture.h"
#include "platform/events/ErrorEvent.h"
#include "platform/ports/DesktopAdvertising.h"
#include "platform/ports/DesktopBilling.h"
#include "platform/ports/DesktopDeviceInfo.h"
#include "platform/ports/DesktopInstallTracker.h"
#include "platform/ports/DesktopSocialNetwork.h"
#include "platform/ports/DesktopSoundSystem.h"
#include "platform/ports/DesktopVideoPlayer.h"
#include "platform/ports/FakeBilling.h"
#include "platform/ports/FakeDeviceInfo.h"
#include "platform/ports/FakeInstallTracker.h"
#include "platform/ports/FakeSocialNetwork.h"
#include "platform/ports/FakeVideoPlayer.h"

using namespace platform;

namespace {

class ServicesTest : public porttest::PortsFixture {
 protected:
  // Records "type" or "error:<data as JSON>" of the given event types.
  void record(EventDispatcher& d, std::initializer_list<const char*> types) {
    for (const char* t : types) {
      d.addEventListener(t, [this](Event& e) {
        std::string s = e.type();
        if (e.hasData()) s += ":" + e.data().dump();
        seen.push_back(s);
      });
    }
  }
  std::vector<std::string> seen;
};

}  // namespace

TEST_F(ServicesTest, DesktopVideoCompletesAtTheNextFrameAndSkipReplacesIt) {
  DesktopVideoPlayer video;
  record(video, {Event::COMPLETE, VideoPlayer::SKIP});
  video.play("video/opening.mp4");
  EXPECT_TRUE(video.isPlaying());
  EXPECT_TRUE(seen.empty());
  frame();
  EXPECT_EQ(seen, std::vector<std::string>{"complete"});
  EXPECT_FALSE(video.isPlaying());

  seen.clear();
  video.play("video/opening.mp4");
  video.skip();
  frame();
  EXPECT_EQ(seen, std::vector<std::string>{"skip"});
  video.skip();  // nothing playing: nothing said
  frame();
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ServicesTest, FakeVideoWaitsForTheTest) {
  FakeVideoPlayer video;
  record(video, {Event::COMPLETE, VideoPlayer::SKIP});
  video.play("a.mp4");
  runtime.advance(5000);
  EXPECT_TRUE(seen.empty());
  video.fireComplete();
  frame();
  video.play("b.mp4");
  video.skip();
  frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"complete", "skip"}));
  EXPECT_EQ(video.played(), (std::vector<std::string>{"a.mp4", "b.mp4"}));
  EXPECT_EQ(video.skipCount(), 1);
}

TEST(DesktopDeviceInfo, DescribesTheMachineWithoutRevealingIt) {
  DesktopDeviceInfo info;
  struct utsname u;
  ASSERT_EQ(uname(&u), 0);
  EXPECT_EQ(info.osText().rfind(u.sysname, 0), 0u);
  EXPECT_NE(info.osText().find(u.release), std::string::npos);
  EXPECT_FALSE(info.model().empty());
  EXPECT_EQ(info.screenSize(), (ScreenSize{960, 640}));  // no SDL video here

  // 128 random bits, the same for the object's life. Nothing of the
  // machine goes into it: another object on the same machine draws
  // another id.
  std::string id = info.deviceId();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(info.deviceId(), id);
  EXPECT_NE(DesktopDeviceInfo().deviceId(), id);
  std::string raw;
  std::ifstream("/etc/machine-id") >> raw;
  if (!raw.empty()) {
    EXPECT_EQ(id.find(raw.substr(0, 8)), std::string::npos);
  }

  std::string addr = info.networkAddress();
  in_addr parsed;
  ASSERT_EQ(inet_pton(AF_INET, addr.c_str(), &parsed), 1) << addr;
}

TEST_F(ServicesTest, DesktopStoreAndSocialNetworkReportNotAvailableLater) {
  DesktopBilling billing;
  DesktopSocialNetwork social;
  record(billing, {Billing::PURCHASE_COMPLETE, ErrorEvent::ERROR});
  record(social, {SocialNetwork::LOGIN, SocialNetwork::GRAPH_RESULT, ErrorEvent::ERROR});
  EXPECT_FALSE(billing.available());
  EXPECT_FALSE(social.available());
  billing.purchase("gem_10");
  social.login();
  social.loginInView({"publish_actions"}, Rectangle{0, 100, 960, 540});
  social.graphPost("me/feed", {{"message", "m"}});
  social.logout();
  EXPECT_TRUE(seen.empty());
  frame();
  EXPECT_EQ(seen, (std::vector<std::string>{R"(error:{"productId":"gem_10"})", R"(error:{"action":"login"})",
                                            R"(error:{"action":"login"})", R"(error:{"action":"graph"})"}));
  EXPECT_FALSE(social.loggedIn());

  DesktopInstallTracker tracker;
  DesktopAdvertising ads;
  EXPECT_FALSE(tracker.trackEvent("install", {}));
  PortResult r = ads.logEvent("purchase", {{"amount", "6"}});
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("not available"), std::string::npos);
}

TEST_F(ServicesTest, FakeStoreAndSocialNetworkAnswerAsTheTestSays) {
  FakeBilling billing;
  record(billing, {Billing::PURCHASE_COMPLETE, ErrorEvent::ERROR});
  billing.purchase("gem_10");
  billing.purchase("gem_50");
  billing.completePurchase("gem_10", "receipt-1");
  billing.failPurchase("gem_50", "cancelled");
  frame();
  EXPECT_EQ(billing.purchases(), (std::vector<std::string>{"gem_10", "gem_50"}));
  EXPECT_EQ(seen, (std::vector<std::string>{R"(purchaseComplete:{"productId":"gem_10","receipt":"receipt-1"})",
                                            R"(error:{"productId":"gem_50"})"}));

  seen.clear();
  FakeSocialNetwork social;
  record(social, {SocialNetwork::LOGIN, SocialNetwork::LOGOUT, SocialNetwork::GRAPH_RESULT, ErrorEvent::ERROR});
  social.login();
  social.fireLogin("u1", "tok");
  EXPECT_FALSE(social.loggedIn());
  EXPECT_EQ(social.userId(), "");
  frame();
  EXPECT_TRUE(social.loggedIn());
  EXPECT_EQ(social.userId(), "u1");
  social.graphPost("u1/photos", {{"source", "jpeg-bytes"}, {"message", "Elf"}});
  social.fireGraphResult("u1/photos", R"({"id":"9"})");
  social.fireGraphFailed("refused");
  social.logout();
  frame();
  EXPECT_FALSE(social.loggedIn());
  EXPECT_EQ(seen, (std::vector<std::string>{R"(login:{"userId":"u1","accessToken":"tok"})",
                                            R"(graphResult:{"path":"u1/photos","result":{"id":"9"}})",
                                            R"(error:{"action":"graph"})", "logout"}));
  EXPECT_EQ(social.loginCount(), 1);
  ASSERT_EQ(social.posts().size(), 1u);
  EXPECT_EQ(social.posts()[0].field("source"), "jpeg-bytes");
  EXPECT_EQ(social.posts()[0].field("none"), "");

  FakeInstallTracker tracker;
  EXPECT_TRUE(tracker.trackEvent("install", {{"channel", "web"}}));
  tracker.setAvailable(false);
  EXPECT_FALSE(tracker.trackEvent("open", {}));
  ASSERT_EQ(tracker.events().size(), 2u);
  EXPECT_EQ(tracker.events()[0].values.at("channel"), "web");
}

TEST_F(ServicesTest, PortsMakeDesktopDefaultsAndTakeInstalledDoubles) {
  EXPECT_NE(dynamic_cast<DesktopDeviceInfo*>(&Ports::deviceInfo()), nullptr);
  EXPECT_NE(dynamic_cast<DesktopBilling*>(&Ports::billing()), nullptr);
  EXPECT_NE(dynamic_cast<DesktopVideoPlayer*>(&Ports::videoPlayer()), nullptr);
  EXPECT_EQ(&Ports::billing(), &Ports::billing());

  auto device = std::make_unique<FakeDeviceInfo>();
  device->setDeviceId("fixed");
  Ports::installDeviceInfo(std::move(device));
  EXPECT_EQ(Ports::deviceInfo().deviceId(), "fixed");

  // Events queued by a replaced implementation are dropped with it.
  auto video = std::make_unique<FakeVideoPlayer>();
  FakeVideoPlayer* v = video.get();
  Ports::installVideoPlayer(std::move(video));
  record(*v, {Event::COMPLETE});
  v->fireComplete();
  Ports::installVideoPlayer(nullptr);
  frame();
  EXPECT_TRUE(seen.empty());
  EXPECT_NE(dynamic_cast<DesktopVideoPlayer*>(&Ports::videoPlayer()), nullptr);

  Ports::reset();
  EXPECT_NE(dynamic_cast<DesktopDeviceInfo*>(&Ports::deviceInfo()), nullptr);
}
