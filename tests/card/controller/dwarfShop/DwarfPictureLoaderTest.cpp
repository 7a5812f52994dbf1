#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "card/config/UrlConfig.h"
#include "card/controller/dwarfShop/DwarfPictureLoader.h"
#include "platform/core/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/net/HttpClient.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

namespace {

using card::dwarfShop::DwarfPictureLoader;
using testsupport::FakeHttpServer;

class DwarfPictures : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("dwarf");
    ASSERT_FALSE(dir_.empty());
    platform::Settings::instance().set("storage_dir", dir_);
    card::config::UrlConfig::reset();
    server.answer("/dwarf/npc.png", FakeHttpServer::Answer::bytes(
                                        platform::BitmapData(6, 5, false, 0xFF336699).encodePng(), "image/png"));
  }
  void TearDown() override {
    platform::HttpClient::releaseShared();
    platform::Settings::instance().erase("storage_dir");
    card::config::UrlConfig::reset();
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  FakeHttpServer server;
  std::string dir_;
};

// The exchange event's pictures come only from where every picture an
// answer names may come from; any other address is never fetched.
TEST_F(DwarfPictures, OnlyAnAddressPicturesMayComeFromIsFetched) {
  card::config::UrlConfig::CDNROOT = server.url("/");
  const std::string port = std::to_string(server.port());
  for (const std::string& address :
       {"http://cdn.test@127.0.0.1:" + port + "/dwarf/npc.png", "http://0.0.0.0:" + port + "/dwarf/npc.png",
        std::string("file:///etc/hosts"), std::string("public/swf/dwarf/npc.png")}) {
    SCOPED_TRACE(address);
    DwarfPictureLoader loader;
    bool done = false;
    loader.load("dwarfNpc/", address, [&](std::shared_ptr<platform::BitmapData>) { done = true; });
    EXPECT_FALSE(loader.loading());
    for (int i = 0; i < 20; ++i) h.frame();
    EXPECT_FALSE(done);
  }
  EXPECT_EQ(server.requestCount(), 0u);

  DwarfPictureLoader loader;
  std::shared_ptr<platform::BitmapData> got;
  loader.load("dwarfNpc/", server.url("/dwarf/npc.png"), [&](std::shared_ptr<platform::BitmapData> p) { got = p; });
  ASSERT_TRUE(h.runUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got->width(), 6);
}

}  // namespace
