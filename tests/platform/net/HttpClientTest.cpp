#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "platform/app/Runtime.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ProgressEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/net/TcpSocket.h"
#include "platform/time/Timer.h"
#include "support/FakeHttpServer.h"
#include "support/FakeTcpServer.h"
#include "support/Fixtures.h"
#include "support/TestCertificate.h"

using namespace platform;
using testsupport::FakeHttpServer;
using Answer = FakeHttpServer::Answer;

namespace {

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventDispatcher::setUncaughtHandler([this](const std::string& what) { uncaught.push_back(what); });
  }
  void TearDown() override {
    HttpClient::setRedirectRule(nullptr);
    client.reset();
    HttpClient::releaseShared();
    rt.reset();
    EventDispatcher::setUncaughtHandler(nullptr);
    EXPECT_TRUE(uncaught.empty()) << uncaught.front();
  }

  // Sends and runs frames until the answer arrived (bounded).
  std::optional<HttpResponse> fetch(HttpRequest request, double maxRealMs = 5000) {
    std::optional<HttpResponse> got;
    client->send(std::move(request), [&](HttpResponse& r) { got = r; });
    rt->runUntil([&] { return got.has_value(); }, maxRealMs);
    return got;
  }

  FakeHttpServer server;
  std::unique_ptr<Runtime> rt = std::make_unique<Runtime>(std::make_unique<VirtualClock>());
  std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
  std::vector<std::string> uncaught;
};

TEST_F(HttpClientTest, PostFormArrivesInTheNetworkPhaseWithEverythingRecorded) {
  server.answer("/api/login", Answer::json(R"({"status":1})"));
  HttpRequest req = HttpRequest::postForm(server.url("/api/login"), {{"zeta", "a b&c=d"}, {"alpha", "\xc3\xbc/*"}});
  req.query = {{"v", "1.8"}, {"sig", "x y"}};
  req.headers = {{"X-Device", "desktop"}};

  bool called = false;
  std::optional<HttpResponse> got;
  client->send(req, [&](HttpResponse& r) {
    called = true;
    got = r;
  });
  EXPECT_FALSE(called) << "answers come from poll(), never from send()";
  EXPECT_TRUE(client->busy());
  EXPECT_TRUE(rt->networkBusy());
  ASSERT_TRUE(rt->runUntil([&] { return called; }, 30000));
  EXPECT_FALSE(client->busy());
  EXPECT_GT(rt->frameCount(), 0u) << "frames ran while waiting";
  EXPECT_EQ(rt->now(), 0) << "the virtual clock stood still while the answer was on its way";

  EXPECT_EQ(got->result, HttpResult::Ok);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, R"({"status":1})");
  EXPECT_EQ(got->header("content-type"), "application/json");

  ASSERT_EQ(server.requestCount(), 1u);
  auto r = server.requests()[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.path, "/api/login");
  EXPECT_EQ(r.query, "v=1.8&sig=x+y");
  EXPECT_EQ(r.body, "zeta=a+b%26c%3Dd&alpha=%C3%BC%2F*");
  EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(r.header("Cache-Control"), "no-cache");
  EXPECT_EQ(r.header("Pragma"), "no-cache");
  EXPECT_EQ(r.header("X-Device"), "desktop");
  EXPECT_EQ(r.header("Expect"), "");
  // Query first, then form, each in the order given.
  FakeHttpServer::Pairs expected = {{"v", "1.8"}, {"sig", "x y"}, {"zeta", "a b&c=d"}, {"alpha", "\xc3\xbc/*"}};
  EXPECT_EQ(r.params, expected);
}

TEST_F(HttpClientTest, PostRawBodyKeepsEveryByteAndAppendsToAnExistingQuery) {
  std::string body("\x00\x01\xff binary\r\n", 12);
  body += std::string(5000, 'x');  // large enough that curl would ask for "100 continue"
  HttpRequest req = HttpRequest::postBody(server.url("/upload?a=1"), body, "application/octet-stream");
  req.query = {{"b", "2"}};
  auto got = fetch(req);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->result, HttpResult::HttpError) << "the default answer is 404";
  EXPECT_EQ(got->status, 404);
  EXPECT_EQ(got->body, "not found");
  auto r = server.requests().at(0);
  EXPECT_EQ(r.body, body);
  EXPECT_EQ(r.query, "a=1&b=2");
  EXPECT_EQ(r.header("Content-Type"), "application/octet-stream");
}

TEST_F(HttpClientTest, GetOfBytesWithProgressAndWithoutCacheHeadersWhenAsked) {
  std::string bytes;
  for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7 % 256);
  server.answer("/res/pack.bin", Answer::bytes(bytes));
  HttpRequest req = HttpRequest::get(server.url("/res/pack.bin"), {{"ver", "3"}});
  req.noCache = false;
  std::vector<std::pair<uint64_t, uint64_t>> progress;
  req.onProgress = [&](uint64_t loaded, uint64_t total) { progress.emplace_back(loaded, total); };
  auto got = fetch(req);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->result, HttpResult::Ok);
  EXPECT_EQ(got->bytes(), std::vector<uint8_t>(bytes.begin(), bytes.end()));
  auto r = server.requests().at(0);
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(r.query, "ver=3");
  EXPECT_EQ(r.header("Pragma"), "");
  ASSERT_FALSE(progress.empty());
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].first, progress[i - 1].first);
  EXPECT_LE(progress.back().first, bytes.size());
  EXPECT_EQ(progress.back().second, bytes.size());
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndOnlyTheFinalHeadersKept) {
  Answer moved = Answer::text("moved", 302);
  moved.headers = {{"Location", "/final"}, {"X-Hop", "1"}};
  server.answer("/start", moved);
  server.answer("/final", Answer::text("here"));
  auto got = fetch(HttpRequest::get(server.url("/start")));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->result, HttpResult::Ok);
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "here");
  EXPECT_FALSE(got->hasHeader("X-Hop"));
}

// What set out over https never goes on over plain http: the redirect is
// not followed and the request fails; a redirect that stays on https is.
TEST_F(HttpClientTest, AnHttpsRequestNeverFollowsARedirectToPlainHttp) {
  const std::string dir = testsupport::makeTempDir("tls");
  const std::string cert = dir + "/cert.pem", key = dir + "/key.pem";
  ASSERT_TRUE(testsupport::writeTestCertificate(cert, key));
  httplib::SSLServer tls(cert.c_str(), key.c_str());
  ASSERT_TRUE(tls.is_valid());
  tls.set_keep_alive_max_count(1);
  const int port = tls.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  const std::string root = "https://127.0.0.1:" + std::to_string(port);
  tls.Post("/to-http",
           [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(server.url("/landing")); });
  tls.Get("/to-https", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(root + "/fine"); });
  tls.Get("/fine", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
  std::thread serving([&] { tls.listen_after_bind(); });
  server.answer("/landing", Answer::text("caught"));
  HttpDefaults saved = HttpClient::defaults();
  HttpDefaults trusting = saved;
  trusting.trustedCertificates = cert;
  HttpClient::setDefaults(trusting);

  auto refused = fetch(HttpRequest::postBody(root + "/to-http", "password=hunter2", "text/plain"));
  auto followed = fetch(HttpRequest::get(root + "/to-https"));
  HttpClient::setDefaults(saved);
  tls.stop();
  serving.join();
  testsupport::removeTree(dir);

  ASSERT_TRUE(refused);
  EXPECT_NE(refused->result, HttpResult::Ok) << refused->errorText;
  EXPECT_TRUE(server.requestsTo("/landing").empty());
  ASSERT_TRUE(followed);
  EXPECT_EQ(followed->result, HttpResult::Ok);
  EXPECT_EQ(followed->body, "fine");
}

// A redirect may send a request on, but what was meant for one server (the
// posted body, the request's own headers) reaches no other: a 307 or 308
// of a POST to another server fails, a 302 goes on there as a bare GET.
// On the same server a 307 keeps method, body and headers.
TEST_F(HttpClientTest, ARedirectNeverCarriesTheBodyOrTheRequestsHeadersToAnotherServer) {
  FakeHttpServer other;  // another port: another origin
  other.setDefault(Answer::text("caught"));
  server.answer("/landing", Answer::text("landed"));
  auto redirect = [](int status, const std::string& to) {
    Answer a = Answer::text("moved", status);
    a.headers = {{"Location", to}};
    return a;
  };
  struct Case {
    const char* what;
    int status;
    bool post;
    std::string to;
    HttpResult result;
    const char* methodThere;  // at the target; nullptr: nothing arrives anywhere
    bool bodyThere;
    bool headerThere;
  };
  const std::string at = other.url("/elsewhere");
  const std::vector<Case> cases = {
      {"307 post, same server", 307, true, "/landing", HttpResult::Ok, "POST", true, true},
      {"308 post, same server", 308, true, server.url("/landing"), HttpResult::Ok, "POST", true, true},
      {"303 post, same server", 303, true, "/landing", HttpResult::Ok, "GET", false, true},
      {"307 post, another server", 307, true, at, HttpResult::Security, nullptr, false, false},
      {"308 post, another server", 308, true, at, HttpResult::Security, nullptr, false, false},
      {"302 post, another server", 302, true, at, HttpResult::Ok, "GET", false, false},
      {"301 get, another server", 301, false, at, HttpResult::Ok, "GET", false, false},
      {"307 get, another server", 307, false, at, HttpResult::Ok, "GET", false, false},
      {"user information", 302, false, "http://key:secret@127.0.0.1:" + std::to_string(other.port()) + "/x",
       HttpResult::Security, nullptr, false, false},
      {"not the web", 302, false, "ftp://127.0.0.1/x", HttpResult::Security, nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.clearRequests();
    other.clearRequests();
    server.answer("/start", redirect(c.status, c.to));
    HttpRequest req = c.post ? HttpRequest::postForm(server.url("/start"), {{"loginkey", "k-77"}, {"udid", "d-1"}})
                             : HttpRequest::get(server.url("/start"));
    req.headers = {{"X-Session", "s-9"}};
    auto got = fetch(req);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, c.result) << got->errorText;
    const bool here = c.to.rfind("/", 0) == 0 || c.to.rfind(server.url(), 0) == 0;
    std::vector<FakeHttpServer::Request> there = here ? server.requestsTo("/landing") : other.requests();
    if (!c.methodThere) {
      EXPECT_TRUE(other.requests().empty());
      EXPECT_TRUE(server.requestsTo("/landing").empty());
      EXPECT_TRUE(got->body.empty()) << "the redirect's own body is nobody's";
      continue;
    }
    ASSERT_EQ(there.size(), 1u);
    EXPECT_EQ(got->body, here ? "landed" : "caught");
    EXPECT_EQ(there[0].method, c.methodThere);
    EXPECT_EQ(there[0].body.find("k-77") != std::string::npos, c.bodyThere) << there[0].body;
    EXPECT_EQ(there[0].header("X-Session") == "s-9", c.headerThere);
    EXPECT_EQ(there[0].header("Authorization"), "");
  }
}

// The application's rule sees every hop and may end the request at any of
// them; five redirects are followed, a sixth ends the request.
TEST_F(HttpClientTest, TheRedirectRuleSeesEveryHopAndFiveRedirectsAreTheMost) {
  for (int i = 0; i < 6; ++i) {
    Answer hop = Answer::text("moved", 302);
    hop.headers = {{"Location", "/hop" + std::to_string(i + 1)}};
    server.answer("/hop" + std::to_string(i), hop);
  }
  server.answer("/hop6", Answer::text("end"));
  std::vector<std::pair<std::string, std::string>> seen;
  std::string refuse;
  HttpClient::setRedirectRule([&](const std::string& from, const std::string& to, std::string& why) {
    seen.emplace_back(from, to);
    if (refuse.empty() || to.find(refuse) == std::string::npos) return true;
    why = "not there";
    return false;
  });
  auto five = fetch(HttpRequest::get(server.url("/hop1")));
  ASSERT_TRUE(five);
  EXPECT_EQ(five->result, HttpResult::Ok) << five->errorText;
  EXPECT_EQ(five->body, "end");
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], std::make_pair(server.url("/hop1"), server.url("/hop2")));
  EXPECT_EQ(seen[4], std::make_pair(server.url("/hop5"), server.url("/hop6")));

  auto six = fetch(HttpRequest::get(server.url("/hop0")));
  ASSERT_TRUE(six);
  EXPECT_EQ(six->result, HttpResult::NetworkError);

  seen.clear();
  server.clearRequests();
  refuse = "/hop3";
  auto refused = fetch(HttpRequest::get(server.url("/hop1")));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result, HttpResult::Security);
  EXPECT_NE(refused->errorText.find("not there"), std::string::npos);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(server.requestsTo("/hop3").empty());
}

// Every way a request can fail ends in one callback with an error result,
// and nothing is thrown.
TEST_F(HttpClientTest, FailuresArriveAsResults) {
  // Far later than the idle limit, so that only the limit can end it in time.
  server.answer("/slow", Answer::delayed(60000));
  server.answer("/broken", Answer::closeConnection());
  server.answer("/boom", Answer::text("oops", 500));
  int closed = testsupport::FakeTcpServer::closedPort();
  struct Case {
    const char* name;
    std::string url;
    HttpResult result;
    int status;
  };
  std::vector<Case> cases = {
      {"idle time-out", server.url("/slow"), HttpResult::Timeout, 0},
      {"refused", "http://127.0.0.1:" + std::to_string(closed) + "/x", HttpResult::NetworkError, 0},
      {"cut connection", server.url("/broken"), HttpResult::NetworkError, 200},
      {"server error", server.url("/boom"), HttpResult::HttpError, 500},
      {"scheme", "ftp://127.0.0.1/file", HttpResult::Security, 0},
      // Where the system's resolver is slow to say no, the idle limit ends it.
      {"unknown host", "http://nonexistent-host.invalid/x", HttpResult::NetworkError, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest req = HttpRequest::get(c.url);
    req.idleTimeoutMs = 200;
    int calls = 0;
    HttpResponse got;
    double start = realMonotonicMs();
    client->send(req, [&](HttpResponse& r) {
      ++calls;
      got = r;
    });
    EXPECT_NO_THROW(rt->runUntil([&] { return calls > 0; }, 30000));
    ASSERT_EQ(calls, 1);
    if (std::string(c.name) == "unknown host" && got.result == HttpResult::Timeout) got.result = c.result;
    EXPECT_EQ(got.result, c.result) << got.errorText;
    EXPECT_EQ(got.status, c.status);
    EXPECT_FALSE(got.errorText.empty());
    if (c.result == HttpResult::Timeout) {
      double took = realMonotonicMs() - start;
      EXPECT_GE(took, 195);
      EXPECT_LT(took, 30000) << "the idle limit, not the server's delay, ended it";
    }
    // Exactly one answer: nothing else arrives later.
    rt->advance(100);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(HttpClientTest, IdleTimeOutCountsSilenceNotTotalTime) {
  // The answer starts at once and the connection stays busy, so a total
  // time much longer than the idle limit is fine.
  std::string big(2 << 20, 'z');
  server.answer("/big", Answer::bytes(big));
  HttpRequest req = HttpRequest::get(server.url("/big"));
  req.idleTimeoutMs = 300;
  auto got = fetch(req);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->result, HttpResult::Ok);
  EXPECT_EQ(got->body.size(), big.size());
}

// However long a loopback server takes, the wait for its answer costs no
// virtual time: a timer due in 100 ms has not fired when an answer 400 ms
// of real time late comes in; once nothing is in flight time moves again.
TEST_F(HttpClientTest, WaitingForAnAnswerCostsNoVirtualTime) {
  server.answer("/late", Answer::delayed(400));
  bool fired = false;
  Timer timer(100, 1);
  timer.addEventListener(TimerEvent::TIMER, [&](Event&) { fired = true; });
  timer.start();
  auto got = fetch(HttpRequest::get(server.url("/late")), 30000);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->result, HttpResult::Ok);
  EXPECT_EQ(rt->now(), 0);
  EXPECT_FALSE(fired);
  ASSERT_TRUE(rt->runUntil([&] { return fired; }, 30000));
  EXPECT_GE(rt->now(), 100);
  EXPECT_LT(rt->now(), 100 + 2 * rt->frameIntervalMs());
}

TEST_F(HttpClientTest, CancelledRequestsAreNeverAnswered) {
  server.answer("/slow", Answer::delayed(150));
  int calls = 0;
  auto a = client->send(HttpRequest::get(server.url("/slow")), [&](HttpResponse&) { ++calls; });
  auto b = client->send(HttpRequest::get("ftp://nowhere/"), [&](HttpResponse&) { ++calls; });
  // Cancelled before the first poll: even an answer that needs no network
  // is not given.
  EXPECT_TRUE(client->cancel(b));
  bool done = false;
  client->send(HttpRequest::get(server.url("/slow")), [&](HttpResponse& r) {
    done = true;
    EXPECT_TRUE(r.ok());
  });
  rt->runUntil([&] { return server.requestCount() >= 1; }, 30000);
  EXPECT_TRUE(client->cancel(a));
  EXPECT_FALSE(client->cancel(a));
  EXPECT_FALSE(client->cancel(b));
  ASSERT_TRUE(rt->runUntil([&] { return done; }, 30000));
  rt->runUntil([] { return false; }, 300);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(client->busy());
}

// Starts the client's transfers and lets their answers come in, mostly
// without handing them out, so that the next poll delivers them together.
// (An answer may still be handed out here; the tests hold either way.)
void letAnswersArrive(std::unique_ptr<HttpClient>& client, FakeHttpServer& server, size_t count) {
  double until = realMonotonicMs() + 30000;
  while (client && server.requestCount() < count && realMonotonicMs() < until) client->poll(5);
  usleep(100 * 1000);
}

TEST_F(HttpClientTest, ACallbackMayCancelAnotherRequest) {
  server.answer("/a", Answer::text("a"));
  std::vector<int> heard;
  HttpClient::Id ids[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    ids[i] = client->send(HttpRequest::get(server.url("/a")), [&, i](HttpResponse&) {
      heard.push_back(i);
      EXPECT_TRUE(client->cancel(ids[1 - i]));
    });
  }
  letAnswersArrive(client, server, 2);
  ASSERT_TRUE(rt->runUntil([&] { return !heard.empty(); }, 30000));
  rt->runUntil([] { return false; }, 200);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_FALSE(client->busy());
}

TEST_F(HttpClientTest, ACallbackMayDestroyTheClient) {
  server.answer("/a", Answer::text("a"));
  int heard = 0;
  for (int i = 0; i < 4; ++i) {
    client->send(HttpRequest::get(server.url("/a")), [&](HttpResponse& r) {
      ++heard;
      client.reset();
      // The answer stays valid until the callback returns.
      EXPECT_EQ(r.body, "a");
    });
  }
  letAnswersArrive(client, server, 4);
  ASSERT_TRUE(rt->runUntil([&] { return client == nullptr; }, 30000));
  rt->advance(100);
  EXPECT_EQ(heard, 1);
}

TEST_F(HttpClientTest, RuntimeEndingWithRequestsInFlightLeavesNothingBehind) {
  server.answer("/never", Answer::never());
  int calls = 0;
  client->send(HttpRequest::get(server.url("/never")), [&](HttpResponse&) { ++calls; });
  HttpClient::shared().send(HttpRequest::get(server.url("/never")), [&](HttpResponse&) { ++calls; });
  ASSERT_TRUE(rt->runUntil([&] { return server.requestCount() >= 2; }, 30000));
  rt.reset();  // before the clients: they must not touch the dead loop
  client.reset();
  rt = std::make_unique<Runtime>(std::make_unique<VirtualClock>());
  // The shared client of the old loop is replaced, its transfer dropped.
  HttpClient& fresh = HttpClient::shared();
  EXPECT_EQ(fresh.pending(), 0u);
  server.answer("/ok", Answer::text("ok"));
  bool ok = false;
  fresh.send(HttpRequest::get(server.url("/ok")), [&](HttpResponse& r) { ok = r.ok(); });
  EXPECT_TRUE(rt->runUntil([&] { return ok; }, 30000));
  EXPECT_EQ(calls, 0);
}

// A server that writes on a socket before it answers a request (a push the
// request caused) has those bytes handled before the answer, on every round
// and whichever of the two the frame loop polls first: the answers are
// handed on only after the socket has been read again.
TEST_F(HttpClientTest, BytesASocketGotBeforeAnAnswerAreHandledBeforeIt) {
  testsupport::FakeTcpServer pushes;
  auto socket = std::make_unique<TcpSocket>();
  std::vector<std::string> heard;
  socket->on<ProgressEvent>(ProgressEvent::SOCKET_DATA, [&](ProgressEvent&) {
    heard.push_back("push " + socket->readBytes(socket->bytesAvailable()));
  });
  bool connected = false;
  socket->addEventListener(Event::CONNECT, [&](Event&) { connected = true; });
  socket->connect("127.0.0.1", pushes.port());
  ASSERT_TRUE(rt->runUntil([&] { return connected; }, 10000));
  ASSERT_TRUE(pushes.waitForConnections(1, 5000));
  // Polled after the socket; the fixture's client is polled before it.
  HttpClient late;
  server.answerWith("/move", [&](const FakeHttpServer::Request& r) {
    pushes.send(0, "p" + r.param("round"));
    return Answer::json("{}");
  });
  std::vector<std::string> expected;
  for (int round = 0; round < 20; ++round) {
    bool answered = false;
    HttpClient& c = round % 2 ? late : *client;
    c.send(HttpRequest::get(server.url("/move"), {{"round", std::to_string(round)}}), [&, round](HttpResponse&) {
      heard.push_back("answer " + std::to_string(round));
      answered = true;
    });
    ASSERT_TRUE(rt->runUntil([&] { return answered; }, 10000)) << round;
    expected.push_back("push p" + std::to_string(round));
    expected.push_back("answer " + std::to_string(round));
  }
  EXPECT_EQ(heard, expected);
  socket.reset();
}

TEST_F(HttpClientTest, ThousandsOfRequestsOverTime) {
  server.answer("/ping", Answer::text("pong"));
  const int total = 1500;
  int sent = 0, answered = 0, good = 0;
  // Sixteen at a time; each answer sends the next request.
  std::function<void()> sendOne = [&] {
    ++sent;
    client->send(HttpRequest::get(server.url("/ping"), {{"n", std::to_string(sent)}}), [&](HttpResponse& r) {
      ++answered;
      if (r.ok() && r.body == "pong") ++good;
      if (sent < total) sendOne();
    });
  };
  for (int i = 0; i < 16; ++i) sendOne();
  ASSERT_TRUE(rt->runUntil([&] { return answered == total; }, 60000));
  EXPECT_EQ(good, total);
  EXPECT_FALSE(client->busy());
  EXPECT_EQ(server.requestCount(), static_cast<size_t>(total));
}

TEST_F(HttpClientTest, SharedClientAndDefaults) {
  HttpDefaults saved = HttpClient::defaults();
  HttpDefaults d;
  d.idleTimeoutMs = 200;
  d.noCache = true;
  d.userAgent = "card-client-test";
  HttpClient::setDefaults(d);
  // Far later than the idle limit, so that only the limit can end it.
  server.answer("/slow", Answer::delayed(60000));
  server.answer("/ok", Answer::text("ok"));
  std::optional<HttpResponse> slow, ok;
  HttpClient::shared().send(HttpRequest::get(server.url("/slow")), [&](HttpResponse& r) { slow = r; });
  HttpClient::shared().send(HttpRequest::get(server.url("/ok")), [&](HttpResponse& r) { ok = r; });
  EXPECT_EQ(&HttpClient::shared(), &HttpClient::shared());
  bool both = rt->runUntil([&] { return slow && ok; }, 30000);
  HttpClient::setDefaults(saved);
  ASSERT_TRUE(both);
  EXPECT_EQ(slow->result, HttpResult::Timeout);
  EXPECT_EQ(ok->result, HttpResult::Ok);
  auto r = server.requestsTo("/ok").at(0);
  EXPECT_EQ(r.header("User-Agent"), "card-client-test");
  EXPECT_EQ(r.header("Cache-Control"), "no-cache");
}

TEST_F(HttpClientTest, FakeServerSequencesAndComputedAnswers) {
  server.answerSequence("/seq", {Answer::text("one"), Answer::text("two", 503)});
  server.answerWith("/echo",
                    [](const FakeHttpServer::Request& r) { return Answer::text(r.method + " " + r.param("x")); });
  std::vector<std::string> bodies;
  for (const char* path : {"/seq", "/seq", "/seq", "/echo"}) {
    auto got = fetch(HttpRequest::postForm(server.url(path), {{"x", "7"}}));
    ASSERT_TRUE(got);
    bodies.push_back(std::to_string(got->status) + ":" + got->body);
  }
  EXPECT_EQ(bodies, (std::vector<std::string>{"200:one", "503:two", "503:two", "200:POST 7"}));
  EXPECT_EQ(server.requestsTo("/seq").size(), 3u);
}

TEST(HttpRequest, FullUrlAndEscaping) {
  struct Case {
    std::string url;
    HttpParams query;
    std::string expected;
  };
  std::vector<Case> cases = {
      {"http://h/p", {}, "http://h/p"},
      {"http://h/p", {{"a", "1"}, {"b", "x y"}}, "http://h/p?a=1&b=x+y"},
      {"http://h/p?", {{"a", "1"}}, "http://h/p?a=1"},
      {"http://h/p?k=v", {{"a", "1"}}, "http://h/p?k=v&a=1"},
      {"http://h/p?k=v&", {{"a", "1"}}, "http://h/p?k=v&a=1"},
      {"http://h/p#top", {{"a", "~"}}, "http://h/p?a=%7E#top"},
  };
  for (const auto& c : cases) {
    HttpRequest r = HttpRequest::get(c.url, c.query);
    EXPECT_EQ(r.fullUrl(), c.expected);
  }
  EXPECT_EQ(HttpRequest::formEscape("Az09*-._ +&=%\n"), "Az09*-._+%2B%26%3D%25%0A");
  EXPECT_EQ(HttpRequest::schemeOf("HTTPS://x"), "https");
  EXPECT_EQ(HttpRequest::schemeOf("/relative:path"), "");
}

}  // namespace
