/*
 * Loads URLs from a FakeHttpServer through UrlLoader and checks which events each outcome produces
 * and in what order. As with the socket tests, load() only starts the work; events arrive while
 * the Runtime runs, and a shared log records them for exact comparison. Most loaders use the
 * shared HttpClient, while two tests pass their own to control its lifetime. The later tests
 * close, reload or destroy a loader in mid-load and check that nothing from the dropped load is
 * heard.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Runtime.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/HttpStatusEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/UrlLoader.h"
#include "support/FakeHttpServer.h"
#include "support/FakeTcpServer.h"

using namespace platform;
using testsupport::FakeHttpServer;
using Answer = FakeHttpServer::Answer;

namespace {

class UrlLoaderTest : public ::testing::Test {
 protected:
  // The shared client outlives a single test unless released, so it is let go here while the
  // runtime still exists.
  void TearDown() override {
    HttpClient::releaseShared();
    rt.reset();
  }

  // Records the loader's events as "type" or "type:detail".
  void listen(UrlLoader& loader) {
    loader.addEventListener(Event::COMPLETE, [this](Event&) { events.push_back("complete"); });
    loader.addEventListener(HttpStatusEvent::HTTP_STATUS, [this](Event& e) {
      events.push_back("httpStatus:" + std::to_string(e.as<HttpStatusEvent>()->status));
    });
    loader.addEventListener(ErrorEvent::IO_ERROR, [this](Event& e) {
      events.push_back("ioError");
      errorText = e.as<ErrorEvent>()->text;
    });
    loader.addEventListener(ErrorEvent::SECURITY_ERROR, [this](Event&) { events.push_back("securityError"); });
  }
  // True once a final event is logged. An httpStatus does not count, because a complete or ioError
  // follows it.
  bool ended() const {
    for (const auto& e : events)
      if (e == "complete" || e == "ioError" || e == "securityError") return true;
    return false;
  }

  FakeHttpServer server;
  std::unique_ptr<Runtime> rt = std::make_unique<Runtime>(std::make_unique<VirtualClock>());
  std::vector<std::string> events;
  std::string errorText;
};

TEST_F(UrlLoaderTest, EventsForEachWayALoadEnds) {
  server.answer("/ok", Answer::text("hello"));
  server.answer("/missing", Answer::text("gone", 404));
  int closed = testsupport::FakeTcpServer::closedPort();
  struct Case {
    std::string url;
    std::vector<std::string> events;
  };
  // A status is logged only where a server answered: 404 gives the status and then an ioError,
  // while a refused connection gives the ioError alone. A file URL is turned down as a security
  // error.
  std::vector<Case> cases = {
      {server.url("/ok"), {"httpStatus:200", "complete"}},
      {server.url("/missing?key=secret"), {"httpStatus:404", "ioError"}},
      {"http://127.0.0.1:" + std::to_string(closed) + "/", {"ioError"}},
      {"file:///etc/passwd", {"securityError"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    events.clear();
    UrlLoader loader;  // on the shared client
    listen(loader);
    loader.load(HttpRequest::get(c.url));
    EXPECT_TRUE(events.empty()) << "no event inside load()";
    ASSERT_TRUE(rt->runUntil([&] { return ended(); }, 30000));
    // Runs on briefly so that a second final event would be caught.
    rt->advance(50);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(loader.loading());
  }
  EXPECT_EQ(errorText.find("secret"), std::string::npos) << "query left out of error texts";
}

TEST_F(UrlLoaderTest, CompleteCarriesTheAnswerAndProgressComesBefore) {
  std::string body(400000, 'q');
  // A leading zero byte would cut the body to nothing if it were handled as a C string anywhere on
  // the way.
  body[0] = '\0';
  server.answer("/data", Answer::bytes(body));
  // Declared before the loader, so it is destroyed after the loader that points to it.
  HttpClient own;
  UrlLoader loader(&own);
  listen(loader);
  std::vector<uint64_t> loaded;
  loader.on<ProgressEvent>(ProgressEvent::PROGRESS, [&](ProgressEvent& e) {
    // Here bytesLoaded is the running total, so the last value equals the body's size.
    loaded.push_back(e.bytesLoaded);
    EXPECT_EQ(e.bytesTotal, body.size());
  });
  loader.load(HttpRequest::postBody(server.url("/data"), "ask", "text/plain"));
  ASSERT_TRUE(rt->runUntil([&] { return ended(); }, 30000));
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(loaded.back(), body.size());
  EXPECT_EQ(loader.data(), body);
  EXPECT_EQ(loader.bytes().size(), body.size());
  EXPECT_EQ(loader.status(), 200);
  EXPECT_EQ(loader.bytesLoaded(), body.size());
  EXPECT_EQ(server.requests().at(0).body, "ask");
}

TEST_F(UrlLoaderTest, CloseReloadAndDestroyFromListeners) {
  server.answer("/a", Answer::text("first"));
  server.answer("/b", Answer::text("second"));
  server.answer("/slow", Answer::delayed(300, "late"));

  // close() before the answer: nothing is heard.
  {
    UrlLoader loader;
    listen(loader);
    loader.load(HttpRequest::get(server.url("/slow")));
    // Waits until the server has the request, so the close falls within the 300 ms delay before
    // the answer.
    rt->runUntil([&] { return server.requestCount() >= 1; }, 30000);
    loader.close();
    // Runs past the 300 ms delay, so a late answer would have time to be heard.
    rt->runUntil([] { return false; }, 500);
    EXPECT_TRUE(events.empty());
  }

  // Reloading from the status listener drops the first load's complete.
  {
    events.clear();
    UrlLoader loader;
    listen(loader);
    bool reloaded = false;
    loader.addEventListener(HttpStatusEvent::HTTP_STATUS, [&](Event&) {
      // The flag allows one reload; without it the status of /b would start yet another load.
      if (!reloaded) {
        reloaded = true;
        loader.load(HttpRequest::get(server.url("/b")));
      }
    });
    loader.load(HttpRequest::get(server.url("/a")));
    ASSERT_TRUE(rt->runUntil([&] { return ended(); }, 30000));
    // One status from each load, but a single complete, which belongs to /b.
    EXPECT_EQ(events, (std::vector<std::string>{"httpStatus:200", "httpStatus:200", "complete"}));
    EXPECT_EQ(loader.data(), "second");
  }

  // Destroyed by its own status listener: no complete, no crash.
  {
    events.clear();
    auto loader = std::make_unique<UrlLoader>();
    listen(*loader);
    // Runs after the logging listener, so the status is in the log before the loader is destroyed
    // inside its own event dispatch.
    loader->addEventListener(HttpStatusEvent::HTTP_STATUS, [&](Event&) { loader.reset(); });
    loader->load(HttpRequest::get(server.url("/a")));
    ASSERT_TRUE(rt->runUntil([&] { return loader == nullptr; }, 30000));
    rt->advance(50);
    EXPECT_EQ(events, (std::vector<std::string>{"httpStatus:200"}));
  }
}

TEST_F(UrlLoaderTest, OutlivesItsClient) {
  server.answer("/never", Answer::never());
  auto client = std::make_unique<HttpClient>();
  UrlLoader loader(client.get());
  listen(loader);
  loader.load(HttpRequest::get(server.url("/never")));
  // Makes sure the request is in flight, so the client is destroyed with a load open.
  rt->runUntil([&] { return server.requestCount() >= 1; }, 30000);
  client.reset();
  // The loader was given a raw pointer to a client that is now gone, so neither this call nor the
  // next load may reach through it.
  loader.close();
  loader.load(HttpRequest::get(server.url("/never")));  // no client: nothing happens
  rt->advance(50);
  // Losing the client ends the load silently, without an ioError.
  EXPECT_TRUE(events.empty());
}

}  // namespace
