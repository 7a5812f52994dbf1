#include "support/FakeHttpServer.h"

#include <httplib.h>
#include <strings.h>

#include <chrono>

namespace testsupport {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string formDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

void appendParams(const std::string& encoded, FakeHttpServer::Pairs& out) {
  size_t pos = 0;
  while (pos <= encoded.size()) {
    size_t amp = encoded.find('&', pos);
    if (amp == std::string::npos) amp = encoded.size();
    std::string part = encoded.substr(pos, amp - pos);
    if (!part.empty()) {
      size_t eq = part.find('=');
      if (eq == std::string::npos) {
        out.emplace_back(formDecode(part), "");
      } else {
        out.emplace_back(formDecode(part.substr(0, eq)), formDecode(part.substr(eq + 1)));
      }
    }
    pos = amp + 1;
  }
}

}  // namespace

FakeHttpServer::Answer FakeHttpServer::Answer::text(std::string body, int status) {
  Answer a;
  a.body = std::move(body);
  a.status = status;
  return a;
}

FakeHttpServer::Answer FakeHttpServer::Answer::json(std::string body, int status) {
  Answer a = text(std::move(body), status);
  a.contentType = "application/json";
  return a;
}

FakeHttpServer::Answer FakeHttpServer::Answer::bytes(std::string body, std::string contentType) {
  Answer a = text(std::move(body));
  a.contentType = std::move(contentType);
  return a;
}

FakeHttpServer::Answer FakeHttpServer::Answer::delayed(int delayMs, std::string body) {
  Answer a = text(std::move(body));
  a.delayMs = delayMs;
  return a;
}

FakeHttpServer::Answer FakeHttpServer::Answer::never() {
  Answer a;
  a.mode = Mode::Never;
  return a;
}

FakeHttpServer::Answer FakeHttpServer::Answer::closeConnection() {
  Answer a;
  a.mode = Mode::Close;
  return a;
}

std::string FakeHttpServer::Request::header(const std::string& name) const {
  for (const auto& [n, v] : headers)
    if (strcasecmp(n.c_str(), name.c_str()) == 0) return v;
  return {};
}

std::string FakeHttpServer::Request::param(const std::string& name) const {
  for (const auto& [n, v] : params)
    if (n == name) return v;
  return {};
}

FakeHttpServer::FakeHttpServer() : server_(std::make_unique<httplib::Server>()) {
  default_ = Answer::text("not found", 404);
  // One request per connection: a client that keeps a connection open can
  // then never hold up stop().
  server_->set_keep_alive_max_count(1);
  // Enough workers that the client's widest fan-out (twenty picture loads
  // at a time) is all in flight at once, whatever the machine's core count.
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server_->set_read_timeout(2, 0);
  server_->set_write_timeout(2, 0);

  auto handle = [this](const httplib::Request& hr, httplib::Response& res) {
    Request r;
    r.method = hr.method;
    r.path = hr.path;
    auto q = hr.target.find('?');
    if (q != std::string::npos) r.query = hr.target.substr(q + 1);
    appendParams(r.query, r.params);
    for (const auto& [n, v] : hr.headers) r.headers.emplace_back(n, v);
    r.body = hr.body;
    for (const auto& [field, file] : hr.files) r.files.emplace_back(file.filename, file.content);
    if (r.header("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) appendParams(r.body, r.params);

    // Recorded on arrival, before its answer is made: a test may wait for a
    // request that a handler holds.
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(r);
    }
    changed_.notify_all();
    Answer a = pick(r);

    if (a.mode == Answer::Mode::Never) {
      // Bounded, so that a forgotten request cannot keep a test alive.
      sleepUnlessStopping(60000);
      res.status = 503;
      return;
    }
    if (a.delayMs > 0 && !sleepUnlessStopping(a.delayMs)) {
      res.status = 503;
      return;
    }
    res.status = a.status;
    for (const auto& [n, v] : a.headers) res.set_header(n.c_str(), v);
    if (a.mode == Answer::Mode::Close) {
      // The headers promise a body; the provider gives up before a byte of
      // it, and the server drops the connection.
      res.set_content_provider(64, a.contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    res.set_content(a.body, a.contentType);
  };
  server_->Get(".*", handle);
  server_->Post(".*", handle);
  server_->Put(".*", handle);
  server_->Delete(".*", handle);

  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ > 0) {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only reaches a server that is listening; a test that ends at
    // once must not leave the thread behind.
    for (int i = 0; i < 30000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

FakeHttpServer::~FakeHttpServer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string FakeHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void FakeHttpServer::answer(const std::string& path, Answer a) { answerSequence(path, {std::move(a)}); }

void FakeHttpServer::answerSequence(const std::string& path, std::vector<Answer> answers) {
  std::lock_guard<std::mutex> lock(mutex_);
  Route& r = routes_[path];
  r.answers = std::move(answers);
  r.next = 0;
  r.handler = nullptr;
}

void FakeHttpServer::answerWith(const std::string& path, Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  Route& r = routes_[path];
  r.answers.clear();
  r.handler = std::move(handler);
}

void FakeHttpServer::setDefault(Answer a) {
  std::lock_guard<std::mutex> lock(mutex_);
  default_ = std::move(a);
}

FakeHttpServer::Answer FakeHttpServer::pick(const Request& r) {
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = routes_.find(r.path);
    if (it == routes_.end()) return default_;
    Route& route = it->second;
    if (!route.handler) {
      if (route.answers.empty()) return default_;
      size_t i = std::min(route.next, route.answers.size() - 1);
      if (route.next < route.answers.size()) ++route.next;
      return route.answers[i];
    }
    handler = route.handler;
  }
  // Called without the lock so that the handler may use the server too.
  return handler(r);
}

bool FakeHttpServer::sleepUnlessStopping(int ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  return !changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}

std::vector<FakeHttpServer::Request> FakeHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

std::vector<FakeHttpServer::Request> FakeHttpServer::requestsTo(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Request> out;
  for (const auto& r : requests_)
    if (r.path == path) out.push_back(r);
  return out;
}

size_t FakeHttpServer::requestCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.size();
}

void FakeHttpServer::clearRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.clear();
}

bool FakeHttpServer::waitForRequests(size_t count, int timeoutMs) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return requests_.size() >= count; });
}

}  // namespace testsupport
