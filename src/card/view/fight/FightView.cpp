/*
 * Builds the battle screen from two card regions, an effect layer, buttons and a result panel, and
 * turns clicks into playback requests. The controller drives it by ticks and calls; the screen
 * answers with events such as FIGHT_ROUND_CHANGE_OVER and FIGHT_REQUEST_ROUND_DATA. A hand choice
 * is shared state: chooseCard adds to selectReadyCard, a click on a hand slot takes a card back,
 * and clearReadyCardCache empties the choice. initFightSetting must run before clicks on cards and
 * fight buttons are heard, and dispose removes the listeners again.
 */
#include "card/view/fight/FightView.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/controller/fight/FightController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/res/fight/EffectClips.h"
#include "card/res/fight/FightClips.h"
#include "card/res/pictures/ArtKit.h"
#include "card/resource/ImageFactory.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/factory/VoFactory.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/card/RuneVo.h"
#include "card/vo/fight/RuneData.h"
#include "card/vo/fight/FightVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/managers/SocketController.h"

namespace card::fight {

namespace {

// The pictures of an effect clip, drawn once and kept for the process:
// clones share them and never change them, and no screen's clone can
// outlive them.
const ::card::util::BitmapClip* drawnOnce(std::unique_ptr<platform::MovieClip> clip) {
  auto parsed = std::make_unique<::card::util::BitmapClip>();
  parsed->parseBitmapSprite(*clip);
  // Ownership is given up for good here; the function-local static of the caller holds the
  // pointer, and its initializer runs once.
  return parsed.release();
}

const ::card::util::BitmapClip& sharedShine() {
  static const ::card::util::BitmapClip* const clip = drawnOnce(::card::res::EffectClips::shineFrame());
  return *clip;
}

const ::card::util::BitmapClip& sharedRuneShine() {
  static const ::card::util::BitmapClip* const clip = drawnOnce(::card::res::EffectClips::runeShine());
  return *clip;
}

}  // namespace

using ::card::config::LanConfig;
using ::card::res::FightClips;
using ::card::util::BitmapClip;
using ::card::util::ExtraTools;
using FC = FightController;

FightView::FightView() {
  skin_ = addChild(FightClips::fightMainUI());
  player_ = addNew<FightCardRegion>(true);
  player_->setPosition(0, 300);
  opponent_ = addNew<FightCardRegion>(false);
  opponent_->setPosition(0, 3);
  round_ = addChild(FightClips::roundController());
  round_->setPosition(864, static_cast<int>((skin_->height() - round_->height()) / 2));
  speed_ = addNew<FightSpdSetting>();
  speed_->setPosition(855, 460);
  speed_->setVisible(FC::getInstance().isSupportFightSpeed &&
                     FightInfo::getInstance().type != FightInfo::FIGHT_TYPE_MANUAL);
  // The frames are added after both regions and so lie above them. With the mouse disabled they
  // let clicks through to the cards below.
  for (FightCardRegion* region : {opponent_, player_}) {
    auto frame = FightClips::tombFrame();
    if (auto at = region->getTombGlobalPos()) {
      const auto p = globalToLocal(*at);
      frame->setPosition(p.x, p.y);
    }
    frame->setMouseEnabled(false);
    addChild(std::move(frame));
  }
  effectLayer_ = addNew<EffectLayer>();
  // A hidden parent for cards that are in no region: makeCard puts new ones here, and onLeave
  // brings them back.
  store_ = addNew<platform::Sprite>();
  store_->setVisible(false);
  runeInfo_ = skin_->child<platform::Sprite>("mc_runeInfo");
  runeInfo_->setMouseEnabled(false);
  runeInfo_->setMouseChildren(false);
  shinePrototype_ = &sharedShine();
  runeEffectbitmapClip_ = &sharedRuneShine();
  auto glow = [this] { return runeEffectbitmapClip_->clone(); };
  player_->runeArea->makeGlow = glow;
  opponent_->runeArea->makeGlow = glow;
  buildLiveWidgets();
  liveTap_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    manualFightClick(dynamic_cast<platform::DisplayObject*>(e.target()));
  });
  setAutoFight(false);
  setSkipEnable(false);
  showEndButton(false);
}

FightView::~FightView() = default;

platform::DisplayObject* FightView::button(const std::string& name) const { return skin_->getChildByName(name); }

// The grey state has no flag of its own; a button counts as greyed as soon as it carries a filter,
// which is what setAutoFight gives it. An unknown name counts as not greyed.
bool FightView::isGreyed(const std::string& name) const {
  auto* b = button(name);
  return b && !b->filters().empty();
}

platform::TextField* FightView::runeInfoText() const { return runeInfo_->child<platform::TextField>("txt_runeOpen"); }

// Colour 0 means that there is no frame, and setCardFrame then passes null to the card. That is
// the answer for an unlisted race and for an evolved card of race 100; race 97 looks the same
// evolved or not.
uint32_t FightView::frameColour(int32_t race, int32_t evolution) {
  // The races' colours of the card frames elsewhere; an evolved card's
  // frame is gilded.
  const bool evolved = evolution > 0;
  switch (race) {
    case 1:
    case 2:
    case 3:
    case 4:
      return evolved ? res::art::mix(res::art::raceColour(race), res::art::kGold, 0.55) : res::art::raceColour(race);
    case 97: return res::art::raceColour(97);
    case 100: return evolved ? 0 : res::art::raceColour(100);
    default: return 0;
  }
}

FightScreenCard* FightView::makeCard(std::shared_ptr<card::CardVo> cardVo) {
  auto* card = store_->addChild(std::make_unique<FightCard>());
  // The id has to be read before the record is moved into the card, since cardVo is empty
  // afterwards.
  const int32_t id = cardVo ? cardVo->CardId : 0;
  card->cardVo = std::move(cardVo);
  // The field face is the full card picture, the hand face its photo.
  auto& pictures = resource::ImageFactory::getInstance();
  card->setPictures(FightClips::cardPicture(pictures.getCardBitmapData(id, ::card::card::ItemManager::SMALL), 110, 170),
                    FightClips::cardPicture(pictures.getCardBitmapData(id, ::card::card::ItemManager::PHOTO), 110, 110));
  // A card that leaves is hidden and put back under the store instead of being destroyed, so
  // pointers held for the whole battle still find it.
  card->onLeave = [this](FightCard& c) {
    c.setVisible(false);
    store_->addChild(&c);
  };
  card->resetData();
  card->setVisible(false);
  return card;
}

void FightView::setCardFrame(FightScreenCard& card, int32_t race, int32_t evolution) {
  auto* c = dynamic_cast<FightCard*>(&card);
  if (!c) return;
  const uint32_t colour = frameColour(race, evolution);
  c->setFightCardFrame(colour ? FightClips::raceFrame(colour) : nullptr);
}

void FightView::initFightSetting(bool opponentFirst, bool autoFight) {
  roundForward_ = opponentFirst;
  // The indicator swings between its two ends: when the opponent begins it starts at frame 1 and
  // runs forward, otherwise it starts at the last frame and runs back.
  round_->gotoAndStop(opponentFirst ? 1 : round_->totalFrames());
  auto& fc = FC::getInstance();
  roundNumber_ = fc.fightVo ? fc.fightVo->round : 0;
  ExtraTools::setTextField(round_->child<platform::TextField>("txt_round"), std::to_string(roundNumber_),
                           LanConfig::FONT_NUM);
  setAutoFight(autoFight);
  speed_->updateInfo();
  ::card::settings::SettingsInfo::getInstance().isOpenFightEffect = true;
  effectLayer_->showAllEffects = true;
  // The id guards against a second listener when set-up runs again, which would handle each click
  // twice.
  if (!tap_)
    tap_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
      auto& me = static_cast<platform::MouseEvent&>(e);
      mouseClicked(dynamic_cast<platform::DisplayObject*>(e.target()), me.stageX, me.stageY);
    });
  if (fc.isManualFight()) setupLiveBattle();
}

void FightView::updateHandler() {
  player_->updateHandler();
  opponent_->updateHandler();
  effectLayer_->updateHandler();
}

// Each call moves one frame, and the turn comes on the call after the end is reached. With ten
// frames, starting at 1, nine calls lead to frame 10 and the tenth raises the event. The direction
// flips before the event goes out, so a listener that steps again already moves the other way.
void FightView::goNextRound() {
  round_->gotoAndStop(round_->currentFrame());
  auto turned = [this] {
    roundForward_ = !roundForward_;
    ++roundNumber_;
    ExtraTools::setTextField(round_->child<platform::TextField>("txt_round"), std::to_string(roundNumber_),
                             LanConfig::FONT_NUM);
    FightEvent e(FightEvent::FIGHT_ROUND_CHANGE_OVER);
    dispatchEvent(e);
  };
  if (roundForward_) {
    if (round_->currentFrame() >= round_->totalFrames())
      turned();
    else
      round_->gotoAndStop(round_->currentFrame() + 1);
  } else {
    if (round_->currentFrame() <= 1)
      turned();
    else
      round_->gotoAndStop(round_->currentFrame() - 1);
  }
}

void FightView::setAutoFight(bool greyed) {
  for (const char* name : {"btn_auto", "btn_end", "btn_attack"}) {
    auto* b = button(name);
    if (greyed)
      BitmapClip::setBlackFilters(*b);
    else
      b->setFilters({});
  }
  // The attack button is hidden on every call, greyed or not, so showAttackButton(true) has to
  // come after this.
  button("btn_attack")->setVisible(false);
}

void FightView::setSkipEnable(bool shown) { button("btn_skip")->setVisible(shown); }
bool FightView::isSkipShown() const { return button("btn_skip")->visible(); }
void FightView::showAttackButton(bool shown) { button("btn_attack")->setVisible(shown); }
void FightView::showEndButton(bool shown) { button("btn_end")->setVisible(shown); }

size_t FightView::glowCount() const {
  return static_cast<size_t>(std::count_if(glows_.begin(), glows_.end(), [](auto* g) { return g != nullptr; }));
}

void FightView::showShineFrame(bool on) {
  if (!on) {
    for (auto*& g : glows_) {
      if (g) {
        g->stop();
        removeChild(g);
      }
      // Clearing the entry makes the next switch-on clone a new glow and keeps glowCount right.
      g = nullptr;
    }
    return;
  }
  for (int i = 0; i < FightScreenRegion::HAND_SLOTS; ++i) {
    FightScreenCard* card = player_->fightReadyCardArea[static_cast<size_t>(i)].get();
    // Only cards that can be played now get a glow; one still waiting is passed over.
    if (!card || card->curWait != 0) continue;
    auto*& g = glows_[static_cast<size_t>(i)];
    if (!g) {
      g = addChild(shinePrototype_->clone());
      g->setMouseEnabled(false);
      g->setMouseChildren(false);
    }
    auto* slot = player_->fightReadyCardCircle[static_cast<size_t>(i)];
    // The slot's centre is taken through global coordinates because the slot sits inside the
    // region. The fixed offsets then place the clip around it: a centre at x 130 puts the clip at
    // 29.4.
    const auto c = globalToLocal(
        slot->parent()->localToGlobal({slot->x() + slot->width() / 2, slot->y() + slot->height() / 2}));
    g->setPosition(c.x - 100.6, c.y - 102.8);
    g->setVisible(true);
    g->play();
    // Adding the glow again lifts it above whatever was added to the screen since it was made.
    addChild(g);
  }
}

void FightView::clearReadyCardCache() {
  for (auto& ref : selectReadyCard) {
    auto* card = dynamic_cast<FightCard*>(ref.get());
    if (!card) continue;
    card->smallCardMode();
    // The index is still found because choosing a card leaves it in the hand list.
    player_->setCardToReadyPos(*card, player_->handIndexOf(card));
    card->clearCurCardBitmap();
  }
  selectReadyCard.clear();
  showShineFrame(false);
}

void FightView::setFightResult(bool win, const RewardArray& rewards, const std::string& text) {
  // A panel left from an earlier call is hidden before the pointer moves on to the new one.
  if (resultPanel_) resultPanel_->hide();
  resultPanel_ = addNew<FightResult>();
  resultPanel_->setVisible(false);
  auto number = [&](int slot) { return rewards.number(slot); };
  resultPanel_->setData(win, number(RewardArray::COINS), number(RewardArray::EXP), number(RewardArray::ATTACK_POINTS),
                        number(RewardArray::CD_TIME), number(RewardArray::ANGER), text);
}

void FightView::setPeakednessWarResult(int32_t first, int32_t second, const std::string& winner,
                                       const std::string& loser) {
  // Live battles keep the plain panel. Without a panel the call does nothing, so setFightResult
  // has to come first.
  if (resultPanel_ && FightInfo::getInstance().type != FightInfo::FIGHT_TYPE_MANUAL)
    resultPanel_->setPeakednessWarResult(first, second, winner, loser);
}

void FightView::showFightResult() {
  if (!resultPanel_) return;
  // Effects and glows may have been added since the panel was made, so it is lifted to the top
  // before it is shown.
  addChild(resultPanel_);
  resultPanel_->show();
  FC::getInstance().isPause = true;
  ria::SocketController::getInstance().disposeAllSocketClients();
}

void FightView::hideFightResult() {
  if (resultPanel_) resultPanel_->hide();
}

void FightView::showRuneInfo(const card::RuneVo& rune) {
  auto* t = runeInfoText();
  static constexpr uint32_t kColours[5] = {0x000000, 0x6600CC, 0x00CCFF, 0x00FF00, 0xFF0000};
  // Properties 1 to 4 pick their own colour, for example 3 gives green; any other value falls back
  // to entry 0, black, and so never reads past the table.
  t->setTextColor(kColours[rune.Property >= 1 && rune.Property <= 4 ? rune.Property : 0]);
  // The name as it is, in the embedded font only when it has every glyph;
  // the box is wide enough for any rune's name, so nothing is shrunk.
  t->setText(rune.RuneName);
  ::card::util::FontUtil::setEmbeddedFons(t, rune.RuneName, LanConfig::FONT_MB);
  // The box changes its parent, so its place is converted first to keep it from jumping. On later
  // calls the effect layer is already the parent and the conversion gives the same point.
  const auto at = effectLayer_->globalToLocal(runeInfo_->parent()->localToGlobal({runeInfo_->x(), runeInfo_->y()}));
  effectLayer_->addChild(runeInfo_);
  runeInfo_->setPosition(at.x, at.y);
  runeInfo_->setVisible(true);
}

void FightView::hideRuneInfo() { runeInfo_->setVisible(false); }

void FightView::initEffects(const std::vector<std::shared_ptr<card::CardVo>>& cards,
                            const std::vector<RuneData*>& runes) {
  effectLayer_->initAllFightSkill(EffectLayer::getSkillType(cards, runes));
}

// A live card wins over the HP ball. When neither can be found the answer is null, and
// showSkillEffect leaves that target out.
platform::DisplayObject* FightView::targetOf(const FightTarget& t) const {
  if (auto* c = t.card.get()) return c;
  if (auto* region = dynamic_cast<FightCardRegion*>(t.hpBallOf)) return region->runeArea->ball();
  return nullptr;
}

void FightView::showSkillEffect(const std::string& name, const std::vector<FightTarget>& targets, bool wholeScreen) {
  std::vector<platform::DisplayObject*> list;
  // For a whole-screen effect the view itself is the one target and the given targets are ignored.
  if (wholeScreen)
    list.push_back(this);
  else
    for (const auto& t : targets)
      if (auto* d = targetOf(t)) list.push_back(d);
  effectLayer_->showSkillEffect(name, list);
}

void FightView::showBuffEffect(int32_t buff, const std::vector<FightTarget>& targets) {
  std::vector<platform::DisplayObject*> list;
  // Buffs belong to cards, so a target that names only a hero's HP ball is dropped.
  for (const auto& t : targets)
    if (auto* c = t.card.get()) list.push_back(c);
  effectLayer_->showBuffEffect(buff, list);
}

void FightView::stopBuffEffect(int32_t buff, FightScreenCard& card) { effectLayer_->stopBuffEffect(buff, {&card}); }
void FightView::stopAllBuffEffect(FightScreenCard& card) { effectLayer_->stopAllBuffEffect({&card}); }
void FightView::clearEffectCache() { effectLayer_->clearCache(); }

void FightView::dispose() {
  if (tap_) removeEventListener(tap_);
  // A zero id makes a second dispose skip the removal and lets initFightSetting register the
  // listener anew.
  tap_ = 0;
  if (liveTap_) removeEventListener(liveTap_);
  liveTap_ = 0;
  upChatPanel_->dispose();
  downChatPanel_->dispose();
  roundGlow_->stop();
  if (commentPanel_) commentPanel_->dispose();
  showShineFrame(false);
  speed_->dispose();
  if (resultPanel_) resultPanel_->dispose();
}

// The auto button sends 0 and the end and attack buttons send 1; in both cases the current choice
// travels with the event.
void FightView::requestRound(int isManual) {
  FightEvent e(FightEvent::FIGHT_REQUEST_ROUND_DATA);
  e.isManual = isManual;
  e.cardList = selectReadyCard;
  dispatchEvent(e);
}

// The cases are tried in order: auto and skip work in any phase, then card and rune details, and
// only then the steps of a hand choice. A click that an earlier case handles never reaches a later
// one.
void FightView::mouseClicked(platform::DisplayObject* target, double stageX, double stageY) {
  auto& fc = FC::getInstance();
  if (target == button("btn_auto") && !isGreyed("btn_auto")) {
    if (FC::hooks().setMonitor) FC::hooks().setMonitor(7);
    FightEvent guide(FightEvent::FIGHT_GUIDE_STEP);
    dispatchEvent(guide);
    effectLayer_->clearCache();
    requestRound(0);
    return;
  }
  if (target == button("btn_skip") && isSkipShown()) {
    fc.skipToResult();
    return;
  }
  FightCard* card = nullptr;
  // The click may land on an inner part of a card, so the parents are searched until the card
  // itself turns up.
  for (auto* d = target; d && !card; d = d->parent()) card = dynamic_cast<FightCard*>(d);
  const bool choosing = fc.actionStatus == FC::STATE_ACTION_SELECT;
  // While choosing, a small card with no wait left is kept for the choice below. A small card with
  // a wait of 2 opens its detail instead, as does a large one.
  if (card && !(choosing && !card->isLargeMode() && card->curWait == 0) && card->cardAttVisible) {
    // The card detail opens over the battle, which waits meanwhile.
    fc.isPause = true;
    if (onCardDetail)
      onCardDetail(*card);
    else
      openCardDetail(*card);
    return;
  }
  RuneSlot* slot = nullptr;
  for (auto* d = target; d && !slot; d = d->parent()) slot = dynamic_cast<RuneSlot*>(d);
  if (slot && slot->runeData) {
    fc.isPause = true;
    openRuneDetail(*slot->runeData);
    return;
  }
  // From here on clicks belong to the hand choice, which must wait until the lower region has
  // finished its motion; otherwise a card could be placed while the row is still moving.
  if (!choosing || player_->animationStatus != FightScreenRegion::ANIMATION_NONE) return;
  // Live auto-play plays the hand by itself.
  if (fc.isManualFight() && fc.isDepositManualFight) return;
  // The grey state of the end button stands for both buttons, since setAutoFight greys them
  // together.
  if ((target == button("btn_end") || target == button("btn_attack")) && !isGreyed("btn_end")) {
    requestRound(1);
    return;
  }
  if (card) {
    if (player_->handIndexOf(card) < 0 || card->curWait > 0) return;
    // A chosen card is still in the hand list, so a second click on it would otherwise enter it
    // twice.
    if (std::any_of(selectReadyCard.begin(), selectReadyCard.end(), [&](auto& r) { return r.get() == card; }))
      return;
    chooseCard(*card);
    return;
  }
  // Taking a card back: the click hits the hand slot that the card left, and the picture under the
  // click point tells which chosen card belongs there.
  for (size_t i = 0; i < player_->fightReadyCardCircle.size(); ++i) {
    if (target != player_->fightReadyCardCircle[i]) continue;
    for (auto it = selectReadyCard.begin(); it != selectReadyCard.end(); ++it) {
      auto* chosen = dynamic_cast<FightCard*>(it->get());
      if (!chosen || !chosen->curCardPicture() || !chosen->curCardPicture()->hitTestPoint(stageX, stageY)) continue;
      // Erasing ends the use of the iterator, so the card's pointer was fetched before and the
      // method returns without looping on.
      selectReadyCard.erase(it);
      chosen->clearCurCardBitmap();
      player_->removeCardFromFightPos(*chosen, static_cast<int32_t>(i));
      selectCardState = 2;
      return;
    }
  }
}

void FightView::openCardDetail(FightCard& card) {
  if (!card.cardVo) return;
  // A copy: the popup shows the static wait and, when evolved, the
  // evolved cost, and the battle's record stays as it is.
  auto copy = std::make_shared<card::CardVo>(*card.cardVo);
  // When no static record is found, the copy keeps the wait of the battle's record.
  if (auto stat = ::card::factory::VoFactory::getInstance().getCardVo(copy->CardId)) copy->Wait = stat->Wait;
  if (copy->Evolution == 1) copy->Cost = copy->EvoCost;
  auto& popup = card::ItemSkillView::getInstance();
  popup.setItemVo(copy, true);
  // The hook may be unset or give no parent; the popup is then filled but not put on the screen.
  if (auto* main = FC::hooks().mainMc ? FC::hooks().mainMc() : nullptr) card::ItemSkillView::addTo(*main);
}

void FightView::openRuneDetail(const RuneData& rune) {
  auto stat = ::card::factory::VoFactory::getRuneVo(rune.RuneId);
  if (!stat) return;
  // The level of this battle is written to a copy, so the static rune record keeps its own.
  auto copy = std::make_shared<card::RuneVo>(*stat);
  copy->Level = rune.Level;
  card::ItemSkillView::getInstance().setItemVo(copy, true);
  if (auto* main = FC::hooks().mainMc ? FC::hooks().mainMc() : nullptr) card::ItemSkillView::addTo(*main);
}

void FightView::chooseCard(FightCard& card) {
  auto& fc = FC::getInstance();
  selectReadyCard.push_back(&card);
  card.parseCurCardBitmap();
  // The snapshot is placed while the card is still on its hand slot, directly above it in the same
  // parent, so it marks the spot once the card has gone to the field.
  if (auto picture = card.takeSnapshotPicture()) {
    picture->setPosition(card.x() - 13, card.y());
    auto* parent = card.parent();
    const int at = parent->getChildIndex(&card);
    parent->addChildAt(std::move(picture), at + 1);
  }
  const int32_t idx = player_->getLastEmptyIdxOfFightArea();
  // Five slots are in view. With the window at 0, index 5 is outside, and paging to 1 shows 1 to 5
  // with the new card last. With the window at 4, index 2 is outside as well and the window
  // returns to 0.
  const bool outOfView = idx < player_->curCircleIdx || idx > player_->curCircleIdx + 4;
  if (outOfView && player_->hasFieldCard()) {
    // The card is not placed on this path: it waits here with its index while the row pages, and
    // the action status tells the controller that a paging is under way.
    tmp_Card = &card;
    select_EmptyIdx = idx;
    fc.actionStatus = FC::STATE_ACTION_CHANGE_FIGHT_AREA;
    player_->setFightCardCircle(std::max(0, idx - 4));
    return;
  }
  // With nothing on the row to page, the window moves at once and the card
  // goes straight to its slot, so the choice never waits for a paging that
  // does not come.
  if (outOfView) player_->curCircleIdx = std::max(0, idx - 4);
  placeChosen(card, idx);
}

void FightView::placeChosen(FightCard& card, int32_t idx) {
  // The field entry is added beside the hand entry, so the choice can still be undone.
  player_->addSelectCardToFightPos(card, idx);
  selectCardState = 1;
}

}  // namespace card::fight
