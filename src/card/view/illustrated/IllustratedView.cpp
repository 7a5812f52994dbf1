/*
 * Fills a tile grid with card or rune widgets, masks those the player lacks, and narrows the list
 * by race or property. callCardIllustrated and callRuneIllustrated store the records and owned
 * ids, then go through fillGrid, whose callbacks borrow widgets from ItemManager (request) and
 * hand them back (release). filterType, set by those two calls, decides the progress text and the
 * picker's labels, and comes back to filter inside the picked option. While the picker is open,
 * isTileTapMove keeps update from moving the grid. setNull drops the listeners registered here.
 */
#include "card/view/illustrated/IllustratedView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/MenuSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/TapTileList.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/card/RunePhoto.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::illustrated {

using card::ItemManager;
using config::LanConfig;
using platform::Json;
using resource::BitmapResource;

namespace {

constexpr int kCell = 135;

// Null for a race outside 1 to 4; request passes it on to setBitmapData as it is.
BitmapResource::Picture raceSilhouette(int race) {
  switch (race) {
    case 1:
      return BitmapResource::getIllustratedCardKind();
    case 2:
      return BitmapResource::getIllustratedCardNature();
    case 3:
      return BitmapResource::getIllustratedCardWild();
    case 4:
      return BitmapResource::getIllustratedCardHell();
    default:
      return nullptr;
  }
}

template <class R>
std::vector<std::any> asData(const std::vector<std::shared_ptr<R>>& list) {
  // Each any holds a shared_ptr<R>, so a reader must cast to that exact type; naming the plain
  // record type would fail the cast.
  return std::vector<std::any>(list.begin(), list.end());
}

}  // namespace

IllustratedView::IllustratedView() {
  setName("IllustratedView");
  addChild(res::IllustratedClips::background());
  background_ = addNew<platform::Bitmap>(BitmapResource::getIllustratedBackGround());
  background_->setName("img_illustratedBackGround");
  title_ = addNew<platform::Bitmap>();
  title_->setName("img_title");
  title_->setPosition(330, 6);
  returnBtn_ = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  returnBtn_->setPosition(12, 8);
  // Passing this as the owner is what lets setNull drop the listener later with
  // removeListenersOf(this).
  returnBtn_->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event&) {
        callMethod("closeIllustrated");
        callMethod("setNull");
      },
      false, 0, this);
  auto grid = std::make_unique<util::TapTileList>(680, 555);
  grid->setName("grid");
  grid->setPosition(140, 70);
  grid_ = addChild(std::move(grid));
  grid_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        if (auto* s = dynamic_cast<util::SlideEvent*>(&e)) tapped(s->clickTarget);
      },
      false, 0, this);
  filterBtn_ = addChild(res::IllustratedClips::button("btn_IllustratedFilter", "FILTER"));
  filterBtn_->setPosition(836, 8);
  filterBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { openFilter(); }, false, 0, this);
  auto progress = std::make_unique<platform::TextField>();
  progress->setName("txt_collectProgress");
  progress->setSelectable(false);
  // Without this the 600 by 90 field could take taps meant for whatever lies under it.
  progress->setMouseEnabled(false);
  platform::TextFormat f("_sans", 24, 0xFFFFFF);
  f.align = platform::TextFormatAlign::Center;
  progress->setDefaultTextFormat(f);
  progress->setWidth(600);
  progress->setHeight(90);
  progress->setPosition(180, 600);
  progress_ = addChild(std::move(progress));
}

// Defined here because destroying menuOff_ needs the full MenuSlide type, which the header only
// declares.
IllustratedView::~IllustratedView() = default;

void IllustratedView::callCardIllustrated(const Cards& list, const Ids& ids, const IdSet& idSet) {
  cards = list;
  userCards = ids;
  userCardId = idSet;
  title_->setBitmapData(BitmapResource::getCardIllustratedTitle());
  fillGrid(asData(cards));
  progress_->setWordWrap(false);
  progress_->setMultiline(false);
  // Set before setProgress, which chooses its text by this value.
  filterType = 0;
  setProgress(ids.size(), cards.size());
}

void IllustratedView::callRuneIllustrated(const Runes& list, const Ids& ids, const IdSet& idSet) {
  runes = list;
  userRunes = ids;
  userRuneId = idSet;
  title_->setBitmapData(BitmapResource::getRuneIllustratedTitile());
  fillGrid(asData(runes));
  progress_->setWordWrap(true);
  progress_->setMultiline(true);
  filterType = 1;
  setProgress(ids.size(), runes.size());
}

void IllustratedView::setProgress(size_t owned, size_t total) {
  const char* key = filterType == 0 ? "cardIllustratedProgress$0/$1" : "runeIllustratedProgress$0/$1";
  util::ExtraTools::setTextField(progress_, LanConfig::replace(_(key), owned, total), LanConfig::FONT_MB);
}

void IllustratedView::fillGrid(std::vector<std::any> list) {
  grid_->dispose();
  // Both callbacks capture this, so the grid must not ask for or return tiles once the screen is
  // gone.
  grid_->setInfos(
      std::move(list), kCell, kCell, [this](const std::any& d) { return request(d); },
      [this](std::unique_ptr<platform::DisplayObject> tile) { release(std::move(tile)); }, 5, 20);
}

// Makes the tile for one record. The datum's type, not filterType, tells a card from a rune: the
// pointer form of any_cast gives null for a rune, while the reference form used after it would
// throw on any third type.
std::unique_ptr<platform::DisplayObject> IllustratedView::request(const std::any& datum) {
  ItemManager& pool = ItemManager::getInstance();
  if (const auto* card = std::any_cast<std::shared_ptr<card::CardVo>>(&datum)) {
    const bool owned = userCardId.count((*card)->CardId) > 0;
    // Entries not owned show no stars.
    if (!owned) (*card)->Color = 0;
    std::unique_ptr<card::ItemBase> widget = pool.getItem(*card, ItemManager::PHOTO);
    auto* photo = dynamic_cast<card::CardPhoto*>(widget.get());
    if (photo) {
      if (!owned) photo->picture()->setBitmapData(raceSilhouette((*card)->Race));
      photo->hideTime();
      photo->setFrame(2, 1);
    }
    return widget;
  }
  const auto& rune = std::any_cast<const std::shared_ptr<card::RuneVo>&>(datum);
  std::unique_ptr<card::ItemBase> widget = pool.getItem(rune, ItemManager::PHOTO);
  if (auto* photo = dynamic_cast<card::RunePhoto*>(widget.get())) {
    if (userRuneId.count(rune->RuneId) == 0) {
      photo->picture()->setBitmapData(BitmapResource::getIllustratedRuneMask(rune->Property));
      photo->dispose();
    }
    photo->setContainer(BitmapResource::getPhotoCardFrame(), 3, 3, 1);
  }
  return widget;
}

void IllustratedView::release(std::unique_ptr<platform::DisplayObject> tile) {
  auto* item = dynamic_cast<card::ItemBase*>(tile.get());
  if (!item) return;
  // request gave the rune another container, so the frame is set again before the widget goes to
  // the pool, where a later getItem may hand it out.
  if (auto* photo = dynamic_cast<card::RunePhoto*>(item)) photo->setContainer(BitmapResource::getFrameUnlock(), 16, 12);
  // Ownership passes over only after the cast has succeeded. A tile of another type has already
  // left above and is destroyed with the argument.
  tile.release();
  ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(item), ItemManager::PHOTO);
}

void IllustratedView::tapped(platform::DisplayObject* target) {
  card::ItemBase* item = nullptr;
  // The tap may land on a part deep inside a widget, so the parents are climbed until an ItemBase
  // turns up or the root is passed.
  for (platform::DisplayObject* o = target; o && !item; o = o->parent()) item = dynamic_cast<card::ItemBase*>(o);
  if (!item) return;
  std::any record = item->getData();
  if (auto card = item->cardVo()) {
    if (!userCardId.count(card->CardId)) return;
  } else if (auto rune = item->runeVo()) {
    if (!userRuneId.count(rune->RuneId)) return;
  } else {
    return;
  }
  card::ItemSkillView::getInstance().setItemVo(record);
  card::ItemSkillView::addTo(*this);
}

void IllustratedView::openFilter() {
  // The picker is built once. From then on it is held either by the display list (menu_) or by
  // menuOff_; both are empty only before the first opening.
  if (!menu_ && !menuOff_) {
    menuOff_ = std::make_unique<util::MenuSlide>();
    menuOff_->setName("menuSlide");
    menuOff_->setPosition(180, 110);
    menuOff_->addEventListener(
        util::SlideEvent::CURRENT_CLICK,
        [this](platform::Event& e) {
          auto* s = dynamic_cast<util::SlideEvent*>(&e);
          if (!s) return;
          // The pointer form of any_cast gives null for a click without an option instead of
          // throwing.
          const Json* option = std::any_cast<Json>(&s->clickData);
          if (!option) return;
          filter(platform::toInt32(platform::member(*option, "type")), platform::toInt32(platform::member(*option, "value")));
        },
        false, 0, this);
  }
  if (!menu_) menu_ = addChild(std::move(menuOff_));
  addChild(menu_);
  static const char* cardKeys[] = {"all_races", "王国", "森林", "荒蛮", "地狱"};
  static const char* runeKeys[] = {"all_qua", "g_qua", "w_qua", "wi_qua", "f_qua"};
  std::vector<Json> options;
  // The index doubles as the value that filter compares with Race or Property, so the order of the
  // keys above matters: position 2 of the card keys keeps the records whose Race is 2.
  for (int v = 0; v < 5; ++v)
    options.push_back(Json{{"label", _(filterType == 0 ? cardKeys[v] : runeKeys[v])}, {"value", v}, {"type", filterType}});
  menu_->dispose();
  menu_->setDataProvide(std::move(options), 0);
  isTileTapMove = false;
}

// Starts from the full list each time, so a second choice is not limited by the first. count on a
// set gives 0 or 1, so adding it up tallies the owned entries: three matches with two owned show
// as 2 of 3.
void IllustratedView::filter(int type, int value) {
  if (type == 0) {
    currentCards.clear();
    size_t owned = 0;
    for (const auto& c : cards) {
      if (value != 0 && c->Race != value) continue;
      currentCards.push_back(c);
      owned += userCardId.count(c->CardId);
    }
    fillGrid(asData(currentCards));
    setProgress(owned, currentCards.size());
  } else {
    currentRunes.clear();
    size_t owned = 0;
    for (const auto& r : runes) {
      if (value != 0 && r->Property != value) continue;
      currentRunes.push_back(r);
      owned += userRuneId.count(r->RuneId);
    }
    fillGrid(asData(currentRunes));
    setProgress(owned, currentRunes.size());
  }
  closeMenu();
}

void IllustratedView::closeMenu() {
  if (menu_) {
    std::unique_ptr<platform::DisplayObject> owned = removeChild(menu_);
    // The picker's own tap is still being dispatched: it stays alive here.
    menuOff_.reset(static_cast<util::MenuSlide*>(owned.release()));
    menu_ = nullptr;
  }
  // Lets update move the grid again; openFilter had stopped it.
  isTileTapMove = true;
}

void IllustratedView::update() {
  if (grid_->stage() && isTileTapMove) grid_->update();
  if (menu_ && menu_->stage()) menu_->update();
}

void IllustratedView::setNull() {
  grid_->dispose();
  removeListenersOf(this);
  returnBtn_->removeListenersOf(this);
  grid_->removeListenersOf(this);
  filterBtn_->removeListenersOf(this);
  // The picker sits in one of the two holders at most, hence both are tried.
  if (menu_) menu_->removeListenersOf(this);
  if (menuOff_) menuOff_->removeListenersOf(this);
  BitmapResource::cleatrIllustratedBackGround();
}

}  // namespace card::illustrated
