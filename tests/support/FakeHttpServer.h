#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

// A scripted HTTP server on 127.0.0.1 with a free port, on its own thread
// (test code only). Answers are set per path; every request is recorded in
// arrival order. It holds no game rules: it replays what a test scripts.
class FakeHttpServer {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  struct Answer {
    enum class Mode {
      Reply,  // send status, headers and body (after delayMs)
      Never,  // hold the request without answering until the server stops
      Close,  // send the headers, then cut the connection before the body
    };
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    int delayMs = 0;
    Mode mode = Mode::Reply;
    Pairs headers;

    static Answer text(std::string body, int status = 200);
    static Answer json(std::string body, int status = 200);
    static Answer bytes(std::string body, std::string contentType = "application/octet-stream");
    static Answer delayed(int delayMs, std::string body = "late");
    static Answer never();
    static Answer closeConnection();
  };

  struct Request {
    std::string method;
    std::string path;
    std::string query;  // the raw query string, without '?'
    Pairs params;       // query and form parameters, decoded, in order
    Pairs headers;
    std::string body;
    // The files of a multipart form: file name and content, in order.
    Pairs files;
    std::string header(const std::string& name) const;  // without case; empty when absent
    std::string param(const std::string& name) const;   // first of that name; empty when absent
  };

  using Handler = std::function<Answer(const Request&)>;
  // Requests the server handles at the same time.
  static constexpr size_t kWorkers = 48;

  FakeHttpServer();
  ~FakeHttpServer();
  FakeHttpServer(const FakeHttpServer&) = delete;
  FakeHttpServer& operator=(const FakeHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by path.
  std::string url(const std::string& path = "") const;

  // The answer for a path (the part before '?'), replacing an earlier one.
  void answer(const std::string& path, Answer a);
  // Answers for successive requests to a path; the last one repeats.
  void answerSequence(const std::string& path, std::vector<Answer> answers);
  // Computes the answer on the server thread (it must be thread-safe).
  void answerWith(const std::string& path, Handler handler);
  // For paths without an answer of their own (by default 404 "not found").
  void setDefault(Answer a);

  std::vector<Request> requests() const;
  std::vector<Request> requestsTo(const std::string& path) const;
  size_t requestCount() const;
  void clearRequests();
  // Waits (at most timeoutMs of real time) until count requests arrived.
  bool waitForRequests(size_t count, int timeoutMs) const;

 private:
  struct Route {
    std::vector<Answer> answers;
    size_t next = 0;
    Handler handler;
  };
  Answer pick(const Request& r);
  // Sleeps up to ms, waking early when the server stops. False if stopping.
  bool sleepUnlessStopping(int ms);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::map<std::string, Route> routes_;
  Answer default_;
  std::vector<Request> requests_;
};

}  // namespace testsupport
