/*
 * Runs a picture chooser as a child process and posts a picture file over HTTP, handing both
 * results back as later status reports on the extension context. pick() starts the program with
 * its output on a pipe and gives the read end to a Chooser, which the runtime polls until the
 * output ends. Both paths hold the context weakly while they wait, since it may be gone when the
 * answer comes. The Chooser owns the read end and hands itself to the runtime for release when
 * done.
 */
#include "card/util/DesktopGallery.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/Trackable.h"
#include "platform/net/HttpClient.h"
#include "platform/ports/NativeExtensionContext.h"

extern char** environ;

namespace card::util {

namespace {
constexpr const char* kLog = "gallery";

// One running chooser: reads its output without blocking the frame loop
// and reports the chosen path when it ends.
class Chooser : public platform::NetworkPoller {
 public:
  Chooser(pid_t pid, int fd, platform::WeakRef<platform::NativeExtensionContext> ctx)
      : pid_(pid), fd_(fd), ctx_(std::move(ctx)) {}
  ~Chooser() override {
    if (fd_ >= 0) close(fd_);
  }
  bool busy() const override { return false; }
  void poll(double) override {
    char buf[4096];
    for (;;) {
      const ssize_t n = read(fd_, buf, sizeof buf);
      if (n > 0) {
        // Reading goes on past the limit so that the program does not block on a full pipe; the
        // surplus is thrown away.
        if (out_.size() < 65536) out_.append(buf, static_cast<size_t>(n));
        continue;
      }
      // Nothing to read yet: the next poll goes on. End of output or another error leaves the
      // loop.
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      break;
    }
    int status = 0;
    // Collects the exit status and keeps the ended child from staying a zombie.
    waitpid(pid_, &status, 0);
    while (!out_.empty() && (out_.back() == '\n' || out_.back() == '\r')) out_.pop_back();
    // A non-zero exit, a signal or empty output counts as no choice.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !out_.empty())
      if (platform::NativeExtensionContext* c = ctx_.get()) c->dispatchStatusLater("data", out_);
    finish();
  }

 private:
  void finish() {
    platform::Runtime* rt = platform::Runtime::currentOrNull();
    if (!rt) return;
    rt->removePoller(this);
    // This runs inside the runtime's own poll: the object lives to the end
    // of the frame.
    rt->releaseLater(std::shared_ptr<Chooser>(this));
  }

  pid_t pid_;
  int fd_;
  platform::WeakRef<platform::NativeExtensionContext> ctx_;
  std::string out_;
};
}  // namespace

void DesktopGallery::pick(platform::NativeExtensionContext& ctx) {
  platform::Settings& s = platform::Settings::instance();
  const std::string chosen = s.get(FILE_SETTING, "");
  if (!chosen.empty()) {
    ctx.dispatchStatusLater("data", chosen);
    return;
  }
  platform::Runtime* rt = platform::Runtime::currentOrNull();
  std::string picker = s.get(PICKER_SETTING, "zenity");
  std::string a1 = "--file-selection", a2 = "--title=Choose a picture",
              a3 = "--file-filter=Pictures | *.png *.jpg *.jpeg *.gif *.bmp";
  int fds[2];
  if (!rt || pipe(fds) != 0) {
    ctx.dispatchStatusLater("exception", "no file chooser");
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  // The arguments reach the program as they are, with no shell to act on the "|" and "*" of the
  // filter.
  std::vector<char*> argv{picker.data(), a1.data(), a2.data(), a3.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, picker.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its copy of the write end, or the read end would not see the end of
  // output.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    platform::Log::warn(kLog, "cannot start " + picker + ": " + std::strerror(rc));
    ctx.dispatchStatusLater("exception", "no file chooser");
    return;
  }
  // Without this, read() in poll() would hold up the frame until the program wrote something.
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  rt->addPoller(new Chooser(pid, fds[0], platform::WeakRef<platform::NativeExtensionContext>(&ctx)));
}

void DesktopGallery::upload(platform::NativeExtensionContext& ctx, const std::string& path, const std::string& address) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  if (in) {
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // The limit is 10 × 1,048,576 = 10,485,760 bytes; a file of just that size is still sent.
    if (size >= 0 && static_cast<size_t>(size) <= kMaxPictureBytes) {
      bytes.resize(static_cast<size_t>(size));
      in.seekg(0);
      in.read(bytes.data(), size);
      if (!in) bytes.clear();
    }
  }
  // Missing, empty, too big and partly read files all end here.
  if (bytes.empty()) {
    platform::Log::info(kLog, "the picture cannot be read or is too big");
    ctx.dispatchStatusLater("data", "");
    return;
  }
  const std::string boundary =
      "----cardUpload" + std::to_string(platform::randomBelow(std::numeric_limits<uint64_t>::max()));
  // Only the last part of the path is sent: "/pics/cat.png" gives "cat.png". A quote or line break
  // would end the header field early, so the loop below replaces them.
  std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  for (char& c : name)
    if (c == '"' || c == '\r' || c == '\n') c = '_';
  std::string body = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + name +
                     "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + bytes + "\r\n--" + boundary + "--\r\n";
  platform::WeakRef<platform::NativeExtensionContext> target(&ctx);
  platform::HttpClient::shared().send(
      platform::HttpRequest::postBody(address, std::move(body), "multipart/form-data; boundary=" + boundary),
      [target](platform::HttpResponse& r) {
        if (platform::NativeExtensionContext* c = target.get()) c->dispatchStatusLater("data", r.ok() ? r.body : "");
      });
}

}  // namespace card::util
