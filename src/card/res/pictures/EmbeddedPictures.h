#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class BitmapData;
}

namespace card::res {

// The pictures that ship inside the client and are looked up by name: the
// default card pictures and the embedded portraits, the rune backgrounds,
// the achievement, currency, chip and star icons, the card and rune frames,
// digits and row backgrounds. We have none of the original art, so each is
// drawn in code as what its name says (PictureTable lists them, PictureArt
// paints them); only the digits are texts. A file of the same name in the
// assets folder, or a picture registered under the name first, wins.
//
// Drawing is the expensive part of a screen's build, and the same icons
// are asked for by every row and panel, so each drawing is made once per
// name and size and then shared: everyone who asks gets the same picture.
// A shared picture must never be drawn on, changed or disposed; a caller
// that needs to do so takes clone(). A shared picture that was changed
// anyway is noticed on the next request (counted as spoilt) and drawn again.
class EmbeddedPictures {
 public:
  // The most bytes of pixels the shared drawings keep (every drawing of the
  // table at its own size takes 36 MB of it); beyond it the drawing
  // used longest ago is let go and drawn again when next asked for.
  static constexpr size_t kBudgetBytes = size_t(64) << 20;

  // What the drawings cost since the last resetCounts (tests, benchmarks).
  struct Counts {
    int64_t drawn = 0;    // drawings made, at their own size or another
    int64_t shared = 0;   // requests answered with a drawing already made
    int64_t evicted = 0;  // drawings let go for the budget
    int64_t spoilt = 0;   // shared drawings found changed by a holder
    size_t bytes = 0;     // pixel bytes kept now
    size_t kept = 0;      // drawings kept now
  };

  // Registers the drawn pictures in the asset registry unless it holds them
  // (again after the registry was cleared, with nothing of the old drawings
  // kept).
  static void ensureRegistered();
  // The picture of that name; nullptr when no picture has the name (an
  // ordinary outcome: look-ups by id try names that may not exist). A
  // drawing of the client's own is shared (see above); a file's picture is
  // read anew for each call.
  static std::shared_ptr<platform::BitmapData> make(const std::string& name);
  // The picture drawn smoothly at that size, shared per name and size when
  // the picture is a drawing of the client's own. The picture itself when it
  // has that size already, nullptr for no picture or a size below 1.
  static std::shared_ptr<platform::BitmapData> make(const std::string& name, int width, int height);
  static bool has(const std::string& name);
  // For a name the code expects to exist: the picture, or, when nothing
  // has the name, a plain plate of the size, with one debug line per name
  // in the "pictures" log, so that a missing drawing is found, never shown.
  static std::shared_ptr<platform::BitmapData> makeOrPlate(const std::string& name, int width = 64, int height = 64);
  // Forgets the shared drawing of that name and its other sizes, so that
  // its pixels can go once its holders let go; the next request draws it
  // again.
  static void release(const std::string& name);

  static Counts counts();
  // Drawings made of that name since the last resetCounts; of the name at
  // another size under "name@WIDTHxHEIGHT".
  static int64_t drawsOf(const std::string& name);
  // The names (and names at a size) drawn more than once since the last
  // resetCounts.
  static std::vector<std::string> drawnTwice();
  static void resetCounts();

  // Every name the client draws itself, in table order.
  static std::vector<std::string> names();
  // Whether the drawn picture of that name is a text (a digit).
  static bool isText(const std::string& name);
};

}  // namespace card::res
