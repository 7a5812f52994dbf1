#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/util/PassportHttp.h"
#include "platform/core/Settings.h"
#include "platform/net/HttpClient.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/FakeHttpServer.h"
#include "support/FakeTcpServer.h"
#include "support/Harness.h"

using card::config::TransportRules;
using card::util::PassportHttp;
using Json = platform::Json;
using testsupport::FakeHttpServer;
using Answer = FakeHttpServer::Answer;

namespace {

const char* kPath = "/pp/httpService.do";

class PassportHttpTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    ria::HttpLoader::release();
    ria::HttpLoader::setLogUrl(game.url("/login.php?do=Log"));
    setRoots(passport.url("/"), payment.url("/"));
    // The fake passports speak plain http.
    allowHttp(true, true);
    PassportHttp::Hooks hooks;
    hooks.hideBusy = [this](const std::string& key) { events.push_back("hide " + key); };
    hooks.text = [](const std::string& key) { return "<" + key + ">"; };
    hooks.showTip = [this](const std::string& text) { events.push_back("tip " + text); };
    PassportHttp::setHooks(hooks);
  }
  void TearDown() override {
    PassportHttp::getInstance().cancelAll();
    PassportHttp::setHooks({});
    ria::HttpLoader::release();
    platform::HttpClient::releaseShared();
    platform::Settings::instance().erase("pay_passport_root");
    allowHttp(false, false);
    card::config::UrlConfig::reset();
  }
  static void allowHttp(bool passportToo, bool paymentToo) {
    auto& s = platform::Settings::instance();
    for (auto [name, on] : {std::pair{TransportRules::kPassportAllowHttp, passportToo},
                            std::pair{TransportRules::kPaymentAllowHttp, paymentToo}}) {
      if (on) {
        s.set(name, "1");
      } else {
        s.erase(name);
      }
    }
  }
  // What the envelope's default address hooks read.
  void setRoots(const std::string& passportRoot, const std::string& paymentRoot) {
    card::config::UrlConfig::PASSPORT_HTTP = passportRoot + PassportHttp::kServicePath;
    platform::Settings::instance().set("pay_passport_root", paymentRoot);
  }
  size_t logCount() const { return game.requestsTo("/login.php").size(); }

  FakeHttpServer passport;
  FakeHttpServer payment;
  FakeHttpServer game;
  std::vector<std::string> events;
};

TEST_F(PassportHttpTest, SendsTheEnvelopeAsRawBodyAndHandsBackTheText) {
  for (std::string answer : {std::string(R"({"returnCode":0,"returnMsg":"","returnObjs":{"uid":5}})"),
                             std::string("<html>not json</html>")}) {
    SCOPED_TRACE(answer);
    passport.clearRequests();
    passport.answer(kPath, Answer::json(answer));
    std::optional<std::string> got;
    PassportHttp::getInstance().callMethod("startGameJson", Json{{"udid", "a b&c"}, {"n", 1}},
                                           [&](const std::string& t) { got = t; });
    ASSERT_TRUE(h.runUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, answer);
    auto reqs = passport.requestsTo(kPath);
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].query, "") << "no query parameters of the game-server layer";
    EXPECT_EQ(reqs[0].body, R"({"serviceName":"startGameJson","callPara":{"udid":"a b&c","n":1}})");
  }
  EXPECT_EQ(PassportHttp::getInstance().pendingCount(), 0u);
  EXPECT_TRUE(events.empty());
}

TEST_F(PassportHttpTest, PurchaseChecksGoToThePaymentPassport) {
  passport.answer(kPath, Answer::json(R"({"returnCode":0})"));
  payment.answer(kPath, Answer::json(R"({"returnCode":0})"));
  struct Case {
    const char* service;
    bool payment;
  };
  for (const Case& c : {Case{"inGooglePurchaseJson", true}, Case{"inAppPurchaseJson", true}, Case{"pay", false},
                        Case{"startGameJson", false}}) {
    SCOPED_TRACE(c.service);
    passport.clearRequests();
    payment.clearRequests();
    bool done = false;
    PassportHttp::getInstance().callMethod(c.service, Json::object(), [&](const std::string&) { done = true; });
    ASSERT_TRUE(h.runUntil([&] { return done; }));
    EXPECT_EQ(payment.requestsTo(kPath).size(), c.payment ? 1u : 0u);
    EXPECT_EQ(passport.requestsTo(kPath).size(), c.payment ? 0u : 1u);
  }
}

TEST_F(PassportHttpTest, FailureGoesToTheCallersHandlerAlone) {
  int closed = testsupport::FakeTcpServer::closedPort();
  setRoots("http://127.0.0.1:" + std::to_string(closed) + "/", payment.url("/"));
  std::optional<std::string> failure;
  bool succeeded = false;
  PassportHttp::getInstance().callMethod(
      "startGameJson", Json::object(), [&](const std::string&) { succeeded = true; },
      [&](const std::string& f) { failure = f; });
  ASSERT_TRUE(h.runUntil([&] { return failure.has_value(); }));
  h.advance(200);
  EXPECT_NE(failure->find("Error #2032"), std::string::npos) << *failure;
  EXPECT_FALSE(succeeded);
  EXPECT_TRUE(events.empty()) << "no overlay, no tip";
  EXPECT_EQ(logCount(), 0u) << "no log entry";
}

TEST_F(PassportHttpTest, FailureWithoutAHandlerLogsAndShowsTheTip) {
  int closed = testsupport::FakeTcpServer::closedPort();
  passport.answer(kPath, Answer::text("down", 503));
  struct Case {
    std::string root;
    std::string described;
    // The tip's key: a server that cannot be reached, or one refused for
    // want of https, which the player is told as such.
    std::string tip = "passport_svrerror";
  };
  const std::vector<Case> cases = {
      {"http://127.0.0.1:" + std::to_string(closed) + "/", "Error #2032"},
      {passport.url("/"), "Error #2032"},
      {"ftp://127.0.0.1/", "not https", "passport_http_refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.root);
    events.clear();
    game.clearRequests();
    setRoots(c.root, payment.url("/"));
    bool succeeded = false;
    PassportHttp::getInstance().callMethod("startGameJson", Json::object(),
                                           [&](const std::string&) { succeeded = true; });
    ASSERT_TRUE(h.runUntil([&] { return !events.empty() && logCount() == 1; }));
    h.advance(200);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(events, (std::vector<std::string>{"hide default", "hide login", "tip <" + c.tip + ">"}));
    auto logs = game.requestsTo("/login.php");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].param("Url"), "Passport");
    EXPECT_NE(logs[0].param("Msg").find(c.described), std::string::npos) << logs[0].param("Msg");
  }
}

// Every call carries the device id, many a password, a card's PIN or a
// receipt: over plain http only where that channel's setting allows it. A
// refused call is never sent, and fails after callMethod returned.
TEST_F(PassportHttpTest, PlainHttpIsRefusedUnlessItsChannelAllowsIt) {
  passport.answer(kPath, Answer::json(R"({"returnCode":0})"));
  payment.answer(kPath, Answer::json(R"({"returnCode":0})"));
  struct Case {
    const char* service;
    bool passportHttp, paymentHttp;
    bool sent;
  };
  const Case cases[] = {
      {"startGameJson", false, true, false}, {"bindEmail", false, true, false},
      {"startGameJson", true, false, true},  {"mycardJson", true, false, false},
      {"yeepayJson", true, false, false},    {"inGooglePurchaseJson", true, false, false},
      {"mycardJson", false, true, true},     {"inGooglePurchaseJson", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.service) + (c.passportHttp ? " passport http" : "") +
                 (c.paymentHttp ? " payment http" : ""));
    allowHttp(c.passportHttp, c.paymentHttp);
    passport.clearRequests();
    payment.clearRequests();
    std::optional<std::string> answer, failure;
    PassportHttp::getInstance().callMethod(
        c.service, Json{{"myCardPwd", "PIN-4321"}}, [&](const std::string& t) { answer = t; },
        [&](const std::string& f) { failure = f; });
    EXPECT_FALSE(answer || failure) << "nothing is heard before callMethod returns";
    ASSERT_TRUE(h.runUntil([&] { return answer || failure; }));
    if (c.sent) {
      EXPECT_TRUE(answer);
      continue;
    }
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("not https"), std::string::npos) << *failure;
    h.advance(200);
    EXPECT_TRUE(passport.requestsTo(kPath).empty());
    EXPECT_TRUE(payment.requestsTo(kPath).empty());
  }
}

}  // namespace
