#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace card::res {

// The drawn pictures kept for sharing, by key, up to a budget of pixel
// bytes: beyond it the picture used longest ago is let go (its holders keep
// it; the next to ask has it drawn again). A kept picture is handed out as
// long as it is as it was put in: one that a holder drew on, changed or
// disposed is counted as spoilt and no longer handed out.
class PictureCache {
 public:
  using Picture = std::shared_ptr<platform::BitmapData>;

  // What the caches did, summed over every cache that shares the tally.
  struct Tally {
    int64_t drawn = 0;
    int64_t shared = 0;
    int64_t evicted = 0;
    int64_t spoilt = 0;
  };

  PictureCache(size_t budgetBytes, Tally& tally);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The kept picture of the key, when it is unchanged and, for a picture
  // made from another, made from that very source; else nullptr.
  Picture find(const std::string& key, const Picture& source = nullptr);
  // Keeps a picture just drawn under the key (replacing what was there),
  // counted as drawn, then lets go of the oldest beyond the budget.
  void put(const std::string& key, Picture picture, const Picture& source = nullptr);
  // Whether the picture is the one kept under the key.
  bool holds(const std::string& key, const platform::BitmapData* picture) const;
  // Forgets the key and every picture made from its picture.
  void erase(const std::string& key);

  size_t bytes() const { return bytes_; }
  size_t size() const { return entries_.size(); }
  size_t budget() const { return budget_; }

 private:
  struct Entry {
    Picture picture;
    // The picture this one was made from (a size of a drawing), if any.
    std::weak_ptr<platform::BitmapData> source;
    bool derived = false;
    uint64_t revision = 0;
    size_t bytes = 0;
    std::list<std::string>::iterator age;
  };
  void drop(std::map<std::string, Entry>::iterator it);
  void trim(const std::string& keep);

  size_t budget_;
  Tally& tally_;
  size_t bytes_ = 0;
  std::map<std::string, Entry> entries_;
  // Keys by last use, the most recent at the front.
  std::list<std::string> ages_;
};

}  // namespace card::res
