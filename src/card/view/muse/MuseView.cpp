/*
 * Runs the meditation board from controller replies and sends the player's actions back by method
 * name. An enter reply rebuilds the board, and each later meditation reply puts one award in the
 * next free seat, which is worked out from freeSeats_. Both replies also reset which masters are
 * open and selected. A one-key reply opens the result list over the board, asks for a new enter
 * and frees the seats, while the old pictures stay until setEnterData removes them. Rune photos
 * are borrowed from ItemManager and must go back to it, unlike the plain bitmaps.
 */
#include "card/view/muse/MuseView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/factory/VoFactory.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/muse/MuseClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/muse/MuseAwards.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/user/UserInfoVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::muse {

using card::ItemManager;
using config::LanConfig;
using platform::Json;
using res::MuseClips;

namespace {

int32_t intOf(const Json& obj, const char* key) { return platform::toInt32(platform::member(obj, key)); }

}  // namespace

MuseView::MuseView() {
  setName("MuseView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(MuseClips::museMainUI());
  // Skips a control that is absent, and registers each listener under this view, so that
  // removeListenersOf(this) in setNull can take it off again.
  auto on = [this](platform::DisplayObject* o, std::function<void()> fn) {
    if (o)
      o->addEventListener(
          platform::MouseEvent::CLICK, [fn](platform::Event&) { fn(); }, false, 0, this);
  };
  for (int n = 1; n <= MuseClips::kMasters; ++n) {
    platform::DisplayObject* m = master(n);
    m->setVisible(false);
    on(m, [this, n] { selectMaster(n); });
  }
  // Added after the masters, so the frame is drawn over them, and the award layer created next is
  // drawn over the frame.
  shine_ = ui_->addChild(MuseClips::shineFrame());
  shine_->setVisible(false);
  seats_ = ui_->addNew<platform::Sprite>();
  seats_->setName("mc_awards");
  on(museButton(), [this] { meditate(); });
  on(oneKeyButton(), [this] { callMethod("deal"); });
  on(exchangeButton(), [this] { callMethod("enterExchange"); });
  on(autoSwitch(), [this] { toggleAuto(); });
  // The switch shows from the first profile passed.
  ui_->getChildByName("mc_auto")->setVisible(false);
  auto* box = dynamic_cast<platform::Sprite*>(ui_->getChildByName("mc_auto"));
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(box->getChildByName("txt_tips")), _("allMuse"),
                                 LanConfig::FONT_MB);
  // This label marks the switch as on, so it starts hidden to match autoMuse.
  autoSwitch()->getChildByName("label_selectAll")->setVisible(false);

  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);
  on(back, [this] {
    callMethod("closeMuse");
    callMethod("setNull");
  });
}

MuseView::~MuseView() = default;

platform::TextField* MuseView::text(const std::string& name) const {
  return ui_ ? dynamic_cast<platform::TextField*>(ui_->getChildByName(name)) : nullptr;
}

// Gives null for numbers outside 1 to kMasters, which lets showMasters and selectMaster pass over
// ids from a reply that have no photo.
platform::DisplayObject* MuseView::master(int npcId) const {
  return ui_ && npcId >= 1 && npcId <= MuseClips::kMasters ? ui_->getChildByName("photo_npc" + std::to_string(npcId))
                                                             : nullptr;
}
platform::DisplayObject* MuseView::museButton() const { return ui_ ? ui_->getChildByName("btn_muse") : nullptr; }
platform::DisplayObject* MuseView::oneKeyButton() const { return ui_ ? ui_->getChildByName("btn_oneKey") : nullptr; }
platform::DisplayObject* MuseView::exchangeButton() const {
  return ui_ ? ui_->getChildByName("btn_exchange") : nullptr;
}
// The switch sits inside the mc_auto box rather than directly in ui_, hence the two lookups.
platform::Sprite* MuseView::autoSwitch() const {
  auto* box = ui_ ? dynamic_cast<platform::Sprite*>(ui_->getChildByName("mc_auto")) : nullptr;
  return box ? dynamic_cast<platform::Sprite*>(box->getChildByName("btn_selectAllItem")) : nullptr;
}

bool MuseView::masterShown(int npcId) const {
  platform::DisplayObject* m = master(npcId);
  return m && m->visible();
}

std::string MuseView::seatLabel(int seat) const {
  platform::TextField* t = text("txt_reward" + std::to_string(seat));
  return t ? t->text() : std::string();
}

std::string MuseView::coinLabel() const {
  platform::TextField* t = text("txt_userCoins");
  return t ? t->text() : std::string();
}

void MuseView::setCoins(int64_t coins) {
  util::ExtraTools::setTextField(text("txt_userCoins"), std::to_string(coins), LanConfig::FONT_NUM);
}

// Resets the seat count and the labels but leaves the pictures, which dealResult relies on.
void MuseView::clearSeats() {
  freeSeats_ = kSeats;
  for (int seat = 0; seat < kSeats; ++seat)
    if (platform::TextField* t = text("txt_reward" + std::to_string(seat))) t->setText("");
}

// An empty object is valid input and leaves a bare board; setNull uses that to clean up.
void MuseView::setEnterData(const Json& data) {
  clearSeats();
  for (card::ItemBase* photo : runePhotos_) {
    // The photo returns to a pool and may be shown elsewhere, so this view's click handler must
    // not travel with it.
    photo->removeListenersOf(this);
    std::unique_ptr<platform::DisplayObject> owned = seats_->removeChild(photo);
    // removeChild hands back ownership under the base type. It is released and wrapped again as an
    // ItemBase, the type collectItem takes; the two pointers must not both own the photo.
    owned.release();
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(photo), ItemManager::PHOTO_NO);
  }
  runePhotos_.clear();
  // Runs after the loop, so what is left here is bitmaps and no pooled photo is dropped with them.
  // pictures_ holds plain pointers to these children and is cleared together with them.
  seats_->removeChildren();
  pictures_.clear();
  if (const Json& list = platform::member(data, "AwardList"); list.is_array() || list.is_object())
    for (const Json& award : list) place(intOf(award, "Type"), intOf(award, "Value"));
  showMasters(platform::member(data, "NpcList"));
  setCoins(platform::toInt32(platform::member(data, "Coins")));
}

void MuseView::museAward(const Json& data) {
  showMasters(platform::member(data, "NpcList"));
  setCoins(platform::toInt32(platform::member(data, "Coins")));
  const Json& award = platform::member(data, "AwardItem");
  place(intOf(award, "Type"), intOf(award, "Value"));
}

// The two replies change only the coin label; userCoin, which toggleAuto compares with its
// threshold, is set here.
void MuseView::userInfo(const user::UserInfoVo& profile) {
  userCoin = profile.Coins;
  setCoins(profile.Coins);
  ui_->getChildByName("mc_auto")->setVisible(true);
}

void MuseView::showMasters(const Json& list) {
  std::vector<int> open;
  if (list.is_array() || list.is_object())
    for (const Json& n : list) open.push_back(platform::toInt32(n));
  // Each open master is selected in turn below, so ascending order leaves the highest one
  // selected: a list of 3, 1 ends on 3. This also replaces whatever the player had picked before
  // the reply.
  std::sort(open.begin(), open.end());
  for (int n = 1; n <= MuseClips::kMasters; ++n) master(n)->setVisible(false);
  // A reply that opens no master leaves none selected.
  selected_ = 0;
  shine_->setVisible(false);
  for (int n : open) {
    if (!master(n)) continue;
    // Has to precede selectMaster, which ignores a hidden master.
    master(n)->setVisible(true);
    selectMaster(n);
  }
}

void MuseView::selectMaster(int npcId) {
  platform::DisplayObject* m = master(npcId);
  if (!m || !m->visible()) return;
  selected_ = npcId;
  shine_->setPosition(m->x(), m->y());
  shine_->setVisible(true);
}

void MuseView::place(int type, int value) {
  // A full board shows no further award.
  if (freeSeats_ <= 0) return;
  // Seats fill from 0 upward: with all 10 free the award goes to seat 0, and with 7 free to seat
  // 3.
  const int seat = kSeats - freeSeats_;
  --freeSeats_;
  util::ExtraTools::setTextField(text("txt_reward" + std::to_string(seat)), MuseAwards::boardLabel(type, value),
                                 LanConfig::FONT_MB);
  platform::DisplayObject* picture = nullptr;
  // A rune whose record is not found gives null and takes the bitmap branch, where boardPicture
  // supplies the unknown picture.
  if (auto rune = type == MuseAwards::RUNE ? factory::VoFactory::getRuneVo(value) : nullptr) {
    // The photo and its click handler share this copy, and the handler's shared_ptr keeps it alive
    // for as long as the listener exists.
    std::shared_ptr<card::RuneVo> record = rune->clone();
    std::unique_ptr<card::ItemBase> photo = ItemManager::getInstance().getItem(record, ItemManager::PHOTO_NO);
    photo->dispose();  // no star row on the board
    photo->setName("img_runePhoto");
    photo->setScaleX(MuseClips::kSeatSize / 110);
    photo->setScaleY(MuseClips::kSeatSize / 110);
    photo->addEventListener(
        platform::MouseEvent::CLICK,
        [this, record](platform::Event&) {
          card::ItemSkillView::getInstance().setItemVo(std::any(record));
          card::ItemSkillView::addTo(*this);
        },
        false, 0, this);
    // The layer owns the photo from here on; runePhotos_ keeps a plain pointer so that
    // setEnterData can find it and return it to the pool.
    card::ItemBase* raw = seats_->addChild(std::move(photo));
    runePhotos_.push_back(raw);
    picture = raw;
  } else {
    auto bitmap =
        std::make_unique<platform::Bitmap>(resource::BitmapResource::sharedPicture(MuseAwards::boardPicture(type, value)));
    bitmap->setName("img_award");
    // An empty picture would otherwise cause a division by zero. Both axes are scaled by the
    // width, which keeps the proportions, so a picture that is not square can be taller or shorter
    // than the seat.
    const double w = bitmap->width() > 0 ? bitmap->width() : MuseClips::kSeatSize;
    bitmap->setScaleX(MuseClips::kSeatSize / w);
    bitmap->setScaleY(MuseClips::kSeatSize / w);
    picture = seats_->addChild(std::move(bitmap));
  }
  picture->setPosition(MuseClips::seatX(seat), MuseClips::seatY(seat));
  pictures_.push_back(picture);
}

void MuseView::meditate() {
  if (selected_ <= 0) return;
  callMethod("startMuse", selected_);
}

// Switching off always works, while switching on needs the coins: 79999 shows the tip and 80000 is
// enough. The label is refreshed on all three paths.
void MuseView::toggleAuto() {
  if (autoMuse) {
    autoMuse = false;
  } else if (userCoin >= kAutoMuseCoins) {
    autoMuse = true;
  } else {
    dialog::DialogController::getInstance().showTip(_("autoMuseNoCoinsTips"));
  }
  autoSwitch()->getChildByName("label_selectAll")->setVisible(autoMuse);
}

void MuseView::dealResult(const Json& data) {
  auto entries = [&](const char* key) {
    const Json& l = platform::member(data, key);
    return (l.is_array() || l.is_object()) && !l.empty();
  };
  // With nothing handed over or sold, the board stays as it is and no new enter is requested.
  if (!entries("Rewards") && !entries("Sells")) return;
  if (!result_) {
    // The view is built on first use and kept, so its close listener is added once and not again
    // for each reply.
    result_.make()->setContainer(container());
    result_.get()->addEventListener(
        util::SlideEvent::CURRENT_CLICK, [this](platform::Event&) { closeResult(); }, false, 0, this);
  }
  result_.get()->setInfo(data);
  result_.show(this);
  callMethod("enter");
  // The seats are free and their labels empty at once; the pictures go
  // when the fresh board comes.
  clearSeats();
}

// Runs inside the result view's own event dispatch, so the view is emptied and hidden here but not
// released; that is left to setNull.
void MuseView::closeResult() {
  MuseResultView* r = result_.get();
  if (!r) return;
  r->dispose();
  result_.hide();
  callMethod("dealResultClosed");
}

void MuseView::update() {
  if (MuseResultView* r = result_.get(); r && r->stage()) r->update();
}

// Ends the board's use: the constructor alone adds the button listeners, so after this the
// controls no longer respond. The result view loses its listener before it is released, and the
// rune photos go back to the pool through setEnterData.
void MuseView::setNull() {
  autoMuse = false;
  if (MuseResultView* r = result_.get()) {
    r->removeListenersOf(this);
    r->setNull();
  }
  result_.release();
  setEnterData(Json::object());
  // Covers direct children such as the return button; the masters and the other buttons lie
  // deeper, inside ui_, and need the removals below.
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  for (int n = 1; n <= MuseClips::kMasters; ++n) master(n)->removeListenersOf(this);
  for (platform::DisplayObject* o : {museButton(), oneKeyButton(), exchangeButton(),
                                     static_cast<platform::DisplayObject*>(autoSwitch())})
    if (o) o->removeListenersOf(this);
}

}  // namespace card::muse
