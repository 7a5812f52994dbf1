#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Runtime;
class Stage;
class TextLog;

// What a script drives: the frame loop, the stage and the window or
// headless output.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual Runtime& runtime() = 0;
  virtual Stage& stage() = 0;
  virtual bool screenshot(const std::string& path) = 0;
  virtual void deactivate() = 0;
  virtual void activate() = 0;
};

// Runs a small scripting language against the client, line by line:
//   wait MS             let MS milliseconds pass
//   idle MAX_MS         run until no request or connection attempt is pending
//                       and no socket request awaits its answer (at most
//                       MAX_MS of real time), and the frame after the last
//                       answer has run
//   tap X Y | down X Y | move X Y | up X Y     pointer input at a stage point
//   drag X1 Y1 X2 Y2 MS press, move over MS milliseconds, release
//   wheel X Y N         N notches of the mouse wheel at a stage point
//                       (negative scrolls down; parts of a notch as a
//                       touchpad's smooth scroll)
//   key back            the back key
//   type TEXT           TEXT as typed on a keyboard (to the focused field)
//   deactivate | activate
//   screenshot FILE | dump FILE
//   tapname NAME        tap the centre of the topmost visible object so named
//   expect NAME         fail unless a visible object so named is on the stage
//   waitfor MS NAME     let time pass until a visible object so named is on
//                       the stage; fail when MS milliseconds pass first
//   waitgone MS NAME    let time pass until no visible object so named is on
//                       the stage; fail when MS milliseconds pass first
//   waitfile MS FILE    let time pass until FILE exists (a test driving a
//                       windowed client says it has done its part); fail
//                       when MS milliseconds pass first
//   textlog FILE        from here on, write each text the stage shows to
//                       FILE (TextLog): as it is drawn, and in a headless
//                       run as the stage stands while the clock is held for
//                       answers
//   quit
// '#' starts a comment. The whole script is checked before it runs; a bad
// line, or a tapname/expect that finds nothing, stops the run naming the line.
// Times are from 0 to a day, positions from 0 to four stage sizes: a headless
// run steps its virtual clock through every frame of a wait. While an answer
// is due (a request or connection attempt in flight, a socket request not
// yet answered), each network poll of those frames waits for it, for at most
// the command's own time (and half a minute at least; idle its own bound) in
// real time. So an answer comes in the first poll after its request, at the
// same game time however long the server takes: what a script sees (where a
// token has glided to when a tap lands, whether a wait's bound has run out)
// never depends on the machine's speed.
class ScriptRunner {
 public:
  enum class Status { Running, Done, Failed };

  // Parses a script; on a bad line returns nullopt and sets error.
  static std::optional<ScriptRunner> parse(const std::string& text, std::string& error);
  static std::optional<ScriptRunner> load(const std::string& path, std::string& error);
  // A script line as messages quote it (quoteForMessage, blanks trimmed).
  static std::string quoteLine(const std::string& text);

  // Runs commands until one needs time to pass or the script ends. Call
  // again after the frame loop has moved on.
  Status step(ScriptHost& host);
  // How much time the driver should let pass before the next step: a frame,
  // or what is left of a wait when that is less.
  double suggestedAdvanceMs(const ScriptHost& host) const;
  // A headless run's turn after a step that returned Running: the virtual
  // clock moves on as the step asks, each network poll of the frames on the
  // way waiting for the answers due.
  void letTimePass(ScriptHost& host);
  const std::string& error() const { return error_; }
  bool quitRequested() const { return quit_; }

 private:
  struct Command {
    int line;
    std::string verb;
    std::vector<double> nums;
    std::string arg;
    std::string text;  // the line as error messages quote it
  };
  enum class State { Ready, Waiting, WaitingFor, WaitingGone, WaitingText, WaitingFile, Idle, Dragging, FrameGap };

  Status fail(const Command& c, const std::string& why);

  std::vector<Command> commands_;
  size_t next_ = 0;
  State state_ = State::Ready;
  double waitUntil_ = 0;
  std::string waitName_;
  std::string waitText_;
  double idleDeadlineReal_ = 0;
  // Shared with the frame loop's network wait, which may outlive a copy of
  // the runner: until when, on the real clock, the current command may hold
  // for answers, and whether it is holding now (for the script log).
  struct Hold {
    double deadlineReal = 0;
    bool waiting = false;
    const Runtime* runtime = nullptr;
  };
  std::shared_ptr<Hold> hold_ = std::make_shared<Hold>();
  bool holding(const Runtime& rt) const;
  void holdAnswers(ScriptHost& host);
  // Shared with the frame loop's network wait and the text fields' drawn
  // watch, as hold_ is.
  std::shared_ptr<TextLog> textLog_;
  static double timeOf(const Command& c);
  uint64_t gapFrame_ = 0;
  // Drag in progress.
  double dragStart_ = 0, dragMs_ = 0, dx1_ = 0, dy1_ = 0, dx2_ = 0, dy2_ = 0;
  // A tap's release waits for the next frame.
  bool pendingUp_ = false;
  double upX_ = 0, upY_ = 0;
  std::string error_;
  bool quit_ = false;
};

}  // namespace platform
