/*
 * Runs the MicroBlog client against a local fake HTTP server, a fake web view and a fake system
 * browser, covering its logins, status posts, general calls and the parsing of its records. The
 * fixture points the client's shared API addresses at the fake server, and make() turns the events
 * it listens for into strings of type and payload in one list. A test starts a call, steps the
 * harness until that list has grown, then compares the text and the requests the server received.
 * Addresses, ports and settings outlive a single client, so SetUp installs or saves them and
 * TearDown undoes them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "card/model/social/microblog/MicroBlog.h"
#include "card/model/social/microblog/MicroBlogRecords.h"
#include "platform/ports/FakeSystemBrowser.h"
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

// Tests also expect this address in its percent-encoded form inside the authorize URL, so a change
// here must be made there too.
constexpr const char* kRedirect = "https://game.test/weibo/back";

class MicroBlogTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeTempDir("microblog");
    std::filesystem::create_directories(dir_ + "/storage");
    // Settings and database both point into this test's own temporary directory, so a token stored
    // by one test cannot log in the client of the next.
    platform::Settings::instance().set("storage_dir", dir_ + "/storage");
    platform::SharedObject::setDatabasePath(dir_ + "/storage/local.db");
    auto web = std::make_unique<platform::FakeWebView>();
    // The raw pointer is taken before the move, since ownership then passes to Ports. It is good
    // until TearDown installs null there.
    view = web.get();
    platform::Ports::installWebView(std::move(web));
    // api() is shared by all clients, so the whole struct is copied before its addresses change. A
    // test may then alter a further address, as the browser login does with authorize, and still
    // have it undone.
    saved = MicroBlog::api();
    MicroBlog::api().accessToken = server.url("/oauth2/access_token");
    MicroBlog::api().base = server.url("/2/");
    card::dialog::DataLoading::setRes({}, &stage());
  }
  void TearDown() override {
    // The client goes first, while the ports and the fake server still exist. Its handlers also
    // capture this fixture and write to events, which is declared after blog and would otherwise
    // be destroyed before it.
    blog.reset();
    MicroBlog::api() = saved;
    platform::Ports::installWebView(nullptr);
    platform::Ports::installBrowser(nullptr);
    platform::Settings::instance().erase("microblog_channel_port");
    card::dialog::DataLoading::resetForTests();
    platform::HttpClient::releaseShared();
    platform::SharedObject::setDatabasePath("");
    platform::Settings::instance().erase("storage_dir");
    // A failed test keeps its directory, so what the client stored can still be inspected.
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  // Replaces the client under test and its handlers, while events keeps what was recorded earlier.
  // The new client is constructed before the old one is destroyed, so a test that needs the old
  // one gone first calls blog.reset() itself.
  MicroBlog& make() {
    blog = std::make_unique<MicroBlog>();
    blog->consumerKey = "3185540217";
    blog->consumerSecret = "secret";
    blog->redirect_uri = kRedirect;
    // The last name here and in the list below is a caller's own: tests pass it to callWeiboAPI to
    // receive the answer under that name. A type missing from both lists goes unrecorded, and a
    // wait on events would not notice it.
    for (const char* type : {MicroBlogEvent::LOGIN_RESULT, MicroBlogEvent::UPDATE_STATUS_RESULT,
                             MicroBlogEvent::AVATAR_UPDATE_RESULT, MicroBlog::CALL_API_RESULT, "timelineResult"})
      blog->on<MicroBlogEvent>(type, [this](MicroBlogEvent& e) { events.push_back(e.type() + " " + e.result.dump()); });
    for (const char* type : {MicroBlogErrorEvent::LOGIN_ERROR, MicroBlogErrorEvent::UPDATE_STATUS_ERROR,
                             MicroBlogErrorEvent::NET_WORK_ERROR, MicroBlogErrorEvent::AVATAR_UPDATE_ERROR,
                             MicroBlog::CALL_API_ERROR, "timelineError"})
      blog->on<MicroBlogErrorEvent>(type, [this](MicroBlogErrorEvent& e) { events.push_back(e.type() + " " + e.message); });
    return *blog;
  }
  // Plays one page load as two notices, a location change and then completion, and steps a frame.
  // The tests expect a single login result from the pair.
  void load(const std::string& url) {
    view->fireLocationChange(url);
    view->fireComplete();
    h.frame();
  }
  // Sends a request to the local channel as a browser page would and
  // waits (bounded) for the whole answer.
  std::string callChannel(int port, const std::string& request) {
    // Non-blocking, because a blocking call would keep this thread from going on with runUntil.
    // connect may thus return before the connection stands, and a send that fails until then is
    // tried again on the next pass.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    size_t sent = 0;
    std::string reply;
    bool closed = false;
    h.runUntil([&] {
      if (sent < request.size()) {
        // send may take just part of the request, so the next pass goes on from the count of bytes
        // already gone. MSG_NOSIGNAL keeps a peer that has closed early from ending the test
        // process with SIGPIPE.
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n > 0) sent += static_cast<size_t>(n);
      }
      char buf[1024];
      // Drains what has arrived, ending on -1 when nothing is waiting or on 0 when the peer has
      // closed.
      for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) reply.append(buf, static_cast<size_t>(n));
      // Peeking tells those two ends apart without consuming data: 0 means an orderly close, while
      // a byte that arrived in the meantime stays queued for the next pass. The answer thus counts
      // as whole only once the channel closes the connection.
      if (::recv(fd, buf, 1, MSG_PEEK) == 0) closed = true;
      return closed;
    });
    ::close(fd);
    return reply;
  }
  // With an empty origin the Origin header is left out altogether, rather than sent without a
  // value.
  static std::string get(const std::string& target, const std::string& origin) {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + (origin.empty() ? "" : "Origin: " + origin + "\r\n") +
           "\r\n";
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
  // A fixture file that cannot be opened reads as an empty string; stopping here tells that apart
  // from a wrong body.
  ASSERT_FALSE(expected.empty());
  // Written raw, the quote in the second field name would end the name early and its CR LF would
  // begin a header line of its own. The picture's bytes are given with their length, 10, because
  // they contain a zero byte at which a plain C string would stop.
  const std::string body = MicroBlog::multipartBody(
      "---------------------------abcdefghijklm",
      {{"status", "Cleared the Iron Keep \u2713"}, {"na\"me\r\nX-Injected: 1", "x"}, {"source", "3185540217"}},
      MultipartFile{"pic", "card \"1\".jpg", std::string("\xff\xd8\xff\xe0JPEG\x00\x01", 10)});
  EXPECT_EQ(body, expected);
  const std::string boundary = MicroBlog::makeBoundary();
  // 27 dashes and 13 letters make the 40 characters, the same shape as the fixed boundary above.
  ASSERT_EQ(boundary.size(), 40u);
  EXPECT_EQ(boundary.substr(0, 27), std::string(27, '-'));
  for (char c : boundary.substr(27)) EXPECT_TRUE(c >= 'a' && c <= 'y') << c;
}

TEST_F(MicroBlogTest, ALoginResultCountsOnlyFromTheRedirectWithTheLoginsState) {
  // Answers are handed out in order, one for each request. This test expects one exchange, so it
  // meets the 500 and the token answer stays unused.
  server.answerSequence("/oauth2/access_token",
                        {FakeHttpServer::Answer::text("down", 500),
                         FakeHttpServer::Answer::json(R"({"access_token":"T2","expires_in":"3600"})")});
  MicroBlog& b = make();
  b.webviewLogin();
  ASSERT_EQ(view->opened().size(), 1u);
  // 128 bits from the system's random source, nothing anyone could guess
  // from the app key.
  const std::string state = b.loginState();
  // 32 hex digits at 4 bits each carry the 128 bits.
  ASSERT_EQ(state.size(), 32u);
  EXPECT_EQ(state.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(state.find("3185540217"), std::string::npos);
  EXPECT_NE(view->opened()[0].url.find("&state=" + state + "&display=mobile&response_type=code&redirect_uri=https%3A%2F%2Fgame.test%2Fweibo%2Fback"),
            std::string::npos);
  // Another site, or our address with another state, is no login result.
  load("https://evil.test/weibo/back?code=X&state=" + state);
  load(std::string(kRedirect) + "?code=X&state=other");
  // "backdoor" begins with "back", so comparing just the start of the address would wrongly take
  // this page for the redirect.
  load("https://game.test/weibo/backdoor?code=X&state=" + state);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(server.requestsTo("/oauth2/access_token").empty());
  // The right return: the code is exchanged; a failed exchange says so.
  load(std::string(kRedirect) + "?state=" + state + "&code=C1");
  // The exchange is a real HTTP request to the fake server, so its outcome arrives some frames
  // later. The refusals above needed no such wait.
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
  // The refusal carries the new login's state. Without it the page would count as foreign, like
  // the ones above, and give no event.
  load(std::string(kRedirect) + "?error_code=21330&state=" + b.loginState());
  EXPECT_EQ(events.back(), "loginError user denied your request");
}

TEST_F(MicroBlogTest, ATokenFromTheRedirectIsStoredSealedAndStaysFreshForItsLifetime) {
  MicroBlog& b = make();
  b.webviewLogin();
  // Here the token itself comes back in the fragment, so no exchange is needed and the event is
  // there as soon as load() returns.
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
  // The first client is already destroyed, so the token this one holds can come only from what was
  // stored.
  MicroBlog& again = make();
  EXPECT_EQ(again.access_token, "SECRET-TOKEN");
  // Times are in milliseconds and the lifetime in seconds: with expires_in=3600 the token is fresh
  // 3599000 ms after loginTime and stale at 3601000.
  EXPECT_TRUE(again.tokenFresh(again.loginTime + 3599 * 1000.0));
  EXPECT_FALSE(again.tokenFresh(again.loginTime + 3601 * 1000.0));
  again.webviewLogin();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].rfind("loginResult", 0), 0u);
  // The web view belongs to Ports and serves both clients, so the count of 1 is the first client's
  // login.
  EXPECT_EQ(view->opened().size(), 1u) << "no second web view";
}

TEST_F(MicroBlogTest, StatusPostsGoThroughTheProxyAndServiceErrorsBecomeErrorEvents) {
  // One answer for each of the three posts below: a service error sent as ordinary JSON, an empty
  // body, and a success. Each post waits for its event before the next starts, which keeps answers
  // and posts paired.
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
  // rfind with position 0 can match only at the start, so this and the similar checks are prefix
  // tests.
  EXPECT_EQ(posts[0].header("Content-Type").rfind("multipart/form-data; boundary=---------------------------", 0), 0u);
  b.updateStatus("Hello");
  // An empty body is reported as a network error, not under the status post's own error type.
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
  // 17:46:55 at +0800 is 09:46:55 UTC, and the result is milliseconds since 1970.
  EXPECT_EQ(*d, 1306835215000.0);
  // Each entry departs in one way: another layout, another zone offset, an unknown month name, no
  // text at all. They must give no date rather than a wrong one.
  for (const char* other : {"2011-05-31 17:46:55", "Tue May 31 17:46:55 -0800 2011", "Tue Foo 31 17:46:55 +0800 2011", ""})
    EXPECT_FALSE(card::social::microblog::resolveDate(other)) << other;
}

TEST_F(MicroBlogTest, ThePasswordLoginTakesTheTokenFromTheAnswerAndReportsEveryFailure) {
  // The three logins below use these up in order: a token, a JSON error without a token, and a
  // failed request with a plain text body.
  server.answerSequence("/oauth2/access_token",
                        {FakeHttpServer::Answer::json(R"({"access_token":"P1","expires_in":"7200","refresh_token":"R1"})"),
                         FakeHttpServer::Answer::json(R"({"error":"invalid_grant"})"),
                         FakeHttpServer::Answer::text("locked out", 403)});
  MicroBlog& b = make();
  b.login("rowan", "hunter2");
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 1; }));
  // The event carries the whole answer, with expires_in still the string the service sent.
  EXPECT_EQ(events[0], R"(loginResult {"access_token":"P1","expires_in":"7200","refresh_token":"R1"})");
  EXPECT_EQ(b.access_token, "P1");
  EXPECT_EQ(b.refresh_token, "R1");
  auto calls = server.requestsTo("/oauth2/access_token");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].param("grant_type"), "password");
  EXPECT_EQ(calls[0].param("username"), "rowan");
  EXPECT_EQ(calls[0].param("password"), "hunter2");
  EXPECT_EQ(calls[0].param("client_id"), "3185540217");
  EXPECT_EQ(calls[0].param("client_secret"), "secret");
  // Nothing of it is stored: only the web-view login keeps its token.
  EXPECT_EQ(platform::SharedObject::getLocal("microblog").data().dump().find("P1"), std::string::npos);
  // An answer without a token is a refused login, and a failed request
  // says what the service answered.
  b.login("rowan", "wrong");
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 2; }));
  // The message is the answer's error field; for the 403 below it is the response body as it
  // stands.
  EXPECT_EQ(events[1], "loginError invalid_grant");
  b.login("rowan", "wrong");
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 3; }));
  EXPECT_EQ(events[2], "loginError locked out");
  EXPECT_TRUE(view->opened().empty());
}

TEST_F(MicroBlogTest, TheBrowserLoginHearsOnlyTheServicesPagesOnItsOwnChannel) {
  auto browser = std::make_unique<platform::FakeSystemBrowser>();
  // Ports owns the browser after the move, and this pointer stays usable until TearDown, which the
  // second login at the end relies on.
  platform::FakeSystemBrowser* opened = browser.get();
  platform::Ports::installBrowser(std::move(browser));
  // Port 0 asks the system for a free port, so the test must read the real one from channelPort()
  // once login() has opened the channel.
  platform::Settings::instance().set("microblog_channel_port", "0");
  MicroBlog::api().authorize = "https://login.test/oauth2/authorize";
  MicroBlog& b = make();
  b.login();
  ASSERT_EQ(opened->opened().size(), 1u);
  const std::string channel = b.channelName();
  ASSERT_EQ(channel.rfind("3185540217", 0), 0u);
  // The channel's name travels as the state, so the page that comes back knows which path to call
  // on the local port.
  EXPECT_EQ(opened->opened()[0], "https://login.test/oauth2/authorize?client_id=3185540217&state=" + channel +
                                     "&display=flash&response_type=token");
  const int port = b.channelPort();
  ASSERT_GT(port, 0);
  const std::string path = "/_" + channel + "/loginResult?access_token=B1&expires_in=60&refresh_token=R9";
  // Each row breaks one condition: the first two have the right path but not the right origin, the
  // next two the right origin but a wrong channel or no token. None of them may use up the
  // channel, since the good request afterwards goes to the same port.
  const struct {
    std::string request;
    std::string status;
  } refused[] = {
      {get(path, "https://evil.test"), "403"},                         // another site's page
      {get(path, ""), "403"},                                          // no page at all
      {get("/_other/loginResult?access_token=X", "https://login.test"), "404"},  // another channel
      {get("/_" + channel + "/loginResult", "https://login.test"), "204"},      // no token: no login
      {"NONSENSE\r\n\r\n", "400"},
  };
  for (const auto& r : refused) {
    const std::string reply = callChannel(port, r.request);
    // "HTTP/1.1 " is 9 characters and the status 3, hence the 12.
    EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 " + r.status) << r.request;
  }
  EXPECT_TRUE(events.empty());
  const std::string reply = callChannel(port, get(path, "https://login.test"));
  // A browser lets a page of another origin read the answer only when this header names that
  // origin.
  EXPECT_NE(reply.find("Access-Control-Allow-Origin: https://login.test"), std::string::npos) << reply;
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 1; }));
  EXPECT_EQ(events[0], R"(loginResult {"access_token":"B1","expires_in":"60","refresh_token":"R9"})");
  // The channel closes with its one answer.
  EXPECT_EQ(b.channelName(), "");
  EXPECT_EQ(b.channelPort(), 0);

  // No browser on this machine: the login says so at once.
  opened->setAvailable(false);
  b.login();
  // The error is already recorded when login() returns, and no port is left open behind it.
  EXPECT_EQ(events.back().rfind("loginError", 0), 0u);
  EXPECT_EQ(b.channelPort(), 0);
}

TEST_F(MicroBlogTest, PortraitsAndGeneralCallsBuildTheirRequestsAsTheServiceWants) {
  // Served for paths without an answer of their own, so both the direct and the proxied calls
  // below succeed.
  server.setDefault(FakeHttpServer::Answer::json(R"({"ok":1,"next_cursor":8,"previous_cursor":2})"));
  MicroBlog& b = make();
  b.access_token = "T";
  // Straight to the service: a GET with its parameters sorted and encoded.
  b.callWeiboAPI("statuses/user_timeline", {{"screen_name", "Rowan & co"}, {"count", "5"}});
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 1; }));
  // Keys keep the order of the answer: ok stays ahead of next_cursor, which sorting would reverse.
  EXPECT_EQ(events[0], R"(callWeiboApiResult {"ok":1,"next_cursor":8,"previous_cursor":2})");
  auto direct = server.requestsTo("/2/statuses/user_timeline.json");
  ASSERT_EQ(direct.size(), 1u);
  EXPECT_EQ(direct[0].method, "GET");
  // The client adds access_token and source itself and sorts them in with the caller's two. The
  // space becomes %20 and the ampersand %26; left raw, the ampersand would split the name into two
  // parameters.
  EXPECT_EQ(direct[0].query, "access_token=T&count=5&screen_name=Rowan%20%26%20co&source=3185540217");

  // Through the proxy every call is a POST; a byte parameter is the file.
  b.setProxyURI(server.url("/weiboproxy.php"));
  // The third value, true, marks pic as bytes. That makes it the file part and puts its name into
  // the proxy's query.
  b.callWeiboAPI("statuses/upload", {{"status", "hi"}, {"pic", std::string("\xff\xd8\x01", 3), true}}, "post",
                 "timelineResult", "timelineError");
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 2; }));
  EXPECT_EQ(events[1].rfind("timelineResult", 0), 0u);
  b.callWeiboAPI("friendships/show", {{"target_id", "9"}});
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 3; }));
  b.avatarUpload(std::string("\xff\xd8\x02", 3));
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 4; }));
  EXPECT_EQ(events[3].rfind("avatarUpdateResult", 0), 0u);
  auto proxied = server.requestsTo("/weiboproxy.php");
  ASSERT_EQ(proxied.size(), 3u);
  // The method goes to the proxy in the letters the caller used, here lower case.
  EXPECT_EQ(proxied[0].query, "uri=statuses/upload&file=pic&method=post");
  // The server lists each part of a multipart body as a file name and its content, so a plain
  // field turns up with an empty file name.
  auto hasFile = [](const FakeHttpServer::Request& r, const std::string& name, const std::string& bytes) {
    for (const auto& [fileName, content] : r.files)
      if (fileName == name && content == bytes) return true;
    return false;
  };
  EXPECT_TRUE(hasFile(proxied[0], "demo.jpg", std::string("\xff\xd8\x01", 3)));
  EXPECT_TRUE(hasFile(proxied[0], "", "hi")) << "the other parameters are fields";
  EXPECT_EQ(proxied[1].method, "POST");
  // The request to the proxy is itself a POST; the method meant for the service, GET by default,
  // travels in the query. With no byte parameter, file stays empty.
  EXPECT_EQ(proxied[1].query, "uri=friendships/show&file=&method=GET");
  EXPECT_EQ(proxied[1].param("target_id"), "9");
  EXPECT_EQ(proxied[1].param("access_token"), "T");
  EXPECT_EQ(proxied[2].query, "uri=account/avatar/upload&file=image&method=post");
  EXPECT_TRUE(hasFile(proxied[2], "avatar.jpg", std::string("\xff\xd8\x02", 3)));
  EXPECT_EQ(proxied[2].header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);

  // A service error under the caller's own event name.
  server.answer("/weiboproxy.php", FakeHttpServer::Answer::json(R"({"error":"no such user","error_code":20003})"));
  // This answer has no error_description, and the message then ends in the word null.
  b.callWeiboAPI("users/show", {{"uid", "1"}}, "GET", "timelineResult", "timelineError");
  ASSERT_TRUE(h.runUntil([&] { return events.size() == 5; }));
  EXPECT_EQ(events[4], "timelineError Error 20003 : no such user,description:null");
}

TEST(MicroBlogRecords, StatusesAndUsersFillFromTheServicesObjects) {
  using card::social::microblog::MicroBlogStatus;
  using card::social::microblog::MicroBlogUser;
  // Numbers, strings and flags are mixed on purpose of the checks below: "12" must be read as 12,
  // and truncated 0 as false.
  const Json status = Json::parse(R"({
    "idstr":"3362548398584329","id":3362548398584329,"created_at":"Tue May 31 17:46:55 +0800 2011",
    "text":"Cleared the Iron Keep","source":"card","favorited":true,"truncated":0,
    "in_reply_to_status_id":"12","in_reply_to_user_id":34,"in_reply_to_screen_name":"ash","mid":"m1",
    "bmiddle_pic":"b.jpg","original_pic":"o.jpg","thumbnail_pic":"t.jpg","reposts_count":-1,"comments_count":"7",
    "annotations":[{"a":1}],"geo":{"type":"Point"},"unknown":1,
    "user":{"id":77,"screen_name":"rowan","name":"Rowan","province":"11","city":4294967297,"gender":"f",
            "followers_count":10,"created_at":"not a date","verified":1,"follow_me":false,"online_status":1,
            "status":{"text":""}},
    "retweeted_status":{"idstr":"1","text":"The original","user":{"screen_name":"ash","status":{"text":"latest"}}}})");
  auto s = MicroBlogStatus::fromJson(status);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->idstr, "3362548398584329");
  EXPECT_EQ(s->id, 3362548398584329);
  ASSERT_TRUE(s->createdAt);
  EXPECT_EQ(*s->createdAt, 1306835215000.0);
  EXPECT_EQ(s->text, "Cleared the Iron Keep");
  EXPECT_TRUE(s->isFavorited);
  EXPECT_FALSE(s->isTruncated);
  EXPECT_EQ(s->inReplyToStatusID, 12);
  EXPECT_EQ(s->inReplyToUserID, 34);
  EXPECT_EQ(s->thumbPicUrl, "t.jpg");
  EXPECT_EQ(s->repostsCount, 4294967295u) << "unsigned counts wrap as uint() does";
  EXPECT_EQ(s->commentsCount, 7u);
  EXPECT_EQ(s->annotations.dump(), R"([{"a":1}])");
  EXPECT_EQ(s->geo.dump(), R"({"type":"Point"})");
  ASSERT_TRUE(s->user);
  EXPECT_EQ(s->user->id, 77);
  EXPECT_EQ(s->user->screenName, "rowan");
  EXPECT_EQ(s->user->province, 11u);
  // 4294967297 is 2 to the 32nd plus 1, so 1 is left in an unsigned 32-bit field.
  EXPECT_EQ(s->user->city, 1u);
  EXPECT_FALSE(s->user->createdAt) << "a date of another form gives none";
  EXPECT_TRUE(s->user->verified);
  EXPECT_EQ(s->user->onlineStatus, 1u);
  EXPECT_EQ(s->user->status, nullptr) << "a status without text is left out";
  ASSERT_TRUE(s->repost);
  EXPECT_EQ(s->repost->text, "The original");
  ASSERT_TRUE(s->repost->user);
  ASSERT_TRUE(s->repost->user->status);
  EXPECT_EQ(s->repost->user->status->text, "latest");
  EXPECT_EQ(s->repost->repost, nullptr) << "only a status that reposts has one";
  // Input that is not a JSON object gives null instead of an empty record.
  EXPECT_EQ(MicroBlogStatus::fromJson(Json::array()), nullptr);
  EXPECT_EQ(MicroBlogUser::fromJson("rowan"), nullptr);

  // Reposts of reposts nest only so deep.
  Json deep = Json::parse(R"({"text":"0"})");
  // Each turn wraps the previous status as the repost of a new one, so "99" ends up outermost and
  // "0" innermost, 100 statuses in all.
  for (int i = 1; i < 100; ++i) deep = Json{{"text", std::to_string(i)}, {"retweeted_status", deep}};
  int levels = 0;
  for (auto r = MicroBlogStatus::fromJson(deep); r; r = r->repost) ++levels;
  // The outermost status is not itself a repost, so kMaxDepth levels below it make one more in the
  // count; deeper ones are dropped.
  EXPECT_EQ(levels, MicroBlogStatus::kMaxDepth + 1);
}

}  // namespace
