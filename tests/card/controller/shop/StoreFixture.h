#pragma once
#include <memory>
#include <string>

#include "card/ShellFixture.h"
#include "platform/ports/FakeNativeExtensions.h"

namespace shoptest {

// The client with the store extensions' double and the payment passport on
// the fake server's "/pay/", whose checks are answered per test.
class StoreTest : public shelltest::ShellTest {
 protected:
  static constexpr const char* kCheckPath = "/pay/pp/httpService.do";

  void SetUp() override {
    ShellTest::SetUp();
    installStore();
    platform::Settings::instance().set("pay_passport_root", server.url("/pay/"));
    server.answer("/game/user.php", testsupport::FakeHttpServer::Answer::json(R"({"status":1})"));
  }
  void TearDown() override {
    platform::Settings::instance().erase("pay_passport_root");
    ShellTest::TearDown();
  }
  // The store extensions' double, fresh (after a restart too).
  void installStore() {
    auto fake = std::make_unique<platform::FakeNativeExtensions>();
    ext = fake.get();
    platform::Ports::installNativeExtensions(std::move(fake));
  }
  size_t checks() const { return server.requestsTo(kCheckPath).size(); }
  // Until every request under way has its answer (a request the client
  // should not have made is then seen too).
  void settle() {
    ASSERT_TRUE(
        h.runUntil([] { return !ria::HttpLoader::pendingCount() && !platform::HttpClient::shared().pending(); }));
    h.frame();
  }

  platform::FakeNativeExtensions* ext = nullptr;
};

}  // namespace shoptest
