/*
 * Describes the two picture folders to the shared cache and builds the names under which their
 * files are kept.
 */
#include "card/view/arena/BossPictureCache.h"

#include "card/view/arena/ThiefDetailBar.h"

namespace card::arena {

namespace {

ria::PictureCache::Folder bossFolder(const char* name, int shownWidth, int shownHeight) {
  ria::PictureCache::Folder folder;
  folder.name = name;
  folder.maxSide = BossPictureCache::kMaxSide;
  folder.shownWidth = shownWidth;
  folder.shownHeight = shownHeight;
  return folder;
}

}  // namespace

const ria::PictureCache::Folder& BossPictureCache::icons() {
  // Built on the first call and kept for the program's life, so callers may hold the reference.
  static const ria::PictureCache::Folder f =
      bossFolder(ICON_FOLDER, ThiefDetailBar::kBossWidth, ThiefDetailBar::kBossHeight);
  return f;
}

const ria::PictureCache::Folder& BossPictureCache::figures() {
  static const ria::PictureCache::Folder f = bossFolder(FIGURE_FOLDER, 0, 0);
  return f;
}

std::string BossPictureCache::nameFor(const std::string& folder, const std::string& address) {
  const std::string name = ria::PictureCache::nameFor(address);
  // An empty digest must stay empty; adding the folder would turn it into a name that looks
  // usable.
  return name.empty() ? std::string() : folder + name;
}

}  // namespace card::arena
