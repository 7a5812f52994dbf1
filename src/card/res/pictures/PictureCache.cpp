/*
 * Shares drawn pictures by key and holds their pixel bytes to a budget. The map entries_ owns the
 * pictures and the list ages_ has the same keys by last use; an entry stores its place in that
 * list, so both must change together. put adds to both and then trims, find moves a hit to the
 * front, and drop is the one way an entry leaves, taking its bytes off the sum.
 */
#include "card/res/pictures/PictureCache.h"

#include <vector>

#include "platform/display/BitmapData.h"

namespace card::res {

PictureCache::PictureCache(size_t budgetBytes, Tally& tally) : budget_(budgetBytes), tally_(tally) {}

PictureCache::~PictureCache() = default;

PictureCache::Picture PictureCache::find(const std::string& key, const Picture& source) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  if (e.picture->disposed() || e.picture->revision() != e.revision) {
    // A holder wrote into a picture that others show: it is not handed
    // out again, and the next to ask gets a fresh drawing.
    ++tally_.spoilt;
    drop(it);
    return nullptr;
  }
  // A size of a drawing that has since been drawn again is stale.
  if (e.derived && (!source || e.source.lock() != source)) {
    drop(it);
    return nullptr;
  }
  ++tally_.shared;
  // splice relinks the node without copying it, so the iterator stored in the entry stays valid.
  ages_.splice(ages_.begin(), ages_, e.age);
  return e.picture;
}

void PictureCache::put(const std::string& key, Picture picture, const Picture& source) {
  if (!picture) return;
  if (auto old = entries_.find(key); old != entries_.end()) drop(old);
  ++tally_.drawn;
  ages_.push_front(key);
  Entry e;
  // Four bytes a pixel: 110 by 170 counts as 74,800.
  e.bytes = size_t(picture->width()) * size_t(picture->height()) * 4;
  e.revision = picture->revision();
  e.derived = source != nullptr;
  e.source = source;
  e.picture = std::move(picture);
  e.age = ages_.begin();
  bytes_ += e.bytes;
  entries_.emplace(key, std::move(e));
  trim(key);
}

bool PictureCache::holds(const std::string& key, const platform::BitmapData* picture) const {
  auto it = entries_.find(key);
  return it != entries_.end() && it->second.picture.get() == picture;
}

void PictureCache::erase(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  const platform::BitmapData* picture = it->second.picture.get();
  std::vector<std::string> made;
  // The keys are gathered before anything is dropped: dropping inside the loop would break its
  // iterator, and a weak pointer no longer matches once the picture is gone.
  for (const auto& [k, e] : entries_)
    if (e.derived && e.source.lock().get() == picture) made.push_back(k);
  drop(it);
  for (const std::string& k : made) drop(entries_.find(k));
}

void PictureCache::drop(std::map<std::string, Entry>::iterator it) {
  bytes_ -= it->second.bytes;
  ages_.erase(it->second.age);
  entries_.erase(it);
}

void PictureCache::trim(const std::string& keep) {
  while (bytes_ > budget_ && ages_.size() > 1) {
    const std::string& oldest = ages_.back();
    // The picture just put stays, even when it alone is over the budget.
    if (oldest == keep) break;
    ++tally_.evicted;
    drop(entries_.find(oldest));
  }
}

}  // namespace card::res
