// The filter behind real requests to a scripted game server on 127.0.0.1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "FilterFixture.h"
#include "card/config/UrlConfig.h"
#include "support/FakeHttpServer.h"
#include "support/FakeTcpServer.h"

namespace filter_test {
namespace {

using testsupport::FakeHttpServer;
using Answer = FakeHttpServer::Answer;
using card::config::UrlConfig;
using Strings = std::vector<std::string>;

// Runs the same filter as its base, but over a real socket, so a test sees the whole path from
// request to answer to caller.
class FilterRequests : public FilterTest {
 protected:
  void SetUp() override {
    FilterTest::SetUp();
    // Must follow the base SetUp, which resets UrlConfig and puts kRoot here; set earlier, it
    // would be overwritten.
    UrlConfig::HTTPROOT = server.url("/");
    // Gives the filter a known saved version to compare with: an answer carrying "v2" then differs
    // and leads to the static data hook.
    ria::ShareObjManager::getInstance().saveHttpVersion("v1");
  }
  // Sends one request and waits for the filter to have seen its answer.
  std::optional<Json> request(const std::string& path) {
    std::optional<Json> heard;
    watchBegin();
    ria::HttpLoader::httpJson(UrlConfig::HTTPROOT + path, [&heard](const Json& a) { heard = a; });
    // The caller may never be called, so the end of the wait is the "default" overlay going down.
    // watchBegin has to raise it first, or this would hold at once.
    EXPECT_TRUE(h.runUntil([] { return !card::dialog::DataLoading::isShown("default"); }));
    watchEnd();
    return heard;
  }
  // The version part of an answer with an empty stop and the program's own appversion, so only
  // http can make a difference.
  static std::string running(const std::string& http) {
    return R"({"stop":"","appversion":")" + UrlConfig::APPVERSION + R"(","http":")" + http + R"("})";
  }
  FakeHttpServer server;
};

TEST_F(FilterRequests, CallersHearOnlyWhatTheFilterLetsThrough) {
  server.answer("/user.php", Answer::json(R"({"status":0,"type":6,"message":"Signed in elsewhere"})"));
  EXPECT_FALSE(request("user.php?do=GetUserinfo").has_value());
  // Order matters here: a logout after the notice would be recorded as "logout AFTER A MESSAGE".
  EXPECT_EQ(events, (Strings{"logout", "notice Signed in elsewhere"}));

  // watchEnd clears only hidden, so events would otherwise still hold the lines of the previous
  // request.
  events.clear();
  server.answer("/user.php", Answer::json(R"({"status":1,"data":{"cdnurl":"http://cdn.example/","Coins":5},)"
                                          R"("version":)" +
                                          running("v2") + "}"));
  auto heard = request("user.php?do=GetUserinfo");
  ASSERT_TRUE(heard.has_value());
  EXPECT_EQ((*heard)["data"]["Coins"], 5);
  EXPECT_EQ(UrlConfig::CDNROOT, "http://cdn.example/");
  EXPECT_EQ(events, (Strings{"static data v2"}));

  events.clear();
  server.answer("/card.php", Answer::json(R"({"status":0,"message":"busy"})"));
  heard = request(UrlConfig::GetAllCard_URL);
  ASSERT_TRUE(heard.has_value()) << "the static data handles its own errors";
  EXPECT_EQ((*heard)["message"], "busy");
  EXPECT_TRUE(events.empty());

  // Status 1 does not help the caller here: with a stop address the filter puts up a screen and
  // keeps the answer back.
  server.answer("/user.php",
                Answer::json(R"({"status":1,"version":{"stop":"http://notice.example/","appversion":"1.8.0"}})"));
  EXPECT_FALSE(request("user.php?do=GetUserinfo").has_value());
  ASSERT_EQ(screens().size(), 1u);
  EXPECT_EQ(screens()[0]->url(), "http://notice.example/");
}

TEST_F(FilterRequests, ANetworkFailureShowsTheLayersTextAndReachesNoCaller) {
  ria::HttpLoader::setErrorMessage("<json>", "<io>", "<security>");
  // Nothing listens on this port, so the connection itself fails and the second of the three texts
  // is the one shown.
  UrlConfig::HTTPROOT = "http://127.0.0.1:" + std::to_string(testsupport::FakeTcpServer::closedPort()) + "/";
  EXPECT_FALSE(request("user.php?do=GetUserinfo").has_value());
  EXPECT_EQ(events, (Strings{"notice <io>"}));
  // "login" is missing because a failed request leaves that overlay up; the order is that of
  // kOverlays.
  EXPECT_EQ(hidden, (Strings{"default", "Main"}));
}

}  // namespace
}  // namespace filter_test
