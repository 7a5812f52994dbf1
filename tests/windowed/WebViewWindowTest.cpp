// The embedded web view in a real window: pages from a loopback server shown
// over the stage rectangle (checked on the screen's pixels), what the page
// does reported as the web view's events, and what it may not do refused.
// The client opens the page through its diagnostic setting diag_web_page
// and writes each event of the view as a "web-probe:" line.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "support/FakeHttpServer.h"
#include "support/Process.h"
#include "support/WindowedClient.h"

using testsupport::FakeHttpServer;
using testsupport::WindowedClient;

namespace {

constexpr uint32_t kGreen = 0x00ff00;

bool near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 40) return false;
  return true;
}

FakeHttpServer::Answer html(const std::string& body) {
  FakeHttpServer::Answer a;
  a.body = "<html><body style=\"margin:0;background:#00ff00\">" + body + "</body></html>";
  a.contentType = "text/html";
  return a;
}

// A block of the page at CSS pixels (x, y), 200 by 100.
std::string block(int x, int y, const std::string& tag, const std::string& attrs) {
  return "<" + tag + " " + attrs + " style=\"position:absolute;display:block;left:" + std::to_string(x) +
         "px;top:" + std::to_string(y) + "px;width:200px;height:100px;background:#ff00ff\">x</" + tag + ">";
}

size_t count(const std::string& text, const std::string& needle) {
  size_t n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
  return n;
}

bool waitFor(const std::function<bool()>& pred, int timeoutMs) {
  auto start = std::chrono::steady_clock::now();
  while (!pred()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// Waits until the client printed the line so many times.
bool waitForLine(WindowedClient& client, const std::string& line, int timeoutMs = 60000, size_t times = 1) {
  return waitFor([&] { return count(client.log(), "web-probe: " + line) >= times; }, timeoutMs);
}

// The screen's colour at a stage point, through the fit in force now.
uint32_t colourAt(WindowedClient& client, const platform::StageFit& fit, double sx, double sy) {
  auto shot = client.captureWindow();
  if (!shot) return 0xdeadbe;
  platform::Point w = fit.stageToWindow(sx, sy);
  int x = std::clamp(int(w.x), 0, shot->width - 1), y = std::clamp(int(w.y), 0, shot->height - 1);
  return shot->at(x, y);
}

platform::StageFit fitOf(const nlohmann::json& dump) {
  platform::StageFit f;
  f.scale = dump["fit"][0].get<double>();
  f.offsetX = dump["fit"][1].get<double>();
  f.offsetY = dump["fit"][2].get<double>();
  return f;
}

// A click at a CSS pixel of the page, which sits at the stage rectangle's
// corner (pages are not zoomed with the stage).
bool clickPage(WindowedClient& client, const platform::StageFit& fit, double rectX, double rectY, int cssX, int cssY,
               std::string& error) {
  auto r = client.windowRect();
  if (!r) {
    error = "no window";
    return false;
  }
  platform::Point corner = fit.stageToWindow(rectX, rectY);
  return testsupport::clickAt(client.display(), r->x + int(std::ceil(corner.x)) + cssX,
                              r->y + int(std::ceil(corner.y)) + cssY, error);
}

// The page rectangle the tests give the probe, and its return bar right of it.
const char* kRect = "0,60,600,400";
constexpr double kRectX = 0, kRectY = 60, kRectW = 600, kRectH = 400;

class WebViewWindow : public ::testing::Test {
 protected:
  // Starts the client with the page open in the probe's web view.
  bool startWithPage(const std::string& path, std::vector<std::string> extra = {}) {
    std::string error;
    std::vector<std::string> args = {"--set", "diag_web_page=" + server.url(path), "--set",
                                     std::string("diag_web_rect=") + kRect};
    args.insert(args.end(), extra.begin(), extra.end());
    if (!client.start(
            args, "waitfor 60000 web_returnBar\n" + client.dumpLine("shown") + "wait 8000\n" + client.dumpLine("later"),
            error)) {
      ADD_FAILURE() << error << client.log();
      return false;
    }
    shown = client.waitForDump("shown");
    if (shown.is_null()) {
      ADD_FAILURE() << "the return bar never showed" << client.log();
      return false;
    }
    fit = fitOf(shown);
    return true;
  }
  // Until the page is painted in the middle of its rectangle.
  ::testing::AssertionResult pageShows(int timeoutMs = 60000) {
    uint32_t seen = 0;
    if (waitFor(
            [&] {
              seen = colourAt(client, fit, kRectX + kRectW / 2, kRectY + kRectH / 2);
              return near(seen, kGreen);
            },
            timeoutMs))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the middle of the page shows " << std::hex << seen;
  }

  FakeHttpServer server;
  WindowedClient client;
  nlohmann::json shown;
  platform::StageFit fit;
};

}  // namespace

TEST_F(WebViewWindow, APageShowsInsideTheStageRectangleAndFollowsTheStagesFit) {
  server.answer("/page.html", html(""));
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(startWithPage("/page.html"));
  ASSERT_TRUE(waitForLine(client, "url_finish_load " + server.url("/page.html"))) << client.log();
  ASSERT_TRUE(pageShows()) << client.log();

  // Inside the rectangle, a little in from each edge, the page; just
  // outside it, the game (and its return bar).
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    for (auto [sx, sy] : {std::pair{kRectX + 6, kRectY + 6},
                          {kRectX + kRectW - 6, kRectY + 6},
                          {kRectX + 6, kRectY + kRectH - 6},
                          {kRectX + kRectW - 6, kRectY + kRectH - 6}})
      EXPECT_TRUE(near(colourAt(client, fit, sx, sy), kGreen)) << sx << "," << sy;
    for (auto [sx, sy] : {std::pair{kRectX + kRectW + 10, kRectY + 100},
                          {kRectX + 100, kRectY - 10},
                          {kRectX + 100, kRectY + kRectH + 10},
                          {800.0, 600.0}})
      EXPECT_FALSE(near(colourAt(client, fit, sx, sy), kGreen)) << sx << "," << sy;
  };
  check("at the window's first size");

  // Made to fill the screen, the page is scaled and moved with the stage.
  ASSERT_TRUE(client.resizeWindow({0, 0, 1280, 800})) << client.log();
  nlohmann::json later = client.waitForDump("later");
  ASSERT_FALSE(later.is_null()) << client.log();
  fit = fitOf(later);
  ASSERT_GT(fit.scale, 1.2);
  ASSERT_TRUE(pageShows(30000));
  check("filling the screen");
  EXPECT_EQ(count(client.log(), "web-probe: url_finish_load"), 1u) << client.log();
  for (const auto& req : server.requests()) EXPECT_EQ(req.header("Host").rfind("127.0.0.1", 0), 0u) << req.path;
}

TEST_F(WebViewWindow, AResultAfterTheHashArrivesAsALocationChangeAndANewWindowLoadsInPlace) {
  // The passport's web login puts its result after "#" when its button is
  // pressed.
  server.answer("/login.html",
                html(block(20, 20, "div",
                           "id=\"go\" onclick=\"location.hash='{&quot;returnCode&quot;:0,&quot;returnObjs&quot;:{"
                           "&quot;source&quot;:&quot;u1&quot;}}'\"") +
                     block(20, 200, "a", "href=\"/other.html\" target=\"_blank\"")));
  server.answer("/other.html", html(""));
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(startWithPage("/login.html"));
  const std::string page = server.url("/login.html");
  ASSERT_TRUE(waitForLine(client, "url_finish_load " + page)) << client.log();
  ASSERT_TRUE(pageShows()) << client.log();

  std::string error;
  ASSERT_TRUE(clickPage(client, fit, kRectX, kRectY, 120, 70, error)) << error;
  ASSERT_TRUE(waitForLine(client, "url_finish_load " + page + "#")) << client.log();
  std::string log = client.log();
  size_t at = log.find("url_finish_load " + page + "#");
  std::string line = log.substr(at, log.find('\n', at) - at);
  EXPECT_NE(line.find("returnCode"), std::string::npos) << line;
  EXPECT_NE(line.find("u1"), std::string::npos) << line;
  // Moving inside the page is no new load: the page was asked for once,
  // and each address was reported once.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_EQ(count(client.log(), "web-probe: url_finish_load"), 2u) << client.log();
  EXPECT_EQ(server.requestsTo("/login.html").size(), 1u);

  // A link that asks for a new window loads in this view instead.
  ASSERT_TRUE(clickPage(client, fit, kRectX, kRectY, 120, 250, error)) << error;
  EXPECT_TRUE(waitForLine(client, "url_finish_load " + server.url("/other.html"))) << client.log();
  EXPECT_TRUE(pageShows(30000));
}

TEST_F(WebViewWindow, FileAddressesOtherSchemesAndDownloadsAreRefused) {
  FakeHttpServer::Answer attachment = html("<b>saved?</b>");
  attachment.headers = {{"Content-Disposition", "attachment; filename=\"card-webview-test.html\""}};
  server.answer("/attachment", attachment);
  server.answer("/blob.bin", FakeHttpServer::Answer::bytes(std::string(4096, 'x')));
  FakeHttpServer::Answer toFile;
  toFile.status = 302;
  toFile.headers = {{"Location", "file:///etc/passwd"}};
  server.answer("/to-file", toFile);
  server.answer("/tricks.html",
                html(block(0, 0, "a", "href=\"data:text/html,hello\"") + block(200, 0, "a", "href=\"/attachment\"") +
                     block(0, 150, "a", "href=\"/blob.bin\"") + block(400, 150, "a", "href=\"file:///etc/passwd\"") +
                     block(0, 280, "a", "href=\"/to-file\"")));
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(startWithPage("/tricks.html"));
  ASSERT_TRUE(waitForLine(client, "url_finish_load " + server.url("/tricks.html"))) << client.log();
  ASSERT_TRUE(pageShows()) << client.log();
  std::string error;

  // Another scheme than http and https.
  ASSERT_TRUE(clickPage(client, fit, kRectX, kRectY, 100, 50, error)) << error;
  EXPECT_TRUE(waitForLine(client, "url_error only http and https addresses are opened")) << client.log();
  // A download asked for by the answer, and one of a kind no page shows.
  ASSERT_TRUE(clickPage(client, fit, kRectX, kRectY, 300, 50, error)) << error;
  EXPECT_TRUE(waitForLine(client, "url_error downloads are refused")) << client.log();
  ASSERT_TRUE(clickPage(client, fit, kRectX, kRectY, 100, 200, error)) << error;
  EXPECT_TRUE(waitForLine(client, "url_error downloads are refused", 60000, 2)) << client.log();
  // A file address from a web page never loads: the page stays.
  ASSERT_TRUE(clickPage(client, fit, kRectX, kRectY, 500, 200, error)) << error;
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(count(client.log(), "web-probe: url_finish_load"), 1u) << client.log();
  EXPECT_EQ(client.log().find("file://"), std::string::npos) << client.log();
  EXPECT_TRUE(pageShows(1000));
  // Nor through a redirect: the load ends in an error.
  size_t errors = count(client.log(), "web-probe: url_error");
  ASSERT_TRUE(clickPage(client, fit, kRectX, kRectY, 100, 330, error)) << error;
  EXPECT_TRUE(waitForLine(client, "url_error", 60000, errors + 1)) << client.log();
  EXPECT_EQ(client.log().find("url_finish_load file:"), std::string::npos) << client.log();

  // Nothing was saved anywhere the client or the user keeps files.
  for (const std::string& dir :
       {client.dir(), std::string(std::getenv("HOME") ? std::getenv("HOME") : "/nonexistent") + "/Downloads"}) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      EXPECT_EQ(it->path().filename().string().find("card-webview-test"), std::string::npos) << it->path();
      EXPECT_NE(it->path().filename().string(), "blob.bin") << it->path();
    }
  }
}

TEST_F(WebViewWindow, TheReturnBarClosesThePageAndTheCloseIsAnnouncedOnce) {
  server.answer("/page.html", html(""));
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(startWithPage("/page.html"));
  ASSERT_TRUE(waitForLine(client, "url_finish_load " + server.url("/page.html"))) << client.log();
  ASSERT_TRUE(pageShows()) << client.log();
  auto bar = WindowedClient::boundsOf(shown, "web_returnBar");
  ASSERT_TRUE(bar);
  EXPECT_DOUBLE_EQ(bar->x, kRectW);

  std::string error;
  ASSERT_TRUE(client.clickStage(bar->centreX(), kRectY + 200, error)) << error;
  ASSERT_TRUE(waitForLine(client, "web_view_close")) << client.log();
  // The page is gone from the screen, and nothing more is announced.
  EXPECT_TRUE(
      waitFor([&] { return !near(colourAt(client, fit, kRectX + kRectW / 2, kRectY + kRectH / 2), kGreen); }, 30000));
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_EQ(count(client.log(), "web-probe: web_view_close"), 1u) << client.log();
  EXPECT_EQ(count(client.log(), "web-probe: url_error"), 0u) << client.log();
}

TEST_F(WebViewWindow, TheTermsPageShowsInItsFrameAndAgreeGoesOn) {
  server.answer("/terms.html", html("<p>terms</p>"));
  CARD_START_DISPLAY(client, 1280, 800);
  const std::string script = "waitfor 60000 logoImg_pushTxt\n" + client.dumpLine("logo") + "waitfor 60000 btn_agree\n" +
                             client.dumpLine("terms") + "waitfor 60000 mc_northEnLoginPanel\n" +
                             client.dumpLine("login");
  std::string error;
  ASSERT_TRUE(
      client.start({"--set", "http_root=" + server.url("/game/"), "--set", "passport_root=" + server.url("/pass/"),
                    "--set", "agreement_url=" + server.url("/terms.html")},
                   script, error))
      << error << client.log();
  nlohmann::json logo = client.waitForDump("logo");
  ASSERT_FALSE(logo.is_null()) << client.log();
  platform::StageFit f = fitOf(logo);
  ASSERT_TRUE(client.clickStage(480, 320, error)) << error;
  nlohmann::json terms = client.waitForDump("terms");
  ASSERT_FALSE(terms.is_null()) << client.log();
  auto frame = WindowedClient::boundsOf(terms, "mv_layer");
  auto agree = WindowedClient::boundsOf(terms, "btn_agree");
  ASSERT_TRUE(frame && agree);

  // The page fills the frame, 5 units in from each edge; the frame's own
  // edge and the buttons stay the game's.
  ASSERT_TRUE(waitFor([&] { return near(colourAt(client, f, frame->centreX(), frame->centreY()), kGreen); }, 60000))
      << client.log();
  EXPECT_TRUE(near(colourAt(client, f, frame->x + 8, frame->y + 8), kGreen));
  EXPECT_TRUE(near(colourAt(client, f, frame->x + frame->width - 8, frame->y + frame->height - 8), kGreen));
  EXPECT_FALSE(near(colourAt(client, f, frame->x + 1, frame->centreY()), kGreen));
  EXPECT_FALSE(near(colourAt(client, f, agree->centreX(), agree->centreY()), kGreen));
  EXPECT_EQ(server.requestsTo("/terms.html").size(), 1u);

  ASSERT_TRUE(client.clickStage(agree->centreX(), agree->centreY(), error)) << error;
  nlohmann::json login = client.waitForDump("login");
  ASSERT_FALSE(login.is_null()) << "the click on agree did not go on" << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(login, "UserAgreementView"));
  EXPECT_TRUE(waitFor([&] { return !near(colourAt(client, f, frame->centreX(), frame->centreY()), kGreen); }, 30000));
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

namespace {
// A port on 127.0.0.1 that was free a moment ago.
int freePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  close(fd);
  return port;
}
}  // namespace

// A page whose certificate nobody vouches for (a self-signed one, served on
// 127.0.0.1 by openssl's test server) does not load: the view reports an
// error and no address.
TEST_F(WebViewWindow, APageWithABadCertificateNeverLoads) {
  CARD_START_DISPLAY(client, 1280, 800);
  const std::string cert = client.path("cert.pem"), key = client.path("key.pem");
  auto made = testsupport::runProcess({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                                       "/CN=127.0.0.1", "-days", "1", "-keyout", key, "-out", cert},
                                      30000);
  if (made.exitCode != 0) GTEST_SKIP() << "no openssl to make a certificate: " << made.output;
  int port = freePort();
  ASSERT_GT(port, 0);
  std::string error;
  testsupport::ChildProcess::Options o;
  o.argv = {"openssl", "s_server", "-quiet", "-accept", "127.0.0.1:" + std::to_string(port),
            "-cert",   cert,       "-key",   key,       "-www"};
  o.logPath = client.path("tls.log");
  auto tls = testsupport::ChildProcess::spawn(o, error);
  ASSERT_TRUE(tls) << error;
  // Until the test server takes connections.
  ASSERT_TRUE(waitFor(
      [&] {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        const bool up = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        return up || !tls->running();
      },
      60000));
  ASSERT_TRUE(tls->running()) << "the test server did not start";

  const std::string page = "https://127.0.0.1:" + std::to_string(port) + "/";
  ASSERT_TRUE(client.start({"--set", "diag_web_page=" + page, "--set", std::string("diag_web_rect=") + kRect},
                           "waitfor 60000 web_returnBar\n", error))
      << error << client.log();
  ASSERT_TRUE(waitForLine(client, "url_error")) << client.log();
  EXPECT_NE(client.log().find("TLS"), std::string::npos) << client.log();
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_EQ(count(client.log(), "web-probe: url_finish_load"), 0u) << client.log();
  tls->stop();
}

TEST_F(WebViewWindow, WithoutTheEmbeddedViewPagesGoToTheBrowserWithOneLogLine) {
  server.answer("/page.html", html(""));
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(startWithPage("/page.html", {"--set", "webview_embedded=0"}));
  // The system browser (a stub here) got the page; the view reports it as
  // loaded, as it always did without an embedded view.
  ASSERT_TRUE(waitForLine(client, "url_finish_load " + server.url("/page.html"))) << client.log();
  ASSERT_TRUE(waitFor([&] { return count(client.log(), "no embedded web view") >= 1; }, 60000)) << client.log();
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_EQ(count(client.log(), "no embedded web view"), 1u) << client.log();
  EXPECT_FALSE(near(colourAt(client, fit, kRectX + kRectW / 2, kRectY + kRectH / 2), kGreen));
  EXPECT_TRUE(server.requestsTo("/page.html").empty());
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

TEST_F(WebViewWindow, ThePageKeepsItsHistoryAndGoesBackThroughIt) {
  server.answer("/first.html", html(block(20, 20, "a", "href=\"/second.html\"")));
  server.answer("/second.html", html(""));
  CARD_START_DISPLAY(client, 1280, 800);
  // The probe goes back once the second page has finished.
  ASSERT_TRUE(startWithPage("/first.html", {"--set", "diag_web_back_from=second.html"}));
  const std::string first = server.url("/first.html"), second = server.url("/second.html");
  ASSERT_TRUE(waitForLine(client, "url_finish_load " + first)) << client.log();
  ASSERT_TRUE(pageShows()) << client.log();
  std::string log = client.log();
  EXPECT_NE(log.find("history back=0 forward=0"), std::string::npos) << log;

  std::string error;
  ASSERT_TRUE(clickPage(client, fit, kRectX, kRectY, 120, 70, error)) << error;
  ASSERT_TRUE(waitForLine(client, "url_finish_load " + second)) << client.log();
  // Back from the second page: the first again, with the second ahead.
  ASSERT_TRUE(waitFor([&] { return count(client.log(), "web-probe: url_finish_load " + first) >= 2; }, 15000))
      << client.log();
  ASSERT_TRUE(waitForLine(client, "history back=0 forward=1")) << client.log();
  log = client.log();
  EXPECT_NE(log.find("history back=1 forward=0"), std::string::npos) << "on the second page" << log;
}

// With the web view's log on, a page is named by its origin alone: a token
// in its path, query or fragment never reaches the log, whether the page
// opens, redirects or fails.
TEST_F(WebViewWindow, TheLogNamesEachPageByItsOriginAlone) {
  const std::string secret = "t0ken-in-the-address";
  const int closed = freePort();
  ASSERT_GT(closed, 0);
  const std::string gone = "http://127.0.0.1:" + std::to_string(closed) + "/" + secret + "/page?token=" + secret;
  FakeHttpServer::Answer away;
  away.status = 302;
  away.headers = {{"Location", gone}};
  server.answer("/away", away);
  client.setEnv("CARD_LOG", "webview");
  CARD_START_DISPLAY(client, 1280, 800);
  ASSERT_TRUE(startWithPage("/away?session=" + secret + "#" + secret));
  ASSERT_TRUE(waitFor([&] { return client.log().find("webview: load failed: ") != std::string::npos; }, 60000))
      << client.log();
  std::string named;
  std::istringstream lines(client.log());
  for (std::string line; std::getline(lines, line);) {
    if (line.find("] webview: ") == std::string::npos) continue;
    named += line + "\n";
    EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
  EXPECT_NE(named.find("load failed: http://127.0.0.1:" + std::to_string(closed) + ": "), std::string::npos) << named;
  EXPECT_NE(named.find("opening " + server.url()), std::string::npos) << named;
  EXPECT_NE(named.find("redirected to http://127.0.0.1:" + std::to_string(closed) + "\n"), std::string::npos) << named;
}
