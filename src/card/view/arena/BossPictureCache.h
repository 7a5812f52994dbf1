#pragma once
#include <string>

#include "ria/utils/managers/PictureCache.h"

namespace card::arena {

// Where the journey bosses' pictures are kept: two folders of the shared
// picture cache (ria::PictureCache), the files as they came. A picture is
// filed under a digest of its whole address, so that two addresses never
// share a file (not even two whose last parts agree) and nothing of the
// address becomes a path. Only an address the shared check of pictures
// answers name allows is fetched (PageHosts::pictureAllowed).
class BossPictureCache {
 public:
  // The boss pictures of the detail panel, and the figures.
  static constexpr const char* ICON_FOLDER = "gveBossIcon/";
  static constexpr const char* FIGURE_FOLDER = "gveBossFigure/";
  // No boss picture of the game is near this on a side; a bigger download
  // is taken as no picture.
  static constexpr int kMaxSide = 2048;

  // The panel's pictures, kept decoded at no more than the size the panel
  // shows them at; the figures, at their own size.
  static const ria::PictureCache::Folder& icons();
  static const ria::PictureCache::Folder& figures();
  // The file cache name of the address's picture in the folder; empty when
  // the address is empty or no digest can be made (the picture is then
  // only fetched, never kept).
  static std::string nameFor(const std::string& folder, const std::string& address);
};

}  // namespace card::arena
