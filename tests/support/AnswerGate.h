#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "FakeHttpServer.h"

namespace testsupport {

// Holds a fake server's answers until the test opens the gate, so that a
// test can look at what the client shows while an answer is still due,
// however fast or slow the machine is. A held answer goes out once the
// gate opens, when the gate goes (so the server never waits on a test that
// ended), or at the latest after holdMs of real time.
class AnswerGate {
 public:
  explicit AnswerGate(int holdMs = 60000) : state_(std::make_shared<State>()), holdMs_(holdMs) {}
  ~AnswerGate() { open(); }
  AnswerGate(const AnswerGate&) = delete;
  AnswerGate& operator=(const AnswerGate&) = delete;

  // A handler for FakeHttpServer::answerWith that waits for the gate, then
  // answers as inner does.
  FakeHttpServer::Handler holding(FakeHttpServer::Handler inner) {
    return [state = state_, holdMs = holdMs_, inner = std::move(inner)](const FakeHttpServer::Request& r) {
      {
        std::unique_lock<std::mutex> lock(state->mutex);
        state->changed.wait_for(lock, std::chrono::milliseconds(holdMs), [&] { return state->open; });
      }
      return inner(r);
    };
  }
  FakeHttpServer::Handler holding(FakeHttpServer::Answer answer) {
    return holding([answer = std::move(answer)](const FakeHttpServer::Request&) { return answer; });
  }

  void open() {
    {
      std::lock_guard<std::mutex> lock(state_->mutex);
      state_->open = true;
    }
    state_->changed.notify_all();
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
  };
  std::shared_ptr<State> state_;
  int holdMs_;
};

}  // namespace testsupport
