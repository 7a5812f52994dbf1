#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace card::dialog {

// The keyed busy overlay. A request, a purchase or a login shows it under a
// key and takes it down under the same key; overlays of different keys are
// independent and may be up together, and one key is not counted: two shows
// and one hide leave none. Every answer takes down "default", so a flow that
// must keep its overlay through unrelated answers uses a key of its own.
// One busy clip per key is made on first use and kept for the life of the
// program.
class DataLoading {
 public:
  using ClipFactory = std::function<std::unique_ptr<platform::MovieClip>()>;

  // Called once at start-up with the busy clip and the stage. An empty
  // factory stands for the client's own LoadingMc.
  static void setRes(ClipFactory busyClip, platform::DisplayObjectContainer* container);

  static void show(const std::string& key = "default");
  static void hide(const std::string& key = "default");
  // 0 to 100: the hundreds digit only at 100, the tens always ("05").
  static void setPercent(const std::string& key, int percent);

  static bool isShown(const std::string& key = "default");
  // The key's cached busy clip, or nullptr before its first show.
  static platform::MovieClip* clipOf(const std::string& key);

  // Forgets the clips, the keys and the resources. Only tests call this.
  static void resetForTests();
};

}  // namespace card::dialog
