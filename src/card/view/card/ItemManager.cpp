/*
 * Lends out card and rune widgets, card backs and stars from pools, and filters and sorts the
 * record lists that screens show. getItem picks the widget class by record type and size, reuses
 * an idle widget or makes one, and fills it; collectItem cleans it and puts it back. A borrowed
 * object belongs to the caller until it is collected, and it has to return with the size it was
 * asked for. The constructor loads the race, property and picker texts, and fillCarousel ties
 * lending and collecting to a slide's callbacks.
 */
#include "card/view/card/ItemManager.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "card/config/BitmapDefault.h"
#include "card/config/LanConfig.h"
#include "card/res/card/CardPictures.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/view/card/CardContrary.h"
#include "card/view/card/CardMax.h"
#include "card/view/card/CardMiddle.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/CardSmall.h"
#include "card/view/card/RuneBase.h"
#include "card/view/card/RuneMax.h"
#include "card/view/card/RuneMiddle.h"
#include "card/view/card/RunePhoto.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/Bitmap.h"

namespace card::card {

using config::LanConfig;
using resource::BitmapResource;
using resource::ImageFactory;

namespace {

// This table and the property table live outside the manager but are filled by its constructor, so
// a lookup before the manager exists gives an empty string.
std::map<int, std::string>& raceTable() {
  static std::map<int, std::string> t;
  return t;
}
std::map<int, std::string>& propTable() {
  static std::map<int, std::string> t;
  return t;
}

// The text of a key, with the placeholder filling the menus' texts get.
std::string filled(const std::string& key) { return LanConfig::replace(LanConfig::get(key)); }

// The texts are read once, when the list is built; a later change in LanConfig does not reach
// labels already stored.
std::vector<ItemManager::Option> options(std::initializer_list<std::pair<const char*, int>> keys) {
  std::vector<ItemManager::Option> out;
  for (const auto& [key, value] : keys) out.push_back({filled(key), value});
  return out;
}

// Takes the widget that has been idle longest, as collected ones join at the back. An empty pool
// gives null, and the caller makes a new object.
template <class W>
std::unique_ptr<W> take(std::deque<std::unique_ptr<W>>& pool) {
  if (pool.empty()) return nullptr;
  std::unique_ptr<W> w = std::move(pool.front());
  pool.pop_front();
  return w;
}

// W counts only when the pool is empty. A pooled widget comes out as whatever class was put in, so
// each pool has to hold the widgets of a single size.
template <class W>
std::unique_ptr<ItemBase> takeOr(std::deque<std::unique_ptr<ItemBase>>& pool) {
  std::unique_ptr<ItemBase> w = take(pool);
  return w ? std::move(w) : std::make_unique<W>();
}

std::unique_ptr<platform::Bitmap> newStar(const std::shared_ptr<platform::BitmapData>& picture) {
  return std::make_unique<platform::Bitmap>(picture, platform::Bitmap::PixelSnapping::Auto, config::BitmapDefault::smoothing);
}

// A value without an entry gives nullopt rather than an empty label. Filtering cards by race 97,
// for example, works but has no label, as RACE_LABELS stops at the four common races.
const std::optional<std::string> labelOf(const std::vector<ItemManager::Option>& list, int value) {
  for (const auto& o : list)
    if (o.value == value) return o.label;
  return std::nullopt;
}

// Ascending by the keys, then, for a descending code, the whole sequence
// reversed, so that ties by the first key go by descending id too.
template <class R, class Key>
void orderBy(std::vector<std::shared_ptr<R>>& list, bool descending, Key key) {
  // Example with (Attack, CardId): (50, 3), (80, 1), (50, 7) sorts to (50, 3), (50, 7), (80, 1)
  // and, when descending, becomes (80, 1), (50, 7), (50, 3). Records with fully equal keys keep
  // their input order when ascending and swap it when descending.
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
  if (descending) std::reverse(list.begin(), list.end());
}

// The codes are the values in SORT_CARD_LABELS. From 2 to 9 an even code sorts descending and the
// next odd one ascending by the same field; 1 and 10 exist only descending. An unknown code leaves
// the input order. Unused places in the key are 0 and so never decide.
void sortCards(std::vector<std::shared_ptr<CardVo>>& cards, int code) {
  using T = std::tuple<int64_t, int64_t, int64_t>;
  switch (code) {
    case 1:
      return orderBy(cards, true, [](const CardVo& c) { return T{c.UserCardId, c.CardId, 0}; });
    case 2:
    case 3:
      return orderBy(cards, code == 2, [](const CardVo& c) { return T{c.Attack, c.CardId, 0}; });
    case 4:
    case 5:
      return orderBy(cards, code == 4, [](const CardVo& c) { return T{c.HP, c.CardId, 0}; });
    case 6:
    case 7:
      return orderBy(cards, code == 6, [](const CardVo& c) { return T{c.Cost, c.CardId, 0}; });
    case 8:
    case 9:
      return orderBy(cards, code == 8, [](const CardVo& c) { return T{c.Level, c.CardId, 0}; });
    case 10:
      return orderBy(cards, true, [](const CardVo& c) { return T{c.Evolution, c.CardId, c.Level}; });
    default:
      return;
  }
}

// Codes mean other fields here than for cards: 4 is Color for runes but HP for cards. A stored
// code is therefore only valid together with its kind.
void sortRunes(std::vector<std::shared_ptr<RuneVo>>& runes, int code) {
  using T = std::pair<int64_t, int64_t>;
  switch (code) {
    case 1:
      return orderBy(runes, true, [](const RuneVo& r) { return T{r.UserRuneId, r.RuneId}; });
    case 2:
    case 3:
      return orderBy(runes, code == 2, [](const RuneVo& r) { return T{r.Level, r.RuneId}; });
    case 4:
    case 5:
      return orderBy(runes, code == 4, [](const RuneVo& r) { return T{r.Color, r.RuneId}; });
    default:
      return;
  }
}

}  // namespace

// Uses find rather than the index operator, so asking for an unknown race adds no empty entry to
// the table.
std::string ItemManager::RACE(int race) {
  auto it = raceTable().find(race);
  return it == raceTable().end() ? std::string() : it->second;
}

std::string ItemManager::PROP_SORT(int property) {
  auto it = propTable().find(property);
  return it == propTable().end() ? std::string() : it->second;
}

ItemManager::ItemManager() {
  auto& race = raceTable();
  race[1] = filled("kindom");
  race[2] = filled("senlin");
  race[3] = filled("manghuan");
  race[4] = filled("hell");
  // The four special races are shown as the table has them.
  race[97] = LanConfig::get("Card_Race97");
  race[98] = LanConfig::get("Card_Race98");
  race[99] = LanConfig::get("ItemCard_Race");
  race[100] = LanConfig::get("boss_Race");
  auto& prop = propTable();
  prop[1] = filled("g_prop");
  prop[2] = filled("w_prop");
  prop[3] = filled("wi_prop");
  prop[4] = filled("f_prop");
  COLOR_LABELS = options({{"allStartLv", 0},
                          {"startLv_1", 1},
                          {"startLv_2", 2},
                          {"startLv_3", 3},
                          {"startLv_4", 4},
                          {"startLv_5", 5}});
  // Race 4 is listed before race 3. The value, not the position, is compared with a card's Race,
  // so the rows can be reordered as long as each keeps its number; 0 stands for no filter.
  RACE_LABELS = options({{"all_races", 0}, {"王国", 1}, {"森林", 2}, {"地狱", 4}, {"荒蛮", 3}});
  PROPERTY_LABELS = options({{"all_qua", 0}, {"g_qua", 1}, {"w_qua", 2}, {"wi_qua", 3}, {"f_qua", 4}});
  SORT_CARD_LABELS = options({{"cardArrange_1", 1},
                              {"cardArrange_6", 2},
                              {"cardArrange_7", 3},
                              {"cardArrange_8", 4},
                              {"cardArrange_8_5", 5},
                              {"cardArrange_9", 6},
                              {"cardArrange_10", 7},
                              {"cardArrange_11", 8},
                              {"cardArrange_12", 9}});
  // Added on its own because options would run the placeholder filling on it, and this text is
  // taken as it is.
  SORT_CARD_LABELS.push_back({LanConfig::get("cardArrange_13"), 10});
  SORT_RUNE_LABELS = options({{"cardArrange_1", 1},
                              {"cardArrange_2", 2},
                              {"cardArrange_3", 3},
                              {"cardArrange_4", 4},
                              {"cardArrange_5", 5}});
}

ItemManager::~ItemManager() = default;

// Cards have no pool of their own for PHOTO_NO and share the PHOTO one, while runes keep the two
// apart. The size is used directly as the index, so the range check has to come first; null means
// there is no such pool.
ItemManager::Pool<ItemBase>* ItemManager::cardPool(int size) {
  if (size == PHOTO_NO) size = PHOTO;
  if (size < SMALL || size > PHOTO) return nullptr;
  return &cards_[static_cast<size_t>(size)];
}

ItemManager::Pool<ItemBase>* ItemManager::runePool(int size) {
  if (size < SMALL || size > PHOTO_NO) return nullptr;
  return &runes_[static_cast<size_t>(size)];
}

// Returns null for a null record, a record of another type or a size without a pool. Otherwise the
// caller owns the widget and hands it back through collectItem.
std::unique_ptr<ItemBase> ItemManager::getItem(const std::any& record, int size) {
  if (const auto* card = std::any_cast<std::shared_ptr<CardVo>>(&record)) {
    Pool<ItemBase>* pool = cardPool(size);
    if (!pool || !*card) return nullptr;
    // A PHOTO_NO card is built, pictured and marked in sizeType as a PHOTO one, matching the pool
    // it came from.
    const int made = size == PHOTO_NO ? PHOTO : size;
    auto picture = ImageFactory::getInstance().getCardBitmapData((*card)->CardId, made, (*card)->Level);
    std::unique_ptr<ItemBase> w;
    switch (made) {
      case SMALL:
        w = takeOr<CardSmall>(*pool);
        break;
      case MIDDLE:
        w = takeOr<CardMiddle>(*pool);
        break;
      case MAX:
        w = takeOr<CardMax>(*pool);
        break;
      default:
        w = takeOr<CardPhoto>(*pool);
        break;
    }
    w->sizeType = made;
    // Cards need the record before the picture: setSource decides on the chip overlay by the
    // stored record, and a pooled widget still holds its previous one. CardMiddle also switches
    // its bitmap cache off in setInfo and on again in setSource.
    w->setInfo(record);
    w->setSource(picture);
    return w;
  }
  // Reached for anything that is not a card record; the cast gives null when it is no rune record
  // either.
  const auto* rune = std::any_cast<std::shared_ptr<RuneVo>>(&record);
  Pool<ItemBase>* pool = runePool(size);
  if (!rune || !*rune || !pool) return nullptr;
  auto picture = ImageFactory::getInstance().getRuneBitmapData((*rune)->RuneId, size);
  std::unique_ptr<ItemBase> w;
  switch (size) {
    case SMALL:
      w = takeOr<RuneSmall>(*pool);
      break;
    case MIDDLE:
      w = takeOr<RuneMiddle>(*pool);
      break;
    case MAX:
      w = takeOr<RuneMax>(*pool);
      break;
    default:
      w = takeOr<RunePhoto>(*pool);
      break;
  }
  w->sizeType = size;
  // Runes take their picture first, then the record.
  w->setSource(picture);
  w->setInfo(record);
  return w;
}

// Takes ownership. The size has to be the one given to getItem: the pool is chosen by it, not by
// the widget's class, and a widget in the wrong pool would later be lent out as another size.
void ItemManager::collectItem(std::unique_ptr<ItemBase> widget, int size) {
  if (!widget) return;
  widget->setScale(1);
  widget->setPosition(0, 0);
  // Runs before the widget is stored, so its borrowed stars are free for others while it lies
  // idle.
  widget->dispose();
  Pool<ItemBase>* pool = nullptr;
  // Cards and runes use the same size numbers but separate pools, so the class decides between
  // them. With no pool the widget is destroyed when this function ends.
  if (dynamic_cast<CardBase*>(widget.get()))
    pool = cardPool(size);
  else if (dynamic_cast<RuneBase*>(widget.get()))
    pool = runePool(size);
  // A card back or a size outside the pools is not kept.
  if (pool) pool->push_back(std::move(widget));
}

// Backs come in one size and share one pool. A reused back holds its last record and scale until
// setCardVo is called.
std::unique_ptr<CardContrary> ItemManager::getContrary() {
  auto back = take(backs_);
  return back ? std::move(back) : std::make_unique<CardContrary>();
}

void ItemManager::collectContrary(std::unique_ptr<CardContrary> back) {
  if (!back) return;
  back->setScale(1);
  back->setPosition(0, 0);
  backs_.push_back(std::move(back));
}

// Each kind of star has its own pool, because a reused star keeps the picture it was made with. It
// has to go back through the collect method of its kind.
std::unique_ptr<platform::Bitmap> ItemManager::getCardStar() {
  auto s = take(stars_);
  return s ? std::move(s) : newStar(BitmapResource::getCardStar());
}
std::unique_ptr<platform::Bitmap> ItemManager::getCardStarScale() {
  auto s = take(scaleStars_);
  return s ? std::move(s) : newStar(BitmapResource::getCardStarScale());
}
std::unique_ptr<platform::Bitmap> ItemManager::getCardStarSmall() {
  auto s = take(smallStars_);
  return s ? std::move(s) : newStar(BitmapResource::getCardSmallStar());
}

void ItemManager::collectStar(std::unique_ptr<platform::Bitmap> star) {
  if (!star) return;
  // CardMax draws these stars at 0.9, so the scale is reset before the next borrower gets them.
  star->setScale(1);
  stars_.push_back(std::move(star));
}
void ItemManager::collectScaleStar(std::unique_ptr<platform::Bitmap> star) {
  if (star) scaleStars_.push_back(std::move(star));
}
void ItemManager::collectSmallStar(std::unique_ptr<platform::Bitmap> star) {
  if (star) smallStars_.push_back(std::move(star));
}

ItemManager::SortResult ItemManager::startSortItem(int kind, const std::string& /*text*/, int /*number*/,
                                                   const std::vector<std::any>& records, int sortCode, int siftColor,
                                                   int siftProp) {
  SortResult r;
  r.sortLabel = LanConfig::get("排序");
  // The same siftProp number means a race for cards and a property for runes, so the label list
  // follows the kind.
  r.raceLabel = labelOf(kind == CARD ? RACE_LABELS : PROPERTY_LABELS, siftProp);
  r.colorLabel = labelOf(COLOR_LABELS, siftColor);
  if (kind == CARD) {
    std::vector<std::shared_ptr<CardVo>> kept;
    for (const auto& any : records) {
      const auto* c = std::any_cast<std::shared_ptr<CardVo>>(&any);
      if (!c || !*c) continue;
      // Both filters have to match, and 0 lets everything through: siftColor 3 with siftProp 0
      // keeps the cards of Color 3 of all races. Null records and those of another type have been
      // dropped before this.
      if ((siftColor == 0 || (*c)->Color == siftColor) && (siftProp == 0 || (*c)->Race == siftProp))
        kept.push_back(*c);
    }
    sortCards(kept, sortCode);
    // The result shares the record objects with the input; only the list is new, and the caller's
    // own order stays as it was.
    for (auto& c : kept) r.currentVos.emplace_back(std::move(c));
  } else {
    std::vector<std::shared_ptr<RuneVo>> kept;
    for (const auto& any : records) {
      const auto* u = std::any_cast<std::shared_ptr<RuneVo>>(&any);
      if (!u || !*u) continue;
      if ((siftColor == 0 || (*u)->Color == siftColor) && (siftProp == 0 || (*u)->Property == siftProp))
        kept.push_back(*u);
    }
    sortRunes(kept, sortCode);
    for (auto& u : kept) r.currentVos.emplace_back(std::move(u));
  }
  r.sortCon = sortCode;
  r.siftColor = siftColor;
  r.siftProp = siftProp;
  // The manager keeps a copy of the result, so later changes to the returned one do not affect it.
  sortResult_ = r;
  return r;
}

// Any sign other than "sort" and "color" gives the race or property list. The values match the
// sort codes and filters that startSortItem takes.
std::vector<platform::Json> ItemManager::pickerOptions(int kind, const std::string& sign) const {
  const bool cards = kind == CARD;
  const std::vector<Option>& rows = sign == "sort"    ? (cards ? SORT_CARD_LABELS : SORT_RUNE_LABELS)
                                    : sign == "color" ? COLOR_LABELS
                                                      : (cards ? RACE_LABELS : PROPERTY_LABELS);
  std::vector<platform::Json> out;
  for (const Option& r : rows) out.push_back(platform::Json{{"label", r.label}, {"value", r.value}});
  return out;
}

// The callbacks hold shown by reference, so that vector has to outlive the slide's use of them;
// mark and marked are copied.
void ItemManager::fillCarousel(util::CardEditSlide& slide, const std::vector<std::any>& records, int size,
                               std::vector<ItemBase*>& shown, const std::function<void(ItemBase*, bool)>& mark,
                               const std::function<bool(const std::any&)>& marked) {
  // Comes before shown is cleared, so a recycle callback from an earlier fill that runs here still
  // finds its widgets listed.
  slide.dispose();
  shown.clear();
  slide.setSlideCards(
      records,
      [&shown, size, mark, marked](const std::any& record) -> std::unique_ptr<platform::DisplayObject> {
        auto widget = ItemManager::getInstance().getItem(record, size);
        // A record that gets no widget is neither listed nor marked.
        if (!widget) return nullptr;
        shown.push_back(widget.get());
        mark(widget.get(), marked(record));
        return widget;
      },
      [&shown, size, mark](std::unique_ptr<platform::DisplayObject> owned) {
        auto* widget = dynamic_cast<ItemBase*>(owned.get());
        if (!widget) return;
        // The widget leaves the list and loses its mark before it goes to the pool, so shown holds
        // no idle widget.
        std::erase(shown, widget);
        mark(widget, false);
        // Ownership moves from the DisplayObject pointer to a new ItemBase pointer. Without the
        // release both would delete the widget. An object that is no ItemBase has already returned
        // above and is destroyed with owned.
        owned.release();
        ItemManager::getInstance().collectItem(std::unique_ptr<ItemBase>(widget), size);
      });
}

// Each overlay picture is made on first request and then shared by the widgets that show it, so
// drawing into it would change them all.
std::shared_ptr<platform::BitmapData> ItemManager::getChipBMD(int size) {
  if (size == PHOTO) {
    if (!photoChips_) photoChips_ = res::CardPictures::make("bmd_dungeonChipMaskBmd");
    return photoChips_;
  }
  if (!chips_) chips_ = res::CardPictures::make("bmd_chipsBmd");
  return chips_;
}

// The pool lookups are not const, hence the cast; only the size is read. A size without a pool
// counts as 0, and for cards PHOTO_NO reports the PHOTO pool.
size_t ItemManager::idleWidgets(int kind, int size) const {
  auto* self = const_cast<ItemManager*>(this);
  auto* pool = kind == CARD ? self->cardPool(size) : self->runePool(size);
  return pool ? pool->size() : 0;
}

}  // namespace card::card
