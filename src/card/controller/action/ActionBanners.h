#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "ria/utils/managers/PictureCache.h"

namespace platform {
class BitmapData;
}

namespace card::action {

// The event banners: each is fetched from the game server once and kept
// in the shared picture cache (ria::PictureCache) as "activity/<Pic>", the
// file as it came, with an entry
// {pic, size} in the device's stored banner list, so that a later opening
// (or a later run) shows it at once. A stored banner counts only when its
// entry's size is the file's length; anything else (missing, shorter) is a
// miss and the banner is fetched again. A stored file that does not decode
// (damaged, or kept as raw pixels by earlier versions) is deleted with its
// entry.
//
// Pic only ever names a file inside "activity/": a name with a path
// separator, "." or "..", a control character or no text at all is never
// looked up nor stored (such a banner is fetched and shown only), and it is
// percent-encoded wherever it goes into the banner's address. "." and ".."
// are not fetched either: under the banners' address they name a folder.
//
// What a server can make the device hold is bounded: an answer names at
// most kMaxBannersPerAnswer banners (namedByAnswer), each fetched picture
// is refused above kMaxDownloadBytes or kMaxBannerSide pixels a side, at
// most kMaxRunning downloads run at once (the others wait their turn), and
// the stored list keeps only the banners the latest answer names (keepOnly
// deletes the files of the others) and no more than kMaxFolderBytes of
// files: a banner stored into a full folder removes the banners used
// longest ago, with their entries. A banner is decoded when shown, to at
// most the size it is shown at, and all decoded banners together hold at
// most kMaxDecodedBytes; one over that shows as no banner.
class ActionBanners {
 public:
  using Picture = std::shared_ptr<platform::BitmapData>;
  using Shown = std::function<void(const Picture& picture)>;

  static constexpr const char* FOLDER = "activity/";
  // The largest banner download accepted; bigger ones count as failures.
  static constexpr size_t kMaxDownloadBytes = size_t{4} << 20;
  static constexpr uint32_t kMaxBannerSide = 2048;
  static constexpr size_t kMaxBannersPerAnswer = 32;
  static constexpr size_t kMaxRunning = 3;
  // A banner is shown at 880 by 233 stage pixels; a bigger picture is kept
  // decoded at that size, which is all the panel ever shows of it.
  static constexpr int kShownWidth = 880;
  static constexpr int kShownHeight = 233;
  static constexpr size_t kMaxDecodedBytes = size_t{32} << 20;
  static constexpr size_t kMaxFolderBytes = size_t{16} << 20;

  static bool usableName(const std::string& pic);
  // The banners' folder of the shared picture cache, with their bounds.
  static const ria::PictureCache::Folder& folder();
  // The banner's address under the game server.
  static std::string address(const std::string& pic);
  // The stored banner of that name, when the list names it with the file's
  // size and the file decodes; null otherwise.
  static Picture stored(const platform::Json& actionPics, const std::string& pic);
  // A banner's file decoded for showing: refused past kMaxBannerSide,
  // shrunk to the shown size, and null when it does not decode or
  // kMaxDecodedBytes would be passed (*damaged tells the two apart). It
  // takes the place of a picture of that name still shown.
  static Picture decode(const std::string& pic, const std::string& file, bool* damaged = nullptr);
  // The pixels held by the decoded banners still in use.
  static size_t decodedBytes();
  // Keeps a downloaded banner's file as it came: the file, the stored
  // list's entry and, while the panel is open, the controller's list. False
  // when the name is not usable, the latest answer does not name it, the
  // file is above kMaxDownloadBytes, or nothing could be written.
  static bool store(const std::string& pic, const std::string& file);

  // The banner names of an events answer's Pic values, in order, each once,
  // at most kMaxBannersPerAnswer.
  static std::vector<std::string> namedByAnswer(const std::vector<std::string>& pics);
  // After an events answer: the stored list (and the open panel's copy)
  // keeps only these names, the files of the others are deleted, and only
  // these are stored from now on.
  static void keepOnly(const std::vector<std::string>& names);

  // Fetches a banner, after the running ones when kMaxRunning run; a banner
  // already on its way is not asked for twice. A running download completes
  // even when nobody waits any longer and is stored as usual; one still
  // waiting with nobody to show it to is dropped. shown hears of the
  // picture (null on a failure or a name that is fetched never) only while
  // the listener it holds is alive.
  static void download(const std::string& pic, std::weak_ptr<Shown> listener);
  // Downloads not yet ended, running or waiting their turn.
  static size_t downloadsInFlight();
  // Drops every download and forgets the latest answer's names (tests).
  static void resetForTests();
};

}  // namespace card::action
