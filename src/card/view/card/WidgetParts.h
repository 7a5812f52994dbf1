#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::card {

class CardVo;

// The parts the widgets share: picture holders, digit pairs, fitted names,
// race and evolved frames and the borrowed star rows.
namespace parts {

using Picture = std::shared_ptr<platform::BitmapData>;
using DigitGetter = std::function<Picture(int digit)>;

constexpr uint32_t kNameWhite = 0xFFFFFF;
constexpr uint32_t kNameEvolved = 0x57D9FF;

// The entry of a level list at the level; a level beyond the list takes
// its last entry (and a negative one its first); 0 for an empty list.
int32_t levelFigure(const std::vector<int32_t>& list, int level);

// A named empty bitmap with the shared smoothing, added on top.
platform::Bitmap* addBitmap(platform::DisplayObjectContainer& parent, const std::string& name);

// A value of 10 or more as its tens and units digits at the two positions;
// below 10 the units digit alone between them. Values above 99 show their
// last two digits; negative values none.
void showTwoDigits(platform::Bitmap& tens, platform::Bitmap& units, int value, const DigitGetter& digits,
                   double leftX, double rightX, double y);
// One digit, none outside 0 to 9.
void showDigit(platform::Bitmap& digit, int value, const DigitGetter& digits);

// Writes the text fitted in the text font, in the colour given, which is
// set on the field's format first so the fitted text takes it.
void setFitted(platform::TextField* field, const std::string& text, std::optional<uint32_t> color = std::nullopt);
// A number in the number font.
void setNumber(platform::TextField* field, int64_t value);

// The frame of a size (0 small, 1 middle, 2 large) for the card and the
// name colour that goes with it: the race frame and white for a card that
// is not evolved, the evolved frame and light blue for an evolved one.
Picture cardFrame(const CardVo& card, int size, uint32_t* nameColor);

enum class StarKind { Full, Scaled, Small };

// Stars borrowed from the pool, owned by the widget while it shows them.
class StarRow {
 public:
  explicit StarRow(StarKind kind) : kind_(kind) {}
  // Borrows count stars and lays them out through place(star, index).
  void fill(platform::DisplayObjectContainer& parent, int count,
            const std::function<void(platform::Bitmap&, int)>& place);
  // Gives every star back to its pool.
  void giveBack(platform::DisplayObjectContainer& parent);
  size_t size() const { return stars_.size(); }
  const std::vector<platform::Bitmap*>& stars() const { return stars_; }

 private:
  StarKind kind_;
  std::vector<platform::Bitmap*> stars_;
};

}  // namespace parts
}  // namespace card::card
