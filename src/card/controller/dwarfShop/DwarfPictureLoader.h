#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ria/utils/managers/PictureCache.h"

namespace platform {
class BitmapData;
class UrlLoader;
}  // namespace platform

namespace card::dwarfShop {

// One picture of the point-exchange event (the master or the title): read
// from the shared picture cache (ria::PictureCache), else fetched from its
// address and kept there as the file that came. Only addresses the shared
// check of pictures answers name allows are fetched
// (PageHosts::pictureAllowed), only answers within kMaxBytes (a download
// that grows past it is ended), and only what the picture decoder takes; a
// cached file that no longer decodes is dropped by the cache and fetched
// again. One load at a time: a new load or clear() forgets the running one,
// whose end then does nothing.
class DwarfPictureLoader {
 public:
  using Done = std::function<void(std::shared_ptr<platform::BitmapData>)>;
  static constexpr size_t kMaxBytes = 4u << 20;
  static constexpr unsigned kMaxSide = 2048;

  DwarfPictureLoader();
  ~DwarfPictureLoader();

  // The cache name: the folder ("dwarfNpc/" or "dwarfTitle/") and a hash of
  // the whole address, so that two addresses never share a picture and no
  // part of an address becomes a path.
  static std::string cacheName(const std::string& folder, const std::string& url);
  // The folder ("dwarfNpc/" or "dwarfTitle/") of the shared picture cache.
  static const ria::PictureCache::Folder& folderOf(const std::string& folder);

  // The cached picture at once (done runs before load returns), else a
  // download whose picture reaches done when it decodes. A failed or
  // refused load leaves done unrun.
  void load(const std::string& folder, const std::string& url, Done done);
  void clear();
  bool loading() const { return loader_ != nullptr; }
  const std::string& url() const { return url_; }

 private:
  void finished();

  std::unique_ptr<platform::UrlLoader> loader_;
  std::string url_;
  std::string folder_;
  std::string name_;
  Done done_;
};

}  // namespace card::dwarfShop
