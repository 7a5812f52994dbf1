#include "platform/app/ScriptRunner.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/DisplayDump.h"
#include "platform/app/Runtime.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"

namespace platform {

namespace {
struct Syntax {
  const char* verb;
  int nums;     // how many numbers follow
  bool hasArg;  // a free text argument (file or name) follows
};
const Syntax kSyntax[] = {
    {"wait", 1, false},       {"idle", 1, false},     {"tap", 2, false},       {"down", 2, false},
    {"move", 2, false},       {"up", 2, false},       {"drag", 5, false},      {"key", 0, true},
    {"deactivate", 0, false}, {"activate", 0, false}, {"screenshot", 0, true}, {"tapname", 0, true},
    {"expect", 0, true},      {"dump", 0, true},      {"quit", 0, false},      {"waitfor", 1, true},
};

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}
}  // namespace

std::optional<ScriptRunner> ScriptRunner::parse(const std::string& text, std::string& error) {
  ScriptRunner r;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    std::string l = raw;
    if (auto hash = l.find('#'); hash != std::string::npos) l = l.substr(0, hash);
    l = trim(l);
    if (l.empty()) continue;
    std::istringstream words(l);
    std::string verb;
    words >> verb;
    const Syntax* syn = nullptr;
    for (auto& s : kSyntax)
      if (verb == s.verb) syn = &s;
    if (!syn) {
      error = "line " + std::to_string(line) + ": unknown command '" + verb + "'";
      return std::nullopt;
    }
    Command c{line, verb, {}, {}};
    for (int i = 0; i < syn->nums; ++i) {
      std::string w;
      double d = 0;
      if (!(words >> w) || !parseNumber(w, d) || d < 0 || w.empty()) {
        error = "line " + std::to_string(line) + ": '" + verb + "' needs " + std::to_string(syn->nums) +
                " non-negative numbers";
        return std::nullopt;
      }
      c.nums.push_back(d);
    }
    std::string rest;
    std::getline(words, rest);
    rest = trim(rest);
    if (syn->hasArg) {
      if (rest.empty()) {
        error = "line " + std::to_string(line) + ": '" + verb + "' needs an argument";
        return std::nullopt;
      }
      if (verb == "key" && rest != "back") {
        error = "line " + std::to_string(line) + ": only 'key back' is known";
        return std::nullopt;
      }
      c.arg = rest;
    } else if (!rest.empty()) {
      error = "line " + std::to_string(line) + ": unexpected '" + rest + "'";
      return std::nullopt;
    }
    r.commands_.push_back(std::move(c));
  }
  return r;
}

std::optional<ScriptRunner> ScriptRunner::load(const std::string& path, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot read script " + path;
    return std::nullopt;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return parse(ss.str(), error);
}

ScriptRunner::Status ScriptRunner::fail(const Command& c, const std::string& why) {
  error_ = "line " + std::to_string(c.line) + ": " + why;
  return Status::Failed;
}

double ScriptRunner::suggestedAdvanceMs(const ScriptHost& host) const {
  auto& rt = const_cast<ScriptHost&>(host).runtime();
  double frame = rt.frameIntervalMs();
  if (state_ == State::Waiting) return std::max(frame, waitUntil_ - rt.now());
  return frame;
}

ScriptRunner::Status ScriptRunner::step(ScriptHost& host) {
  Runtime& rt = host.runtime();
  Stage& stage = host.stage();
  for (;;) {
    switch (state_) {
      case State::Waiting:
        if (rt.now() < waitUntil_) return Status::Running;
        state_ = State::Ready;
        break;
      case State::Idle:
        if (rt.networkBusy() && realMonotonicMs() < idleDeadlineReal_) return Status::Running;
        state_ = State::Ready;
        break;
      case State::WaitingFor: {
        DisplayObject* o = findVisibleByName(stage, waitName_);
        if (!o || !isReallyVisible(*o)) {
          if (rt.now() < waitUntil_) return Status::Running;
          error_ = "line " + std::to_string(waitLine_) + ": no visible object named '" + waitName_ + "' in time";
          return Status::Failed;
        }
        state_ = State::Ready;
        break;
      }
      case State::FrameGap:
        if (rt.frameCount() <= gapFrame_) return Status::Running;
        if (pendingUp_) {
          pendingUp_ = false;
          double x = upX_, y = upY_;
          rt.queueInput([&stage, x, y] { stage.mouseUp(x, y); });
          gapFrame_ = rt.frameCount();
          return Status::Running;
        }
        state_ = State::Ready;
        break;
      case State::Dragging: {
        double t = dragMs_ <= 0 ? 1.0 : std::min(1.0, (rt.now() - dragStart_) / dragMs_);
        double x = dx1_ + (dx2_ - dx1_) * t, y = dy1_ + (dy2_ - dy1_) * t;
        rt.queueInput([&stage, x, y] { stage.mouseMove(x, y); });
        if (t >= 1.0) {
          pendingUp_ = true;
          upX_ = dx2_;
          upY_ = dy2_;
          state_ = State::FrameGap;
          gapFrame_ = rt.frameCount();
        }
        return Status::Running;
      }
      case State::Ready:
        break;
    }
    if (next_ >= commands_.size()) return Status::Done;
    const Command& c = commands_[next_++];
    const auto& n = c.nums;
    if (c.verb == "wait") {
      waitUntil_ = rt.now() + n[0];
      state_ = State::Waiting;
    } else if (c.verb == "waitfor") {
      waitUntil_ = rt.now() + n[0];
      waitName_ = c.arg;
      waitLine_ = c.line;
      state_ = State::WaitingFor;
    } else if (c.verb == "idle") {
      idleDeadlineReal_ = realMonotonicMs() + n[0];
      state_ = State::Idle;
    } else if (c.verb == "tap" || c.verb == "tapname") {
      double x = 0, y = 0;
      if (c.verb == "tap") {
        x = n[0];
        y = n[1];
      } else {
        DisplayObject* o = findVisibleByName(stage, c.arg);
        if (!o || !isReallyVisible(*o) || o->stage() != &stage)
          return fail(c, "no visible object named '" + c.arg + "'");
        Rectangle b = o->getBounds(&stage);
        x = b.x + b.width / 2;
        y = b.y + b.height / 2;
      }
      rt.queueInput([&stage, x, y] {
        stage.mouseMove(x, y);
        stage.mouseDown(x, y);
      });
      pendingUp_ = true;
      upX_ = x;
      upY_ = y;
      state_ = State::FrameGap;
      gapFrame_ = rt.frameCount();
    } else if (c.verb == "down" || c.verb == "move" || c.verb == "up") {
      double x = n[0], y = n[1];
      std::string v = c.verb;
      rt.queueInput([&stage, v, x, y] {
        if (v == "down") {
          stage.mouseMove(x, y);
          stage.mouseDown(x, y);
        } else if (v == "move") {
          stage.mouseMove(x, y);
        } else {
          stage.mouseUp(x, y);
        }
      });
      state_ = State::FrameGap;
      gapFrame_ = rt.frameCount();
    } else if (c.verb == "drag") {
      dx1_ = n[0];
      dy1_ = n[1];
      dx2_ = n[2];
      dy2_ = n[3];
      dragMs_ = n[4];
      double x = dx1_, y = dy1_;
      rt.queueInput([&stage, x, y] {
        stage.mouseMove(x, y);
        stage.mouseDown(x, y);
      });
      dragStart_ = rt.now();
      state_ = State::Dragging;
    } else if (c.verb == "key") {
      rt.queueInput([&stage] {
        stage.keyDown(KeyboardEvent::BACK);
        stage.keyUp(KeyboardEvent::BACK);
      });
      state_ = State::FrameGap;
      gapFrame_ = rt.frameCount();
    } else if (c.verb == "deactivate") {
      host.deactivate();
    } else if (c.verb == "activate") {
      host.activate();
    } else if (c.verb == "screenshot") {
      if (!host.screenshot(c.arg)) return fail(c, "cannot write screenshot " + c.arg);
    } else if (c.verb == "expect") {
      DisplayObject* o = findVisibleByName(stage, c.arg);
      if (!o || !isReallyVisible(*o)) return fail(c, "no visible object named '" + c.arg + "'");
    } else if (c.verb == "dump") {
      // Written aside and renamed, so that a program watching for the file
      // never reads half of it.
      const std::string tmp = c.arg + ".tmp";
      {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (f) f << dumpDisplayTree(stage).dump(2) << "\n";
        if (!f) {
          std::remove(tmp.c_str());
          return fail(c, "cannot write " + c.arg);
        }
      }
      if (std::rename(tmp.c_str(), c.arg.c_str()) != 0) {
        std::remove(tmp.c_str());
        return fail(c, "cannot write " + c.arg);
      }
    } else if (c.verb == "quit") {
      quit_ = true;
      return Status::Done;
    }
  }
}

}  // namespace platform
