/*
 * Plays a strip of numbered pictures across a row of bitmaps, advancing with the display frames.
 * The constructor counts the frames, loads the pictures into a cache shared by the whole program
 * and registers a frame step; each step raises currentFrame and sets one timer per column, which
 * looks up the picture and shows it. Stepping ends for good when the sprite leaves the stage,
 * while stop() merely pauses it. Timers and the frame step hold a weak reference to life_, so they
 * do nothing once the player is gone.
 */
#include "card/util/RuneEffectMovieClip.h"

#include <map>

#include "platform/app/Runtime.h"
#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/time/Timer.h"

namespace card::util {

namespace {

struct Caches {
  std::map<std::string, std::shared_ptr<platform::BitmapData>> pictures;
  std::map<std::string, int> frames;
};

Caches& caches() {
  static Caches c;
  return c;
}

std::shared_ptr<platform::BitmapData> load(platform::Assets& library, const std::string& name) {
  std::optional<platform::Assets::Picture> pic = library.picture(name);
  if (!pic) return nullptr;
  // A factory takes precedence over stored bytes; with neither, the result is null and the column
  // is shown empty.
  if (pic->factory) return pic->factory();
  if (!pic->bytes) return nullptr;
  return platform::BitmapData::decode(std::string(pic->bytes->begin(), pic->bytes->end()));
}

}  // namespace

RuneEffectMovieClip::RuneEffectMovieClip(std::string name, Completion done, platform::Assets* library)
    : bmname(std::move(name)), done_(std::move(done)), library_(library ? library : &platform::Assets::instance()) {
  setMouseEnabled(false);
  setMouseChildren(false);
  for (int c = 0; c < COLUMNS; ++c) {
    auto* b = addNew<platform::Bitmap>();
    b->setPosition(COLUMN_WIDTH * c, 0);
    bm_[static_cast<size_t>(c)] = b;
  }
  Caches& cache = caches();
  const std::string key = packageName + bmname;
  auto it = cache.frames.find(key);
  if (it != cache.frames.end()) {
    totalFrame = it->second;
  } else {
    int f = 1;
    // Column 0 stands for its whole frame, and the first gap ends the strip: with frames 1 to 12
    // present, f stops at 13 and totalFrame is 12. With none it is 0, and the first step already
    // counts as the end.
    for (; library_->picture(pictureName(f, 0)); ++f) {
      for (int c = 0; c < COLUMNS; ++c) {
        const std::string n = pictureName(f, c);
        if (!cache.pictures.count(n)) cache.pictures[n] = load(*library_, n);
      }
    }
    totalFrame = f - 1;
    cache.frames[key] = totalFrame;
  }
  // Stepped by the display frames whether or not it is on the screen,
  // until it leaves the screen.
  stepping_ = true;
  if (platform::Runtime* rt = platform::Runtime::currentOrNull()) {
    std::weak_ptr<char> alive = life_;
    rt->addFrameStep(life_, [this, alive] {
      if (alive.expired() || !stepping_) return false;
      onFrame();
      // onFrame() may run a completion that destroys this player, so the weak reference is tested
      // before stepping_ is read.
      return !alive.expired() && stepping_;
    });
  }
  removedListener_ = addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event& e) {
    if (e.target() == this) destruct();
  });
}

RuneEffectMovieClip::~RuneEffectMovieClip() = default;

std::string RuneEffectMovieClip::pictureName(int frame, int column) const {
  return packageName + bmname + std::to_string(frame) + "_" + std::to_string(column);
}

void RuneEffectMovieClip::onFrame() {
  if (!isPlay) return;
  ++currentFrame;
  std::weak_ptr<char> alive = life_;
  for (int c = 0; c < COLUMNS; ++c) {
    // The columns of one frame follow one another 2 ms apart.
    platform::setTimeout(
        [this, alive, c] {
          if (!alive.expired()) showColumn(c);
        },
        2.0 * c);
  }
  if (currentFrame > totalFrame) {
    currentFrame = 0;
    if (done_) {
      // Cleared before the callback, so that a callback calling start() can play the strip again.
      isPlay = false;
      // The callback may dispose of the player: nothing follows it.
      Completion done = done_;
      // The call goes through a local copy, because dispose() empties done_ and would otherwise
      // destroy the function while it runs.
      done(*this);
    }
  }
}

void RuneEffectMovieClip::showColumn(int column) {
  Caches& cache = caches();
  // At frame 6 the pictures of frame 5 go, column by column; frames 1 to 4 stay until dispose().
  if (currentFrame > 5) cache.pictures.erase(pictureName(currentFrame - 1, column));
  auto it = cache.pictures.find(pictureName(currentFrame, column));
  bm_[static_cast<size_t>(column)]->setBitmapData(it == cache.pictures.end() ? nullptr : it->second);
}

// Nothing sets stepping_ again after construction, so start() cannot revive a player stopped here.
void RuneEffectMovieClip::destruct() { stepping_ = false; }

void RuneEffectMovieClip::dispose() {
  Caches& cache = caches();
  // The cache is shared, so another player of the same strip loses its pictures too.
  for (int f = 1; f <= totalFrame; ++f)
    for (int c = 0; c < COLUMNS; ++c) cache.pictures.erase(pictureName(f, c));
  done_ = nullptr;
  // Without this, a later player of the strip would take the stored count and skip loading the
  // pictures just erased.
  cache.frames.erase(packageName + bmname);
  if (platform::Runtime* rt = platform::Runtime::currentOrNull()) rt->pauseForGCIfCollectionImminent(0.3);
}

size_t RuneEffectMovieClip::cachedPictures() { return caches().pictures.size(); }

std::shared_ptr<platform::BitmapData> RuneEffectMovieClip::cachedPicture(const std::string& name) {
  auto it = caches().pictures.find(name);
  return it == caches().pictures.end() ? nullptr : it->second;
}

}  // namespace card::util
