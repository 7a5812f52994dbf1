/*
 * Drives one fighter through its states. setState() does the work of entering a state once, while
 * update() advances the moving, hurt, HP change and fading states a step per call. A walk ends in
 * the state stored by setStateAfterMove(), and a hit runs from hurt through HP change back to
 * fight. New HP given to updateHp() waits until the HP change step, so the bars move only after
 * the hit has shown. The callbacks fire after the state has been set, so they may set another one.
 */
#include "card/view/battle/CorpsPlayer.h"

#include <algorithm>
#include <cmath>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/StaticText.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/view/battle/CorpsRacePictures.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::battle {

CorpsPlayer::CorpsPlayer() {
  setName("mc_CorpsPlayer");
  setMouseChildren(false);
  figure_ = addNew<platform::Bitmap>();
  figure_->setName("bm_figure");
  name_ = res::addStaticText(*this, "txt_Name", -60, 0, 120, 20, 14);
  fightName_ = res::addStaticText(*this, "txt_FightName", -60, 0, 120, 20, 14);
  for (platform::TextField* t : {name_, fightName_}) {
    platform::TextFormat f = t->defaultTextFormat();
    f.align = platform::TextFormatAlign::Center;
    t->setDefaultTextFormat(f);
  }
  hp_ = addNew<platform::Sprite>();
  hp_->setName("mc_hp");
  hp_->graphics().beginFill(0x101010, 1);
  hp_->graphics().drawRect(0, 0, kBarWidth + 2, 10);
  hp_->graphics().endFill();
  heroBar_ = hp_->addNew<platform::Sprite>();
  heroBar_->setName("mc_HeroHp");
  heroBar_->setPosition(1, 1);
  cardsBar_ = hp_->addNew<platform::Sprite>();
  cardsBar_->setName("mc_CardsHp");
  // The bars are 3.5 high: the hero's covers 1 to 4.5 and the cards' 5.5 to 9, inside a backing 10
  // high.
  cardsBar_->setPosition(1, 5.5);
  name_->setVisible(false);
  fightName_->setVisible(false);
  hp_->setVisible(false);
}

CorpsPlayer::~CorpsPlayer() = default;

// An avatar without a card counts as race 0.
int CorpsPlayer::getRaceByUid(int32_t avatar) {
  const auto card = factory::VoFactory::getInstance().getCardVo(avatar);
  return card ? card->Race : 0;
}

// Refits the object for another fighter. The state, the stored next state and the destination are
// left alone, so the caller sets those itself.
void CorpsPlayer::setPlayer(const FightUserItem& item, std::shared_ptr<platform::BitmapData> figure, int race) {
  if (hurt_) {
    removeChild(hurt_);
    hurt_ = nullptr;
  }
  playerVo = item;
  race_ = race;
  figure_->setBitmapData(race >= 0 && race <= 4 ? std::move(figure) : nullptr);
  figure_->setPosition(CorpsRacePictures::leftEdge(race), -CorpsRacePictures::kHeight);
  // Names are plain text, whatever the server put in them.
  for (platform::TextField* t : {name_, fightName_}) {
    util::ExtraTools::setTextField(t, item.NickName, config::LanConfig::FONT_MB);
    t->setHeight(t->textHeight() + 4);
  }
  // The fighter's own point is at the figure's feet, so everything above it has a negative y. With
  // a text height of 20 the fields are 24 high: name_ goes to -68, fightName_ to -72 and the bars
  // to -70.
  const double top = -CorpsRacePictures::kHeight;
  name_->setY(top - name_->height() - name_->height() / 3);
  fightName_->setY(top - fightName_->height() - fightName_->height() / 2);
  hp_->setPosition(-(kBarWidth + 2) / 2, fightName_->y() + fightName_->height() - 12 - 10);
  name_->setVisible(false);
  fightName_->setVisible(false);
  hp_->setVisible(false);
  initHp(item.HP, item.CARDHP);
  stageId = -1;
}

// The starting values become the maxima, with negatives taken as 0. The waiting values are zeroed
// too, so an HP change without a prior updateHp() empties both bars.
void CorpsPlayer::initHp(int32_t hero, int32_t cards) {
  hero_ = heroMax_ = std::max(0, hero);
  cards_ = cardsMax_ = std::max(0, cards);
  heroNew_ = cardsNew_ = 0;
  drawBars();
}

void CorpsPlayer::updateHp(int32_t hero, int32_t cards) {
  heroNew_ = hero;
  cardsNew_ = cards;
}

// A maximum of 0 gives an empty bar instead of a division by zero. 30 HP of 40 gives 0.75, drawn
// 37.5 wide.
double CorpsPlayer::heroBar() const { return heroMax_ <= 0 ? 0 : std::clamp(double(hero_) / heroMax_, 0.0, 1.0); }
double CorpsPlayer::cardsBar() const {
  return cardsMax_ <= 0 ? 0 : std::clamp(double(cards_) / cardsMax_, 0.0, 1.0);
}

void CorpsPlayer::drawBars() {
  heroBar_->graphics().clear();
  heroBar_->graphics().beginFill(0xE03030);
  heroBar_->graphics().drawRect(0, 0, std::max(0.0, heroBar() * kBarWidth), 3.5);
  heroBar_->graphics().endFill();
  cardsBar_->graphics().clear();
  cardsBar_->graphics().beginFill(0x30A0E0);
  cardsBar_->graphics().drawRect(0, 0, std::max(0.0, cardsBar() * kBarWidth), 3.5);
  cardsBar_->graphics().endFill();
}

void CorpsPlayer::showNames(bool fighting) {
  name_->setVisible(!fighting);
  fightName_->setVisible(fighting);
  hp_->setVisible(fighting);
  setVisible(true);
}

// Sets state_ directly, so the names and filters stay as they are during the walk. The walk begins
// only once a destination is set.
void CorpsPlayer::setStateAfterMove(int state) {
  state_ = STATE_MOVE;
  next_ = state;
}

void CorpsPlayer::setState(int state) {
  // Removes the black filter left by an earlier fade.
  figure_->setFilters({});
  state_ = state;
  switch (state) {
    case STATE_WAIT:
    case STATE_MOVE: showNames(false); break;
    case STATE_READY: {
      showNames(true);
      if (hurt_) removeChild(hurt_);
      hurt_ = addNew<platform::Sprite>();
      hurt_->setName("mc_Attacked");
      hurt_->graphics().beginFill(0xFFE040, 0.8);
      hurt_->graphics().drawCircle(0, 0, 16);
      hurt_->graphics().endFill();
      hurt_->setY(-CorpsRacePictures::kHeight / 2.0);
      hurt_->setVisible(false);
      hurtFrame_ = 0;
      // Set before the callbacks, so that a state chosen inside one of them is not overwritten.
      state_ = STATE_FIGHT;
      if (onArrived) onArrived(*this);
      if (onReady) onReady(*this);
      break;
    }
    case STATE_FIGHT: showNames(true); break;
    case STATE_HURT:
      if (hurt_) {
        hurt_->setVisible(true);
        hurtFrame_ = 0;
      }
      break;
    case STATE_HP_CHANGE: break;
    case STATE_DEADING:
      name_->setVisible(false);
      fightName_->setVisible(false);
      hp_->setVisible(false);
      util::BitmapClip::setBlackFilters(*figure_);
      setVisible(true);
      break;
    case STATE_DEAD:
      figure_->setAlpha(1);
      setVisible(false);
      if (hurt_) {
        removeChild(hurt_);
        hurt_ = nullptr;
      }
      // The bars are refilled and the alpha restored, so the object can be shown again.
      hero_ = heroMax_;
      cards_ = cardsMax_;
      drawBars();
      if (onDead) onDead(*this);
      break;
    default: break;
  }
}

void CorpsPlayer::update() {
  switch (state_) {
    case STATE_MOVE: {
      if (!destination_) break;
      // Each update halves the distance left. From 100 away the eighth update leaves about 0.39,
      // within the 0.5 limit, and the fighter snaps to the point.
      setX(x() + (destination_->x - x()) * 0.5);
      setY(y() + (destination_->y - y()) * 0.5);
      if (std::hypot(destination_->x - x(), destination_->y - y()) <= 0.5) {
        setPosition(destination_->x, destination_->y);
        const int next = next_ >= 0 ? next_ : STATE_WAIT;
        // Both are cleared before setState(), because its callbacks may order a new walk that
        // clearing afterwards would wipe out.
        next_ = -1;
        destination_.reset();
        setState(next);
      }
      break;
    }
    case STATE_HURT:
      if (++hurtFrame_ >= kHurtFrames) {
        if (hurt_) hurt_->setVisible(false);
        setState(STATE_HP_CHANGE);
      }
      break;
    case STATE_HP_CHANGE:
      // HP above the old maximum raises the maximum, so the bar shows full.
      heroMax_ = std::max(heroMax_, heroNew_);
      cardsMax_ = std::max(cardsMax_, cardsNew_);
      hero_ = std::max(0, heroNew_);
      cards_ = std::max(0, cardsNew_);
      drawBars();
      setState(STATE_FIGHT);
      if (onHit) onHit(*this);
      break;
    case STATE_DEADING:
      if (figure_->alpha() > 0) {
        // The fixed 0.02 brings the alpha down to 0; an eighth of the rest alone would only creep
        // towards it. From 1 it goes to 0.855, then about 0.728.
        figure_->setAlpha(figure_->alpha() - (0.02 + figure_->alpha() / 8));
      } else {
        setState(STATE_DEAD);
      }
      break;
    default: break;
  }
}

void CorpsPlayer::dispose() {
  onArrived = onReady = onHit = onDead = nullptr;
  if (hurt_) {
    removeChild(hurt_);
    hurt_ = nullptr;
  }
}

}  // namespace card::battle
