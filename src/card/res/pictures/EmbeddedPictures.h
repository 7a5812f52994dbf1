#pragma once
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
class EmbeddedPictures {
 public:
  // Registers the drawn pictures in the asset registry unless it holds them
  // (again after the registry was cleared).
  static void ensureRegistered();
  // A new picture of that name, owned by the caller; nullptr when no
  // picture has the name (an ordinary outcome: look-ups by id try names
  // that may not exist).
  static std::shared_ptr<platform::BitmapData> make(const std::string& name);
  static bool has(const std::string& name);
  // For a name the code expects to exist: the picture, or, when nothing
  // has the name, a plain plate of the size, with one debug line per name
  // in the "pictures" log, so that a missing drawing is found, never shown.
  static std::shared_ptr<platform::BitmapData> makeOrPlate(const std::string& name, int width = 64, int height = 64);

  // Every name the client draws itself, in table order.
  static std::vector<std::string> names();
  // Whether the drawn picture of that name is a text (a digit).
  static bool isText(const std::string& name);
};

}  // namespace card::res
