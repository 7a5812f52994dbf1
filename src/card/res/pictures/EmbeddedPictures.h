#pragma once
#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace card::res {

// The pictures that ship inside the client and are looked up by name: the
// default card pictures and the embedded portraits, the rune backgrounds,
// the achievement, currency, chip and star icons, the card and rune frames,
// digits and row backgrounds. We have none of the original art, so each is
// a framed plate of its size, coloured by its kind, with its name (or its
// character, for digits) on it. A file of the same name in the assets
// folder, or a picture registered under the name first, wins.
class EmbeddedPictures {
 public:
  // Registers the drawn pictures in the asset registry unless it holds them
  // (again after the registry was cleared).
  static void ensureRegistered();
  // A new picture of that name, owned by the caller; nullptr when no
  // picture has the name (an ordinary outcome).
  static std::shared_ptr<platform::BitmapData> make(const std::string& name);
  static bool has(const std::string& name);
};

}  // namespace card::res
