/*
 * Runs the point-exchange screen: two sliding lists, a row of texts and three buttons. Setters
 * fill the texts and rebuild the lists from plain rows, while taps on buttons go out as named
 * callMethod calls. A tap on a hand-in tile opens the shared ItemSkillView popup and pauses both
 * lists; the popup's SLIDE_STOP event resumes them. clearAchSlide ends the life of the lists and
 * of that popup listener, after which the list-filling methods do nothing.
 */
#include "card/view/dwarfShop/DwarfShopPanel.h"

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/model/user/UserInfo.h"
#include "card/res/dwarfShop/DwarfShopClips.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/HorizontalAchSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/dwarfShop/ExchangeItem.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::dwarfShop {

using config::LanConfig;

namespace {
// Gives null when the child is missing or is not a text field.
platform::TextField* field(platform::Sprite* clip, const char* name) {
  return dynamic_cast<platform::TextField*>(clip->getChildByName(name));
}
}  // namespace

DwarfShopPanel::DwarfShopPanel(bool withRank) {
  setName("DwarfShopPanel");
  clip_ = addChild(DwarfShopClips::panel(withRank));
  util::ExtraTools::setTextField(field(clip_, "txt_time"), _("dwarfShopTime"), LanConfig::FONT_MB);
  util::ExtraTools::setTextField(field(clip_, "txt_start"), _("dwarfShopStart"), LanConfig::FONT_MB);
  util::ExtraTools::setTextField(field(clip_, "txt_end"), _("dwarfShopEnd"), LanConfig::FONT_MB);
  // The clip may be built without a rank button; its presence, not the constructor's flag, decides
  // the layout here.
  if (platform::DisplayObject* rank = clip_->getChildByName("btn_rank")) {
    rank->setVisible(true);
  } else if (platform::DisplayObject* exchange = clip_->getChildByName("btn_exchange")) {
    // Where the rank button would stand.
    exchange->setY(390);
  }
  auto rewards = std::make_unique<util::VerticalAchSlide>(750, 255, true);
  rewards->setName("rewardList");
  rewards->setPosition(40, 150);
  rewards->setArrowPoint({610, 50}, {610, 205});
  rewards_ = addChild(std::move(rewards));
  auto handIns = std::make_unique<util::HorizontalAchSlide>(370, 170);
  handIns->setName("handInList");
  handIns->setPosition(40, 425);
  handIns_ = addChild(std::move(handIns));
  handIns_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        if (auto* s = dynamic_cast<util::SlideEvent*>(&e)) tileTapped(s->clickTarget);
      },
      false, 0, this);
  // The popup is a single shared object that can outlive this panel, and the callback captures
  // this. The returned id is therefore kept, so that the listener can be taken off again.
  popupListener_ = card::ItemSkillView::getInstance().addEventListener(util::SlideEvent::SLIDE_STOP, [this](platform::Event&) {
    if (rewards_) rewards_->setPause(false);
    if (handIns_) handIns_->setPause(false);
  });
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

DwarfShopPanel::~DwarfShopPanel() {
  // An id of 0 means that clearAchSlide has already removed the listener.
  if (popupListener_) card::ItemSkillView::getInstance().removeEventListener(popupListener_);
}

void DwarfShopPanel::updateTime(const std::string& start, const std::string& end) {
  util::ExtraTools::setTextField(field(clip_, "txt_startTime"), start, LanConfig::FONT_NUM);
  util::ExtraTools::setTextField(field(clip_, "txt_endTime"), end, LanConfig::FONT_NUM);
}

void DwarfShopPanel::setPoint(int64_t total) {
  point_ = total;
  util::ExtraTools::setTextField(field(clip_, "txt_point"), std::to_string(total) + " Point", LanConfig::FONT_MB);
}

// An absent title frame yields an empty rectangle at the origin.
platform::Rectangle DwarfShopPanel::getTitlePos() const {
  platform::DisplayObject* f = clip_->getChildByName("mv_titleFrame");
  if (!f) return {};
  return {f->x(), f->y(), f->width(), f->height()};
}

// The player's name is refreshed even after the lists are gone; the reward rows are refilled only
// while their list exists.
void DwarfShopPanel::setData(const std::vector<ExchangeRow>& rows) {
  util::ExtraTools::setTextField(field(clip_, "txt_roleName"), user::UserInfo::getInstance().userInfoVo.NickName,
                                 LanConfig::FONT_MB);
  if (!rewards_) return;
  rewards_->dispose();
  std::vector<util::SlideDatum> data(rows.begin(), rows.end());
  const int all = static_cast<int>(data.size());
  rewards_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) {
        auto bar = std::make_unique<ExchangeInfoBar>();
        // The pointer form of any_cast gives null on a foreign type instead of throwing, so such a
        // row is hidden and the list still builds.
        if (const auto* r = std::any_cast<ExchangeRow>(&d))
          bar->update(r->itemType, r->itemId, r->num, r->point, r->status);
        else
          bar->setVisible(false);
        return bar;
      },
      nullptr, std::max(all, 1), 2);
}

void DwarfShopPanel::setItems(const std::vector<HandIn>& items) {
  if (!handIns_) return;
  handIns_->dispose();
  std::vector<util::SlideDatum> data(items.begin(), items.end());
  const int all = static_cast<int>(data.size());
  handIns_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) {
        auto tile = std::make_unique<ExchangeItem>();
        if (const auto* h = std::any_cast<HandIn>(&d)) {
          // The item id arrives as text. One that does not parse becomes 0, and a fraction is cut
          // off: "12.7" would give 12.
          double id = 0;
          tile->setItem(platform::parseNumber(h->itemId, id) ? static_cast<int>(id) : 0);
          tile->update(h->num, h->point);
        } else {
          tile->setVisible(false);
        }
        return tile;
      },
      nullptr, std::max(all, 1), 10);
}

// The filter is both the grey look and the stored state: exchangeUsable reads the button as
// enabled when it has no filters. Any other filter put on this button would therefore block the
// exchange too.
void DwarfShopPanel::setBtnExchange(bool enabled) {
  platform::DisplayObject* b = clip_->getChildByName("btn_exchange");
  if (!b) return;
  if (enabled)
    b->setFilters({});
  else
    util::BitmapClip::setBlackFilters(*b);
}

bool DwarfShopPanel::exchangeUsable() const {
  platform::DisplayObject* b = clip_->getChildByName("btn_exchange");
  return b && b->filters().empty();
}

// Climbs from the tapped object to the nearest named button. A grey exchange button ends the
// search, so the tap is swallowed and not passed to a parent.
void DwarfShopPanel::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& name = o->name();
    if (name == "btn_close") return callMethod("close");
    if (name == "btn_exchange") {
      if (exchangeUsable()) callMethod("exchange");
      return;
    }
    if (name == "btn_rank") return callMethod("rank");
  }
}

void DwarfShopPanel::tileTapped(platform::DisplayObject* target) {
  ExchangeItem* tile = nullptr;
  // The loop ends as soon as a tile is found, or at the root with tile still null.
  for (platform::DisplayObject* o = target; o && !tile; o = o->parent()) tile = dynamic_cast<ExchangeItem*>(o);
  // A tile without a card record has nothing to show, so neither the popup nor the pause happens.
  if (!tile || !tile->cardVo) return;
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(std::any(tile->cardVo), true);
  if (platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc())
    card::ItemSkillView::addTo(*main);
  // Both lists stand still while the popup is open. They are used unchecked because this method is
  // reached only through the hand-in list's own listener, which clearAchSlide removes together
  // with the list.
  rewards_->setPause(true);
  handIns_->setPause(true);
}

void DwarfShopPanel::update() {
  if (rewards_) rewards_->update();
  if (handIns_) handIns_->update();
}

// Takes both lists down and can be called repeatedly. A null list is skipped, and the members are
// set to null at the end, which update, setData, setItems and the popup callback test for.
void DwarfShopPanel::clearAchSlide() {
  for (util::AchSlide* list : {static_cast<util::AchSlide*>(rewards_), static_cast<util::AchSlide*>(handIns_)}) {
    if (!list) continue;
    // Listeners come off before the list is shut down and removed, so the teardown cannot call
    // back into this panel through them.
    list->removeListenersOf(this);
    list->setNull();
    removeChild(list);
  }
  rewards_ = nullptr;
  handIns_ = nullptr;
  if (popupListener_) card::ItemSkillView::getInstance().removeEventListener(popupListener_);
  // The zeroed id keeps the destructor and a second call from removing the listener again.
  popupListener_ = 0;
}

// Only the lists and the input go; the clip stays, so the text setters still work afterwards.
void DwarfShopPanel::dispose() {
  clearAchSlide();
  setMouseEnabled(false);
  setMouseChildren(false);
}

}  // namespace card::dwarfShop
