/*
 * Turns a text script into checked commands and plays them against a host's stage. parse() rejects
 * a bad script before anything runs. step() then carries out commands until one needs time to
 * pass, keeps what it waits for in state_, and returns Running; the caller lets frames go by and
 * calls it again until Done or Failed. Mouse, key and text input is queued for the runtime's next
 * input phase, so its effect shows only after a frame. Headless callers use letTimePass() between
 * steps, which also makes the virtual clock stand still while network answers are due.
 */
#include "platform/app/ScriptRunner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/app/DisplayDump.h"
#include "platform/app/Runtime.h"
#include "platform/app/TextLog.h"
#include "platform/core/Log.h"
#include "platform/core/Quote.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/net/TcpSocket.h"
#include "platform/storage/RegularFile.h"

namespace platform {

namespace {
// What each number of a command is: 'T' a time in milliseconds, 'X' and 'Y'
// a position on the stage.
struct Syntax {
  const char* verb;
  const char* nums;  // one letter per number that follows
  bool hasArg;       // a free text argument (file or name) follows
};
// parse() checks commands against this table and timeOf() finds a command's duration by the place
// of its 'T'. 'N' is a number of wheel notches. A verb added here also needs a branch in step(),
// or it is accepted and does nothing.
const Syntax kSyntax[] = {
    {"wait", "T", false},      {"idle", "T", false},       {"tap", "XY", false},     {"down", "XY", false},
    {"move", "XY", false},     {"up", "XY", false},        {"drag", "XYXYT", false}, {"key", "", true},
    {"deactivate", "", false}, {"activate", "", false},    {"screenshot", "", true}, {"tapname", "", true},
    {"expect", "", true},      {"dump", "", true},         {"quit", "", false},      {"waitfor", "T", true},
    {"waitgone", "T", true},   {"waitfortext", "T", true}, {"type", "", true},       {"wheel", "XYN", false},
    {"waitfile", "T", true},   {"textlog", "", true},
};

// A headless run steps the virtual clock frame by frame up to the end of a
// wait, so times are kept to a day; positions to a few stage sizes.
constexpr double kMaxMs = 24.0 * 3600 * 1000;
constexpr double kMaxX = 4 * 960;
constexpr double kMaxY = 4 * 640;
// Wheel turns, in notches either way.
constexpr double kMaxNotches = 100;

// The carriage return counts as blank, so scripts with Windows line ends parse as well.
std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Gives the range in words for error messages; it must agree with the bounds parse() applies. A
// kind other than 'T', 'N' or 'X' is described as a y position.
std::string numberRule(char kind) {
  char buf[96];
  if (kind == 'T')
    std::snprintf(buf, sizeof buf, "a time from 0 to %.0f ms", kMaxMs);
  else if (kind == 'N')
    std::snprintf(buf, sizeof buf, "a number of notches from %.0f to %.0f", -kMaxNotches, kMaxNotches);
  else
    std::snprintf(buf, sizeof buf, "a position from 0 to %.0f", kind == 'X' ? kMaxX : kMaxY);
  return buf;
}
}  // namespace

std::string ScriptRunner::quoteLine(const std::string& text) { return quoteForMessage(trim(text)); }

// Stops at the first bad line and returns nullopt with the reason in error. A script without
// commands is valid, and step() reports it Done at once.
std::optional<ScriptRunner> ScriptRunner::parse(const std::string& text, std::string& error) {
  ScriptRunner r;
  r.textLog_ = std::make_shared<TextLog>();
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    // Counted before comments and blank lines are dropped, so messages give the line's number in
    // the file.
    ++line;
    std::string l = raw;
    // A '#' starts a comment wherever it stands, even inside an argument, so names, file paths and
    // typed text cannot contain one.
    if (auto hash = l.find('#'); hash != std::string::npos) l = l.substr(0, hash);
    l = trim(l);
    if (l.empty()) continue;
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(line) + " " + quoteLine(l) + ": " + why;
      return std::nullopt;
    };
    std::istringstream words(l);
    std::string verb;
    words >> verb;
    const Syntax* syn = nullptr;
    for (auto& s : kSyntax)
      if (verb == s.verb) syn = &s;
    if (!syn) return bad("unknown command");
    Command c{line, verb, {}, {}, quoteLine(l)};
    const std::string kinds = syn->nums;
    for (char kind : kinds) {
      std::string w;
      double d = 0;
      const double max = kind == 'T' ? kMaxMs : kind == 'X' ? kMaxX : kind == 'N' ? kMaxNotches : kMaxY;
      // Only wheel turns may be negative: "wheel 10 10 -3" passes, "tap -1 5" does not. The range
      // test below is written as a negation so that a NaN, which fails both comparisons, is
      // refused too.
      const double min = kind == 'N' ? -kMaxNotches : 0;
      // Not a number, not finite (1e999), negative or beyond the bound.
      if (!(words >> w) || !parseNumber(w, d) || !(d >= min && d <= max))
        return bad("'" + verb + "' needs " + std::to_string(kinds.size()) + " numbers; " + numberRule(kind) +
                   " is expected where " + (w.empty() ? std::string("nothing") : quoteLine(w)) + " stands");
      c.nums.push_back(d);
    }
    // The argument is the whole remainder of the line, so it may contain spaces, though not at its
    // ends.
    std::string rest;
    std::getline(words, rest);
    rest = trim(rest);
    if (syn->hasArg) {
      if (rest.empty()) return bad("'" + verb + "' needs an argument");
      if (verb == "key" && rest != "back") return bad("only 'key back' is known");
      // The argument is already trimmed, so a space in it has something on both sides: step() can
      // split it there without finding an empty name or text.
      if (verb == "waitfortext" && rest.find(' ') == std::string::npos)
        return bad("'waitfortext' needs a name and a text");
      c.arg = rest;
    } else if (!rest.empty()) {
      // Leftover words are an error: "tap 10 20 30" is refused, not run as a tap at 10,20.
      return bad("unexpected " + quoteLine(rest));
    }
    r.commands_.push_back(std::move(c));
  }
  return r;
}

std::optional<ScriptRunner> ScriptRunner::load(const std::string& path, std::string& error) {
  ErrorOr<std::string> text = readRegularFile(path);
  if (!text) {
    error = "script: " + text.error();
    return std::nullopt;
  }
  auto parsed = parse(*text, error);
  // parse() knows only the line, so the path is put in front of its message here.
  if (!parsed) error = "script " + path + ": " + error;
  return parsed;
}

ScriptRunner::Status ScriptRunner::fail(const Command& c, const std::string& why) {
  error_ = "line " + std::to_string(c.line) + " " + c.text + ": " + why;
  return Status::Failed;
}

// A plain wait can be crossed in one go, since advance() still runs the frames in between: with
// 120 ms left it returns 120, with 5 ms left one frame interval. In the other states the condition
// may turn at any frame, so time moves a single frame and step() looks again.
double ScriptRunner::suggestedAdvanceMs(const ScriptHost& host) const {
  auto& rt = const_cast<ScriptHost&>(host).runtime();
  double frame = rt.frameIntervalMs();
  if (state_ == State::Waiting) return std::max(frame, waitUntil_ - rt.now());
  return frame;
}

namespace {
// How long a command may hold the headless clock for answers, on the real
// clock: its own time, and half a minute at least, since a short wait is
// no promise that the server answers quickly.
constexpr double kHoldAtLeastMs = 30000;
// A "waitfor 5000" may hold the clock for 30 real seconds, a "wait 60000" for 60.
double holdDeadline(double waitMs) { return realMonotonicMs() + std::max(waitMs, kHoldAtLeastMs); }

// A request or connection attempt in flight, or a socket request the server
// has not answered yet.
bool answerDue(const Runtime& rt) { return rt.networkBusy() || TcpSocket::anyAwaitingAnswer(); }

// For the script log: what a press or release at a stage point reaches (a
// tap whose two halves reach different objects is lost).
void traceReach(Stage& stage, double x, double y, const char* what) {
  // The hit test serves the log alone, so it is skipped when nobody reads it.
  if (!Log::enabled("script")) return;
  std::string path;
  // Climbs from the object hit to the root, putting each parent's name in front, so the path reads
  // from the root down.
  for (DisplayObject* n = stage.hitTarget(x, y); n; n = n->parent())
    path = n->name() + (path.empty() ? "" : "/") + path;
  Log::debug("script", std::string(what) + " at " + std::to_string(static_cast<int>(x)) + "," +
                           std::to_string(static_cast<int>(y)) + " reaches " + (path.empty() ? "nothing" : path));
}
}  // namespace

// The letter's place in the syntax is the number's index: in "XYXYT" the 'T' is at 4, so a drag's
// time is nums[4]. Commands without a time give 0, which holdDeadline() raises to its minimum.
double ScriptRunner::timeOf(const Command& c) {
  for (const Syntax& syn : kSyntax)
    if (c.verb == syn.verb) {
      const std::string kinds = syn.nums;
      const size_t at = kinds.find('T');
      return at == std::string::npos || at >= c.nums.size() ? 0 : c.nums[at];
    }
  return 0;
}

// While this is true, a wait whose game time has run out does not fail yet, because the answer it
// depends on may still come. The real-time deadline keeps a silent server from holding it forever.
bool ScriptRunner::holding(const Runtime& rt) const { return answerDue(rt) && realMonotonicMs() < hold_->deadlineReal; }

void ScriptRunner::holdAnswers(ScriptHost& host) {
  Runtime& rt = host.runtime();
  // The wait function is installed once per runtime. It reads the deadline through hold_, so
  // step() can set a new one for each command without installing it again.
  if (hold_->runtime == &rt) return;
  hold_->runtime = &rt;
  // The frame loop waits in its network polls while an answer is due, for
  // at most the current command's time in real time. Meanwhile a window
  // would show the stage as it stands: the text log looks at it.
  rt.setNetworkWait([hold = hold_, log = textLog_, &rt, &stage = host.stage()] {
    // Asked again before each short poll of the frame loop; once it turns false, the frame
    // continues at the same game time.
    const bool due = answerDue(rt) && realMonotonicMs() < hold->deadlineReal;
    // Logs only the change between waiting and not waiting, not each poll.
    if (due != hold->waiting && Log::enabled("script"))
      Log::debug("script", std::string(due ? "waiting for answers" : "answers in") + " at " +
                               std::to_string(static_cast<long long>(rt.now())) + " ms, frame " +
                               std::to_string(rt.frameCount()) + ", real " +
                               std::to_string(static_cast<long long>(realMonotonicMs())));
    hold->waiting = due;
    if (due && log) log->look(stage);
    return due;
  });
}

void ScriptRunner::letTimePass(ScriptHost& host) {
  // Must come before advance(), whose network polls use the wait function installed here.
  holdAnswers(host);
  host.runtime().advance(suggestedAdvanceMs(host));
}

// Each round first settles the state left by the previous command, then takes the next one.
// Commands that need no time, such as expect or dump, follow one another within a single call.
// Queued input refers to the stage, which must therefore live until the next input phase.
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
        // Reaching the bound is not a failure: the script goes on even if an answer is still due.
        // The bound is real time, as the virtual clock may stand still meanwhile.
        if (answerDue(rt) && realMonotonicMs() < idleDeadlineReal_) return Status::Running;
        state_ = State::Ready;
        break;
      case State::WaitingFor: {
        DisplayObject* o = findVisibleByName(stage, waitName_);
        if (!o || !isReallyVisible(*o)) {
          // Fails only when the game time is over and no answer is being held for.
          if (rt.now() < waitUntil_ || holding(rt)) return Status::Running;
          // next_ already points past the running command, so the one to blame is at next_ - 1.
          return fail(commands_[next_ - 1], "no visible object of that name in time");
        }
        state_ = State::Ready;
        break;
      }
      case State::WaitingText: {
        DisplayObject* o = findVisibleByName(stage, waitName_);
        // An object that is missing, hidden or has no text counts as not showing it. Any part of
        // the text may match, with upper and lower case kept apart.
        const std::string* shown = o && isReallyVisible(*o) ? o->diagnosticText() : nullptr;
        if (!shown || shown->find(waitText_) == std::string::npos) {
          if (rt.now() < waitUntil_ || holding(rt)) return Status::Running;
          return fail(commands_[next_ - 1], "no visible object of that name shows the text in time");
        }
        state_ = State::Ready;
        break;
      }
      case State::WaitingFile: {
        std::error_code ec;
        // Here waitName_ holds a file path. The error_code form does not throw, and a path that
        // cannot be looked up counts as absent.
        if (!std::filesystem::exists(waitName_, ec)) {
          if (rt.now() < waitUntil_ || holding(rt)) return Status::Running;
          return fail(commands_[next_ - 1], "no such file in time");
        }
        state_ = State::Ready;
        break;
      }
      case State::WaitingGone: {
        DisplayObject* o = findVisibleByName(stage, waitName_);
        // Removed and hidden are the same here: either one ends the wait.
        if (o && isReallyVisible(*o)) {
          if (rt.now() < waitUntil_ || holding(rt)) return Status::Running;
          return fail(commands_[next_ - 1], "an object of that name is still visible");
        }
        state_ = State::Ready;
        break;
      }
      case State::FrameGap:
        // Waits until a frame has begun since the input was queued, so the stage has received it.
        // For a tap queued at frame 10, frame 11 delivers the press, the release is queued then,
        // and frame 12 delivers it before the next command runs.
        if (rt.frameCount() <= gapFrame_) return Status::Running;
        if (pendingUp_) {
          pendingUp_ = false;
          // Copied to locals because the queued function runs later, when these members may
          // already belong to another command.
          double x = upX_, y = upY_;
          rt.queueInput([&stage, x, y] {
            traceReach(stage, x, y, "release");
            stage.mouseUp(x, y);
          });
          gapFrame_ = rt.frameCount();
          return Status::Running;
        }
        state_ = State::Ready;
        break;
      case State::Dragging: {
        // The share of the drag's time that has passed: 50 ms into a 200 ms drag from x 100 to 300
        // gives 0.25 and x 150. A drag of 0 ms goes straight to 1, which avoids dividing by zero.
        double t = dragMs_ <= 0 ? 1.0 : std::min(1.0, (rt.now() - dragStart_) / dragMs_);
        double x = dx1_ + (dx2_ - dx1_) * t, y = dy1_ + (dy2_ - dy1_) * t;
        rt.queueInput([&stage, x, y] { stage.mouseMove(x, y); });
        // The last move lands exactly on the end point; the release follows a frame later by way
        // of FrameGap, as with a tap.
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
    // What is typed may be a password or a card number: never in the log.
    if (Log::enabled("script"))
      Log::debug("script",
                 "line " + std::to_string(c.line) + " at " + std::to_string(static_cast<long long>(rt.now())) +
                     " ms, real " + std::to_string(static_cast<long long>(realMonotonicMs())) + ": " +
                     (c.verb == "type" ? std::string("type (") + std::to_string(c.arg.size()) + " bytes)" : c.text));
    // Each command may hold the clock for answers for its own time (half a
    // minute at least) of real time; idle for its own bound.
    hold_->deadlineReal = holdDeadline(timeOf(c));
    if (c.verb == "wait") {
      // Indexing n is safe from running off its end in these branches, as parse() accepts a
      // command only with all its numbers.
      waitUntil_ = rt.now() + n[0];
      state_ = State::Waiting;
    } else if (c.verb == "waitfor" || c.verb == "waitgone") {
      waitUntil_ = rt.now() + n[0];
      waitName_ = c.arg;
      state_ = c.verb == "waitfor" ? State::WaitingFor : State::WaitingGone;
    } else if (c.verb == "waitfile") {
      waitUntil_ = rt.now() + n[0];
      waitName_ = c.arg;
      state_ = State::WaitingFile;
    } else if (c.verb == "waitfortext") {
      waitUntil_ = rt.now() + n[0];
      // Splits at the first space: "title Hello world" looks for "Hello world" in the object named
      // title, so that name cannot contain a space.
      const size_t space = c.arg.find(' ');
      waitName_ = c.arg.substr(0, space);
      waitText_ = c.arg.substr(space + 1);
      state_ = State::WaitingText;
    } else if (c.verb == "idle") {
      idleDeadlineReal_ = realMonotonicMs() + n[0];
      // Replaces the general deadline set above, so idle is not stretched to the half-minute
      // minimum.
      hold_->deadlineReal = idleDeadlineReal_;
      state_ = State::Idle;
    } else if (c.verb == "tap" || c.verb == "tapname") {
      double x = 0, y = 0;
      if (c.verb == "tap") {
        x = n[0];
        y = n[1];
      } else {
        DisplayObject* o = findVisibleByName(stage, c.arg);
        // Checked once, without waiting; a script that expects the object to appear puts a waitfor
        // first.
        if (!o || !isReallyVisible(*o) || o->stage() != &stage) return fail(c, "no visible object of that name");
        Rectangle b = o->getBounds(&stage);
        // Taps the middle of the bounds: x 100 with width 60 gives 130. Whatever lies on top at
        // that point receives the press, which need not be the named object.
        x = b.x + b.width / 2;
        y = b.y + b.height / 2;
      }
      rt.queueInput([&stage, x, y] {
        traceReach(stage, x, y, "press");
        // The pointer is moved to the point first, so the press does not come from wherever it was
        // last.
        stage.mouseMove(x, y);
        stage.mouseDown(x, y);
      });
      // Leaves the release to FrameGap, so press and release fall in different frames.
      pendingUp_ = true;
      upX_ = x;
      upY_ = y;
      state_ = State::FrameGap;
      gapFrame_ = rt.frameCount();
    } else if (c.verb == "wheel") {
      const double x = n[0], y = n[1], notches = n[2];
      rt.queueInput([&stage, x, y, notches] {
        stage.mouseMove(x, y);
        stage.mouseWheel(x, y, notches);
      });
      state_ = State::FrameGap;
      gapFrame_ = rt.frameCount();
    } else if (c.verb == "down" || c.verb == "move" || c.verb == "up") {
      double x = n[0], y = n[1];
      std::string v = c.verb;
      // Unlike tap, down queues no release of its own; the script ends the press with up. This
      // allows a press held over several commands.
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
      // The drag is timed from here on the game clock, while the press itself is delivered in the
      // next frame.
      dragStart_ = rt.now();
      state_ = State::Dragging;
    } else if (c.verb == "key") {
      rt.queueInput([&stage] {
        // Both halves of the key press are delivered in the same input phase, unlike those of a
        // tap.
        stage.keyDown(KeyboardEvent::BACK);
        stage.keyUp(KeyboardEvent::BACK);
      });
      state_ = State::FrameGap;
      gapFrame_ = rt.frameCount();
    } else if (c.verb == "type") {
      // As typed on a keyboard: to the field a tap gave the focus.
      const std::string text = c.arg;
      rt.queueInput([&stage, text] { stage.textInput(text); });
      state_ = State::FrameGap;
      gapFrame_ = rt.frameCount();
    } else if (c.verb == "deactivate") {
      // Acts at once, not through the input queue, and the next command follows without a frame in
      // between.
      host.deactivate();
    } else if (c.verb == "activate") {
      host.activate();
    } else if (c.verb == "screenshot") {
      // Taken of the stage as it stands. Input commands have waited for their frame by now, so
      // their direct effect is included.
      if (!host.screenshot(c.arg)) return fail(c, "cannot write screenshot " + c.arg);
    } else if (c.verb == "expect") {
      // Looks once and fails at once, where waitfor would allow time.
      DisplayObject* o = findVisibleByName(stage, c.arg);
      if (!o || !isReallyVisible(*o)) return fail(c, "no visible object of that name");
    } else if (c.verb == "dump") {
      // Written aside and renamed, so that a program watching for the file
      // never reads half of it.
      const std::string tmp = c.arg + ".tmp";
      {
        // The inner block closes the file before the rename below.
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
    } else if (c.verb == "textlog") {
      if (!textLog_ || !textLog_->open(c.arg)) return fail(c, "cannot write " + c.arg);
      // The watch may outlast this runner, so it holds the log weakly and does nothing once the
      // log is gone.
      TextField::setDrawnWatch([log = std::weak_ptr<TextLog>(textLog_)](const TextField& field) {
        if (std::shared_ptr<TextLog> l = log.lock()) l->note(field);
      });
    } else if (c.verb == "quit") {
      // Commands after quit are not run. The state stays Ready, so another step() would carry on
      // with them: callers must stop at Done.
      quit_ = true;
      return Status::Done;
    }
  }
}

}  // namespace platform
