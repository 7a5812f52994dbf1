/*
 * Runs a point-exchange event from the status request to the closing of its panel. A status answer
 * goes to responseActsStatus(), which rebuilds the panel and the dialogue through showUI(), fills
 * them and starts two picture loads. A reward answer goes to responseActsRewards(), which opens
 * the popup, lets closingLines() speak through it and asks for the status again, this time for
 * refreshStatus(). Each time the dialogue ends, canDealDwarfShop() leaves a still picture on the
 * panel. Display objects are mostly held through weak references, so the methods check them before
 * use.
 */
#include "card/controller/dwarfShop/DwarfShopController.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/controller/app/Application.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/model/arena/ArenaInfo.h"
#include "card/model/shop/ShopModel.h"
#include "card/resource/BitmapResource.h"
#include "card/view/award/AwardPopUp.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/dwarfShop/DwarfShopPanel.h"
#include "card/view/story/DialogPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace card::dwarfShop {

using platform::Json;
using platform::member;

namespace {

// Null is turned into empty text here, before toText can make anything else of it.
std::string textOf(const Json& v) { return v.is_null() ? std::string() : platform::toText(v); }

// The master's entry of the dialogue panel, the fixed fields around the text.
Json entryOf(const std::string& text) {
  // The inner braces become a JSON object because each pair starts with a string; array() wraps
  // it, so the dialogue gets a list of one entry.
  return Json::array({Json{{"Dialogue", text},
                           {"Did", "2_1_1"},
                           {"Icon", "custom"},
                           {"NPC", ""},
                           {"Opportunity", "1"},
                           {"Orientations", "2"},
                           {"StoryId", "25"}}});
}

// Accepts null and an object without a parent, so callers can pass whatever a weak reference gives
// them.
void removeFromParent(platform::DisplayObject* o) {
  if (o && o->parent()) o->parent()->removeChild(o);
}

}  // namespace

DwarfShopController::DwarfShopController() = default;

// While dialogHome_ is set, this controller owns the dialogue and frees it. When it is empty, a
// panel that dialog_ still finds is held elsewhere, so it is taken off its parent instead.
DwarfShopController::~DwarfShopController() {
  npcLoader_.clear();
  titleLoader_.clear();
  panel_.drop();
  if (dialogHome_) dialogHome_.reset();
  else removeFromParent(dialog_.get());
}

const ria::ActionTable<DwarfShopController>& DwarfShopController::actions() {
  static const ria::ActionTable<DwarfShopController> table{
      RIA_OP(closeAction),
      RIA_OP(exchangeAction),
      RIA_OP(rankAction),
  };
  return table;
}

void DwarfShopController::open() { shop::ShopModel::getInstance().getDwarfShopActsStatus(); }

// Starts an opening from nothing: lists emptied, the old panel disposed before it is dropped, and
// the picture references cleared because those pictures belonged to the old panel. Without a main
// container it stops with no panel, which responseActsStatus() checks for.
void DwarfShopController::showUI() {
  exchangeList.clear();
  exchangeItems.clear();
  if (DwarfShopPanel* old = panel_.get()) old->dispose();
  panel_.drop();
  npcBitmap_.reset();
  titleBitmap_.reset();
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  panel_.make()->setContainer(this);
  panel_.putOn(main);
  // A fresh dialogue panel for this opening.
  if (story::DialogPanel* old = dialog_.get(); old && !dialogHome_) {
    old->dispose();
    removeFromParent(old);
  }
  // This assignment also destroys an earlier dialogue that dialogHome_ still owned, which is why
  // the branch above handles only one held elsewhere. dialog_ is a weak reference, so it still
  // finds the panel if ownership moves out of dialogHome_.
  dialogHome_ = std::make_unique<story::DialogPanel>();
  dialogHome_->setHome(&dialogHome_);
  dialog_ = dialogHome_.get();
  setTitle(resource::BitmapResource::sharedPicture("bm_defaultTitle"));
}

// The busy overlay is taken down first, so it goes away even when showUI() could make no panel.
void DwarfShopController::responseActsStatus(const Json& answer) {
  dialog::DataLoading::hide();
  showUI();
  DwarfShopPanel* p = panel_.get();
  if (!p) return;
  const Json& status = member(member(answer, "data"), "actStatus");
  const Json& time = member(status, "time");
  p->updateTime(textOf(member(time, "start_time")), textOf(member(time, "end_time")));
  clearLoader();
  p->setPoint(platform::toInt(member(status, "recordPoint")));

  const Json& info = member(status, "actInfo");
  const Json& dialog = member(status, "dialog");
  speak(DwarfShopAnswers::lines(textOf(member(info, "doing")), {textOf(member(info, "end")),
                                                                textOf(member(dialog, "goods")),
                                                                textOf(member(dialog, "point"))}));

  // The default picture shows until the loader delivers one. setNpc() ignores a null picture, so a
  // null delivery leaves the default in place.
  setNpc(resource::BitmapResource::sharedPicture("bm_defaultNPC"));
  headUrl_ = textOf(member(status, "headIcon"));
  titleUrl_ = textOf(member(status, "titleIcon"));
  // Both callbacks hold a weak reference to the panel of this opening. A picture that arrives
  // after that panel is destroyed is dropped instead of landing on a later one.
  platform::WeakRef<DwarfShopPanel> shown(p);
  npcLoader_.load(kNpcFolder, headUrl_, [this, shown](std::shared_ptr<platform::BitmapData> pic) {
    if (shown.get()) setNpc(pic);
  });
  titleLoader_.load(kTitleFolder, titleUrl_, [this, shown](std::shared_ptr<platform::BitmapData> pic) {
    if (shown.get()) setTitle(pic);
  });

  exchangeList = DwarfShopAnswers::rowsOf(member(status, "exchangeStatus"));
  p->setData(exchangeList);
  exchangeItems = DwarfShopAnswers::itemsOf(member(status, "goods"));
  p->setItems(exchangeItems);
  // The button is enabled when at least one card can be handed in: counts 0, 2, 0 enable it, while
  // 0, 0 or an empty list disable it.
  bool any = false;
  for (const HandIn& h : exchangeItems) any = any || h.num > 0;
  p->setBtnExchange(any);
}

// Replaces the dialogue's lines with a single entry and starts it; when the dialogue ends, the
// callback has canDealDwarfShop() take the still picture.
void DwarfShopController::speak(const std::string& text) {
  story::DialogPanel* d = dialog_.get();
  if (!d) return;
  d->setDialogs(entryOf(text), [this] { canDealDwarfShop(); });
  d->show();
  d->run();
}

void DwarfShopController::setNpc(const std::shared_ptr<platform::BitmapData>& picture) {
  story::DialogPanel* d = dialog_.get();
  if (!d || !picture) return;
  platform::Bitmap* head = d->getHeadIcon(1);
  if (!head) return;
  head->setBitmapData(picture);
  // The scale goes back to 1 because the position below is worked out from the picture's unscaled
  // size. A picture of 300 by 400 goes to 660, 240, which puts its lower right corner at 960, 640.
  head->setScaleX(1);
  head->setScaleY(1);
  head->setPosition(960 - picture->width(), 640 - picture->height());
}

void DwarfShopController::setTitle(const std::shared_ptr<platform::BitmapData>& picture) {
  DwarfShopPanel* p = panel_.get();
  if (!p || !picture) return;
  // The bitmap's parent is the layer made below, so the whole layer is removed. Removing just the
  // bitmap would leave an empty layer on the panel with each new title.
  if (platform::Bitmap* b = titleBitmap_.get()) removeFromParent(b->parent());
  const platform::Rectangle frame = p->getTitlePos();
  auto layer = std::make_unique<platform::Sprite>();
  layer->setName("titleBitmap");
  layer->setMouseEnabled(false);
  layer->setMouseChildren(false);
  // Centres the picture in the title frame on whole offsets: with frame.x 100, a frame width of
  // 200 and a picture width of 151, the offset 24.5 is floored to 24 and the layer lands at 124. A
  // wider picture starts left of the frame.
  layer->setPosition(frame.x + std::floor((frame.width - picture->width()) / 2),
                     frame.y + std::floor((frame.height - picture->height()) / 2));
  // The weak reference is taken before the layer is moved into the panel, as layer is empty
  // afterwards.
  titleBitmap_ = layer->addNew<platform::Bitmap>(picture, platform::Bitmap::PixelSnapping::Auto, true);
  p->addChild(std::move(layer));
}

// Removes the layer around the still picture, not just the bitmap. Doing nothing when there is no
// still, it can be called before each new one, which keeps at most one on the panel.
void DwarfShopController::freeStill() {
  if (platform::Bitmap* b = npcBitmap_.get()) removeFromParent(b->parent());
  npcBitmap_.reset();
}

void DwarfShopController::canDealDwarfShop() {
  DwarfShopPanel* p = panel_.get();
  story::DialogPanel* d = dialog_.get();
  if (!p || !d) return;
  freeStill();
  // What the dialogue shows at its end stays on the panel as a picture that
  // takes no taps.
  auto still = platform::BitmapData::create(960, 640, true, 0);
  // The still has the same 960 by 640 bounds that setNpc() aligns the head picture to, so that
  // picture keeps its place in the copy.
  still->draw(*d);
  // Held in a layer that takes no taps, so that the controls under it answer.
  auto layer = std::make_unique<platform::Sprite>();
  layer->setName("npcBitmap");
  layer->setMouseEnabled(false);
  layer->setMouseChildren(false);
  npcBitmap_ = layer->addNew<platform::Bitmap>(still, platform::Bitmap::PixelSnapping::Auto, true);
  p->addChild(std::move(layer));
}

void DwarfShopController::exchangeAction() { shop::ShopModel::getInstance().getDwarfShopRewards(); }

void DwarfShopController::rankAction() { arena::ArenaInfo::getInstance().getDwarfShopRanks(); }

void DwarfShopController::responseActsRewards(const Json& answer) {
  // The answer must be stored before showRewards() is called: closingLines() reads obj later from
  // the popup's callback, or at once when no popup can be made.
  obj = answer;
  dialog::DataLoading::hide();
  DwarfShopPanel* p = panel_.get();
  const Json& status = member(member(answer, "data"), "actStatus");
  const Granted g = DwarfShopAnswers::grantedOf(member(status, "reward"));
  // This comes before the panel check, so the granted rewards are shown even if the event panel
  // has been closed meanwhile.
  showRewards(g.amounts, g.cards, g.runes, g.chips, g.cardChips, [this] { closingLines(); });
  if (!p) return;
  // The exchange hands in all cards, so the counts drop to 0 and the button goes off at once,
  // without waiting for the fresh status.
  p->setBtnExchange(false);
  for (HandIn& h : exchangeItems) h.num = 0;
  p->setItems(exchangeItems);
  // The total and the thresholds reached are the server's to say: a sum made
  // here from the cards' points can fall short of what the server counted,
  // and would show a threshold it reports as reached as open again. Until the
  // fresh status arrives, the panel keeps the figures it has.
  platform::WeakRef<DwarfShopPanel> shown(p);
  shop::ShopModel::getInstance().getDwarfShopActsStatus(
      [this, shown](const Json& fresh) { refreshStatus(fresh, shown.get()); });
}

void DwarfShopController::refreshStatus(const Json& answer, DwarfShopPanel* shown) {
  dialog::DataLoading::hide();
  // The event was closed, or opened anew, while the status was on its way.
  if (!shown || shown != panel_.get()) return;
  // Just the fields present are taken over: without recordPoint the points stay, and an
  // exchangeStatus that is not an array leaves the rows alone. exchangeItems is not touched, so
  // the counts zeroed after the exchange remain until the next opening.
  const Json& status = member(member(answer, "data"), "actStatus");
  if (status.contains("recordPoint")) shown->setPoint(platform::toInt(member(status, "recordPoint")));
  const Json& thresholds = member(status, "exchangeStatus");
  if (!thresholds.is_array()) return;
  exchangeList = DwarfShopAnswers::rowsOf(thresholds);
  shown->setData(exchangeList);
}

void DwarfShopController::showRewards(const std::vector<int64_t>& dataArray, const std::vector<int64_t>& cardArray,
                                      const std::vector<int64_t>& runeArray, const std::vector<int64_t>& chipArray,
                                      const Json& cardChipArray, std::function<void()> func) {
  // The listeners come off before the old popup is disposed, so a close event sent during disposal
  // cannot reach this controller and clear the reference.
  if (award::AwardPopUp* old = awardPopUp_.get()) {
    old->removeListenersOf(this);
    old->dispose();
  }
  awardPopUp_.reset();
  award::AwardPopUp* popup = award::AwardPopUp::make();
  if (!popup) {
    // With no popup to wait for, the follow-up runs immediately; otherwise the closing lines would
    // never be spoken.
    if (func) func();
    return;
  }
  awardPopUp_ = popup;
  auto list = [](const std::vector<int64_t>& v) {
    Json a = Json::array();
    for (int64_t x : v) a.push_back(x);
    return a;
  };
  popup->init();
  popup->setDataReward(list(dataArray));
  popup->setCardReward(list(cardArray));
  popup->setRuneReward(list(runeArray));
  popup->setChipReward(list(chipArray));
  popup->setCardChipRewards(cardChipArray);
  // The callback runs after this method has returned, when the chipArray reference may no longer
  // be valid, so it keeps a flag instead. The guide hook runs after func and may be unset.
  const bool chips = !chipArray.empty();
  popup->setCallBack([func = std::move(func), chips] {
    if (func) func();
    if (chips) {
      auto& guide = fight::RewardSlideshow::hooks().magicFragmentGuide;
      if (guide) guide();
    }
  });
  // Registered with this controller as owner, which is what lets removeListenersOf(this) find it,
  // here and when a newer popup takes over.
  popup->addEventListener(
      award::AwardPopUp::REWARD_POPUP_CLOSE,
      [this](platform::Event&) {
        if (award::AwardPopUp* p = awardPopUp_.get()) p->removeListenersOf(this);
        awardPopUp_.reset();
      },
      false, 0, this);
  popup->show();
}

// Speaks the lines of the stored reward answer and does nothing before there is one. The old still
// is removed first so that it does not stand behind the speaking dialogue; a new one is taken when
// these lines end.
void DwarfShopController::closingLines() {
  if (obj.is_null()) return;
  const Json& status = member(member(obj, "data"), "actStatus");
  const Json& dialog = member(status, "dialog");
  freeStill();
  speak(DwarfShopAnswers::lines(textOf(member(dialog, "reward")), {textOf(member(dialog, "goods")),
                                                                   textOf(member(dialog, "point")),
                                                                   textOf(member(dialog, "finish"))}));
  headUrl_ = textOf(member(status, "headIcon"));
  setNpc(resource::BitmapResource::sharedPicture("bm_defaultNPC"));
  platform::WeakRef<DwarfShopPanel> shown(panel_.get());
  npcLoader_.load(kNpcFolder, headUrl_, [this, shown](std::shared_ptr<platform::BitmapData> pic) {
    if (shown.get()) setNpc(pic);
  });
}

void DwarfShopController::closeAction() { dispose(); }

// Closes the panel and stops both picture loads. The dialogue object is kept, and the next
// showUI() replaces it.
void DwarfShopController::dispose() {
  if (DwarfShopPanel* p = panel_.get()) {
    p->dispose();
    p->setContainer(nullptr);
  }
  // At the end of the frame: its close button is the one closing it.
  panel_.drop();
  // These removals go through weak references, so they work while the dropped panel is still alive
  // and do nothing once its pictures are gone.
  freeStill();
  clearLoader();
  clearTitleLoader();
  if (platform::Bitmap* b = titleBitmap_.get()) removeFromParent(b->parent());
  titleBitmap_.reset();
}

// Panel and dialogue are advanced independently, as either can exist without the other.
void DwarfShopController::update() {
  if (DwarfShopPanel* p = panel_.get()) p->update();
  if (story::DialogPanel* d = dialog_.get()) d->update();
}

}  // namespace card::dwarfShop
