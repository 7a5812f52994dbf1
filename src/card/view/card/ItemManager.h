#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/view/card/CardContrary.h"
#include "card/view/card/ItemBase.h"
#include "platform/core/Json.h"
#include "ria/model/Model.h"

namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace card::util {
class CardEditSlide;
}

namespace card::card {

class CardVo;
class RuneVo;
class ItemBase;
class CardContrary;

// The one place where card and rune widgets are made and reused, with the
// pools of card backs and of the three kinds of star bitmaps, the chip
// marks, the numbers of kinds, sizes, races, properties and colours with
// their display texts, and the filtering and sorting of the player's card
// and rune lists for the deck and material pickers.
class ItemManager : public ria::Model<ItemManager> {
 public:
  static constexpr int CARD = 0;
  static constexpr int RUNE = 1;

  static constexpr int SMALL = 0;
  static constexpr int MIDDLE = 1;
  static constexpr int MAX = 2;
  static constexpr int PHOTO = 3;
  static constexpr int PHOTO_NO = 4;

  static constexpr int GROUND = 1;
  static constexpr int WATER = 2;
  static constexpr int WIND = 3;
  static constexpr int FIRE = 4;

  static constexpr int KING = 1;
  static constexpr int NATURE = 2;
  static constexpr int WILD = 3;
  static constexpr int HELL = 4;

  static constexpr int WHITE = 1;
  static constexpr int GREEN = 2;
  static constexpr int BLUE = 3;
  static constexpr int PURPLE = 4;
  static constexpr int GOLD = 5;

  // Text colour by star colour (index 0 unset).
  static constexpr std::array<uint32_t, 6> COLOR = {0, 0xFFFFFF, 0x00FF00, 0x0000FF, 0x7030A0, 0xFFCC33};

  // A picker option: the text shown and the code it stands for.
  struct Option {
    std::string label;
    int32_t value = 0;
  };

  // What startSortItem hands back.
  struct SortResult {
    // Cards (CardVo) or runes (RuneVo) that passed the filter, in order.
    std::vector<std::any> currentVos;
    int32_t sortCon = 0;
    int32_t siftColor = 0;
    int32_t siftProp = 0;
    std::string sortLabel;
    std::optional<std::string> raceLabel;
    std::optional<std::string> colorLabel;
  };

  // Race names by race number and property names by property number,
  // class-wide, unset before the first instance is made.
  static std::string RACE(int race);
  static std::string PROP_SORT(int property);

  std::vector<Option> COLOR_LABELS;
  std::vector<Option> RACE_LABELS;
  std::vector<Option> PROPERTY_LABELS;
  std::vector<Option> SORT_CARD_LABELS;
  std::vector<Option> SORT_RUNE_LABELS;

  ItemManager();
  ~ItemManager() override;

  // A widget of the record at a size (0 to 4), ready to show: a card widget
  // for a card record (std::shared_ptr<CardVo>), else a rune widget for a
  // rune record (std::shared_ptr<RuneVo>). Null for a size outside 0 to 4 or
  // a record of neither kind.
  std::unique_ptr<ItemBase> getItem(const std::any& record, int size);
  std::unique_ptr<ItemBase> getItem(const std::shared_ptr<CardVo>& card, int size) {
    return getItem(std::any(card), size);
  }
  std::unique_ptr<ItemBase> getItem(const std::shared_ptr<RuneVo>& rune, int size) {
    return getItem(std::any(rune), size);
  }
  // Takes back a widget no longer shown (already off its parent); size is
  // the one it was asked for.
  void collectItem(std::unique_ptr<ItemBase> widget, int size);

  std::unique_ptr<CardContrary> getContrary();
  void collectContrary(std::unique_ptr<CardContrary> back);

  std::unique_ptr<platform::Bitmap> getCardStar();
  std::unique_ptr<platform::Bitmap> getCardStarScale();
  std::unique_ptr<platform::Bitmap> getCardStarSmall();
  void collectStar(std::unique_ptr<platform::Bitmap> star);
  void collectScaleStar(std::unique_ptr<platform::Bitmap> star);
  void collectSmallStar(std::unique_ptr<platform::Bitmap> star);

  // Filters (siftColor, siftProp; 0 lets every value through) and sorts by
  // the sort code; records are std::shared_ptr<CardVo> for CARD and
  // std::shared_ptr<RuneVo> for RUNE. text and number have no effect.
  SortResult startSortItem(int kind, const std::string& text, int number, const std::vector<std::any>& records,
                           int sortCode, int siftColor, int siftProp);
  const SortResult& sortResult() const { return sortResult_; }

  // The options {label, value} of the sort ("sort"), star ("color") and
  // race or property (any other sign) pickers of a kind of list.
  std::vector<platform::Json> pickerOptions(int kind, const std::string& sign) const;
  // Lays the records into a card carousel as pooled widgets of the size:
  // each widget made joins shown and is marked as marked(record) says; each
  // one the carousel lets go is unmarked, leaves shown and goes back to the
  // pool.
  static void fillCarousel(util::CardEditSlide& slide, const std::vector<std::any>& records, int size,
                           std::vector<ItemBase*>& shown, const std::function<void(ItemBase*, bool)>& mark,
                           const std::function<bool(const std::any&)>& marked);

  // The chip mark: the photo variant for PHOTO, the common one otherwise.
  std::shared_ptr<platform::BitmapData> getChipBMD(int size);

  // Idle objects per pool (diagnostics and tests).
  size_t idleWidgets(int kind, int size) const;
  size_t idleStars() const { return stars_.size() + scaleStars_.size() + smallStars_.size(); }

 private:
  template <class W>
  using Pool = std::deque<std::unique_ptr<W>>;
  Pool<ItemBase>* cardPool(int size);
  Pool<ItemBase>* runePool(int size);

  std::array<Pool<ItemBase>, 4> cards_;  // SMALL, MIDDLE, MAX, PHOTO
  std::array<Pool<ItemBase>, 5> runes_;  // SMALL, MIDDLE, MAX, PHOTO, PHOTO_NO
  Pool<CardContrary> backs_;
  Pool<platform::Bitmap> stars_;
  Pool<platform::Bitmap> scaleStars_;
  Pool<platform::Bitmap> smallStars_;
  std::shared_ptr<platform::BitmapData> chips_;
  std::shared_ptr<platform::BitmapData> photoChips_;
  SortResult sortResult_;
};

}  // namespace card::card
