#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/app/Runtime.h"
#include "platform/display/BitmapData.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlLoader.h"
#include "ria/utils/loader/MutiFileLoader.h"
#include "support/FakeHttpServer.h"

using platform::ErrorEvent;
using platform::Event;
using platform::ProgressEvent;
using ria::FileEvent;
using ria::MutiFileLoader;
using testsupport::FakeHttpServer;
using Answer = FakeHttpServer::Answer;

namespace {

// Holds the server's answers back until opened. The bound only keeps a
// broken test from hanging the server's threads (TearDown opens the gate):
// it lies far beyond any load's delay, for an answer let go early would
// start the next loads while the test still counts the held ones.
class Gate {
 public:
  void open() {
    std::lock_guard<std::mutex> lock(m_);
    open_ = true;
    cv_.notify_all();
  }
  void close() {
    std::lock_guard<std::mutex> lock(m_);
    open_ = false;
  }
  void wait() {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait_for(lock, std::chrono::seconds(120), [&] { return open_; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool open_ = false;
};

class MutiFileLoaderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    gate.open();
    queue.reset();
    platform::HttpClient::releaseShared();
    rt.reset();
  }
  // Records what the queue announces, in order.
  void listen(MutiFileLoader& q) {
    q.addEventListener(FileEvent::FILE, [this](Event& e) {
      events.push_back("file:" + e.as<FileEvent>()->file->fileId);
      maxInFlight = std::max(maxInFlight, queue ? queue->loadsInFlight() : 0);
    });
    q.addEventListener(ErrorEvent::IO_ERROR, [this](Event&) { events.push_back("ioError"); });
    q.addEventListener(ErrorEvent::SECURITY_ERROR, [this](Event&) { events.push_back("securityError"); });
    q.addEventListener(Event::COMPLETE, [this](Event&) { events.push_back("complete"); });
    q.addEventListener(ProgressEvent::PROGRESS, [this](Event& e) {
      auto* p = e.as<ProgressEvent>();
      progress.push_back(p->bytesLoaded);
      EXPECT_EQ(p->bytesTotal, 10000u);
    });
  }
  bool completed() const { return std::count(events.begin(), events.end(), "complete") > 0; }
  void gatedAnswers(const std::string& path) {
    server.answerWith(path, [this](const FakeHttpServer::Request&) {
      ++arrived;
      gate.wait();
      return Answer::text("data");
    });
  }
  // Lets the network run a while without waiting for anything.
  void settle(double realMs) {
    rt->runUntil([] { return false; }, realMs);
  }

  Gate gate;
  FakeHttpServer server;
  std::unique_ptr<platform::Runtime> rt =
      std::make_unique<platform::Runtime>(std::make_unique<platform::VirtualClock>());
  std::unique_ptr<MutiFileLoader> queue = std::make_unique<MutiFileLoader>();
  std::vector<std::string> events;
  std::vector<uint64_t> progress;
  int32_t maxInFlight = 0;
  // Requests that reached a held answer.
  std::atomic<size_t> arrived{0};
};

}  // namespace

TEST_F(MutiFileLoaderTest, NoMoreLoadsRunThanTheThreadCountAllowsNorMoreThanFifty) {
  struct Case {
    int32_t thread;
    int entries;
    int32_t atOnce;
  };
  const Case cases[] = {{20, 5, 5}, {80, 100, 50}, {1, 3, 1}, {3, 7, 3}, {0, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.thread) + " threads, " + std::to_string(c.entries) + " entries");
    events.clear();
    maxInFlight = 0;
    server.clearRequests();
    arrived = 0;
    gate.close();
    queue = std::make_unique<MutiFileLoader>();
    gatedAnswers("/f");
    listen(*queue);
    queue->thread = c.thread;
    for (int i = 0; i < c.entries; ++i) {
      queue->addFile("f" + std::to_string(i), server.url("/f?n=" + std::to_string(i)), std::nullopt, 1, false);
    }
    queue->load();
    EXPECT_EQ(queue->thread, c.atOnce);
    EXPECT_EQ(queue->loadsInFlight(), c.atOnce);
    EXPECT_EQ(platform::HttpClient::shared().pending(), static_cast<size_t>(c.atOnce));
    // While the server holds every answer, no further load starts.
    size_t reach = std::min<size_t>(c.atOnce, 8);
    ASSERT_TRUE(rt->runUntil([&] { return arrived >= reach; }, 30000));
    settle(150);
    EXPECT_LE(arrived, static_cast<size_t>(c.atOnce));
    if (c.atOnce <= 8) {
      EXPECT_EQ(arrived, static_cast<size_t>(c.atOnce));
    }
    EXPECT_EQ(queue->loadsInFlight(), c.atOnce);

    gate.open();
    ASSERT_TRUE(rt->runUntil([&] { return completed(); }, 30000));
    EXPECT_EQ(server.requestCount(), static_cast<size_t>(c.entries));
    EXPECT_LE(maxInFlight, c.atOnce);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1);
    EXPECT_EQ(static_cast<int>(events.size()), c.entries + 1);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(queue->loadsInFlight(), 0);
    for (const auto& entry : queue->getAllFileLoader()) EXPECT_TRUE(entry->isComplete);
    settle(50);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1);
  }
}

// Progress reports of the files themselves, replayed on their loaders while
// the server holds the answers, so that the figures are exact.
TEST_F(MutiFileLoaderTest, ProgressIsWeightedAndNeverGoesBack) {
  gatedAnswers("/w");
  listen(*queue);
  queue->thread = 3;
  queue->addFile("a", server.url("/w?a"), std::nullopt, 2, false);
  queue->addFile("b", server.url("/w?b"), std::nullopt, 1, false);
  queue->addFile("c", server.url("/w?c"), std::nullopt, 1, false);
  queue->load();
  auto report = [&](const char* id, uint64_t loaded, uint64_t total) {
    ProgressEvent e(ProgressEvent::PROGRESS, loaded, total);
    queue->getFileLoader(id)->dispatchEvent(e);
  };
  report("b", 50, 100);   // 0.5 + 0.5 x 0.25
  report("a", 20, 100);   // 0.1: counts for nothing now
  report("c", 0, 0);      // total unknown: b and a before it count as done
  report("c", 300, 100);  // more than its total: its whole share, no more
  report("a", 100, 100);
  EXPECT_EQ(progress, (std::vector<uint64_t>{6250, 6250, 7500, 10000, 10000}));
  EXPECT_DOUBLE_EQ(queue->highestProgress(), 1.0);
}

TEST_F(MutiFileLoaderTest, ProgressWithoutWeightsStaysAtZero) {
  gatedAnswers("/w");
  listen(*queue);
  queue->addFile("a", server.url("/w?a"), std::nullopt, 0, false);
  queue->load();
  ProgressEvent e(ProgressEvent::PROGRESS, 5, 10);
  queue->getFileLoader("a")->dispatchEvent(e);
  EXPECT_EQ(progress, (std::vector<uint64_t>{0}));
}

// Real transfers ending out of order: the slow first file reports last.
TEST_F(MutiFileLoaderTest, ProgressOverRealLoadsIsMonotonic) {
  server.answer("/slow", Answer::delayed(300, std::string(300000, 's')));
  server.answer("/big", Answer::text(std::string(500000, 'b')));
  server.answer("/small", Answer::text("s"));
  listen(*queue);
  queue->thread = 3;
  queue->addFile("slow", server.url("/slow"), std::nullopt, 3, false);
  queue->addFile("big", server.url("/big"), std::nullopt, 2, false);
  queue->addFile("small", server.url("/small"), std::nullopt, 1, false);
  queue->load();
  ASSERT_TRUE(rt->runUntil([&] { return completed(); }, 30000));
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LE(progress.back(), 10000u);
  EXPECT_EQ(events.back(), "complete");
  EXPECT_EQ(std::count(events.begin(), events.end(), "file:slow"), 1);
  EXPECT_EQ(queue->getFileLoader("big")->data().size(), 500000u);
}

TEST_F(MutiFileLoaderTest, FailuresArePassedOnAndTheQueueStillEnds) {
  struct Case {
    std::string url;
    std::vector<std::string> events;
  };
  server.answer("/gone", Answer::text("gone", 404));
  server.answer("/ok", Answer::text("ok"));
  const Case cases[] = {
      {server.url("/gone"), {"ioError", "complete"}},
      {"file:///etc/passwd", {"securityError", "complete"}},
  };
  for (const Case& c : cases) {
    for (bool display : {false, true}) {
      SCOPED_TRACE(c.url + (display ? " as a picture" : " as data"));
      events.clear();
      queue = std::make_unique<MutiFileLoader>();
      listen(*queue);
      queue->addFile("only", c.url, std::nullopt, 1, display);
      queue->load();
      ASSERT_TRUE(rt->runUntil([&] { return completed(); }, 30000));
      EXPECT_EQ(events, c.events);
      EXPECT_FALSE(queue->getFile("only")->isComplete);
    }
  }
  // A failed file in the middle does not stop the others.
  events.clear();
  queue = std::make_unique<MutiFileLoader>();
  listen(*queue);
  queue->addFile("1", server.url("/ok"), std::nullopt, 1, false);
  queue->addFile("2", server.url("/gone"), std::nullopt, 1, false);
  queue->addFile("3", server.url("/ok"), std::nullopt, 1, false);
  queue->load();
  ASSERT_TRUE(rt->runUntil([&] { return completed(); }, 30000));
  EXPECT_EQ(events, (std::vector<std::string>{"file:1", "ioError", "file:3", "complete"}));
}

TEST_F(MutiFileLoaderTest, PicturesAreDecodedAndDataIsKept) {
  auto picture = platform::BitmapData::create(3, 2, true, 0xFF00FF00);
  server.answer("/p.png", Answer::bytes(picture->encodePng(), "image/png"));
  server.answer("/notpng", Answer::text("<html>"));
  server.answer("/data", Answer::text("{\"a\":1}"));
  listen(*queue);
  queue->thread = 3;
  queue->addFile("card_1.png", server.url("/p.png"), std::nullopt, 1, true);
  queue->addFile("broken", server.url("/notpng"), std::nullopt, 1, true);
  queue->addFile("data", server.url("/data"), platform::HttpParams{{"a", "1 2"}, {"b", "x"}}, 1, false);
  queue->load();
  ASSERT_TRUE(rt->runUntil([&] { return completed(); }, 30000));
  auto* card = queue->getFile("card_1.png");
  ASSERT_TRUE(card->picture);
  EXPECT_EQ(card->picture->width(), 3);
  EXPECT_EQ(card->picture->getPixel32(2, 1), 0xFF00FF00u);
  EXPECT_EQ(card->index, 1);
  EXPECT_FALSE(queue->getFile("broken")->isComplete);
  EXPECT_EQ(std::count(events.begin(), events.end(), "ioError"), 1);
  EXPECT_EQ(queue->getFileLoader("data")->data(), "{\"a\":1}");
  EXPECT_EQ(queue->getFile("data")->index, 3);
  auto sent = server.requestsTo("/data");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].param("a"), "1 2");
  EXPECT_EQ(sent[0].param("b"), "x");
  EXPECT_EQ(queue->getFileLoader("nobody"), nullptr);
  EXPECT_EQ(queue->getFile("nobody"), nullptr);
}

TEST_F(MutiFileLoaderTest, ListenersMayBeginANewQueueOrReleaseThisOne) {
  server.answer("/ok", Answer::text("ok"));
  gatedAnswers("/held");
  listen(*queue);
  queue->thread = 2;
  queue->addFile("first", server.url("/ok"), std::nullopt, 1, false);
  queue->addFile("held", server.url("/held"), std::nullopt, 1, false);
  bool restarted = false;
  queue->addEventListener(FileEvent::FILE, [&](Event&) {
    if (restarted) return;
    restarted = true;
    // The old queue's held load is dropped with it.
    queue->addFile("second", server.url("/ok"), std::nullopt, 1, false);
    queue->load();
  });
  queue->load();
  ASSERT_TRUE(rt->runUntil([&] { return completed(); }, 30000));
  EXPECT_EQ(events, (std::vector<std::string>{"file:first", "file:second", "complete"}));
  ASSERT_EQ(queue->getAllFileLoader().size(), 1u);
  gate.open();
  settle(100);
  EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1);

  // Released from its own end.
  events.clear();
  queue = std::make_unique<MutiFileLoader>();
  listen(*queue);
  queue->addFile("x", server.url("/ok"), std::nullopt, 1, false);
  queue->addEventListener(Event::COMPLETE, [&](Event&) { queue.reset(); });
  queue->load();
  ASSERT_TRUE(rt->runUntil([&] { return !queue; }, 30000));
  EXPECT_EQ(events, (std::vector<std::string>{"file:x", "complete"}));
}

TEST_F(MutiFileLoaderTest, AnEmptyQueueStartsNothing) {
  listen(*queue);
  queue->thread = 5;
  queue->load();
  settle(50);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(queue->thread, 0);
}
