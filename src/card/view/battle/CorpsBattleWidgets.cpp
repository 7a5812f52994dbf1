/*
 * Moves and draws the parts of the battle screen: the lanes where two fighters clash, the winner
 * banner, and each side's grid of fighters. In an area a fighter passes from a queue entry to a
 * cell, then to its row's starter slot, to the on-stage list and at last to the pool, from which
 * take() reuses it. Nothing runs on a timer of its own: each widget counts frames in update(). The
 * fighters are children of their area, and the cells, lists and lanes only point at them, so a
 * fighter must leave these before it is pooled.
 */
#include "card/view/battle/CorpsBattleWidgets.h"

#include <algorithm>
#include <limits>

#include "card/config/LanConfig.h"
#include "card/res/StaticText.h"
#include "card/view/battle/CorpsPlayer.h"
#include "card/view/battle/CorpsRacePictures.h"
#include "platform/display/Filters.h"
#include "platform/display/TextField.h"

namespace card::battle {

namespace {
// The area titles and the winner banner share these colours, so the winner's name glows as it did
// over its own grid.
constexpr uint32_t kAttackGlow = 0x447718;
constexpr uint32_t kDefendGlow = 0x820C0C;

void glow(platform::TextField* t, uint32_t colour) {
  t->setFilters({std::make_shared<platform::GlowFilter>(colour, 1, 6, 6, 4)});
}
}  // namespace

// --- fight stage ---------------------------------------------------------------

CorpsFightStage::CorpsFightStage() {
  setName("mc_FightStage");
  // Lanes take no mouse input, neither themselves nor through their children.
  setMouseEnabled(false);
  setMouseChildren(false);
  graphics().beginFill(0x5A4630, 0.85);
  graphics().drawEllipse(-110, -8, 220, 46);
  graphics().endFill();
  for (const char* n : {"mc_left", "mc_right"}) {
    auto* side = addNew<platform::Sprite>();
    side->setName(n);
    // Nearly transparent boxes that serve as markers: anchor() measures their bounds, so their
    // size and position decide where fighters stand.
    side->graphics().beginFill(0x000000, 0.01);
    side->graphics().drawRect(0, 0, 60, 60);
    side->graphics().endFill();
    side->setPosition(std::string(n) == "mc_left" ? -90 : 30, -30);
  }
}

platform::Point CorpsFightStage::anchor(bool left) const {
  const platform::DisplayObject* side = getChildByName(left ? "mc_left" : "mc_right");
  // The left box spans x -90 to -30 and y -30 to 30, which gives the anchor (-60, 15); the right
  // one gives (60, 15).
  const platform::Rectangle b = side->getBounds(this);
  return {b.x + b.width / 2, b.y + b.height - 15};
}

// Compares addresses only and clears whichever side matches, so it can be called on each lane
// without knowing where the fighter stands.
void CorpsFightStage::forget(const CorpsPlayer* p) {
  if (left_ == p) left_ = nullptr;
  if (right_ == p) right_ = nullptr;
}

bool CorpsFightStage::isPlayerAllReady() const {
  return left_ && right_ && left_->getCurrentState() == CorpsPlayer::STATE_FIGHT &&
         right_->getCurrentState() == CorpsPlayer::STATE_FIGHT;
}

int CorpsFightStage::weaponOf(int race) {
  // Races repeat in groups of five: race 7 gives 7 % 5 - 1 = 1, the sword. Multiples of five give
  // -1 and fall back to 0, as do zero and negative races, so the result can index the four colours
  // directly.
  const int i = race > 0 ? race % 5 - 1 : 0;
  return i >= 0 && i <= 3 ? i : 0;
}

void CorpsFightStage::playFightEffect() {
  if (!left_ || !right_) return;
  // Kept after the effect has gone, so lastWeapons() still tells which pair was shown.
  weapons_ = {weaponOf(left_->race()), weaponOf(right_->race())};
  static constexpr uint32_t kColours[4] = {0xC0C8D0, 0xE8E8F0, 0x9A7A50, 0x7AA050};
  for (int side = 0; side < 2; ++side) {
    auto* e = addNew<platform::Sprite>();
    e->setName(side == 0 ? "mc_effectLeft" : "mc_effectRight");
    const int w = weapons_[static_cast<size_t>(side)];
    platform::Graphics& g = e->graphics();
    g.lineStyle(4, kColours[w]);
    // Spear, sword, axe, sickle: a shaft with a head of its own shape.
    g.moveTo(0, 30);
    g.lineTo(0, -20);
    g.beginFill(kColours[w]);
    if (w == 0) g.drawRect(-3, -30, 6, 10);
    if (w == 1) g.drawRect(-5, -34, 10, 16);
    if (w == 2) g.drawEllipse(-14, -26, 18, 14);
    if (w == 3) g.drawCircle(8, -24, 8);
    g.endFill();
    // The two weapons stand 30 px either side of the middle and are turned in opposite directions.
    e->setPosition(side == 0 ? -30 : 30, 0);
    e->setRotation(side == 0 ? 30 : -30);
    effects_.push_back(e);
  }
  // Counting from 0, the tenth call of update() ends the effect.
  frame_ = 0;
}

void CorpsFightStage::update() {
  if (effects_.empty()) return;
  if (++frame_ < kEffectFrames) return;
  for (platform::Sprite* e : effects_) {
    e->setVisible(false);
    removeChild(e);
  }
  // Emptied before the fighters change state, so a handler that runs from setState() already sees
  // playing() as false.
  effects_.clear();
  // The braced list copies both pointers, so a forget() during the loop does not alter what it
  // visits. A fighter that has left STATE_FIGHT meanwhile, for instance by dying, keeps its state.
  for (CorpsPlayer* p : {left_, right_})
    if (p && p->getCurrentState() == CorpsPlayer::STATE_FIGHT) p->setState(CorpsPlayer::STATE_HURT);
}

// Drops a running effect without hurting anyone. The lane can be used again afterwards, which the
// view relies on when new players are set.
void CorpsFightStage::dispose() {
  for (platform::Sprite* e : effects_) removeChild(e);
  effects_.clear();
  left_ = right_ = nullptr;
}

// --- winner banner -------------------------------------------------------------

CorpsWinAnimation::CorpsWinAnimation() {
  setName("mc_Win");
  graphics().beginFill(0x2A1808, 1);
  graphics().drawRoundRect(-300, -90, 600, 180, 30);
  graphics().endFill();
  graphics().lineStyle(4, 0xE8C060);
  graphics().drawRoundRect(-296, -86, 592, 172, 26);
  name_ = res::addStaticText(*this, "txt_Name", -290, -70, 580, 60, 40);
  corps_ = res::addStaticText(*this, "txt_Corps", -290, 10, 580, 50, 30);
  for (platform::TextField* t : {name_, corps_}) {
    platform::TextFormat f = t->defaultTextFormat();
    f.align = platform::TextFormatAlign::Center;
    f.bold = true;
    // Set while the fields are still empty, so that text given later takes the centred bold
    // format.
    t->setDefaultTextFormat(f);
    t->setVisible(false);
    t->setAlpha(0);
  }
  setVisible(false);
}

void CorpsWinAnimation::setCorpsName(const std::string& name, bool attackerWon) {
  name_->setText(name);
  glow(name_, attackerWon ? kAttackGlow : kDefendGlow);
  corps_->setText(config::LanConfig::get("socialLegionBtnLabel"));
  // Both texts go back to hidden and fully transparent, so the fade starts anew for this winner.
  for (platform::TextField* t : {name_, corps_}) {
    t->setVisible(false);
    t->setAlpha(0);
  }
}

// Starts the growth at one fifth of full size; the texts should have been set by setCorpsName()
// before.
void CorpsWinAnimation::win() {
  frame_ = 1;
  playing_ = true;
  setScaleX(0.2);
  setScaleY(0.2);
  setVisible(true);
}

void CorpsWinAnimation::update() {
  if (!visible()) return;
  if (playing_) {
    ++frame_;
    // Grows evenly with the frame: frame 12 gives 0.2 + 0.8 * 12 / 24 = 0.6, and frame 24 gives 1.
    // The 0.8 comes first so that the division is not done in integers.
    const double s = std::min(1.0, 0.2 + 0.8 * frame_ / kFrames);
    setScaleX(s);
    setScaleY(s);
    if (frame_ >= kFrames) playing_ = false;
    // The texts wait for the next update, so the fade never overlaps the growth.
    return;
  }
  for (platform::TextField* t : {name_, corps_}) {
    t->setVisible(true);
    // Steps of 0.05 take about 20 updates to full opacity, and the minimum holds it there.
    t->setAlpha(std::min(1.0, t->alpha() + 0.05));
  }
}

void CorpsWinAnimation::hide() {
  playing_ = false;
  setVisible(false);
}

// --- warriors area -------------------------------------------------------------

CorpsWarriorsArea::CorpsWarriorsArea(bool isLeft, Events events) : left_(isLeft), events_(std::move(events)) {
  setName(isLeft ? "leftCorpsPanel" : "rightCorpsPanel");
  graphics().beginFill(isLeft ? 0x1C3A1C : 0x3A1C1C, 1);
  graphics().drawRoundRect(10, 40, 290, 500, 16);
  graphics().endFill();
  for (int bar = 0; bar < 2; ++bar) {
    graphics().beginFill(isLeft ? 0x447718 : 0x820C0C);
    graphics().drawRect(10, bar == 0 ? 40 : 532, 290, 8);
    graphics().endFill();
  }
  name_ = res::addStaticText(*this, "txt_corpsName", 20, 50, 200, 34, 24);
  num_text_ = res::addStaticText(*this, "txt_num", 220, 50, 70, 34, 24);
  // One hidden start effect for each row, found again by its name in startOff() and update(). It
  // sits 34 px ahead of the front cell, towards the lanes, and half a picture's height above the
  // cell point.
  for (int r = 0; r < kRows; ++r) {
    auto* fx = addNew<platform::Sprite>();
    fx->setName("mc_StartFight" + std::to_string(r));
    fx->graphics().beginFill(0xFFD040, 0.7);
    fx->graphics().drawCircle(0, 0, 14);
    fx->graphics().endFill();
    const platform::Point p = cellPoint(r, frontCol());
    fx->setPosition(p.x + (isLeft ? 34 : -34), p.y - CorpsRacePictures::kHeight / 2.0);
    fx->setVisible(false);
  }
}

CorpsWarriorsArea::~CorpsWarriorsArea() = default;

platform::Point CorpsWarriorsArea::cellPoint(int row, int col) const {
  // Cells are 70 px apart across and 67 px down. The left side's front cell in row 0 is column 3
  // at (250, 190); the right side's is column 0 at (50, 190).
  return {col * 70.0 + (left_ ? 40 : 50), row * 67.0 + 190};
}

void CorpsWarriorsArea::setCorpsName(const std::string& name) {
  name_->setText(name);
  glow(name_, left_ ? kAttackGlow : kDefendGlow);
}

void CorpsWarriorsArea::setNum(int n) {
  // Never below zero, so one departure too many still shows 0.
  num_ = std::max(0, n);
  num_text_->setText(std::to_string(num_));
}

void CorpsWarriorsArea::updateNum(bool down) { setNum(num_ + (down ? -1 : 1)); }

// Gives a fighter for this player, from the pool if possible, otherwise as a new child. The caller
// has to set position and state and enter it in a cell, since update() steps only listed fighters.
CorpsPlayer* CorpsWarriorsArea::take(const FightUserItem& item) {
  CorpsPlayer* p = nullptr;
  if (!pool_.empty()) {
    p = pool_.back();
    pool_.pop_back();
  } else {
    p = addNew<CorpsPlayer>();
    ++made_;
  }
  // The race comes from the avatar number, not from the player's Uid.
  const int race = CorpsPlayer::getRaceByUid(item.Avatar);
  p->setPlayer(item, events_.figure ? events_.figure(race) : nullptr, race);
  p->onArrived = [this](CorpsPlayer& f) {
    if (events_.arrived) events_.arrived(f);
  };
  p->onReady = [this](CorpsPlayer& f) {
    // The area settles its own lists first: when the view's handler runs, the fighter is on stage
    // and its row has already moved up.
    fighterPlaced(f);
    if (events_.ready) events_.ready(f);
  };
  p->onHit = [this](CorpsPlayer& f) {
    if (events_.hit) events_.hit(f);
  };
  p->onDead = [this](CorpsPlayer& f) {
    if (events_.dead) events_.dead(f);
  };
  p->setVisible(true);
  return p;
}

void CorpsWarriorsArea::setCorpsPlayers(const std::vector<FightUserItem>& list) {
  for (auto& row : cells_)
    for (CorpsPlayer*& c : row)
      if (c) {
        c->setVisible(false);
        pool_.push_back(c);
        c = nullptr;
      }
  for (CorpsPlayer* p : onStage_) {
    p->setVisible(false);
    pool_.push_back(p);
  }
  onStage_.clear();
  for (auto& q : queues_) q.clear();
  starting_ = {};
  starter_ = {};
  for (size_t k = 0; k < list.size(); ++k) {
    // Players are dealt across the rows, front column first. Index 7 goes to row 2, place 1, which
    // is column 2 on the left side; index 20 is place 4, beyond the four columns, and waits in the
    // queue of row 0.
    const int row = static_cast<int>(k % kRows);
    const int place = static_cast<int>(k / kRows);
    if (place >= kCols) {
      queues_[static_cast<size_t>(row)].push_back(list[k]);
      continue;
    }
    CorpsPlayer* p = take(list[k]);
    const platform::Point at = cellPoint(row, colAt(place));
    p->setPosition(at.x, at.y);
    p->setState(CorpsPlayer::STATE_WAIT);
    cells_[static_cast<size_t>(row)][static_cast<size_t>(colAt(place))] = p;
  }
}

// Searches cells, then starters, then the stage list. The indexes tell where the fighter was: row
// and column for a cell, row with column -1 for a starter, both -1 on stage. joinStage() and
// delPlayer() depend on this. Queued players have no figure and are not found.
std::optional<CorpsWarriorsArea::Found> CorpsWarriorsArea::getCorpsPlayer(int32_t uid) const {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (CorpsPlayer* p = cell(r, c); p && p->playerVo.Uid == uid) return Found{p, r, c, -1};
  for (int r = 0; r < kRows; ++r)
    if (CorpsPlayer* p = starter_[static_cast<size_t>(r)]; p && p->playerVo.Uid == uid)
      return Found{p, r, -1, p->stageId};
  for (CorpsPlayer* p : onStage_)
    if (p->playerVo.Uid == uid) return Found{p, -1, -1, p->stageId};
  return std::nullopt;
}

void CorpsWarriorsArea::startOff(CorpsPlayer& named, int row) {
  if (row < 0 || row >= kRows) return;
  // The fighter named by the round leaves its cell; the row's start effect
  // plays before it walks.
  for (CorpsPlayer*& c : cells_[static_cast<size_t>(row)])
    if (c == &named) c = nullptr;
  // The starter slot keeps the fighter findable and updated while it is in neither a cell nor the
  // stage list. Its cell stays empty until the row moves up.
  starter_[static_cast<size_t>(row)] = &named;
  starting_[static_cast<size_t>(row)] = kStartFrames;
  if (auto* fx = getChildByName("mc_StartFight" + std::to_string(row))) fx->setVisible(true);
}

void CorpsWarriorsArea::fighterPlaced(CorpsPlayer& p) {
  // A fighter sent on to another lane becomes ready again and is already listed, so it is added
  // only once.
  if (std::find(onStage_.begin(), onStage_.end(), &p) == onStage_.end()) onStage_.push_back(&p);
  for (int r = 0; r < kRows; ++r)
    if (starter_[static_cast<size_t>(r)] == &p) {
      // Only a fighter that came out of this row moves it up; one changing lanes matches no
      // starter and leaves the grid alone.
      starter_[static_cast<size_t>(r)] = nullptr;
      moveRowUp(r);
    }
}

// Closes the gaps in a row towards the front and lets in at most one queued player. If the front
// fighter has gone and A, B and C stand behind it, they take places 0 to 2 and the first in the
// queue takes place 3.
void CorpsWarriorsArea::moveRowUp(int row) {
  auto& cells = cells_[static_cast<size_t>(row)];
  std::vector<CorpsPlayer*> kept;
  for (int k = 0; k < kCols; ++k)
    if (CorpsPlayer* p = cells[static_cast<size_t>(colAt(k))]) kept.push_back(p);
  cells = {};
  auto& q = queues_[static_cast<size_t>(row)];
  if (kept.size() < static_cast<size_t>(kCols) && !q.empty()) {
    CorpsPlayer* p = take(q.front());
    // Popped only after take() has used the entry, because front() is a reference into the queue.
    q.pop_front();
    const platform::Point back = cellPoint(row, colAt(kCols - 1));
    // The newcomer starts one column behind the last cell, at x -30 on the left and 330 on the
    // right, and walks in with the others.
    p->setPosition(back.x + (left_ ? -70 : 70), back.y);
    p->setState(CorpsPlayer::STATE_WAIT);
    kept.push_back(p);
  }
  for (size_t k = 0; k < kept.size(); ++k) {
    const int col = colAt(static_cast<int>(k));
    cells[static_cast<size_t>(col)] = kept[k];
    const platform::Point to = cellPoint(row, col);
    // Fighters already in place are left alone, so they do not enter a needless move.
    if (kept[k]->x() != to.x || kept[k]->y() != to.y) {
      kept[k]->setDestination(to);
      kept[k]->setStateAfterMove(CorpsPlayer::STATE_WAIT);
    }
  }
}

// The caller must have set the new destination already; this only makes the fighter report ready
// once it gets there.
void CorpsWarriorsArea::changeStagePos(CorpsPlayer& p) { p.setStateAfterMove(CorpsPlayer::STATE_READY); }

// Takes the fighter out of the cells, starters and stage list before pooling it, as take() may
// hand it out for another player at any time.
void CorpsWarriorsArea::collectDeadPlayer(CorpsPlayer& p) {
  for (auto& row : cells_)
    for (CorpsPlayer*& c : row)
      if (c == &p) c = nullptr;
  for (CorpsPlayer*& s : starter_)
    if (s == &p) s = nullptr;
  onStage_.erase(std::remove(onStage_.begin(), onStage_.end(), &p), onStage_.end());
  p.stageId = -1;
  p.setDestination(std::nullopt);
  p.setVisible(false);
  // A second entry in the pool would give the same figure to two players.
  if (std::find(pool_.begin(), pool_.end(), &p) == pool_.end()) pool_.push_back(&p);
}

void CorpsWarriorsArea::addPlayer(const FightUserItem& item) {
  // A uid already shown or queued is ignored, so no player appears twice.
  if (getCorpsPlayer(item.Uid)) return;
  for (const auto& q : queues_)
    for (const FightUserItem& f : q)
      if (f.Uid == item.Uid) return;
  // Columns are the outer loop, so the front cells of all five rows fill before any second place
  // does.
  for (int k = 0; k < kCols; ++k)
    for (int r = 0; r < kRows; ++r) {
      const int c = colAt(k);
      if (cell(r, c)) continue;
      CorpsPlayer* p = take(item);
      const platform::Point to = cellPoint(r, c);
      // Walks in from outside the screen edge.
      p->setPosition(left_ ? -60 : 360, to.y);
      p->setState(CorpsPlayer::STATE_WAIT);
      p->setDestination(to);
      p->setStateAfterMove(CorpsPlayer::STATE_WAIT);
      // The cell is claimed while the fighter is still walking, so the next newcomer gets a
      // different one.
      cells_[static_cast<size_t>(r)][static_cast<size_t>(c)] = p;
      return;
    }
  // A full grid queues the newcomer behind the shortest row; nobody shown
  // is taken away for it.
  size_t best = 0;
  // Only a strictly shorter queue wins, so ties go to the lowest row: with lengths 1, 0, 0, 1, 1
  // the newcomer joins row 1.
  for (size_t r = 1; r < queues_.size(); ++r)
    if (queues_[r].size() < queues_[best].size()) best = r;
  queues_[best].push_back(item);
}

void CorpsWarriorsArea::delPlayer(int32_t uid) {
  // A queued player has no figure to animate, so removing the entry is enough.
  for (auto& q : queues_) {
    const auto before = q.size();
    q.erase(std::remove_if(q.begin(), q.end(), [&](const FightUserItem& f) { return f.Uid == uid; }), q.end());
    if (q.size() != before) return;
  }
  const std::optional<Found> f = getCorpsPlayer(uid);
  if (!f) return;
  if (f->rowId >= 0 && f->colId >= 0) cells_[static_cast<size_t>(f->rowId)][static_cast<size_t>(f->colId)] = nullptr;
  f->player->setState(CorpsPlayer::STATE_DEADING);
  // Its cell has been cleared, so the stage list is what keeps update() stepping the fighter
  // through its death until collectDeadPlayer() takes it.
  if (std::find(onStage_.begin(), onStage_.end(), f->player) == onStage_.end()) onStage_.push_back(f->player);
}

// Waits for start effects and for walks within the grid; fighters moving between lanes are not
// considered.
bool CorpsWarriorsArea::isAreaReady() const {
  for (int r = 0; r < kRows; ++r) {
    if (starting_[static_cast<size_t>(r)] > 0) return false;
    for (int c = 0; c < kCols; ++c)
      if (CorpsPlayer* p = cell(r, c); p && p->getCurrentState() == CorpsPlayer::STATE_MOVE) return false;
  }
  return true;
}

void CorpsWarriorsArea::update() {
  for (int r = 0; r < kRows; ++r) {
    int& left = starting_[static_cast<size_t>(r)];
    // Acts once, on the update that brings the count to 0, which is the eighth after startOff().
    // Here left is the number of frames remaining, not a side.
    if (left > 0 && --left == 0) {
      if (auto* fx = getChildByName("mc_StartFight" + std::to_string(r))) fx->setVisible(false);
      // The slot is empty if the starter was collected while the effect played.
      if (CorpsPlayer* p = starter_[static_cast<size_t>(r)]) p->setStateAfterMove(CorpsPlayer::STATE_READY);
    }
  }
  // A copy: a fighter's step can move others between the lists. Each
  // fighter once, in the lists' order: never in the order of their
  // addresses, which differ from run to run.
  std::vector<CorpsPlayer*> all;
  // This local take hides the method of the same name. The duplicate check matters because a
  // starter removed by delPlayer() is in the stage list as well and would otherwise step twice in
  // a frame.
  auto take = [&all](CorpsPlayer* p) {
    if (p && std::find(all.begin(), all.end(), p) == all.end()) all.push_back(p);
  };
  for (const auto& row : cells_)
    for (CorpsPlayer* c : row) take(c);
  for (CorpsPlayer* s : starter_) take(s);
  for (CorpsPlayer* p : onStage_) take(p);
  // A fighter collected during this loop only moves to the pool and stays a child, so the pointers
  // in the copy remain valid.
  for (CorpsPlayer* p : all) p->update();
}

void CorpsWarriorsArea::dispose() {
  // Goes through the children rather than the lists, which reaches the pooled fighters too.
  for (int i = 0; i < numChildren(); ++i)
    if (auto* p = dynamic_cast<CorpsPlayer*>(getChildAt(i))) p->dispose();
  cells_ = {};
  starter_ = {};
  onStage_.clear();
  pool_.clear();
}

}  // namespace card::battle
