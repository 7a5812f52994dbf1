/*
 * Draws a maze run from a record, keeps its tokens, clock and stamina current, and turns taps into
 * requests to the model. deployTower() rebuilds the whole maze; after that addMoveRole(),
 * removeBoss() and minusCount() change it piece by piece. The tiles live as long as the view and
 * are reset, while walls and tokens are remade for each record. The vectors hold plain pointers to
 * children owned by the layers, so a removed child must leave its vector too. hasInit is true only
 * while a maze is laid out and guards the clock and the award requests.
 */
#include "card/view/teamMaze/TeamMazeMapView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/model/teamMaze/MazeRecord.h"
#include "card/model/teamMaze/TeamMazeMapModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/teamMaze/TeamMazeMapClips.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/teamMaze/TeamGrid.h"
#include "card/view/teamMaze/TeamMazeIntroView.h"
#include "card/view/teamMaze/TeamRole.h"
#include "platform/core/Random.h"
#include "platform/core/SecondsLeft.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"

namespace card::teamMaze {

using platform::Json;
using platform::member;

namespace {
TeamMazeMapController& controller() { return TeamMazeMapController::getInstance(); }
TeamMazeMapModel& model() { return TeamMazeMapModel::getInstance(); }

std::unique_ptr<platform::Sprite> layer(const char* name, bool taps) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  s->setMouseEnabled(taps);
  s->setMouseChildren(taps);
  return s;
}

void tip(const std::string& key) { dialog::DialogController::getInstance().showInfo(config::LanConfig::get(key)); }

// The order must match the links array in showMoveEffect() and the index mapping in tapped().
const char* const kArrows[4] = {"mc_up", "mc_down", "mc_left", "mc_right"};
}  // namespace

TeamMazeMapView::TeamMazeMapView() {
  setName("TeamMazeMapView");
  clip_ = addChild(res::TeamMazeMapClips::teamMazeMap());
  maze_ = dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_maze"));
  // Bottom to top; only the tiles and the arrows take taps, so a tap on an
  // arrow under a wall or a token reaches the arrow.
  tiles_ = maze_->addChild(layer("tiles", true));
  arrows_ = maze_->addChild(layer("arrows", true));
  walls_ = maze_->addChild(layer("walls", false));
  monsters_ = maze_->addChild(layer("monsters", false));
  others_ = maze_->addChild(layer("others", false));
  selfLayer_ = maze_->addChild(layer("self", false));
  moveEff_ = arrows_->addChild(res::TeamMazeMapClips::moveEffect());
  moveEff_->setVisible(false);
  for (int i = 0; i < MazeRecord::kCells; ++i) {
    // The draw times 8, cut to an int, gives 0 to 7; min() keeps it at 7 should it ever reach 8.
    // Adding 1 gives pictures 1 to 8.
    auto tile = std::make_unique<TeamGrid>(1 + std::min(7, static_cast<int>(platform::random() * 8)));
    // A tile's index in gridVect equals its id, which the rest of the class relies on when it
    // indexes by cell.
    tile->setId(i);
    tile->setPosition(tileX(i), tileY(i));
    gridVect.push_back(tiles_->addChild(std::move(tile)));
  }
  auto chat = res::TeamMazeMapClips::chatContent();
  // Fetched before the panel is moved into the clip; the pointer stays good because only the
  // ownership changes hands.
  chatInput_ = dynamic_cast<platform::TextField*>(chat->getChildByName("txt_chat"));
  chatInput_->setText("");
  platform::DisplayObject* pop = clip_->getChildByName("btn_popChat");
  // The panel starts 420 left of the button's right edge and 64 above its top: a button at x 800
  // with width 60 puts it at x 440.
  chat->setPosition(pop->x() + pop->width() - 420, pop->y() - 4 - 60);
  chat->setVisible(false);
  chatPanel_ = clip_->addChild(std::move(chat));
  chatInput_->addEventListener(platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& e) {
    if (static_cast<platform::KeyboardEvent&>(e).keyCode == platform::KeyboardEvent::ENTER) sendChat();
  });
  dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_chat_Test"))->setText("");
  btn_refresh = clip_->getChildByName("btn_refresh");
  btn_refresh->setVisible(false);
  auto intro = std::make_unique<TeamMazeIntroView>();
  // intro_ is assigned on the next line, which is early enough because the callback runs only on a
  // tap. The holder takes the popup back and keeps it for the next opening.
  intro->onHide = [this] { intro_->takeOff(); };
  intro_ = std::make_unique<OnMainScreen<TeamMazeIntroView>>(std::move(intro));
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

TeamMazeMapView::~TeamMazeMapView() = default;

TeamMazeIntroView* TeamMazeMapView::introView() const { return intro_->get(); }

// The stamina text is nested in mc_stam and needs its own lookup. A name that is not a text field
// gives an empty string.
std::string TeamMazeMapView::text(const char* name) const {
  platform::DisplayObject* o = clip_->getChildByName(name);
  if (std::string(name) == "txt_stam")
    o = dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_stam"))->getChildByName("txt_stam");
  auto* t = dynamic_cast<platform::TextField*>(o);
  return t ? t->text() : std::string();
}

void TeamMazeMapView::initTowerTeam(int towerId, int roomId, int tid) {
  currentTowerId = towerId;
  currentTeamId = roomId;
  currentPHPTeamId = tid;
  auto* name = dynamic_cast<platform::MovieClip*>(clip_->getChildByName("mc_name"));
  // A tower id outside 1 to 4 has no frame here, and the name picture stays as it was.
  if (towerId >= 1 && towerId <= 4) name->gotoAndStop(towerId);
}

// removeChild() hands back ownership and the result is dropped, which destroys the clip, so the
// vectors are cleared right after. Setting each tile's id again restores the links cut by walls.
// Tile types are left alone, since deployTower() overwrites them all. Calling this with no maze
// laid out is harmless.
void TeamMazeMapView::destory() {
  for (auto* list : {&wallRowVect, &wallColVect})
    for (platform::DisplayObject* w : *list)
      if (w->parent()) w->parent()->removeChild(w);
  for (auto* list : {&bossVect, &roleVect})
    for (TeamRole* r : *list)
      if (r->parent()) r->parent()->removeChild(r);
  wallRowVect.clear();
  wallColVect.clear();
  bossVect.clear();
  roleVect.clear();
  for (size_t i = 0; i < gridVect.size(); ++i) gridVect[i]->setId(static_cast<int>(i));
  hasInit = false;
}

// The player's own token goes on a layer above the others, so it stays visible when several share
// a cell.
void TeamMazeMapView::addRole(std::unique_ptr<TeamRole> role, bool self) {
  TeamRole* r = (self ? selfLayer_ : others_)->addChild(std::move(role));
  placeRole(r);
  roleVect.push_back(r);
}

// addMoveRole() glides to the same offsets, -10 and -72; change both together or a token will
// shift after its first move.
void TeamMazeMapView::placeRole(TeamRole* role) { role->setPosition(tileX(role->_id) - 10, tileY(role->_id) - 72); }

void TeamMazeMapView::deployTower(const Json& record) {
  // The old maze goes first, so a repeated record does not double the tokens or keep old walls.
  destory();
  TeamMazeMapController& c = controller();
  if (TeamMazeMapController::hooks().hideTeamRoom) TeamMazeMapController::hooks().hideTeamRoom();
  // Cleared before the drawing below, because refreshBossRole() and drawTimeAndStamina() can both
  // request the award within this same call.
  c.hasRequestAward = false;
  c.onTeamMazeMap = true;
  c.mapDrawn();
  data = record.is_object() ? record : Json::object();
  // Must come before refreshBossRole(), which requests the award for a maze without monsters only
  // when this is set.
  hasInit = true;
  const Json& stance = member(data, "Stance");
  const Json& wallRows = member(data, "WallRows");
  const Json& wallCols = member(data, "WallCols");
  const std::vector<const Json*> users = MazeRecord::users(data);
  const std::string& own = user::UserInfo::getInstance().userInfoVo.Uid;
  for (int i = 0; i < MazeRecord::kCells; ++i) {
    const int code = MazeRecord::gridCode(data, i);
    gridVect[static_cast<size_t>(i)]->type = code;
    if (MazeRecord::isMonster(code) || MazeRecord::isChest(code)) {
      auto token = std::make_unique<TeamRole>();
      // Only a monster has a record of its own to pass on; a chest starts from an empty object.
      token->init(i, code, MazeRecord::isMonster(code) ? MazeRecord::monsterAt(data, i) : Json::object());
      TeamRole* t = monsters_->addChild(std::move(token));
      placeRole(t);
      bossVect.push_back(t);
    }
    // Several players may stand on one cell, and each gets a token. An id with no matching user
    // record gets none.
    for (const std::string& id : MazeRecord::stanceAt(stance, i)) {
      for (const Json* u : users) {
        if (platform::toText(member(*u, "Uid")) != id) continue;
        auto token = std::make_unique<TeamRole>();
        token->init(i, 1, *u);
        addRole(std::move(token), id == own);
      }
    }
    // These walls stand between left and right neighbours, nine to a row. Wall 20 lies in row 2 at
    // gap 2, so cell is 20 / 9 + 20 = 22, and the link between 22 and 23 is cut on both sides. The
    // clip goes to x 232, y 143.
    if (i < MazeRecord::kWallRows && MazeRecord::wallAt(wallRows, i)) {
      const int cell = i / 9 + i;
      gridVect[static_cast<size_t>(cell)]->right = -1;
      gridVect[static_cast<size_t>(cell + 1)]->left = -1;
      auto w = res::TeamMazeMapClips::wallRow();
      w->setPosition(83.0 * (i % 9) + 66, 83.0 * (i / 9) - 23);
      wallRowVect.push_back(walls_->addChild(std::move(w)));
    }
    // These walls stand between upper and lower neighbours and are numbered down each column, four
    // to a column. Wall 14 lies in column 3 at gap 2, so cell is 2 * 10 + 3 = 23, and the link
    // between 23 and 33 is cut on both sides.
    if (i < MazeRecord::kWallCols && MazeRecord::wallAt(wallCols, i)) {
      const int cell = (i % 4) * 10 + i / 4;
      gridVect[static_cast<size_t>(cell)]->down = -1;
      gridVect[static_cast<size_t>(cell + 10)]->up = -1;
      auto w = res::TeamMazeMapClips::wallCol();
      w->setPosition(83.0 * (i / 4) - 6.5, 83.0 * (i % 4) + 63);
      wallColVect.push_back(walls_->addChild(std::move(w)));
    }
  }
  // The time spent goes up by one a second: held to a year, so that it
  // never steps past what an int holds.
  constexpr int32_t kYear = 365 * 24 * 3600;
  costTime = platform::toSecondsLeft(member(data, "HasInTime"), kYear);
  totalTime = platform::toSecondsLeft(member(data, "PeriodTime"), kYear);
  curStam = platform::toInt32(member(data, "Sta"));
  maxStam = platform::toInt32(member(data, "StaMax"));
  refreshBossRole();
  showMoveEffect();
  drawTimeAndStamina();
  show();
}

TeamRole* TeamMazeMapView::selfRole() const {
  for (TeamRole* r : roleVect)
    if (r->isSelf) return r;
  return nullptr;
}

// Counts the tokens still standing and shows how many are gone: a total of 6 with 2 left reads
// "4/6". Types 6 and 7 share the elite line. Tokens of other types in bossVect are not counted, so
// they do not hold back the award, which is requested once no counted monster is left.
void TeamMazeMapView::refreshBossRole() {
  int easy = 0, elite = 0, boss = 0;
  for (TeamRole* r : bossVect) {
    if (r->_type == 5) ++easy;
    if (r->_type == 6 || r->_type == 7) ++elite;
    if (r->_type == 8) ++boss;
  }
  const Json& num = member(data, "MonsterNum");
  auto set = [&](const char* name, const char* key, int left) {
    const int total = platform::toInt32(member(num, key));
    dynamic_cast<platform::TextField*>(clip_->getChildByName(name))
        ->setText(std::to_string(total - left) + "/" + std::to_string(total));
  };
  set("txt_monster", "EasyNum", easy);
  set("txt_jinyin", "EliteNum", elite);
  set("txt_boss", "BossNum", boss);
  int online = 0;
  // An isOnLine of -1 or less means absent; the figure after the slash counts all player tokens,
  // absent ones included.
  for (TeamRole* r : roleVect)
    if (r->isOnLine > -1) ++online;
  dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_num"))
      ->setText(std::to_string(online) + "/" + std::to_string(roleVect.size()));
  if (hasInit && easy + elite + boss == 0) controller().requestAward();
}

// Places the arrow clip on the player's tile and shows an arrow only where the link is not -1, so
// walls and the maze's edge hide theirs. Without an own token nothing changes.
void TeamMazeMapView::showMoveEffect() {
  TeamRole* self = selfRole();
  if (!self || !MazeRecord::validCell(self->_id)) return;
  const TeamGrid* tile = gridVect[static_cast<size_t>(self->_id)];
  moveEff_->setPosition(tileX(self->_id) + 38, tileY(self->_id) + 43);
  const int links[4] = {tile->up, tile->down, tile->left, tile->right};
  for (int i = 0; i < 4; ++i) {
    auto* a = dynamic_cast<platform::MovieClip*>(moveEff_->getChildByName(kArrows[i]));
    if (links[i] >= 0) {
      a->gotoAndPlay(1);
      a->setVisible(true);
    } else {
      a->stop();
      a->setVisible(false);
    }
  }
  moveEff_->setVisible(true);
}

void TeamMazeMapView::hideMoveEffect() {
  for (const char* n : kArrows) dynamic_cast<platform::MovieClip*>(moveEff_->getChildByName(n))->stop();
  moveEff_->setVisible(false);
}

void TeamMazeMapView::showAllEffect() {
  for (TeamRole* r : bossVect) r->playEffect();
  showMoveEffect();
}

void TeamMazeMapView::hideAllEffect() {
  for (TeamRole* r : bossVect) r->stopEffect();
  hideMoveEffect();
}

// A token already on the cell is skipped, so a repeated move starts no second glide. Otherwise the
// token is marked alive, even if its running countdown then keeps it from moving.
void TeamMazeMapView::addMoveRole(const std::string& uid, int cell) {
  if (!MazeRecord::validCell(cell)) return;
  for (TeamRole* r : roleVect) {
    if (r->Uid != uid || r->_id == cell) continue;
    r->setIsDie(false);
    if (r->isCount) continue;
    // The cell changes at once and the picture follows, so a tap during the glide already counts
    // from the new cell.
    r->_id = cell;
    platform::TweenOptions glide;
    if (r->isSelf)
      glide.onComplete = [this] {
        // The maze may have been torn down during the glide; the arrows come back only if one is
        // still laid out.
        if (hasInit) showMoveEffect();
      };
    platform::tweenTo(r, kGlideSec, {{"x", tileX(cell) - 10}, {"y", tileY(cell) - 72}}, std::move(glide));
  }
}

void TeamMazeMapView::removeBoss(int cell) {
  auto it = std::find_if(bossVect.begin(), bossVect.end(), [cell](TeamRole* r) { return r->_id == cell; });
  if (it != bossVect.end()) {
    TeamRole* r = *it;
    // Erased before removeChild(), which ends the token's life; the vector must not keep its
    // pointer.
    bossVect.erase(it);
    if (r->parent()) r->parent()->removeChild(r);
  }
  // tapArrow() looks at the tile's type, not at the tokens, so the type has to change together
  // with the token. This happens even if no token was found.
  if (MazeRecord::validCell(cell)) gridVect[static_cast<size_t>(cell)]->type = MazeRecord::kCleared;
  refreshBossRole();
}

void TeamMazeMapView::showBuff(int cell, int buffType) {
  for (TeamRole* r : bossVect)
    if (r->_id == cell) {
      r->DropBuff(buffType);
      return;
    }
}

// Directions are 1 left, 2 right, 3 up and 4 down. The checks run in order: a closed link ends the
// tap, then a dead player, then a running countdown, then a monster on the target, and only then a
// plain move. No token or tile is changed here; the tap only leads to a model call or a tip.
void TeamMazeMapView::tapArrow(int direction) {
  TeamRole* self = selfRole();
  if (!self || !MazeRecord::validCell(self->_id)) return;
  const TeamGrid* tile = gridVect[static_cast<size_t>(self->_id)];
  const int target = direction == 3 ? tile->up : direction == 4 ? tile->down : direction == 1 ? tile->left : tile->right;
  if (target < 0) return;
  if (self->isDie()) {
    model().getReviveCash();
  } else if (self->isCount) {
    tip("CD冷却期");
  } else if (MazeRecord::isMonster(gridVect[static_cast<size_t>(target)]->type)) {
    // A monster whose countdown is running gives a tip instead of a second fight.
    if (controller().judgeMonsterCountDown(target))
      tip("该怪物正在进行战斗，请等待战斗结果！");
    else
      model().doFight(currentPHPTeamId, currentTowerId, target);
  } else {
    model().doMove(currentPHPTeamId, currentTowerId, self->_id, target, direction);
  }
}

// One tick of the clock. Stamina gains 1 and stops at the maximum: 9 of 10 becomes 10 and then
// stays there.
void TeamMazeMapView::minusCount() {
  if (!hasInit) return;
  ++costTime;
  curStam = curStam < maxStam ? curStam + 1 : maxStam;
  drawTimeAndStamina();
  // Copies: an outcome applied on this tick may remove tokens.
  for (TeamRole* r : std::vector<TeamRole*>(bossVect))
    if (r->isCount) r->minusCount();
  // hasInit is tested before the token is touched: once a tick has led to destory(), the copied
  // pointers no longer lead to live tokens.
  for (TeamRole* r : std::vector<TeamRole*>(roleVect))
    if (hasInit && r->isCount) r->minusCount();
}

void TeamMazeMapView::drawTimeAndStamina() {
  // Leaving here during a battle also skips the time check below. costTime keeps counting, so a
  // limit passed in battle takes effect at the first draw afterwards.
  if (controller().onBattle) return;
  auto* stam = dynamic_cast<platform::TextField*>(
      dynamic_cast<platform::Sprite*>(clip_->getChildByName("mc_stam"))->getChildByName("txt_stam"));
  // The current stamina in red; the text layout takes colours as hex only.
  stam->setHtmlText("<font color='#FF0000'>" + std::to_string(curStam) + "</font>/" + std::to_string(maxStam));
  dynamic_cast<platform::TextField*>(clip_->getChildByName("txt_Time"))
      ->setText(arena::ArenaUI::formToTimeString(costTime));
  // Stays true on later ticks, so the request is repeated until the maze is torn down.
  if (hasInit && costTime >= totalTime) controller().requestAward();
}

// Removal destroys the clip, so the pointer is cleared; null means that no blessing is playing,
// and a further call does nothing.
void TeamMazeMapView::stopBlessing() {
  if (!BlessingEffect) return;
  BlessingEffect->stop();
  if (BlessingEffect->parent()) BlessingEffect->parent()->removeChild(BlessingEffect);
  BlessingEffect = nullptr;
}

void TeamMazeMapView::showRefreshLater() {
  platform::delayedCall(this, kRefreshDelaySec, [this] { btn_refresh->setVisible(true); });
}

// The button is hidden as soon as it is used and returns after the delay, which spaces out
// repeated requests.
void TeamMazeMapView::onRefresh() {
  stopBlessing();
  model().enterTower(currentPHPTeamId, currentTowerId);
  btn_refresh->setVisible(false);
  showRefreshLater();
}

void TeamMazeMapView::show() {
  TeamMazeMapController& c = controller();
  // Does nothing when the map is already on the main clip, so a redraw in place is fine.
  c.map_->putOn(c.mainClip());
  // A redraw may arrive while the last blessing is still playing; stopping it first keeps two from
  // running at once.
  stopBlessing();
  if (currentTowerId >= 1 && currentTowerId <= 4) {
    auto bless = res::TeamMazeMapClips::bless(currentTowerId);
    bless->setPosition(350, 130);
    BlessingEffect = addChild(std::move(bless));
    BlessingEffect->gotoAndPlay(1);
  }
}

// Waits for the blessing's last frame, then removes the clip and starts the delay for the refresh
// button. Without a blessing there is nothing to do.
void TeamMazeMapView::update() {
  if (!BlessingEffect) return;
  if (BlessingEffect->currentFrame() >= BlessingEffect->totalFrames()) {
    stopBlessing();
    showRefreshLater();
  }
}

// The maze is torn down first, which clears hasInit and so stops the clock. takeOff() returns the
// view to its holder instead of destroying it, so the lines after it can still run and the same
// view can be shown again.
void TeamMazeMapView::hide() {
  destory();
  stopBlessing();
  TeamMazeMapController& c = controller();
  c.onTeamMazeMap = false;
  c.mapClosed();
  if (TeamMazeMapController::hooks().refreshTowerList) TeamMazeMapController::hooks().refreshTowerList();
  c.map_->takeOff();
  if (TeamMazeMapController::hooks().showChat) TeamMazeMapController::hooks().showChat();
}

// An empty chatLine() result sends nothing and leaves the input untouched. After sending, the
// focus returns to the input so that the player can type on.
void TeamMazeMapView::sendChat() {
  const std::string line = MazeRecord::chatLine(chatInput_->text());
  if (line.empty()) return;
  chatInput_->setText("");
  if (stage()) stage()->setFocus(chatInput_);
  model().sendChatMessage(line);
}

void TeamMazeMapView::askQuit() {
  dialog::DialogController::getInstance().showInfo(
      _("中途放弃副本将不会获得最终奖励，是否确认放弃此次挑战？"), std::vector<std::string>{"OK", "CANCEL"},
      [](const std::string& button) {
        if (button == "OK") TeamMazeMapController::getInstance().eixtTeamMaze();
      });
}

void TeamMazeMapView::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& n = o->name();
    // Compared by parent, so a tap on something nested in an arrow is caught once the climb
    // reaches the arrow itself.
    if (o->parent() == moveEff_) {
      for (int i = 0; i < 4; ++i)
        if (n == kArrows[i]) tapArrow(i == 0 ? 3 : i == 1 ? 4 : i == 2 ? 1 : 2);
      return;
    }
    // The remaining names are buttons. A tap on a bare tile matches none of them, and the climb
    // ends at this view without effect.
    if (n == "btn_return") return askQuit();
    if (n == "btn_cardEdit") {
      if (TeamMazeMapController::hooks().editDeck) TeamMazeMapController::hooks().editDeck();
      return;
    }
    if (n == "btn_help") return intro_->putOn(controller().mainClip());
    if (n == "btn_refresh") return onRefresh();
    if (n == "btn_popChat") return chatPanel_->setVisible(!chatPanel_->visible());
    if (n == "btn_send") return sendChat();
  }
}

}  // namespace card::teamMaze
