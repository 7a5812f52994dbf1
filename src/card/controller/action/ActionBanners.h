#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"

namespace platform {
class BitmapData;
}

namespace card::action {

// The event banners: each is fetched from the game server once and kept
// in the file cache as "activity/<Pic>", with an entry {pic, size} in the
// device's stored banner list, so that a later opening (or a later run)
// shows it at once. A stored banner counts only when its entry's size is
// the file's length; anything else (missing, shorter, undecodable) is a
// miss and the banner is fetched again.
//
// Pic only ever names a file inside "activity/": a name with a path
// separator, "." or "..", a control character or no text at all is never
// looked up nor stored (such a banner is fetched and shown only), and it is
// percent-encoded wherever it goes into the banner's address.
class ActionBanners {
 public:
  using Picture = std::shared_ptr<platform::BitmapData>;
  using Shown = std::function<void(const Picture& picture)>;

  static constexpr const char* FOLDER = "activity/";
  // The largest banner download accepted; bigger ones count as failures.
  static constexpr size_t kMaxDownloadBytes = size_t{4} << 20;

  static bool usableName(const std::string& pic);
  // The banner's address under the game server.
  static std::string address(const std::string& pic);
  // The stored banner of that name, when the list names it with the file's
  // size and the file decodes; null otherwise.
  static Picture stored(const platform::Json& actionPics, const std::string& pic);
  // Keeps a downloaded banner: the file, the stored list's entry and,
  // while the panel is open, the controller's list. False when the name is
  // not usable or nothing could be written.
  static bool store(const std::string& pic, const platform::BitmapData& picture);

  // Fetches a banner. It completes even when nobody waits any longer and
  // is stored as usual; shown hears of the picture (null on a failure)
  // only while the listener it holds is alive.
  static void download(const std::string& pic, std::weak_ptr<Shown> listener);
  // Downloads running now.
  static size_t downloadsInFlight();
  // Drops every running download (tests).
  static void resetForTests();
};

}  // namespace card::action
