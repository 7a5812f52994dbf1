#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/codec/Base64.h"
#include "platform/codec/Md5.h"
#include "platform/codec/Zlib.h"
#include "platform/core/Settings.h"
#include "platform/net/HttpClient.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/FakeHttpServer.h"
#include "support/FakeTcpServer.h"
#include "support/Harness.h"

using ria::HttpLoader;
using Json = platform::Json;
using testsupport::FakeHttpServer;
using Answer = FakeHttpServer::Answer;

namespace {

const char* kSuffix = "pvc=1.8.0&pvb=2016-07-04%2017%3A42%3A06";
// The type-1 key that the settings below stand for: codes 75, 233, 121, 33,
// 49 ("Kéy!1") and the text.
const std::string kTypeOneKey = "K\xc3\xa9y!1s3cr3t-text";

// Random fractions drawn in turn, to script the packing prefix.
std::function<double()> scripted(std::vector<double> values) {
  auto next = std::make_shared<size_t>(0);
  return [values, next] { return values[(*next)++ % values.size()]; };
}
double letter(char c) { return (c - 'a' + 0.5) / 25; }
double digit(int n) { return (n - 5 + 0.5) / 5; }
// Draws the prefix "vqxyb7abcdefg".
std::vector<double> prefixDraws() {
  std::vector<double> v;
  for (char c : std::string("vqxyb")) v.push_back(letter(c));
  v.push_back(digit(7));
  for (char c : std::string("abcdefg")) v.push_back(letter(c));
  return v;
}

// The object a packed request carries, read back from its z field.
std::optional<Json> unpack(const std::string& z) {
  if (z.size() < 6 || z[5] < '5' || z[5] > '9') return std::nullopt;
  size_t start = 6 + static_cast<size_t>(z[5] - '0');
  auto raw = platform::Base64::decode(z.substr(start));
  if (!raw.ok() || raw->empty() || (*raw)[0] != 0x78) return std::nullopt;  // a zlib header
  auto text = platform::Zlib::uncompress(*raw);
  if (!text.ok()) return std::nullopt;
  return Json::parse(platform::toString(*text), nullptr, false);
}

std::vector<std::string> formNames(const std::string& body) {
  std::vector<std::string> names;
  size_t pos = 0;
  while (pos <= body.size()) {
    size_t amp = body.find('&', pos);
    if (amp == std::string::npos) amp = body.size();
    std::string part = body.substr(pos, amp - pos);
    names.push_back(part.substr(0, part.find('=')));
    pos = amp + 1;
  }
  return names;
}

void resetEdition() {
  HttpLoader::platform = "ANDROID";
  HttpLoader::language = "EN";
  HttpLoader::ver_client = "1.8.0";
  HttpLoader::ver_build = "2016-07-04 17:42:06";
  HttpLoader::att.reset();
  HttpLoader::encryptType = 0;
  HttpLoader::encryptHost.clear();
  HttpLoader::func = nullptr;
  HttpLoader::setRandomSource(nullptr);
  auto& s = platform::Settings::instance();
  for (const char* n :
       {HttpLoader::kPackFieldName, HttpLoader::kPackFieldValue, HttpLoader::kPackKeyCodes, HttpLoader::kPackKeyText})
    s.erase(n);
}

class HttpLoaderTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    HttpLoader::release();
    resetEdition();
    root = server.url("/");
    auto& s = platform::Settings::instance();
    s.set(HttpLoader::kPackFieldName, "sk");
    s.set(HttpLoader::kPackFieldValue, "field-secret-42");
    s.set(HttpLoader::kPackKeyCodes, "75, 233,121,33,49");
    s.set(HttpLoader::kPackKeyText, "s3cr3t-text");
    server.answer("/login.php", Answer::json(R"({"status":1,"data":{"uid":7}})"));
    server.answer("/a.php", Answer::json(R"({"status":1})"));
  }
  void TearDown() override {
    HttpLoader::release();
    platform::HttpClient::releaseShared();
    resetEdition();
  }

  // Sends one JSON request and waits for its answer at the caller.
  std::optional<Json> post(const std::string& url, const Json& vars = Json()) {
    std::optional<Json> got;
    HttpLoader::httpJson(
        url, [&](const Json& a) { got = a; }, vars);
    h.runUntil([&] { return got.has_value(); });
    return got;
  }
  std::vector<FakeHttpServer::Request> logEntries() const {
    std::vector<FakeHttpServer::Request> out;
    for (auto& r : server.requestsTo("/login.php"))
      if (r.query == "do=Log") out.push_back(r);
    return out;
  }

  FakeHttpServer server;
  std::string root;
};

TEST_F(HttpLoaderTest, PlainWorkedExample) {
  HttpLoader::att = "1";
  HttpLoader::setSequence(511);
  auto got = post(root + "login.php?do=PassportLogin", Json{{"Udid", "ab c+d"}, {"n", 3}});
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, Json::parse(R"({"status":1,"data":{"uid":7}})"));

  auto reqs = server.requestsTo("/login.php");
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].query,
            "do=PassportLogin&v=512&phpp=ANDROID&phpl=EN&pvc=1.8.0&pvb=2016-07-04%2017%3A42%3A06&platformtype=1");
  EXPECT_EQ(reqs[0].body, "Udid=ab+c%2Bd&n=3");
  EXPECT_EQ(HttpLoader::pendingCount(), 0u);
}

TEST_F(HttpLoaderTest, PackedWorkedExample) {
  HttpLoader::att = "1";
  HttpLoader::setSequence(511);
  HttpLoader::encryptType = 1;
  HttpLoader::encryptHost = root;
  HttpLoader::setRandomSource(scripted(prefixDraws()));
  ASSERT_TRUE(post(root + "login.php?do=PassportLogin", Json{{"Udid", "ab c+d"}, {"n", 3}}));

  auto reqs = server.requestsTo("/login.php");
  ASSERT_EQ(reqs.size(), 1u);
  const auto& r = reqs[0];
  EXPECT_EQ(r.query, "pvc=1.8.0&pvb=2016-07-04%2017%3A42%3A06&platformtype=1");
  EXPECT_EQ(formNames(r.body), (std::vector<std::string>{"z", "b"}));
  // The server decodes the form: the Base64 signs survive only if z was
  // escaped ('+' would arrive as a blank and break the signature).
  std::string z = r.param("z");
  std::string b = r.param("b");
  EXPECT_NE(z.find_first_of("+/"), std::string::npos) << "this example must exercise the escaping";
  EXPECT_EQ(z.substr(0, 13), "vqxyb7abcdefg");
  EXPECT_EQ(b, platform::Md5::hex(z + kTypeOneKey));
  EXPECT_EQ(b.size(), 32u);

  auto packed = unpack(z);
  ASSERT_TRUE(packed);
  EXPECT_EQ(*packed, Json::parse(R"({"mzsg":"do=PassportLogin&v=512&phpp=ANDROID&phpl=EN","Udid":"ab c+d","n":3,
                                     "sk":"field-secret-42"})"));
  EXPECT_TRUE((*packed)["n"].is_number()) << "numbers stay numbers";
}

TEST_F(HttpLoaderTest, PrefixIsElevenToFifteenLettersWithoutZ) {
  HttpLoader::encryptType = 1;
  HttpLoader::encryptHost = root;
  // The extreme draws: every letter from the top of the range, digit 9; and
  // the bottom, digit 5.
  struct Case {
    double draw;
    std::string prefix;
  };
  for (const Case& c : {Case{0.999999, "yyyyy9yyyyyyyyy"}, Case{0.0, "aaaaa5aaaaa"}}) {
    SCOPED_TRACE(c.prefix);
    server.clearRequests();
    HttpLoader::setRandomSource([d = c.draw] { return d; });
    ASSERT_TRUE(post(root + "a.php"));
    auto reqs = server.requestsTo("/a.php");
    ASSERT_EQ(reqs.size(), 1u);
    std::string z = reqs[0].param("z");
    EXPECT_EQ(z.substr(0, c.prefix.size()), c.prefix);
    auto packed = unpack(z);
    ASSERT_TRUE(packed);
    EXPECT_EQ((*packed)["mzsg"], "v=" + std::to_string(HttpLoader::sequence()) + "&phpp=ANDROID&phpl=EN");
  }
}

TEST_F(HttpLoaderTest, SequenceStartsRandomAndWrapsAboveTenMillion) {
  for (auto [draw, start] : {std::pair{0.0, 0}, std::pair{0.51239, 5123}, std::pair{0.99999, 9999}}) {
    HttpLoader::release();
    HttpLoader::setRandomSource([d = draw] { return d; });
    EXPECT_EQ(HttpLoader::sequence(), start);
  }
  HttpLoader::setSequence(9999999);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(post(root + "a.php"));
  // Only POST counts: a request with the client's default method has no v.
  std::optional<std::string> text;
  HttpLoader::httpData(
      root + "a.php", [&](const std::string& t) { text = t; }, Json());
  ASSERT_TRUE(h.runUntil([&] { return text.has_value(); }));

  auto reqs = server.requestsTo("/a.php");
  ASSERT_EQ(reqs.size(), 4u);
  EXPECT_EQ(reqs[0].query, std::string("v=10000000&phpp=ANDROID&phpl=EN&") + kSuffix + "&platformtype=null");
  EXPECT_EQ(reqs[1].param("v"), "1");
  EXPECT_EQ(reqs[2].param("v"), "2");
  EXPECT_EQ(reqs[3].method, "GET");
  EXPECT_EQ(reqs[3].query, std::string("phpp=ANDROID&phpl=EN&") + kSuffix + "&platformtype=null");
  EXPECT_EQ(HttpLoader::sequence(), 2);
}

TEST_F(HttpLoaderTest, PackingOnlyWhenSwitchKeyAndHostAgree) {
  int funcCalls = 0;
  std::string other = "http://localhost:" + std::to_string(server.port()) + "/";  // same server, other name
  struct Case {
    const char* name;
    int type;
    bool host;
    bool func;
    bool ownRoot;
    const char* key;  // null: plain
  };
  const std::vector<Case> cases = {
      {"type 1", 1, true, false, true, "type1"},
      {"type 2 with a key provider", 2, true, true, true, "func"},
      {"type 2 without one", 2, true, false, true, nullptr},
      {"type 1 without a host", 1, false, false, true, nullptr},
      {"another server's address", 2, true, true, false, nullptr},
      {"type 3", 3, true, true, true, nullptr},
      {"type 0", 0, true, true, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.clearRequests();
    funcCalls = 0;
    HttpLoader::encryptType = c.type;
    HttpLoader::encryptHost = c.host ? root : "";
    HttpLoader::func = nullptr;
    if (c.func)
      HttpLoader::func = [&] {
        ++funcCalls;
        return std::string("server-key$native$clip");
      };
    ASSERT_TRUE(post((c.ownRoot ? root : other) + "a.php", Json{{"x", 1}}));
    auto reqs = server.requestsTo("/a.php");
    ASSERT_EQ(reqs.size(), 1u);
    const auto& r = reqs[0];
    if (!c.key) {
      EXPECT_EQ(r.body, "x=1");
      EXPECT_EQ(r.query.rfind("v=", 0), 0u) << "an address without a query gets ?v=";
      EXPECT_EQ(funcCalls, 0);
      continue;
    }
    EXPECT_EQ(r.query, std::string(kSuffix) + "&platformtype=null");
    std::string key = std::string(c.key) == "func" ? "server-key$native$clip" : kTypeOneKey;
    EXPECT_EQ(r.param("b"), platform::Md5::hex(r.param("z") + key));
    EXPECT_EQ(funcCalls, std::string(c.key) == "func" ? 1 : 0) << "the key is asked for anew per request";
    auto packed = unpack(r.param("z"));
    ASSERT_TRUE(packed);
    EXPECT_EQ((*packed)["x"], 1);
  }
}

// An address that merely holds the packing host's text goes to another place
// and is sent plain: no signature leaves the game server's own addresses.
TEST_F(HttpLoaderTest, AddressThatOnlyMentionsThePackingHostIsSentPlain) {
  HttpLoader::encryptType = 1;
  HttpLoader::encryptHost = root + "game/";
  ASSERT_TRUE(post(root + "a.php?from=" + root + "game/", Json{{"x", 1}}));
  auto reqs = server.requestsTo("/a.php");
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].body, "x=1");
  server.clearRequests();
  ASSERT_TRUE(post(root + "game/a.php", Json{{"x", 1}}));
  auto packed = server.requestsTo("/game/a.php");
  ASSERT_EQ(packed.size(), 1u);
  EXPECT_FALSE(packed[0].param("z").empty());
}

// Every way a request can fail ends in one error answer, handed once to the
// filter and then to the caller as the filter decides, and one log entry.
TEST_F(HttpLoaderTest, EachFailureBecomesOneErrorAnswer) {
  HttpLoader::setErrorMessage("JSON!", "IO!", "SEC!");
  HttpLoader::setLogUrl(root + "login.php?do=Log");
  server.answer("/err.php", Answer::text("broken", 500));
  server.answer("/html.php", Answer::text("<html>oops</html>"));
  server.answer("/null.php", Answer::json("null"));
  server.answer("/list.php", Answer::json("[1,2]"));
  server.answer("/num.php", Answer::json(" 42 "));
  int closed = testsupport::FakeTcpServer::closedPort();
  std::string dead = "http://127.0.0.1:" + std::to_string(closed) + "/";

  struct Case {
    std::string url;
    std::string message;
    std::string logUrl;  // empty: the address as given
    std::string logMsgHas;
  };
  const std::vector<Case> cases = {
      {dead + "x.php", "IO!", dead + "x.php?v=@&phpp=ANDROID&phpl=EN", "Error #2032"},
      {root + "err.php", "IO!", root + "err.php?v=@&phpp=ANDROID&phpl=EN", "Error #2032"},
      {"ftp://127.0.0.1/x.php", "SEC!", "ftp://127.0.0.1/x.php?v=@&phpp=ANDROID&phpl=EN", "Error #2048"},
      {root + "html.php", "JSON!", "", "<html>oops</html>"},
      {root + "null.php", "JSON!", "", "null"},
      {root + "list.php", "JSON!", "", "[1,2]"},
      {root + "num.php", "JSON!", "", " 42 "},
  };
  for (bool filterStops : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.url + (filterStops ? " (filter stops it)" : " (filter passes it)"));
      server.clearRequests();
      std::vector<std::pair<std::string, Json>> filtered;
      std::vector<Json> delivered;
      HttpLoader::setFilterFun([&](const std::string& url, const Json& answer) {
        filtered.emplace_back(url, answer);
        return filterStops;
      });
      HttpLoader::httpJson(c.url, [&](const Json& a) { delivered.push_back(a); });
      ASSERT_TRUE(h.runUntil([&] { return !filtered.empty() && !logEntries().empty(); }));
      h.advance(100);

      ASSERT_EQ(filtered.size(), 1u);
      EXPECT_EQ(filtered[0].first, c.url) << "the filter sees the address as the caller gave it";
      EXPECT_EQ(filtered[0].second, (Json{{"status", 0}, {"message", c.message}}));
      EXPECT_EQ(delivered.size(), filterStops ? 0u : 1u);
      if (!delivered.empty()) {
        EXPECT_EQ(delivered[0], filtered[0].second);
      }
      EXPECT_EQ(HttpLoader::pendingCount(), 0u);

      auto logs = logEntries();
      ASSERT_EQ(logs.size(), 1u);
      std::string expectUrl = c.logUrl.empty() ? c.url : c.logUrl;
      size_t at = expectUrl.find('@');
      if (at != std::string::npos) expectUrl.replace(at, 1, std::to_string(HttpLoader::sequence()));
      EXPECT_EQ(logs[0].param("Url"), expectUrl);
      std::string msg = logs[0].param("Msg");
      EXPECT_NE(msg.find(c.logMsgHas), std::string::npos) << msg;
      if (c.message == "JSON!") {
        EXPECT_EQ(msg.rfind("JSON!", 0), 0u) << msg;
        EXPECT_EQ(msg.substr(msg.size() - c.logMsgHas.size()), c.logMsgHas) << "ends with the raw answer";
      }
      EXPECT_EQ(formNames(logs[0].body), (std::vector<std::string>{"Url", "Msg"}));
      EXPECT_TRUE(logs[0].query == "do=Log") << "no parameters of the layer on a log entry";
    }
  }
}

TEST_F(HttpLoaderTest, FilterSeesEveryAnswerBeforeTheCaller) {
  std::vector<std::string> order;
  // No filter: everything passes.
  auto got = post(root + "a.php");
  ASSERT_TRUE(got);
  EXPECT_EQ((*got)["status"], 1);

  HttpLoader::setFilterFun([&](const std::string& url, const Json& a) {
    order.push_back("filter " + url + " " + a.dump());
    return url.find("login") != std::string::npos;
  });
  std::vector<std::string> called;
  HttpLoader::httpJson(root + "login.php?do=GetUserinfo", [&](const Json&) { called.push_back("login"); });
  HttpLoader::httpJson(root + "a.php", [&](const Json&) { called.push_back("a"); });
  ASSERT_TRUE(h.runUntil([&] { return order.size() == 2 && called.size() == 1; }));
  h.advance(100);
  EXPECT_EQ(called, std::vector<std::string>{"a"});
  EXPECT_NE(std::find(order.begin(), order.end(),
                      "filter " + root + "login.php?do=GetUserinfo " + R"({"status":1,"data":{"uid":7}})"),
            order.end());
}

TEST_F(HttpLoaderTest, AnswersArriveInTheOrderTheyComeIn) {
  server.answer("/slow.php", Answer::delayed(300, R"({"status":1,"n":"slow"})"));
  std::vector<std::string> got;
  HttpLoader::httpJson(root + "slow.php", [&](const Json& a) { got.push_back(a["n"]); });
  HttpLoader::httpJson(root + "a.php", [&](const Json&) { got.push_back("fast"); });
  EXPECT_EQ(HttpLoader::pendingCount(), 2u);
  ASSERT_TRUE(h.runUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpLoaderTest, ErrorLogIsCappedAndCarriesNoSecret) {
  HttpLoader::setLogUrl(root + "login.php?do=Log");
  HttpLoader::setErrorMessage("JSON!", "IO!", "SEC!");
  std::string huge = "<html>password=hunter2&key=" + kTypeOneKey + " field-secret-42 \"loginKey\":\"abc123\" " +
                     std::string(3 << 20, 'x') + "</html>";
  server.answer("/big.php", Answer::text(huge));
  std::optional<Json> got;
  HttpLoader::httpJson(root + "big.php", [&](const Json& a) { got = a; });
  ASSERT_TRUE(h.runUntil([&] { return got.has_value() && !logEntries().empty(); }, 30000));
  EXPECT_EQ((*got)["message"], "JSON!");

  // A caller's own entry: an address with a login key in its query.
  HttpLoader::log(root + "user.php?do=Bind&Password=pw12345&uid=9", "failed for s3cr3t-text");
  ASSERT_TRUE(h.runUntil([&] { return logEntries().size() == 2; }));
  for (const auto& entry : logEntries()) {
    std::string all = entry.param("Url") + "\n" + entry.param("Msg");
    EXPECT_LE(entry.param("Msg").size(), HttpLoader::kLogTextMax);
    for (const char* secret : {"hunter2", "s3cr3t-text", "field-secret-42", "abc123", "pw12345", "K\xc3\xa9y!1"})
      EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in " << all.substr(0, 300);
  }
  auto logs = logEntries();
  EXPECT_EQ(logs[1].param("Url"), root + "user.php?do=Bind&Password=***&uid=9");
  EXPECT_EQ(logs[0].param("Msg").rfind("JSON!", 0), 0u);
  EXPECT_NE(logs[0].param("Msg").find("password=***"), std::string::npos);
}

TEST_F(HttpLoaderTest, WithoutALogAddressNothingIsPosted) {
  server.answer("/html.php", Answer::text("<html>"));
  std::optional<Json> got;
  HttpLoader::httpJson(root + "html.php", [&](const Json& a) { got = a; });
  ASSERT_TRUE(h.runUntil([&] { return got.has_value(); }));
  EXPECT_EQ((*got)["message"], "HttpLoader: the answer is not JSON") << "the stand-in text before the real one";
  HttpLoader::log("x", "y");
  h.advance(200);
  EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(HttpLoaderTest, ErrorAnswerMakerAndParseLimits) {
  HttpLoader::setJsonErrorHandler([](const std::string& text) { return Json{{"status", 0}, {"why", text}}; });
  std::optional<Json> got;
  HttpLoader::answerJson("a.php", "{", [&](const Json& a) { got = a; });
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, (Json{{"status", 0}, {"why", "HttpLoader: the answer is not JSON"}}));

  struct Case {
    std::string text;
    bool ok;
  };
  std::string deepOk =
      std::string(HttpLoader::kMaxAnswerDepth - 1, '[') + std::string(HttpLoader::kMaxAnswerDepth - 1, ']');
  std::string wide = "{";
  for (size_t i = 0; i <= HttpLoader::kMaxAnswerKeys; ++i) wide += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
  wide += "}";
  const std::vector<Case> cases = {
      {R"({"status":1})", true},
      {"{\"a\":" + deepOk + "}", true},
      {"{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}", false},
      {wide, false},
      {"\xef\xbb\xbf{}", true},
      {"{} trailing", false},
      {"", false},
      {"null", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    auto parsed = HttpLoader::parseAnswer(c.text);
    EXPECT_EQ(parsed.ok(), c.ok) << parsed.error();
  }
}

TEST_F(HttpLoaderTest, OneInstanceAndReleaseDropsRequestsInFlight) {
  HttpLoader::instance();
  try {
    HttpLoader second;
    ADD_FAILURE() << "a second instance was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Create HttpData Instance Error");
  }

  server.answer("/hold.php", Answer::never());
  bool called = false;
  HttpLoader::setFilterFun([&](const std::string&, const Json&) { return called = true; });
  HttpLoader::httpJson(root + "hold.php", [&](const Json&) { called = true; });
  ASSERT_TRUE(h.runUntil([&] { return server.requestCount() > 0; }));
  HttpLoader::release();
  h.advance(200);
  EXPECT_FALSE(called);
  EXPECT_EQ(HttpLoader::pendingCount(), 0u);
}

TEST(HttpLoaderEnc, KeepsLettersDigitsAndSevenSigns) {
  EXPECT_EQ(HttpLoader::enc("2016-07-04 17:42:06"), "2016-07-04%2017%3A42%3A06");
  EXPECT_EQ(HttpLoader::enc("aZ09@*_+-./"), "aZ09@*_+-./");
  EXPECT_EQ(HttpLoader::enc("a&b=c?\xc3\xa9"), "a%26b%3Dc%3F%C3%A9");
}

}  // namespace
