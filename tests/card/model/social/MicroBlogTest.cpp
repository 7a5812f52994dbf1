#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "card/model/social/microblog/MicroBlog.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/core/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/ports/FakeWebView.h"
#include "platform/ports/Ports.h"
#include "platform/storage/SharedObject.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

namespace {

using card::social::microblog::MicroBlog;
using card::social::microblog::MicroBlogErrorEvent;
using card::social::microblog::MicroBlogEvent;
using card::social::microblog::MultipartFile;
using platform::Json;
using testsupport::FakeHttpServer;

constexpr const char* kRedirect = "https://game.test/weibo/back";

class MicroBlogTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("microblog");
    std::filesystem::create_directories(dir_ + "/storage");
    platform::Settings::instance().set("storage_dir", dir_ + "/storage");
    platform::SharedObject::setDatabasePath(dir_ + "/storage/local.db");
    auto web = std::make_unique<platform::FakeWebView>();
    view = web.get();
    platform::Ports::installWebView(std::move(web));
    saved = MicroBlog::api();
    MicroBlog::api().accessToken = server.url("/oauth2/access_token");
    card::dialog::DataLoading::setRes({}, &stage());
  }
  void TearDown() override {
    blog.reset();
    MicroBlog::api() = saved;
    platform::Ports::installWebView(nullptr);
    card::dialog::DataLoading::resetForTests();
    platform::HttpClient::releaseShared();
    platform::SharedObject::setDatabasePath("");
    platform::Settings::instance().erase("storage_dir");
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  MicroBlog& make() {
    blog = std::make_unique<MicroBlog>();
    blog->consumerKey = "3185540217";
    blog->consumerSecret = "secret";
    blog->redirect_uri = kRedirect;
    for (const char* type : {MicroBlogEvent::LOGIN_RESULT, MicroBlogEvent::UPDATE_STATUS_RESULT})
      blog->on<MicroBlogEvent>(type, [this](MicroBlogEvent& e) { events.push_back(e.type() + " " + e.result.dump()); });
    for (const char* type : {MicroBlogErrorEvent::LOGIN_ERROR, MicroBlogErrorEvent::UPDATE_STATUS_ERROR,
                             MicroBlogErrorEvent::NET_WORK_ERROR})
      blog->on<MicroBlogErrorEvent>(type, [this](MicroBlogErrorEvent& e) { events.push_back(e.type() + " " + e.message); });
    return *blog;
  }
  void load(const std::string& url) {
    view->fireLocationChange(url);
    view->fireComplete();
    h.frame();
  }
  std::string dir_;
  platform::FakeWebView* view = nullptr;
  FakeHttpServer server;
  MicroBlog::Api saved;
  std::unique_ptr<MicroBlog> blog;
  std::vector<std::string> events;
};

TEST_F(MicroBlogTest, TheMultipartBodyMatchesTheFixtureByteForByteWithEscapedNames) {
  std::ifstream f(std::string(CARD_TEST_DATA_DIR) + "/microblog/status-upload.multipart", std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(expected.empty());
  const std::string body = MicroBlog::multipartBody(
      "---------------------------abcdefghijklm",
      {{"status", "Cleared the Iron Keep \u2713"}, {"na\"me\r\nX-Injected: 1", "x"}, {"source", "3185540217"}},
      MultipartFile{"pic", "card \"1\".jpg", std::string("\xff\xd8\xff\xe0JPEG\x00\x01", 10)});
  EXPECT_EQ(body, expected);
  const std::string boundary = MicroBlog::makeBoundary();
  ASSERT_EQ(boundary.size(), 40u);
  EXPECT_EQ(boundary.substr(0, 27), std::string(27, '-'));
  for (char c : boundary.substr(27)) EXPECT_TRUE(c >= 'a' && c <= 'y') << c;
}

TEST_F(MicroBlogTest, ALoginResultCountsOnlyFromTheRedirectWithTheLoginsState) {
  server.answerSequence("/oauth2/access_token",
                        {FakeHttpServer::Answer::text("down", 500),
                         FakeHttpServer::Answer::json(R"({"access_token":"T2","expires_in":"3600"})")});
  MicroBlog& b = make();
  b.webviewLogin();
  ASSERT_EQ(view->opened().size(), 1u);
  // 128 bits from the system's random source, nothing anyone could guess
  // from the app key.
  const std::string state = b.loginState();
  ASSERT_EQ(state.size(), 32u);
  EXPECT_EQ(state.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(state.find("3185540217"), std::string::npos);
  EXPECT_NE(view->opened()[0].url.find("&state=" + state + "&display=mobile&response_type=code&redirect_uri=https%3A%2F%2Fgame.test%2Fweibo%2Fback"),
            std::string::npos);
  // Another site, or our address with another state, is no login result.
  load("https://evil.test/weibo/back?code=X&state=" + state);
  load(std::string(kRedirect) + "?code=X&state=other");
  load("https://game.test/weibo/backdoor?code=X&state=" + state);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(server.requestsTo("/oauth2/access_token").empty());
  // The right return: the code is exchanged; a failed exchange says so.
  load(std::string(kRedirect) + "?state=" + state + "&code=C1");
  ASSERT_TRUE(h.runUntil([&] { return !events.empty(); }));
  EXPECT_EQ(events.back(), "loginError the token exchange failed");
  auto calls = server.requestsTo("/oauth2/access_token");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].param("code"), "C1");
  EXPECT_EQ(calls[0].param("grant_type"), "authorization_code");
  EXPECT_EQ(calls[0].param("redirect_uri"), kRedirect);
  // A used state does not open a second exchange.
  load(std::string(kRedirect) + "?state=" + state + "&code=C2");
  h.frame();
  EXPECT_EQ(server.requestsTo("/oauth2/access_token").size(), 1u);
  // A new login, with a state of its own, refused by the user.
  b.webviewLogin();
  EXPECT_NE(b.loginState(), state);
  load(std::string(kRedirect) + "?error_code=21330&state=" + b.loginState());
  EXPECT_EQ(events.back(), "loginError user denied your request");
}

TEST_F(MicroBlogTest, ATokenFromTheRedirectIsStoredSealedAndStaysFreshForItsLifetime) {
  MicroBlog& b = make();
  b.webviewLogin();
  load(std::string(kRedirect) + "#access_token=SECRET-TOKEN&expires_in=3600&uid=77&state=" + b.loginState());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].rfind("loginResult", 0), 0u);
  EXPECT_EQ(view->closeCount(), 1);
  // Nothing of the token in the clear in the store.
  const std::string stored = platform::SharedObject::getLocal("microblog").data().dump();
  EXPECT_EQ(stored.find("SECRET-TOKEN"), std::string::npos);
  EXPECT_NE(stored.find("$sealed"), std::string::npos);
  // The next client reads it back and logs in at once while it is fresh.
  blog.reset();
  events.clear();
  MicroBlog& again = make();
  EXPECT_EQ(again.access_token, "SECRET-TOKEN");
  EXPECT_TRUE(again.tokenFresh(again.loginTime + 3599 * 1000.0));
  EXPECT_FALSE(again.tokenFresh(again.loginTime + 3601 * 1000.0));
  again.webviewLogin();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].rfind("loginResult", 0), 0u);
  EXPECT_EQ(view->opened().size(), 1u) << "no second web view";
}

TEST_F(MicroBlogTest, StatusPostsGoThroughTheProxyAndServiceErrorsBecomeErrorEvents) {
  server.answerSequence("/weiboproxy.php",
                        {FakeHttpServer::Answer::json(R"({"error":"expired_token","error_code":21327,"error_description":"token expired"})"),
                         FakeHttpServer::Answer::text(""), FakeHttpServer::Answer::json(R"({"id":1,"next_cursor":5})")});
  MicroBlog& b = make();
  b.access_token = "T";
  b.setProxyURI(server.url("/weiboproxy.php"));
  b.updateStatus("Hello", std::string("\xff\xd8", 2), "", "https://ignored.test/");
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 1; }));
  EXPECT_EQ(events[0], "updateStatusError Error 21327 : expired_token,description:token expired");
  auto posts = server.requestsTo("/weiboproxy.php");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].query, "uri=statuses/upload&method=POST") << "a picture wins over the link";
  EXPECT_EQ(posts[0].header("Content-Type").rfind("multipart/form-data; boundary=---------------------------", 0), 0u);
  b.updateStatus("Hello");
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 2; }));
  EXPECT_EQ(events[1], "networkError The network error");
  b.updateStatus("Hello again");
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 3; }));
  EXPECT_EQ(events[2].rfind("updateStatusResult", 0), 0u);
  EXPECT_EQ(server.requestsTo("/weiboproxy.php").at(2).param("status"), "Hello again");
}

TEST_F(MicroBlogTest, DatesOfTheServicesFormOnly) {
  auto d = card::social::microblog::resolveDate("Tue May 31 17:46:55 +0800 2011");
  ASSERT_TRUE(d);
  EXPECT_EQ(*d, 1306835215000.0);
  for (const char* other : {"2011-05-31 17:46:55", "Tue May 31 17:46:55 -0800 2011", "Tue Foo 31 17:46:55 +0800 2011", ""})
    EXPECT_FALSE(card::social::microblog::resolveDate(other)) << other;
}

}  // namespace
