#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/app/ScriptRunner.h"
#include "platform/display/Sprite.h"
#include "platform/display/StageCanvas.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/TcpSocket.h"
#include "platform/time/Timer.h"
#include "support/FakeHttpServer.h"
#include "support/FakeTcpServer.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

using platform::ScriptRunner;

namespace {
class Host : public platform::ScriptHost {
 public:
  explicit Host(testsupport::VirtualHarness& h) : h_(h) {}
  platform::Runtime& runtime() override { return h_.runtime(); }
  platform::Stage& stage() override { return h_.stage(); }
  bool screenshot(const std::string&) override { return true; }
  void deactivate() override {}
  void activate() override {}

 private:
  testsupport::VirtualHarness& h_;
};

// Runs a script to its end, bounded; the final status.
ScriptRunner::Status run(ScriptRunner& s, Host& host, int maxSteps = 100000) {
  for (int i = 0; i < maxSteps; ++i) {
    ScriptRunner::Status st = s.step(host);
    if (st != ScriptRunner::Status::Running) return st;
    s.letTimePass(host);
  }
  return ScriptRunner::Status::Running;
}
}  // namespace

TEST(ScriptRunnerTest, NumbersMustBeFiniteAndWithinBounds) {
  struct Case {
    const char* line;
    const char* says;  // empty: the line is accepted
  } cases[] = {
      {"wait 86400000", ""},  // a day
      {"tap 3840 2560", ""},  // four stage sizes
      {"drag 0 0 100 100 86400000", ""},
      {"waitfor 500 btn_ok", ""},
      {"wait 99999999999999999999", "a time from 0 to 86400000 ms"},
      {"wait 1e999", "a time from 0 to 86400000 ms"},
      {"wait 86400001", "a time from 0 to 86400000 ms"},
      {"wait -1", "a time from 0 to 86400000 ms"},
      {"idle 1e999", "a time from 0 to 86400000 ms"},
      {"drag 0 0 100 100 1e999", "a time from 0 to 86400000 ms"},
      {"tap 3841 0", "a position from 0 to 3840"},
      {"tap 0 1e999", "a position from 0 to 2560"},
      {"move 0x7fffffffffffffff 0", "a position from 0 to 3840"},
      {"waitfor 1e999 btn_ok", "a time from 0 to 86400000 ms"},
      {"wait", "where nothing stands"},
      {"wait soon", "where 'soon' stands"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto s = ScriptRunner::parse(std::string("# first\n") + c.line + "\n", error);
    if (*c.says == 0) {
      EXPECT_TRUE(s) << c.line << ": " << error;
      continue;
    }
    EXPECT_FALSE(s) << c.line;
    EXPECT_EQ(error.rfind("line 2 '" + std::string(c.line) + "': ", 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(ScriptRunnerTest, ErrorsQuoteTheBadLineCutShortWithUnprintableBytesEscaped) {
  std::string error;
  std::string junk = "jump\x01\x1b[2J" + std::string(300, 'x');
  EXPECT_FALSE(ScriptRunner::parse(junk, error));
  EXPECT_EQ(error.rfind("line 1 'jump\\x01\\x1B[2J", 0), 0u) << error;
  EXPECT_EQ(error.find('\x1b'), std::string::npos);
  EXPECT_LT(error.size(), 120u) << error;
  EXPECT_NE(error.find("...': unknown command"), std::string::npos) << error;
  EXPECT_FALSE(ScriptRunner::parse("key \xff\xfe", error));
  EXPECT_EQ(error, "line 1 'key \\xFF\\xFE': only 'key back' is known");
}

TEST(ScriptRunnerTest, AFolderOrAMissingFileIsNoScript) {
  std::string dir = testsupport::makeTempDir("script");
  std::string error;
  EXPECT_FALSE(ScriptRunner::load(dir, error));
  EXPECT_EQ(error, "script: " + dir + " is a folder, not a file");
  EXPECT_FALSE(ScriptRunner::load(dir + "/none", error));
  EXPECT_EQ(error.rfind("script: cannot open " + dir + "/none", 0), 0u) << error;
  EXPECT_FALSE(ScriptRunner::load("/dev/null", error));
  EXPECT_EQ(error, "script: /dev/null is not a regular file");
  testsupport::removeTree(dir);
}

TEST(ScriptRunnerTest, WaitforWaitsForTheObjectOrFailsInTime) {
  testsupport::VirtualHarness h;
  Host host(h);
  std::string error;
  auto s = ScriptRunner::parse("waitfor 2000 late\nwaitfor 300 never\n", error);
  ASSERT_TRUE(s) << error;
  platform::setTimeout(
      [&h] {
        auto* late = h.stage().addNew<platform::Sprite>();
        late->setName("late");
      },
      700);
  const double start = h.runtime().now();
  EXPECT_EQ(run(*s, host), ScriptRunner::Status::Failed);
  // The first came at 700 ms; the second gave up 300 ms later.
  EXPECT_NEAR(h.runtime().now() - start, 1000, 40);
  EXPECT_EQ(s->error(), "line 2 'waitfor 300 never': no visible object of that name in time");
}

TEST(ScriptRunnerTest, WaitgoneWaitsForTheObjectToGoOrFailsInTime) {
  testsupport::VirtualHarness h;
  Host host(h);
  auto* leaving = h.stage().addNew<platform::Sprite>();
  leaving->setName("leaving");
  auto* staying = h.stage().addNew<platform::Sprite>();
  staying->setName("staying");
  std::string error;
  auto s = ScriptRunner::parse("waitgone 2000 leaving\nwaitgone 0 nothing\nwaitgone 300 staying\n", error);
  ASSERT_TRUE(s) << error;
  platform::setTimeout([leaving] { leaving->setVisible(false); }, 700);
  const double start = h.runtime().now();
  EXPECT_EQ(run(*s, host), ScriptRunner::Status::Failed);
  // The first went at 700 ms, the second was never there, the third stayed
  // 300 ms more.
  EXPECT_NEAR(h.runtime().now() - start, 1000, 40);
  EXPECT_EQ(s->error(), "line 3 'waitgone 300 staying': an object of that name is still visible");
}

TEST(ScriptRunnerTest, WaitfortextWaitsForTheTextOrFailsInTime) {
  testsupport::VirtualHarness h;
  Host host(h);
  auto* field = h.stage().addNew<platform::TextField>();
  field->setName("txt_line");
  field->setText("hello");
  std::string error;
  EXPECT_FALSE(ScriptRunner::parse("waitfortext 100 txt_line\n", error));
  EXPECT_NE(error.find("needs a name and a text"), std::string::npos) << error;
  auto s = ScriptRunner::parse("waitfortext 2000 txt_line owls gather\nwaitfortext 300 txt_line never\n", error);
  ASSERT_TRUE(s) << error;
  platform::setTimeout([field] { field->setText("hello\nthe owls gather here"); }, 700);
  const double start = h.runtime().now();
  EXPECT_EQ(run(*s, host), ScriptRunner::Status::Failed);
  EXPECT_NEAR(h.runtime().now() - start, 1000, 40);
  EXPECT_EQ(s->error(),
            "line 2 'waitfortext 300 txt_line never': no visible object of that name shows the text in time");
}

// A socket request whose answer takes real time (a loaded machine's
// server): the waits of a headless run hold their virtual bound until it
// is in, and idle waits for it; a peer that never answers holds a wait no
// longer than its own time in real time.
TEST(ScriptRunnerTest, WaitsOutlastASocketAnswerThatTakesRealTime) {
  struct Case {
    const char* script;
    int delayMs;  // -1: never answered
    ScriptRunner::Status status;
  };
  const double answerWait = platform::TcpSocket::answerWaitMs;
  platform::TcpSocket::answerWaitMs = 1500;
  for (const Case& k : std::vector<Case>{{"waitfor 100 mc_answer\n", 300, ScriptRunner::Status::Done},
                                         {"waitgone 100 mc_question\n", 300, ScriptRunner::Status::Done},
                                         {"idle 20000\nexpect mc_answer\n", 300, ScriptRunner::Status::Done},
                                         {"waitfor 100 mc_answer\n", -1, ScriptRunner::Status::Failed}}) {
    SCOPED_TRACE(k.script + std::string(" after ") + std::to_string(k.delayMs) + " ms");
    testsupport::VirtualHarness h;
    Host host(h);
    testsupport::FakeTcpServer server;
    server.setDataHandler([&k](int, std::string& pending) {
      if (pending.find("ask") == std::string::npos) return std::string();
      pending.clear();
      if (k.delayMs < 0) return std::string();
      std::this_thread::sleep_for(std::chrono::milliseconds(k.delayMs));
      return std::string("answer");
    });
    auto* question = h.stage().addNew<platform::Sprite>();
    question->setName("mc_question");
    platform::TcpSocket socket;
    socket.addEventListener(platform::ProgressEvent::SOCKET_DATA, [&](platform::Event&) {
      socket.readBytes(socket.bytesAvailable());
      h.stage().addNew<platform::Sprite>()->setName("mc_answer");
      if (question) h.stage().removeChild(question);
      question = nullptr;
    });
    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(h.runUntil([&] { return socket.connected(); }));
    std::string error;
    auto s = ScriptRunner::parse(k.script, error);
    ASSERT_TRUE(s) << error;
    socket.writeBytes(std::string("ask"));
    socket.flush();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run(*s, host), k.status) << s->error();
    if (k.delayMs < 0) {
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << "bounded in real time";
    }
  }
  platform::TcpSocket::answerWaitMs = answerWait;
}

// A request the peer never answers holds the clock for its own time only,
// and the next request is waited for as the first was: an answer that
// takes real time still comes before a short wait runs out. (The lapsed
// mark of the unanswered one let every later answer of the connection come
// in whichever frame the peer's pace gave.)
TEST(ScriptRunnerTest, ARequestAfterOneNeverAnsweredIsWaitedForToo) {
  const double answerWait = platform::TcpSocket::answerWaitMs;
  platform::TcpSocket::answerWaitMs = 500;
  testsupport::VirtualHarness h;
  Host host(h);
  testsupport::FakeTcpServer server;
  server.setDataHandler([](int, std::string& pending) {
    const bool asked = pending.find("ask") != std::string::npos;
    pending.clear();
    if (!asked) return std::string();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return std::string("answer");
  });
  platform::TcpSocket socket;
  socket.addEventListener(platform::ProgressEvent::SOCKET_DATA, [&](platform::Event&) {
    socket.readBytes(socket.bytesAvailable());
    h.stage().addNew<platform::Sprite>()->setName("mc_answer");
  });
  socket.connect("127.0.0.1", server.port());
  ASSERT_TRUE(h.runUntil([&] { return socket.connected(); }));
  std::string error;
  socket.writeBytes(std::string("note"));
  socket.flush();
  auto first = ScriptRunner::parse("wait 100\n", error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(run(*first, host), ScriptRunner::Status::Done);
  EXPECT_FALSE(socket.awaitingAnswer()) << "the unanswered note holds no longer than its own time";
  socket.writeBytes(std::string("ask"));
  socket.flush();
  EXPECT_TRUE(socket.awaitingAnswer());
  auto second = ScriptRunner::parse("waitfor 50 mc_answer\n", error);
  ASSERT_TRUE(second) << error;
  EXPECT_EQ(run(*second, host), ScriptRunner::Status::Done) << second->error();
  platform::TcpSocket::answerWaitMs = answerWait;
}

// The text log sees the texts the stage shows between the script's looks:
// a field as it is drawn, once per text, and a screen that comes and goes
// while the clock is held for an answer (no frame draws it). Hidden fields
// are left out.
TEST(ScriptRunnerTest, TheTextLogSeesTextsDrawnAndShownWhileAnAnswerIsDue) {
  testsupport::VirtualHarness h;
  Host host(h);
  const std::string dir = testsupport::makeTempDir("script-textlog");
  testsupport::FakeHttpServer server;
  server.answer("/data", testsupport::FakeHttpServer::Answer::delayed(300, "data"));
  auto* title = h.stage().addNew<platform::TextField>();
  title->setName("txt_title");
  title->setText("Lobby");
  auto* hidden = h.stage().addNew<platform::TextField>();
  hidden->setName("txt_hidden");
  hidden->setText("unseen");
  hidden->setVisible(false);
  std::string error;
  auto s = ScriptRunner::parse("textlog " + dir + "/texts.jsonl\nwait 100\n", error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->step(host), ScriptRunner::Status::Running);
  platform::StageCanvas canvas(960, 640);
  h.stage().draw(canvas);
  title->setText("Lobby!");
  h.stage().draw(canvas);
  h.stage().draw(canvas);
  // A progress screen that is gone when the answer has come.
  auto* progress = h.stage().addNew<platform::TextField>();
  progress->setName("txt_percent");
  progress->setText("90%");
  platform::HttpClient::shared().send(platform::HttpRequest::get(server.url("/data")),
                                      [&](platform::HttpResponse&) { h.stage().removeChild(progress); });
  EXPECT_EQ(run(*s, host), ScriptRunner::Status::Done) << s->error();
  EXPECT_EQ(h.stage().getChildByName("txt_percent"), nullptr);
  std::vector<std::string> seen;
  std::ifstream log(dir + "/texts.jsonl");
  for (std::string line; std::getline(log, line);) {
    const nlohmann::json field = nlohmann::json::parse(line, nullptr, false);
    seen.push_back(field.value("name", "") + ": " + field.value("text", ""));
    EXPECT_TRUE(field.contains("inkRight") && field.contains("fieldWidth")) << line;
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"txt_percent: 90%", "txt_title: Lobby", "txt_title: Lobby!"}));
  platform::HttpClient::releaseShared();
  testsupport::removeTree(dir);
}

// However long the server takes to answer, the answer comes at the same
// game time in every kind of command, in the first frame after its request:
// a loaded machine stretches real time only. (A wait or idle that let game time run while a request was out
// moved a token on by as much as the server was slow, and a tap then landed
// where the screen had changed under it.)
TEST(ScriptRunnerTest, AnAnswerComesAtTheSameGameTimeHoweverLongTheServerTakes) {
  struct Seen {
    double sentAt = -1;
    double answeredAt = -1;
    double endedAt = -1;
  };
  // Each script's request goes out before it starts, or from a press on the
  // button at 0,0 to 50,50 ("tap").
  const auto play = [](const std::string& script, bool onPress, int delayMs) {
    Seen seen;
    testsupport::VirtualHarness h;
    Host host(h);
    testsupport::FakeHttpServer server;
    server.answer("/ask", delayMs > 0 ? testsupport::FakeHttpServer::Answer::delayed(delayMs, "answer")
                                      : testsupport::FakeHttpServer::Answer::text("answer"));
    auto ask = [&] {
      seen.sentAt = h.runtime().now();
      platform::HttpClient::shared().send(platform::HttpRequest::get(server.url("/ask")), [&](platform::HttpResponse&) {
        seen.answeredAt = h.runtime().now();
        h.stage().addNew<platform::Sprite>()->setName("mc_answer");
      });
    };
    auto* button = h.stage().addNew<platform::Sprite>();
    button->graphics().beginFill(0xffffff);
    button->graphics().drawRect(0, 0, 50, 50);
    button->addEventListener(platform::MouseEvent::MOUSE_DOWN, [&](platform::Event&) { ask(); });
    std::string error;
    auto s = ScriptRunner::parse(script, error);
    EXPECT_TRUE(s) << error;
    if (!s) return seen;
    if (!onPress) ask();
    EXPECT_EQ(run(*s, host), ScriptRunner::Status::Done) << script << ": " << s->error();
    seen.endedAt = h.runtime().now();
    platform::HttpClient::releaseShared();
    return seen;
  };
  struct Case {
    const char* script;
    bool onPress;
  };
  for (const Case& k : std::vector<Case>{{"wait 2000\n", false},
                                         {"idle 20000\nexpect mc_answer\nwait 100\n", false},
                                         {"waitfor 5000 mc_answer\n", false},
                                         {"tap 20 20\nwait 1000\n", true},
                                         {"drag 10 10 40 40 500\nwait 100\n", true}}) {
    SCOPED_TRACE(k.script);
    const Seen quick = play(k.script, k.onPress, 0);
    const Seen late = play(k.script, k.onPress, 400);
    if (quick.answeredAt < 0 || late.answeredAt < 0) {
      ADD_FAILURE() << "the answer did not come while the script ran";
      continue;
    }
    EXPECT_EQ(late.answeredAt - late.sentAt, quick.answeredAt - quick.sentAt) << "game time the answer took";
    EXPECT_LE(late.answeredAt - late.sentAt, 1000.0 / 60) << "an answer comes in the next frame at the latest";
    EXPECT_EQ(late.endedAt, quick.endedAt) << "the script's game time";
  }
}
