/*
 * Builds the battle screen and turns the controller's round orders into fighters walking, clashing
 * and dying. A joining fighter gets a lane number and a destination, its area walks it there, and
 * the ready event enters it in the lane. A fight starts only when both fighters stand ready in
 * that lane. The areas report arrivals, hits and deaths through callbacks that feed the
 * controller's count of round items. Lanes and areas hold plain pointers to the same fighters, so
 * a fighter has to leave the lanes before its area reuses it.
 */
#include "card/view/battle/CorpsBattleView.h"

#include "card/config/LanConfig.h"
#include "card/controller/battle/CorpsBattleController.h"
#include "card/res/StaticText.h"
#include "card/res/menu/PlainControls.h"
#include "card/util/ExtraTools.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/battle/CorpsBattleWidgets.h"
#include "card/view/battle/CorpsPlayer.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::battle {

namespace {
CorpsBattleController& controller() { return CorpsBattleController::getInstance(); }
}  // namespace

CorpsBattleView::CorpsBattleView() {
  setName("corpsBattleView");
  panel_ = addNew<platform::Sprite>();
  panel_->setName("mc_BattlePanel");
  platform::Graphics& g = panel_->graphics();
  g.beginFill(0x2A2418);
  g.drawRect(0, 0, 960, 640);
  g.endFill();
  g.beginFill(0x4A3A24);
  g.drawRect(330, 60, 300, 580);
  g.endFill();
  platform::TextField* time = res::addStaticText(*panel_, "txt_time", 330, 10, 300, 44, 28);
  platform::TextFormat f = time->defaultTextFormat();
  f.align = platform::TextFormatAlign::Center;
  time->setDefaultTextFormat(f);
  res::plainButton(*panel_, "btn_exitBattle", "EXIT", 800, 8, 150, 50);
  res::plainButton(*panel_, "btn_collocation", "LEAVE LINE", 10, 8, 170, 50)->setVisible(false);

  CorpsWarriorsArea::Events events;
  events.figure = [](int race) { return controller().racePicture(race); };
  events.arrived = [](CorpsPlayer&) { controller().updateRoundItemCount("arrived"); };
  events.hit = [](CorpsPlayer&) { controller().updateRoundItemCount("hit"); };
  // Builds the ready handler for one side. The pointers in stages_ are read when the event fires,
  // not now, so the handler may be made before the lanes exist.
  auto ready = [this](bool leftSide) {
    return [this, leftSide](CorpsPlayer& p) {
      // stageId is the lane that joinStage assigned, and collectDeadPlayer sets it back to -1. The
      // check keeps a fighter without a lane from indexing the array.
      if (p.stageId < 0 || p.stageId >= kLanes) return;
      if (leftSide)
        stages_[static_cast<size_t>(p.stageId)]->setLeftPlayer(&p);
      else
        stages_[static_cast<size_t>(p.stageId)]->setRightPlayer(&p);
    };
  };
  auto dead = [this](bool leftSide) {
    return [this, leftSide](CorpsPlayer& p) {
      CorpsWarriorsArea* area = leftSide ? left_ : right_;
      // The lanes drop the fighter before it goes to the pool. Otherwise a lane could still point
      // at it when take() hands it out again under another uid.
      for (CorpsFightStage* s : stages_) s->forget(&p);
      area->collectDeadPlayer(p);
      controller().updateRoundItemCount("dead");
      // In the line-up a departure was counted when its push came.
      if (controller().state > CorpsBattleController::STATE_LINE_UP) area->updateNum(true);
    };
  };
  // The area takes its events by value, so the left area keeps its own copy and the same struct
  // can be refilled for the right one.
  events.ready = ready(true);
  events.dead = dead(true);
  left_ = panel_->addChild(std::make_unique<CorpsWarriorsArea>(true, events));
  left_->setPosition(0, 70);
  events.ready = ready(false);
  events.dead = dead(false);
  right_ = panel_->addChild(std::make_unique<CorpsWarriorsArea>(false, events));
  right_->setPosition(653, 70);
  for (int i = 0; i < kLanes; ++i) {
    stages_[static_cast<size_t>(i)] = panel_->addNew<CorpsFightStage>();
    // Four lanes divide the 640 px height into fifths: y is 128, 256, 384 and 512.
    stages_[static_cast<size_t>(i)]->setPosition(480, (i + 1) * 640.0 / 5);
  }
  // The lanes are drawn under the fighters, who walk onto them.
  panel_->setChildIndex(left_, panel_->numChildren() - 1);
  panel_->setChildIndex(right_, panel_->numChildren() - 1);
  // Added to the view after panel_, so the banner lies over the whole battle panel.
  win_ = addNew<CorpsWinAnimation>();
  win_->setPosition(480, 320);
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    onClick(dynamic_cast<platform::DisplayObject*>(e.target()));
  });
}

CorpsBattleView::~CorpsBattleView() = default;

// An out-of-range lane gives null, which joinStage and startFight answer with 0 started events.
CorpsFightStage* CorpsBattleView::stage(int lane) const {
  return lane >= 0 && lane < kLanes ? stages_[static_cast<size_t>(lane)] : nullptr;
}

void CorpsBattleView::onClick(platform::DisplayObject* target) {
  if (disposed_) return;
  if (win_->visible()) {
    // The banner holds the exit buttons back; once it has played a tap
    // only hides it.
    if (!win_->isPlay()) win_->hide();
    // Leaves in either case, so a tap that hides the banner does not also press a button beneath
    // it.
    return;
  }
  // The tap may land on a child of a button, so the names are checked from the target up through
  // its parents, stopping at this view.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    if (o->name() == "btn_exitBattle") return controller().exitAction(1);
    if (o->name() == "btn_collocation") return controller().exitAction(2);
  }
}

void CorpsBattleView::timeGo(int seconds) {
  auto* t = dynamic_cast<platform::TextField*>(panel_->getChildByName("txt_time"));
  const std::string text = config::LanConfig::replace(config::LanConfig::get("corpsFightTime"),
                                                      seconds < 0 ? std::string("00:00")
                                                                  : arena::ArenaUI::formToTimeString(seconds));
  // Fitted, so that a long countdown line is drawn smaller, never cut.
  util::ExtraTools::setTextField(t, text, config::LanConfig::FONT_MB);
}

void CorpsBattleView::setCorpsName(const CorpsBattleData& d) {
  left_->setCorpsName(d.AttackLegion.Name);
  // Counts the full list, including fighters waiting in a queue: 23 entries show 23, though the
  // grid holds 20.
  left_->setNum(static_cast<int>(d.AttackLegion.FightUserList.size()));
  right_->setCorpsName(d.DefendLegion.Name);
  right_->setNum(static_cast<int>(d.DefendLegion.FightUserList.size()));
}

void CorpsBattleView::setCorpsPlayers(const CorpsBattleData& d) {
  // The lanes are emptied first, because the areas then return their fighters to the pool and
  // refill them with other players.
  for (CorpsFightStage* s : stages_) s->dispose();
  left_->setCorpsPlayers(d.AttackLegion.FightUserList);
  right_->setCorpsPlayers(d.DefendLegion.FightUserList);
}

void CorpsBattleView::signState(bool attack, const std::string& nickName, int32_t uid, int32_t avatar, int type) {
  CorpsBattleController& c = controller();
  const int side = attack ? 0 : 1;
  CorpsWarriorsArea* area = attack ? left_ : right_;
  FightUserItem item;
  item.NickName = nickName;
  item.Uid = uid;
  item.Avatar = avatar;
  // Type 1 signs a player on and type 2 signs one off. The controller's line array makes a
  // repeated push harmless: a second sign-on for the same uid finds it listed and changes neither
  // the grid nor the number.
  if (type == 1 && !c.isInLineArray(side, uid)) {
    area->addPlayer(item);
    area->updateNum(false);
    c.addToLineArray(side, uid);
  } else if (type == 2 && c.isInLineArray(side, uid)) {
    area->delPlayer(uid);
    area->updateNum(true);
    c.removeFromLineArray(side, uid);
  }
}

void CorpsBattleView::setAtkSignState(const std::string& n, int32_t uid, int32_t avatar, int type) {
  signState(true, n, uid, avatar, type);
}
void CorpsBattleView::setDefSignState(const std::string& n, int32_t uid, int32_t avatar, int type) {
  signState(false, n, uid, avatar, type);
}

void CorpsBattleView::setWinCorpsName(const CorpsBattleData& d) {
  // Only fills in the banner; it appears when fightOver() is called.
  win_->setCorpsName(d.attackerWon() ? d.AttackLegion.Name : d.DefendLegion.Name, d.attackerWon());
  panel_->getChildByName("txt_time")->setVisible(false);
}

void CorpsBattleView::setCollocationVisible(bool on) { panel_->getChildByName("btn_collocation")->setVisible(on); }

void CorpsBattleView::fightOver() { win_->win(); }

// Sends one fighter to a lane and returns 1, or 0 when the lane or the uid is not found, so that
// the caller does not count an event that was never started.
int CorpsBattleView::joinStage(CorpsWarriorsArea& area, const RoundSide& side, int lane, bool leftSide) {
  CorpsFightStage* s = stage(lane);
  const std::optional<CorpsWarriorsArea::Found> f = area.getCorpsPlayer(side.uid);
  if (!s || !f) return 0;
  CorpsPlayer* p = f->player;
  const platform::Point anchor = s->anchor(leftSide);
  // The fighter is a child of its area, so the anchor goes from lane to global to area
  // coordinates. With the view unscaled at the origin, the left anchor (-60, 15) of lane 0 at
  // (480, 128) is (420, 143), which is (420, 73) in the left area at (0, 70).
  const platform::Point target = area.globalToLocal(s->localToGlobal(anchor));
  // A negative row or column means the fighter has already left the grid. It is then taken out of
  // its previous lane and entered in the new one at once; a fighter from the grid is entered by
  // its ready event.
  const bool onStage = f->rowId < 0 || f->colId < 0;
  if (onStage) {
    for (CorpsFightStage* other : stages_) other->forget(p);
    if (leftSide)
      s->setLeftPlayer(p);
    else
      s->setRightPlayer(p);
  }
  // Set before the walk begins, because the ready handler reads stageId to choose the lane.
  p->stageId = lane;
  p->setDestination(target);
  // From a cell, the row's start effect has to run out first; a fighter already out of the grid
  // goes straight on.
  if (f->colId >= 0)
    area.startOff(*p, f->rowId);
  else
    area.changeStagePos(*p);
  return 1;
}

int CorpsBattleView::joinLeftFightStage(const RoundSide& atk, int lane) { return joinStage(*left_, atk, lane, true); }
int CorpsBattleView::joinRightFightStage(const RoundSide& def, int lane) {
  return joinStage(*right_, def, lane, false);
}

int CorpsBattleView::startFight(const RoundSide& atk, const RoundSide& def, int lane) {
  CorpsFightStage* s = stage(lane);
  const auto a = left_->getCorpsPlayer(atk.uid);
  const auto d = right_->getCorpsPlayer(def.uid);
  // Health is brought up to date even if the clash below cannot start.
  if (a) a->player->updateHp(atk.heroHp, atk.cardsHp);
  if (d) d->player->updateHp(def.heroHp, def.cardsHp);
  // Both fighters must be in STATE_FIGHT and be the very ones this lane holds; a lane still
  // occupied by an earlier pair starts nothing.
  if (!s || !a || !d || !s->isPlayerAllReady() || s->leftPlayer() != a->player || s->rightPlayer() != d->player)
    return 0;
  s->playFightEffect();
  // Two events, one for each fighter that the lane puts into STATE_HURT when its effect ends.
  return 2;
}

int CorpsBattleView::playerDead(const RoundSide& side) {
  std::optional<CorpsWarriorsArea::Found> f = left_->getCorpsPlayer(side.uid);
  if (!f) f = right_->getCorpsPlayer(side.uid);
  if (!f) return 0;
  const int st = f->player->getCurrentState();
  // A fighter already dying is not started again and counts as 0, so its one death is not awaited
  // twice.
  if (st == CorpsPlayer::STATE_DEADING || st == CorpsPlayer::STATE_DEAD) return 0;
  f->player->setState(CorpsPlayer::STATE_DEADING);
  return 1;
}

std::optional<std::string> CorpsBattleView::nickName(bool leftSide, int32_t uid) const {
  // Finds fighters that have a figure; a uid still waiting in a queue gives nullopt.
  const auto f = (leftSide ? left_ : right_)->getCorpsPlayer(uid);
  if (!f) return std::nullopt;
  return f->player->playerVo.NickName;
}

bool CorpsBattleView::areasReady() const { return left_->isAreaReady() && right_->isAreaReady(); }

void CorpsBattleView::update() {
  if (disposed_) return;
  left_->update();
  right_->update();
  // The lanes step after both areas, so fighters hit at the end of an effect are first updated in
  // STATE_HURT on the next frame.
  for (CorpsFightStage* s : stages_) s->update();
  if (win_->visible()) win_->update();
}

void CorpsBattleView::dispose() {
  // From here on update() and onClick() return at once, so neither reaches the areas and lanes
  // emptied below.
  disposed_ = true;
  setMouseEnabled(false);
  setMouseChildren(false);
  left_->dispose();
  right_->dispose();
  for (CorpsFightStage* s : stages_) s->dispose();
  win_->hide();
}

}  // namespace card::battle
