/*
 * Runs the world boss screen, from building its parts to showing a record, counting down and
 * answering taps. applyBossData fills the screen from a record, together with the times held as
 * shared state in BossModel, so those must be set before it is called. Two one-second timers then
 * count these times down in place: counter_ the line-up cooldown, endTimer_ the time until the
 * boss flees. The boss's end can come through a record, updateHp or the last tick of endTimer_,
 * and each path stops that timer, clears the time text and sets the title. Taps reach one
 * listener, which passes most of them on as named calls.
 */
#include "card/view/worldBoss/WorldBossView.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/worldBoss/WorldBossController.h"
#include "card/factory/VoFactory.h"
#include "card/model/worldBoss/BossModel.h"
#include "card/res/worldBoss/WorldBossClips.h"
#include "card/resource/ImageFactory.h"
#include "card/util/FontUtil.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/main/MainView.h"
#include "card/view/worldBoss/AutoWorldBossView.h"
#include "card/view/worldBoss/BossHpView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/worldBoss/BossVo.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/time/Timer.h"

namespace card::worldBoss {

using config::LanConfig;
using res::WorldBossClips;

namespace {

WorldBossController& controller() { return WorldBossController::getInstance(); }

// A null container gives null, so a part missing from the layout is carried on as null and the
// code that uses it checks for that.
platform::DisplayObject* findIn(platform::DisplayObjectContainer* in, const std::string& name) {
  return in ? in->findByName(name) : nullptr;
}

// An id of a card that the answer named (not empty, not 0).
bool namesCard(const std::string& id) { return !id.empty() && platform::toInt(platform::Json(id)) != 0; }

}  // namespace

WorldBossView::WorldBossView() {
  setName("WorldBossView");
  addChild(WorldBossClips::background())->setName("uiBg");
  addChild(WorldBossClips::titleBand("WORLD BOSS"));
  worldBossUI_ = addChild(WorldBossClips::worldBossView());
  titleMc_ = dynamic_cast<platform::MovieClip*>(findIn(worldBossUI_, "titleMc"));

  addChild(WorldBossClips::button("UI_CardGroupBtn", "DECKS", 150, 52, 0x2A4060))->setPosition(30, 574);
  addChild(WorldBossClips::button("UI_mallBtn", "SHOP", 150, 52, 0x2A4060))->setPosition(196, 574);
  timeController_ = addChild(WorldBossClips::timeController());
  timeController_->setPosition(520, 366);
  addChild(WorldBossClips::button("btn_returnBtn", "RETURN", 130, 52, 0x2A3A50))->setPosition(14, 14);
  addChild(WorldBossClips::button("UI_WorldBoss_FightBtn", "FIGHT", 190, 112, 0x9A2A18))->setPosition(520, 440);
  addChild(WorldBossClips::button("UI_WorldBoss_Rank_Btn", "HONOUR RANKING", 210, 52))->setPosition(728, 440);
  autoFightBtn_ = addChild(WorldBossClips::button("Btn_AutoWorldBoss", "AUTO ATTACK", 210, 52));
  autoFightBtn_->setPosition(728, 500);
  autoFightBtn_->setVisible(false);

  auto bar = std::make_unique<BossHpView>();
  bar->setPosition(30, 496);
  hp = worldBossUI_->addChild(std::move(bar));

  // Each picture lies just beneath its frame, which covers it and takes
  // its taps.
  const char* frames[] = {"mc_headIcon", "weakCard1Mc", "weakCard2Mc"};
  // Index 0 is the boss, 1 and 2 the weak cards; pictures_, frames_ and cardsId_ all share this
  // order. A frame that is not found leaves its picture null, and setHeadIcon then skips that
  // slot.
  for (int i = 0; i < 3; ++i) {
    frames_[i] = dynamic_cast<platform::Sprite*>(findIn(worldBossUI_, frames[i]));
    if (!frames_[i] || !frames_[i]->parent()) continue;
    platform::DisplayObjectContainer* holder = frames_[i]->parent();
    auto picture = std::make_unique<platform::Bitmap>();
    picture->setSmoothing(true);
    picture->setName(i == 0 ? "headIcon" : "weakIcon" + std::to_string(i));
    // Inserting at the frame's own index pushes the frame one place up, which puts the picture
    // directly below it.
    pictures_[i] = holder->addChildAt(std::move(picture), holder->getChildIndex(frames_[i]));
    // The frames take no taps until applyBossData has given them card ids to show.
    frames_[i]->setMouseEnabled(false);
  }

  // Neither timer starts here: startCount starts this one, and applyBossData the other when a
  // living boss has time left.
  counter_ = std::make_unique<platform::Timer>(kTickMs);
  counter_->addEventListener(
      platform::TimerEvent::TIMER, [this](platform::Event&) { countDown(); }, false, 0, this);
  endTimer_ = std::make_unique<platform::Timer>(kTickMs);
  endTimer_->addEventListener(
      platform::TimerEvent::TIMER, [this](platform::Event&) { endCounter(); }, false, 0, this);

  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
  // Until the first record comes the screen shows no cooldown and the fled title.
  setTime(0);
  setTitle(TITLE_FLED);
}

// Defined here because the unique_ptr members need Timer as a complete type.
WorldBossView::~WorldBossView() = default;

int WorldBossView::clearPrice(double seconds) {
  // Written as a negation so that NaN also costs nothing. Above 0 each begun minute counts in
  // full: 60 seconds cost 10, 61 seconds cost 20.
  if (!(seconds > 0)) return 0;
  return static_cast<int>(std::ceil(seconds / 60)) * kPricePerMinute;
}

platform::TextField* WorldBossView::field(const std::string& name) const {
  return dynamic_cast<platform::TextField*>(part(name));
}

platform::DisplayObject* WorldBossView::part(const std::string& name) const {
  // The search needs a non-const container, hence the cast; the lookup itself changes nothing
  // here.
  return findIn(const_cast<WorldBossView*>(this), name);
}

bool WorldBossView::endTimerRunning() const { return endTimer_->running(); }
bool WorldBossView::counterRunning() const { return counter_->running(); }

// A null field is skipped, so callers can pass the result of field() unchecked. The font is set
// after the text and for that same text.
void WorldBossView::setText(platform::TextField* f, const std::string& text) {
  if (!f) return;
  f->setText(text);
  util::FontUtil::setEmbeddedFons(f, text, LanConfig::FONT_MB);
}

void WorldBossView::setTitle(int frame) {
  if (titleMc_) titleMc_->gotoAndStop(frame);
}

void WorldBossView::setAutoFightButton(bool shown) { autoFightBtn_->setVisible(shown); }

// Can be called again for each new record: names, pictures, HP and title are all set anew, and the
// flee countdown is started or stopped to match.
void WorldBossView::applyBossData(const BossVo& vo) {
  cardsId_ = {std::to_string(vo.bossCardId), vo.feebleCard(0), vo.feebleCard(1)};
  bossLevel_ = platform::toInt32(vo.bossCardLevel);
  // When no card is found for the boss's id, the name shown before stays; a weak card that is not
  // found has its name cleared instead.
  if (auto boss = factory::VoFactory::getInstance().getCardVo(cardsId_[0]))
    setText(field("bossNameTxt"), boss->CardName);
  setText(field("txt_honor"), vo.myHonorText());
  for (int i = 0; i < 3; ++i) setHeadIcon(pictures_[i], frames_[i], cardsId_[i]);
  for (int i = 1; i <= 2; ++i) {
    auto weak = factory::VoFactory::getInstance().getCardVo(cardsId_[i]);
    setText(field("txt_name" + std::to_string(i)), weak ? weak->CardName : std::string());
  }
  for (platform::Sprite* frame : frames_)
    if (frame) frame->setMouseEnabled(true);

  // The total goes in before the current value, so that setHp works with the total of this record
  // and not of the last one.
  hp->totalHp = vo.bossHp;
  hp->setHp(vo.bossCurrentHp);

  const bool dead = BossHpView::bossDied();
  // Time left and a living boss give the title TITLE_HERE and a running countdown. A dead boss
  // gets TITLE_DEAD whatever time is left, and a living one with no time left gets TITLE_FLED.
  if (BossModel::bossEndTime > 0) {
    if (dead) {
      stopEndTimer();
      setTitle(TITLE_DEAD);
      setText(field("txt_leftTime"), "");
    } else {
      setTitle(TITLE_HERE);
      setText(field("txt_leftTime"), arena::ArenaUI::formToTimeString(BossModel::bossEndTime));
      // A countdown that is already running goes on from the new bossEndTime, because each tick
      // reads the model afresh.
      if (!endTimer_->running()) endTimer_->start();
    }
  } else {
    stopEndTimer();
    setText(field("txt_leftTime"), "");
    setTitle(dead ? TITLE_DEAD : TITLE_FLED);
  }
}

void WorldBossView::stopEndTimer() { endTimer_->stop(); }

void WorldBossView::setHeadIcon(platform::Bitmap* picture, platform::DisplayObject* frame, const std::string& cardId) {
  if (!picture || !frame) return;
  // No card named: the frame stays empty.
  if (!namesCard(cardId)) {
    picture->setBitmapData(nullptr);
    return;
  }
  auto data = resource::ImageFactory::getInstance().getCardBitmapData(
      static_cast<int>(platform::toInt(platform::Json(cardId))), resource::ImageFactory::PHOTO);
  // Set even when there is no image, so that the last card's photo does not stay; the size check
  // that follows also keeps the scale from dividing by zero.
  picture->setBitmapData(data);
  if (!data || data->width() <= 0) return;
  // The photo grows to fill its frame, less the border.
  const double inner = frame->width() - 16;
  // The longer side is fitted to the frame's width less 16, then the photo is centred. In a 116 by
  // 116 frame a 200 by 100 photo gets scale 0.5, so it shows as 100 by 50, offset by 8 and 33. The
  // sizes come from the data and not from the picture, so an earlier scale does not add up.
  const double scale = inner / std::max(data->width(), data->height());
  picture->setScale(scale);
  picture->setPosition(frame->x() + std::floor((frame->width() - data->width() * scale) / 2),
                       frame->y() + std::floor((frame->height() - data->height() * scale) / 2));
}

// A value above 0 only moves the bar. Zero or less ends the fight on screen at once, without
// waiting for the flee countdown; bossDied comes here with 0.
void WorldBossView::updateHp(int64_t value) {
  hp->setHp(value);
  if (value > 0) return;
  stopEndTimer();
  main::MainController::getInstance().hideWorldBoss();
  setText(field("txt_leftTime"), "");
  setTitle(TITLE_DEAD);
}

void WorldBossView::startCount() {
  // The check leaves a running cooldown alone, so repeated calls are harmless to its rhythm.
  if (!counter_->running()) counter_->start();
}

// Does not go through setText because the time uses the number font, FONT_NUM.
void WorldBossView::setTime(double seconds) {
  if (platform::TextField* t = field("txt_time")) {
    const std::string shown = arena::ArenaUI::formToTimeString(seconds);
    t->setText(shown);
    util::FontUtil::setEmbeddedFons(t, shown, LanConfig::FONT_NUM);
  }
}

// Lowers the model's own value, which askClearTime also reads for the price. From 2 the ticks show
// 1 and 0, and a third tick finds 0 and stops the timer.
void WorldBossView::countDown() {
  if (BossModel::canLineUpCd > 0)
    --BossModel::canLineUpCd;
  else
    counter_->stop();
  setTime(BossModel::canLineUpCd);
}

// The end is handled one tick after 0 is shown: from 2 the ticks show 1 and 0, and the third runs
// the steps below the return. Those stop the timer first, so they run once for each countdown.
void WorldBossView::endCounter() {
  if (BossModel::bossEndTime > 0) {
    --BossModel::bossEndTime;
    setText(field("txt_leftTime"), arena::ArenaUI::formToTimeString(BossModel::bossEndTime));
    return;
  }
  BossModel::bossEndTime = 0;
  stopEndTimer();
  main::MainController::getInstance().hideWorldBoss();
  setText(field("txt_leftTime"), "");
  controller().bossGone();
  controller().refreshState();
  // Chosen last, after the controller has been told, and by the boss's state at that moment, since
  // the time can run out on a dead boss too.
  setTitle(BossHpView::bossDied() ? TITLE_DEAD : TITLE_FLED);
}

// Does nothing when no cooldown is left. The price is fixed when the dialog opens and does not
// follow the countdown: with 125 seconds left it says 30, even if the answer comes much later.
void WorldBossView::askClearTime() {
  const double left = BossModel::canLineUpCd;
  if (left <= 0) return;
  // The client's own reckoning; the server charges what it charges.
  const int price = clearPrice(left);
  // The answer comes later, so the callback holds the view weakly and drops OK if the view is
  // gone. PAY does not need the view, and CANCEL does nothing.
  platform::WeakRef<WorldBossView> weak(this);
  dialog::DialogController::getInstance().showInfo(
      LanConfig::replace(_("clearCoolTime"), price), std::vector<std::string>{"OK", "CANCEL", "PAY"},
      [weak](const std::string& button) {
        if (button == "OK") {
          if (WorldBossView* v = weak.get()) v->callMethod("clearTime");
        } else if (button == "PAY") {
          shop::ShopController::getInstance().openPurchaseViewAction();
        }
      });
}

// Ids that are empty or 0, and cards the factory does not find, open nothing. The card is handed
// to ItemSkillView before the popup is asked for.
void WorldBossView::showDetail(const std::string& cardId) {
  if (!namesCard(cardId)) return;
  auto card = factory::VoFactory::getInstance().getCardVo(cardId);
  if (!card) return;
  // The boss shows at its level.
  if (cardId == cardsId_[0]) card->Level = bossLevel_;
  card::ItemSkillView::getInstance().setItemVo(card, true);
  cardGroup::DeployController::getInstance().showDetailAction();
}

void WorldBossView::tapped(platform::DisplayObject* target) {
  // The target may be a part inside a button, so the search climbs through the parents up to this
  // view, and the first match wins. A tap that meets no known name is ignored.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    // The automatic attack's panel answers its own taps.
    if (auto_ && o == auto_) return;
    const std::string& name = o->name();
    if (name == "UI_WorldBoss_FightBtn") return callMethod("doFight");
    if (name == "UI_WorldBoss_Rank_Btn") return callMethod("showRank");
    // Does not open the panel itself; it asks the model for the list, and showAutoFightView puts
    // the panel up.
    if (name == "Btn_AutoWorldBoss") return BossModel::getInstance().requestAutoAttackWorldBossList();
    if (name == "UI_CardGroupBtn") return callMethod("showGroupCard", main::MainView::ENTRANCE_CARD_GROUP);
    if (name == "UI_mallBtn") return callMethod("showMall", main::MainView::ENTRANCE_MALL);
    if (name == "btn_returnBtn") return callMethod("closeWorldBoss");
    if (name == "btn_plusTime") return askClearTime();
    for (int i = 0; i < 3; ++i)
      if (o == frames_[i]) return showDetail(cardsId_[i]);
  }
}

// Makes the panel on the first call and adds the same one again on later calls, until
// hideAutoFightView drops it.
void WorldBossView::showAutoFightView() {
  if (!auto_) auto_ = addChild(std::make_unique<AutoWorldBossView>());
  addChild(auto_);
}

void WorldBossView::hideAutoFightView() {
  AutoWorldBossView* panel = auto_;
  // Cleared before the panel is disposed of, so that a call coming back during dispose finds no
  // panel.
  auto_ = nullptr;
  if (panel) panel->dispose();
}

// Like the other calls passed on to the panel below, this has no effect while the panel is not
// open, and nothing is kept for later.
void WorldBossView::stopAutoFight() {
  if (auto_) auto_->stopAutoFight();
}
void WorldBossView::startAutoFight() {
  if (auto_) auto_->startAutoFight();
}
void WorldBossView::setWorldBossFightInfos(const platform::Json& answer) {
  if (auto_) auto_->setWorldBossFightInfos(answer);
}
void WorldBossView::updateCash() {
  if (auto_) auto_->updateMoney();
}
void WorldBossView::showAutoFightPriceView() {
  if (auto_) auto_->showAutoFightPriceView();
}
void WorldBossView::updateWorldBossFightInfos() {
  if (auto_) auto_->update();
}

void WorldBossView::show() { controller().putOnMain(); }
void WorldBossView::hide() { controller().closeWorldBossAction(); }

// Stops the ticking but keeps the timers, so startCount and applyBossData can start them again.
// The times in BossModel stay where they stood.
void WorldBossView::dispose() {
  counter_->stop();
  endTimer_->stop();
}

}  // namespace card::worldBoss
