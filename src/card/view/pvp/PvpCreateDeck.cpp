/*
 * Runs the card draft: an offer drops into the places, pick sends out the chosen card, and
 * selectedRes flies it to the strip before the next offer falls. drafted_ is the chosen ids joined
 * by underscores, newest first, and the counts and the strip are worked out from it. Taps are
 * blocked while cards fly, and setCards opens them again. Offered widgets belong to a pool, so
 * clearOffer has to return them before they are replaced. In extra mode the same screen hands out
 * extra draws, which burn in under a fire effect.
 */
#include "card/view/pvp/PvpCreateDeck.h"

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/pvp/PvpClips.h"
#include "card/util/slide/HorizontalAchSlide.h"
#include "card/view/card/CardPhoto.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/MovieClip.h"

namespace card::pvp {

using card::ItemManager;
using config::LanConfig;
using Parts = PvpViewParts;

namespace {

// Shared by the strip's position and the end point of a chosen card's flight, so that the card
// lands where the strip begins.
constexpr double kStripX = 57, kStripY = 390;

// A drafted or offered card as the screen shows it: the static card at the
// season's level, evolved; offered cards also at their evolved cost.
std::shared_ptr<card::CardVo> draftCard(int32_t id, bool evolvedCost) {
  auto card = factory::VoFactory::getInstance().getCardVo(id);
  if (!card) return nullptr;
  card->Level = PvpAnswers::CARD_LEVEL;
  card->Evolution = 1;
  if (evolvedCost) card->Cost = card->EvoCost;
  // Comes after the level and evolution have been set on the card.
  card->applyLevelStats();
  return card;
}

// Accepts null and widgets without a parent. Tweens are ended before the widget returns to the
// pool, or an old flight could move it in its next use.
void giveBack(card::ItemBase* widget, int size) {
  if (!widget) return;
  std::unique_ptr<platform::DisplayObject> owned;
  if (widget->parent()) owned = widget->parent()->removeChild(widget);
  owned.release();
  platform::killTweensOf(widget);
  widget->setScale(1);
  ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(widget), size);
}

}  // namespace

PvpCreateDeck::PvpCreateDeck(bool extra) : isExtra(extra) {
  setName("PvpCreateDeck");
  addChild(PvpClips::background());
  ui_ = addChild(PvpClips::createCardView());
  auto strip = std::make_unique<util::HorizontalAchSlide>(900, 130);
  strip->setName("mc_draftedStrip");
  strip->setPosition(kStripX, kStripY);
  strip_ = addChild(std::move(strip));
  Parts::show(ui_, "btn_next", !extra);
  Parts::show(ui_, "btn_nextGray", !extra);
  Parts::show(ui_, "btn_extra", extra);
  // One index serves throughout: offered_[i], mc_no i and btn_card i are the same place, and null
  // marks an empty one.
  offered_.assign(PLACES, nullptr);
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject* o) {
    if (auto* widget = dynamic_cast<card::ItemBase*>(o)) {
      // Only a card resting in one of the places opens its detail; a tap on any other card is used
      // up without effect.
      if (widget->parent() && widget->parent()->name().rfind("mc_no", 0) == 0)
        Parts::showDetail(widget->getData(), parent() ? parent() : this);
      return true;
    }
    // Eight letters and one more character: btn_card2 gives 2. A character that is no digit gives
    // a number that pick rejects.
    if (name.rfind("btn_card", 0) == 0 && name.size() == 9) {
      pick(name.back() - '0');
      return true;
    }
    if (name == "btn_next") {
      next();
      return true;
    }
    if (name == "btn_return") {
      back();
      return true;
    }
    if (name == "btn_extra") {
      callMethod("extraCard");
      return true;
    }
    if (name == "btn_rule") {
      callMethod("openGameRule");
      callMethod("setGameRule");
      return true;
    }
    if (name == "btn_viewRune") {
      callMethod("viwerRune");
      return true;
    }
    return false;
  });
}

PvpCreateDeck::~PvpCreateDeck() = default;

platform::Sprite* PvpCreateDeck::place(int i) const {
  return Parts::find<platform::Sprite>(ui_, "mc_no" + std::to_string(i));
}

size_t PvpCreateDeck::offeredCount() const {
  size_t n = 0;
  for (card::ItemBase* w : offered_) n += w != nullptr;
  return n;
}

bool PvpCreateDeck::glowShown() const { return glow_ != nullptr; }

void PvpCreateDeck::showCount() {
  const size_t k = PvpAnswers::splitIds(drafted_).size();
  Parts::fit(ui_, "txt_myGroup", LanConfig::replace(_("pvpMyGroupNum$0/$1"), k, cardMax));
}

void PvpCreateDeck::cardNumMax(int n) {
  if (disposed_) return;
  // -1 reports one extra draw used: the count drops by one and the glow goes. Other values are the
  // number of cards still to draw.
  if (n == -1) {
    --extra_;
    Parts::fit(ui_, "txt_extraTimes", LanConfig::replace(_("todayExtraCount$0"), extra_));
    removeGlow();
    return;
  }
  // The total is what is drafted plus what is to come: 12 drafted and 3 extra give 15. drafted_
  // should be set beforehand for this to hold.
  cardMax = static_cast<int>(PvpAnswers::splitIds(drafted_).size()) + n;
  showCount();
  Parts::fit(ui_, "txt_tips", _(n == DRAFT_SIZE ? "createGroupTips" : "extraCardTips"));
  extra_ = n;
  if (n < DRAFT_SIZE) {
    Parts::fit(ui_, "txt_extraTimes", LanConfig::replace(_("todayExtraCount$0"), n));
    if (n > 0)
      placeGlow("btn_extra");
    else
      removeGlow();
  }
}

void PvpCreateDeck::placeGlow(const char* over) {
  platform::DisplayObject* button = Parts::find(ui_, over);
  if (!button) return;
  // One glow is kept and moved from button to button. It is 12 larger than the button and centred
  // on it: a button 100 wide at x 50 gets a glow 112 wide at x 44.
  if (!glow_) {
    glow_ = addChild(PvpClips::effect(PvpClips::NEXT_EFFECT));
    glow_->setMouseEnabled(false);
    glow_->setMouseChildren(false);
  }
  glow_->setWidth(button->width() + 12);
  glow_->setHeight(button->height() + 12);
  glow_->setPosition(button->x() + (button->width() - glow_->width()) / 2,
                     button->y() + (button->height() - glow_->height()) / 2);
}

void PvpCreateDeck::removeGlow() {
  Parts::release(glow_);
  glow_ = nullptr;
}

void PvpCreateDeck::removeFires() {
  for (platform::MovieClip* f : fires_) Parts::release(f);
  fires_.clear();
}

void PvpCreateDeck::setSelectedCards(const std::string& drafted) {
  if (disposed_) return;
  drafted_ = drafted;
  const std::vector<int32_t> ids = PvpAnswers::splitIds(drafted_);
  // A full draft uncovers the real next button; the glow on it belongs to the normal draft only.
  if (ids.size() >= DRAFT_SIZE) {
    Parts::show(ui_, "btn_nextGray", false);
    if (!isExtra) placeGlow("btn_next");
  }
  strip_->dispose();
  std::vector<util::SlideDatum> cards;
  for (int32_t id : ids)
    if (auto c = draftCard(id, false)) cards.emplace_back(c);
  strip_->setItems(
      std::move(cards),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto widget = ItemManager::getInstance().getItem(d, ItemManager::PHOTO);
        if (auto* photo = dynamic_cast<card::CardPhoto*>(widget.get())) photo->setFrame(2, 1);
        return widget;
      },
      [](std::unique_ptr<platform::DisplayObject> owned) {
        // Ownership is given up only after the cast succeeds; an object of another type is simply
        // deleted by its owner.
        if (auto* w = dynamic_cast<card::ItemBase*>(owned.get())) {
          owned.release();
          ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(w), ItemManager::PHOTO);
        }
      },
      8, 5);
  showCount();
}

void PvpCreateDeck::clearOffer() {
  for (card::ItemBase*& w : offered_) {
    // taking_ usually points at a widget that is also in a place. Clearing it here keeps the lines
    // after the loop from handing the same widget back twice.
    if (w == taking_) taking_ = nullptr;
    giveBack(w, ItemManager::SMALL);
    w = nullptr;
  }
  giveBack(taking_, ItemManager::SMALL);
  taking_ = nullptr;
}

void PvpCreateDeck::cardAnim(const std::string& offer) {
  if (disposed_) return;
  const std::vector<int32_t> ids = PvpAnswers::splitIds(offer);
  if (ids.empty()) {
    setCards(offer);
    return;
  }
  clearOffer();
  // The cards are in flight until they have landed: no taps meanwhile.
  setMouseChildren(false);
  int last = -1;
  for (size_t i = 0; i < ids.size() && i < PLACES; ++i) {
    auto card = draftCard(ids[i], true);
    auto widget = card ? ItemManager::getInstance().getItem(card, ItemManager::SMALL) : nullptr;
    if (!widget) continue;
    platform::Sprite* p = place(static_cast<int>(i));
    // Starts centred on x 480 and just above the top edge: a card 200 wide begins at x 380.
    widget->setPosition(480 - widget->width() / 2, -widget->height());
    offered_[i] = addChild(std::move(widget));
    platform::TweenOptions delayed;
    delayed.delaySec = 0.2 * static_cast<double>(i);
    // Card i sets off 0.2 seconds after the one before, so card 2 flies from 0.4 to 0.7 seconds.
    // The end point is offset by the same 20 and 25 that setCards uses inside a place.
    platform::tweenTo(offered_[i], 0.3, {{"x", p->x() + 20}, {"y", p->y() + 25}}, delayed);
    last = static_cast<int>(i);
  }
  // No card could be made, so nothing will land; setCards is called at once, as otherwise the taps
  // would stay blocked.
  if (last < 0) {
    setCards(offer);
    return;
  }
  platform::WeakRef<PvpCreateDeck> self(this);
  // Waits for the last card to land: with index 4 last, 0.8 plus 0.3 is 1.1 seconds. setCards then
  // returns the flying widgets and builds new ones inside the places.
  platform::delayedCall(this, 0.2 * last + 0.3, [self, offer] {
    if (PvpCreateDeck* view = self.get()) view->setCards(offer);
  });
}

void PvpCreateDeck::setCards(const std::string& offer) {
  if (disposed_) return;
  setMouseChildren(true);
  clearOffer();
  offer_ = offer;
  const std::vector<int32_t> ids = PvpAnswers::splitIds(offer);
  if (ids.empty()) {
    // With extra draws left and no offer yet, each place gets a fire held on its first frame until
    // extraCardRes plays it. The empty test prevents a second set.
    if (extra_ > 0 && fires_.empty())
      for (int i = 0; i < PLACES; ++i) {
        auto fire = PvpClips::effect(PvpClips::FIRE_EFFECT);
        fire->gotoAndStop(1);
        fires_.push_back(place(i)->addChild(std::move(fire)));
      }
    if (extra_ == DRAFT_SIZE)
      for (int i = 0; i < PLACES; ++i) place(i)->setVisible(false);
    for (int i = 0; i < PLACES; ++i) Parts::show(ui_, "btn_card" + std::to_string(i), false);
    return;
  }
  for (int i = 0; i < PLACES; ++i) {
    place(i)->setVisible(true);
    Parts::show(ui_, "btn_card" + std::to_string(i), true);
  }
  for (size_t i = 0; i < ids.size() && i < PLACES; ++i) {
    auto card = draftCard(ids[i], true);
    auto widget = card ? ItemManager::getInstance().getItem(card, ItemManager::SMALL) : nullptr;
    if (!widget) continue;
    widget->setPosition(20, 25);
    // Under the fire of an extra draw, which burns away over it.
    offered_[i] = place(static_cast<int>(i))->addChildAt(std::move(widget), 0);
  }
}

void PvpCreateDeck::pick(int i) {
  // Rejects an index out of range and a place with no card.
  if (disposed_ || i < 0 || i >= PLACES || !offered_[size_t(i)]) return;
  // Remembered until the answer arrives, since selectedRes gets the next offer but not the card
  // that was taken.
  taking_ = offered_[size_t(i)];
  callMethod("createDeckSelectedCard", taking_->cardVo());
}

void PvpCreateDeck::selectedRes(const std::string& nextOffer) {
  if (disposed_) return;
  offer_ = nextOffer;
  // The new id goes in front: picking 30 with "12_7" drafted gives "30_12_7". Without a taken card
  // the draft stays as it was.
  if (taking_) {
    if (auto card = taking_->cardVo())
      drafted_ = std::to_string(card->CardId) + (drafted_.empty() ? "" : "_" + drafted_);
  }
  setMouseChildren(false);
  platform::WeakRef<PvpCreateDeck> self(this);
  if (card::ItemBase* w = taking_; w && w->parent()) {
    // The position is turned into the view's coordinates while the card still has its parent;
    // after the move its old coordinates would make it jump.
    const platform::Point at = globalToLocal(w->parent()->localToGlobal({w->x(), w->y()}));
    auto owned = w->parent()->removeChild(w);
    owned->setPosition(at.x, at.y);
    addChild(std::move(owned));
    platform::TweenOptions landed;
    landed.onComplete = [self, nextOffer] {
      // The taken card is not returned here: offered_ still holds it, and cardAnim gives it back
      // with the rest of the old offer.
      if (PvpCreateDeck* view = self.get()) view->cardAnim(nextOffer);
    };
    platform::tweenTo(w, 0.2, {{"x", kStripX}, {"y", kStripY}, {"width", 118}, {"height", 130}}, landed);
  } else {
    cardAnim(nextOffer);
  }
  const std::string drafted = drafted_;
  // Timed to the 0.2-second flight, so the strip gains the card as it lands.
  platform::delayedCall(this, 0.2, [self, drafted] {
    if (PvpCreateDeck* view = self.get()) view->setSelectedCards(drafted);
  });
}

void PvpCreateDeck::extraCardRes(const std::string& offer) {
  if (disposed_) return;
  lastExtraOffer_ = offer;
  platform::WeakRef<PvpCreateDeck> self(this);
  for (size_t i = 0; i < fires_.size(); ++i) {
    platform::MovieClip* fire = fires_[i];
    // The fires start together, so only the first carries a script, on its last frame (frames
    // count from 0 here), and it removes them all. The weak reference covers a view deleted while
    // they burn.
    if (i == 0)
      fire->addFrameScript(fire->totalFrames() - 1, [self] {
        if (PvpCreateDeck* view = self.get()) view->removeFires();
      });
    fire->play();
  }
  // The cards are placed without a flight, beneath the fires that are now playing.
  setCards(offer);
}

void PvpCreateDeck::next() {
  if (disposed_ || PvpAnswers::splitIds(drafted_).size() < DRAFT_SIZE) return;
  callMethod("createDeckOver", drafted_);
  callMethod("closeCreateDeck");
}

void PvpCreateDeck::back() {
  if (disposed_) return;
  // An extra draw reports how many draws remain; a normal draft goes back to the main view.
  if (isExtra)
    callMethod("updateExtraTimes", extra_);
  else
    callMethod("openMainView");
  callMethod("closeCreateDeck");
}

void PvpCreateDeck::update() {
  if (!disposed_) strip_->update();
}

void PvpCreateDeck::dispose() {
  if (disposed_) return;
  // Set before the cleanup, so a delayed call still pending returns at its own disposed_ test and
  // builds no new cards.
  disposed_ = true;
  removeListenersOf(this);
  clearOffer();
  removeFires();
  removeGlow();
  strip_->dispose();
}

}  // namespace card::pvp
