/*
 * Draws the faction battle and the cross-server battle as a set of panels in one view;
 * updateStatus hides them all and then brings up what belongs to the new state. The figures come
 * from the controller singleton, which the update and set methods read again each time they are
 * called. Lists are built on entering a state and destroyed by closeAll, so their data must be
 * ready before the switch. update() drives the lists, the map and the fading notice banner step by
 * step. Taps reach tapped(), which goes by button name and enclosing panel, while the shop lists
 * report theirs through toolTapped and itemTapped. Clips are looked up by name, and a missing one
 * is mostly skipped without an error.
 */
#include "card/view/factionBattle/FactionBattleView.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "card/chat/ChatMarkup.h"
#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/factory/VoFactory.h"
#include "card/res/StaticText.h"
#include "card/res/factionBattle/FactionClips.h"
#include "card/res/menu/PlainControls.h"
#include "card/util/BitmapClip.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/HorizontalAchSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/PlayerInfoBar.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/factionBattle/ExchangeItemBanner.h"
#include "card/view/factionBattle/FactionBattleBuffView.h"
#include "card/view/factionBattle/FactionBattleMap.h"
#include "card/view/shop/GoodsItem.h"
#include "card/vo/arena/CompetitorVo.h"
#include "card/vo/teamServerBattle/TeamServerRecords.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::factionBattle {

using config::LanConfig;
using platform::member;

namespace {
FactionBattleController& controller() { return FactionBattleController::getInstance(); }
std::string text(const std::string& key) { return LanConfig::get(key); }
// A text from an answer; a missing one is empty, not "null".
std::string str(const platform::Json& v) { return v.is_null() ? std::string() : platform::toText(v); }
// Searching backwards from position 0 can match only at the start, so this is a prefix test:
// "btn_buy" passes, "my_btn_buy" does not. A null object is no button.
bool isButton(const platform::DisplayObject* o) { return o && o->name().rfind("btn_", 0) == 0; }
// A text field so named anywhere under a clip.
platform::TextField* findText(platform::DisplayObjectContainer* in, const std::string& name) {
  // The search goes depth first, in child order. An object that has the name but is no text field
  // does not end it: its own children are still searched.
  for (int i = 0; i < in->numChildren(); ++i) {
    platform::DisplayObject* o = in->getChildAt(i);
    if (o->name() == name)
      if (auto* t = dynamic_cast<platform::TextField*>(o)) return t;
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(o))
      if (auto* t = findText(c, name)) return t;
  }
  return nullptr;
}
// Number of update() calls after playResult during which a tap on the winner banner is swallowed,
// so that it cannot be dismissed before it has been seen.
constexpr int kWinFrames = 60;
constexpr const char* kTimeKey = "txt_time";
}  // namespace

// Where the red share ends on the stone bar, from 0 (all blue) to kBarLength (all red). With red
// 300 and blue 100 the total is 400, so the offset is 1 - 100/400, three quarters of the length.
// Negative counts are taken as 0, and the first test keeps the total from being 0 in the division.
// Adding as double avoids an int32 overflow for large counts.
double FactionBattleView::barOffset(int32_t red, int32_t blue) {
  if (red <= 0 && blue <= 0) return kBarLength / 2;
  const double total = static_cast<double>(std::max(0, red)) + std::max(0, blue);
  return (1 - std::max(0, blue) / total) * kBarLength;
}

// Turns one queued entry into banner texts. A plain string becomes a line with the text flag set
// and no figures; anything else is read as a battle result with the opponent's name and the stones
// and points gained or lost.
FactionBattleView::Notice FactionBattleView::noticeOf(const Json& entry) {
  // The banner's line comes from the chat's pushes, which may be as long
  // as a chat string: cut to a player's chat line, far more than its one
  // row shows. (A row is not wrapped, and one row of text whose direction
  // changes at every letter costs the layout more per letter the longer it
  // is.)
  Notice n;
  if (entry.is_string()) {
    n.line = chat::markup::bounded(entry.get<std::string>());
    n.text = true;
    return n;
  }
  const bool won = platform::toInt32(member(entry, "isWin")) == 1;
  n.line =
      chat::markup::bounded(LanConfig::replace(text(won ? "youWin" : "youLost"), str(member(entry, "opponentName"))));
  // Only gains need a sign put in front: 5 gives "+5", 0 gives "0", and -3 already brings its own
  // minus.
  auto signedText = [](const Json& v) {
    const int32_t x = platform::toInt32(v);
    return platform::concat(x > 0 ? "+" : "", std::to_string(x));
  };
  n.stones = signedText(member(entry, "stone"));
  n.points = signedText(member(entry, "point"));
  return n;
}

// Builds every panel once and keeps plain pointers to them; the display list owns the objects.
// Later code only shows, hides and restacks them. The order in which children are added is their
// stacking order, which matters inside the overlay.
FactionBattleView::FactionBattleView() {
  setName("FactionBattleView");
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("UI_BG");
  res::drawScreenBackground(bg->graphics());
  background_ = addChild(std::move(bg));
  signUp_ = addChild(FactionClips::signUpPanel());
  setText(signUp_, "txt_factionName1", text("castleName1"));
  setText(signUp_, "txt_factionName2", text("castleName21"));
  setText(signUp_, "txt_tip", text("signUpTip"));
  over_ = addChild(FactionClips::overPanel());
  tools_ = addChild(FactionClips::toolsShop());
  if (auto* b = child(tools_, "btn_buff")) b->setVisible(false);
  mystery_ = addChild(FactionClips::mysteryShop());
  setText(mystery_, "txt_stone", text("exchangeTotalNum"));

  auto overlay = std::make_unique<platform::Sprite>();
  overlay->setName("factionBattleMapView");
  overlay_ = addChild(std::move(overlay));
  map_ = overlay_->addChild(std::make_unique<FactionBattleMap>());
  // Added after the map and before the overlay's controls, so the winner strip covers the map
  // while the buttons stay above it and can still be tapped.
  win_ = overlay_->addNew<platform::Sprite>();
  win_->setName("mc_Win");
  win_->graphics().beginFill(0x000000);
  win_->graphics().drawRect(0, 250, 810, 140);
  win_->graphics().endFill();
  // The winner's name glows in the winning camp's colour.
  res::addStaticText(*win_, "txt_Name", 100, 280, 610, 50, 40)
      ->setFilters({std::make_shared<platform::GlowFilter>(0x447718, 1, 8, 8, 3)});
  res::addStaticText(*win_, "txt_Corps", 100, 340, 610, 30, 22);
  win_->setVisible(false);
  overlayClip_ = overlay_->addChild(FactionClips::mapOverlay());
  // The collect countdown stands above the overlay's own parts, in the room
  // the button column leaves for it between COLLECT and TOOLS.
  cdTimer_ = overlay_->addChild(FactionClips::timeController());
  if (auto* plus = cdTimer_->getChildByName("btn_plusTime")) plus->setVisible(false);
  if (auto* collect = child(overlayClip_, "btn_collect"))
    if (auto* tools = child(overlayClip_, "btn_tools"))
      cdTimer_->setPosition(kCollectCountdownX,
                            (collect->y() + collect->height() + tools->y()) / 2 - cdTimer_->height() / 2);
  for (auto [name, key] : {std::pair{"mc_attackBuff", "faction_buff_Attack"},
                           {"mc_hpBuff", "faction_buff_Hp"},
                           {"mc_allBuff", "faction_buff_AH"}})
    if (auto* b = child(overlayClip_, name)) setText(b, "txt_buffName", text(key));
  setText(overlayClip_, "txt_timeDes", text("applyTime"));
  for (const char* name : {"btn_zoomOut", "btn_reward", "btn_video"})
    if (auto* b = child(overlayClip_, name)) b->setVisible(false);
  // The fight type is read here once to choose icons and server numbers, so it has to be set in
  // the controller before the view is created.
  const bool faction = controller().fightType == FactionBattleController::BATTLE_TYPE_FACTION;
  if (auto* m = child(overlayClip_, "mc_fb_zhangong")) m->setVisible(faction);
  if (auto* m = child(overlayClip_, "mc_tsb_zhangong")) m->setVisible(!faction);
  if (auto* bar = child(overlayClip_, "mc_factionInfoBar")) {
    for (const char* name : {"mc_redTeamIcon", "mc_blueTeamIcon"})
      if (auto* icon = child(bar, name)) icon->setVisible(faction);
    if (!faction) drawServerNumbers(*bar);
  }
  // The stone bar: the blue share shows from the boundary to the right end.
  if (auto* bar = child(overlayClip_, "mc_factionInfoBar"))
    if (auto* blue = child(bar, "mc_blueBar")) {
      // The mask is a child of the blue bar, so its position is in the bar's own coordinates and 0
      // is the bar's left end. updateFactionInfoBar moves and narrows it.
      barMask_ = blue->addNew<platform::Sprite>();
      barMask_->graphics().beginFill(0xFFFFFF);
      barMask_->graphics().drawRect(0, 0, kBarLength, 20);
      barMask_->graphics().endFill();
      blue->setMask(barMask_);
    }
  // The bought buffs, shown only when asked for; a tap on them closes them.
  auto buffs = std::make_unique<FactionBattleBuffView>();
  // The plain pointer is taken before ownership moves to buffOff_. From then on the object is
  // owned either by buffOff_ or by the display list, and buff_ stays usable in both cases.
  buff_ = buffs.get();
  buff_->addEventListener(
      platform::Event::CLOSE, [this](platform::Event&) { buffOffScreen(); }, false, 0, this);
  buffOff_ = std::move(buffs);

  banner_ = addChild(FactionClips::notificationBanner());
  banner_->setAlpha(0);
  // Centres the banner on a width of 810: a banner 400 wide gets x = (810 - 400) >> 1 = 205.
  banner_->setPosition(static_cast<int>(810 - banner_->width()) >> 1, 80);
  bannerOffScreen();
  // A value of exactly 1 means that no notice is running and update() may take the next one from
  // the queue.
  bannerAlpha_ = 1;
  rules_ = addChild(FactionClips::rulePanel());
  setText(rules_, "txt_title", text("ruleTitle"));
  setText(rules_, "txt_detail", text("rule"));
  players_ = addChild(FactionClips::playersView());
  setText(players_, "txt_factionName", text("factionName"));
  setText(players_, "txt_myFactionName", text("myFactionName"));
  setText(players_, "txt_faction1", text("Faction1") + text("PlayerNum"));
  setText(players_, "txt_faction2", text("Faction2") + text("PlayerNum"));
  for (const char* name : {"mc_faction1", "mc_faction2", "mc_myfaction1", "mc_myfaction2"})
    if (auto* m = child(players_, name)) m->setVisible(false);
  closeAll();
  // A single listener on the view serves all the panels: clicks bubble up to it, and tapped()
  // works out from the target what was hit.
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

FactionBattleView::~FactionBattleView() {
  // The popup is a shared instance and its listener captures this view, so it must be gone before
  // the view is. A popupListener_ of 0 means that none is registered.
  if (popupListener_) card::ItemSkillView::getInstance().removeEventListener(popupListener_);
}

// Takes the banner out of the display list but keeps it alive in bannerOff_, so banner_ remains
// valid. The parent test makes a second call harmless; without it an absent child would be
// removed.
void FactionBattleView::bannerOffScreen() {
  if (banner_->parent() == this) bannerOff_ = removeChild(banner_);
}

// Puts the banner back if it is off the screen, then raises it over panels that were restacked
// since. If it is already on screen, bannerOff_ is empty and only the raising happens.
void FactionBattleView::bannerOnTop() {
  if (bannerOff_) addChild(std::move(bannerOff_));
  setChildIndex(banner_, numChildren() - 1);
}

// Works like bannerOffScreen: ownership passes from the display list to buffOff_, and repeated
// calls change nothing.
void FactionBattleView::buffOffScreen() {
  if (buff_ && buff_->parent() == this) buffOff_ = removeChild(buff_);
}

// Fills the buff view before it becomes visible and lays it over everything else. Calling it while
// the view is already open just refreshes the data and raises it again.
void FactionBattleView::showBuff(const Json& buffs) {
  if (!buff_) return;
  buff_->setData(buffs);
  if (buffOff_) addChild(std::move(buffOff_));
  setChildIndex(buff_, numChildren() - 1);
}

// Looks among direct children only. The result is null if the container is null, the name is
// unknown or the object is no Sprite, so lookups can be chained and tested once at the end.
platform::Sprite* FactionBattleView::child(platform::DisplayObjectContainer* in, const std::string& name) const {
  return in ? dynamic_cast<platform::Sprite*>(in->getChildByName(name)) : nullptr;
}

// Does nothing when the container or the field is missing, which lets callers set texts on panels
// whose clips differ.
void FactionBattleView::setText(platform::DisplayObjectContainer* in, const std::string& name, const std::string& t) {
  if (!in) return;
  if (auto* f = dynamic_cast<platform::TextField*>(in->getChildByName(name))) f->setText(t);
}

// Hides the panels and destroys the lists they hold. The notice banner and the buff view are not
// touched here; they come and go through their own methods.
void FactionBattleView::closeAll() {
  for (platform::Sprite* p : {background_, signUp_, over_, tools_, mystery_, overlay_, players_, rules_})
    if (p) p->setVisible(false);
  clearPlayers();
  clearShopLists();
}

// Destroys both shop lists and resets what refers to them. The view's listeners go first, then the
// rows are released through setNull, and last the list leaves its parent. The pointers must be
// cleared afterwards because update() and tapped() use them as the sign that a list exists.
void FactionBattleView::clearShopLists() {
  for (util::AchSlide* list : {static_cast<util::AchSlide*>(toolsList_), static_cast<util::AchSlide*>(itemList_)}) {
    if (!list) continue;
    list->removeListenersOf(this);
    list->setNull();
    list->parent()->removeChild(list);
  }
  toolsList_ = nullptr;
  itemList_ = nullptr;
  selectedItem_ = -1;
  if (popupListener_) card::ItemSkillView::getInstance().removeEventListener(popupListener_);
  popupListener_ = 0;
}

// Raises one panel to the top and sends the shared background to the very bottom, so nothing the
// view holds can end up behind it.
void FactionBattleView::show(platform::Sprite* panel) {
  background_->setVisible(true);
  panel->setVisible(true);
  setChildIndex(background_, 0);
  setChildIndex(panel, numChildren() - 1);
}

// The only place where the state changes. The old state is kept for the mystery shop's return
// button, and closeAll runs before the switch, so each case starts with all panels hidden and no
// list left over from an earlier visit.
void FactionBattleView::updateStatus(int state) {
  previous_ = status_;
  status_ = state;
  FactionScreen::updateStatus(state);
  closeAll();
  FactionBattleController& c = controller();
  switch (state) {
    case UI_BATTLE_SIGN_UP:
      show(signUp_);
      if (c.status == FactionBattleController::STATUS_SIGN_UP) setText(signUp_, "txt_info", text("signUpTime"));
      if (c.status == FactionBattleController::STATUS_ACTION) setText(signUp_, "txt_info", text("overTime2"));
      break;
    case UI_BATTLE_VIEW:
      overlay_->setVisible(true);
      setChildIndex(overlay_, numChildren() - 1);
      // isFullScreen is kept in the controller, so it survives a visit to another panel; at full
      // size the map is left as it is.
      if (!c.isFullScreen) zoomIn();
      break;
    case UI_BATTLE_OVER_VIEW:
      updateOverPanel();
      show(over_);
      // The winner strip is put away together with its flag. If winVisible_ stayed set, tapped()
      // would go on treating taps outside buttons as meant for the strip.
      win_->setVisible(false);
      winVisible_ = false;
      break;
    case UI_TOOLS_SHOP:
      show(tools_);
      buildTools();
      // A fresh list has no marked row, so an earlier choice must not remain for askToBuy to act
      // on.
      selectedTool_ = -1;
      updateCash();
      break;
    case UI_MYSTERY_SHOP:
      show(mystery_);
      buildItems();
      setText(mystery_, "txt_stoneNum", std::to_string(c.stoneNum));
      break;
    case UI_PLAYERS_LIST:
      show(players_);
      // Uses the answer stored by setFactionPlayersInfo, which therefore has to be called before
      // the switch to this state.
      buildPlayers(pendingPlayers_);
      break;
    default:
      break;
  }
}

// One step of everything that moves. The notice banner runs on bannerAlpha_ alone: at 1 a new
// notice may start, above 0 it fades, and at 0 or below it is taken off and the value returns to
// 1. With a step of 0.25, for instance, the values would be 1, 0.75, 0.5, 0.25, 0 and then 1
// again.
void FactionBattleView::update() {
  if (map_) map_->update();
  if (toolsList_) toolsList_->update();
  if (itemList_) itemList_->update();
  if (buff_) buff_->update();
  if (list_) list_->update();
  if (winFrames_ > 0) --winFrames_;
  auto& queue = controller().channelDataContainer;
  // Notices are shown over the battle only. In other states the queue is left alone, so its
  // entries wait, and the reset to 1 lets the next one start as soon as the battle view is back.
  if (status_ != UI_BATTLE_VIEW) {
    bannerOffScreen();
    bannerAlpha_ = 1;
    banner_->setAlpha(1);
    return;
  }
  // Comparing a double for equality works here because 1 is always assigned outright and never
  // reached by subtraction.
  if (bannerAlpha_ == 1) {
    if (!queue.empty()) {
      // A copy, since erasing the front element would leave a reference to it pointing at
      // something else.
      const Json entry = queue.front();
      queue.erase(queue.begin());
      const Notice n = noticeOf(entry);
      const bool faction = controller().fightType == FactionBattleController::BATTLE_TYPE_FACTION;
      // The same banner serves both kinds of notice and both fight types, so all its parts are
      // hidden first and only the needed ones are turned on again.
      for (const char* name : {"txt_info", "txt_info2", "txt_stone", "txt_military"})
        if (auto* f = banner_->getChildByName(name)) f->setVisible(false);
      for (const char* name : {"mc_stoneIcon", "mc_stoneIcon2", "mc_achieveIcon"})
        if (auto* f = banner_->getChildByName(name)) f->setVisible(false);
      auto showPart = [this](const char* name) {
        if (auto* f = banner_->getChildByName(name)) f->setVisible(true);
      };
      if (n.text) {
        setText(banner_, "txt_info2", n.line);
        showPart("txt_info2");
      } else {
        setText(banner_, "txt_info", n.line);
        setText(banner_, "txt_stone", n.stones);
        setText(banner_, "txt_military", n.points);
        showPart("txt_info");
        showPart("txt_stone");
        showPart(faction ? "mc_stoneIcon" : "mc_stoneIcon2");
        // Points are shown in faction battles only; the cross-server battle shows the stones
        // alone, with their other icon.
        if (faction) {
          showPart("mc_achieveIcon");
          showPart("txt_military");
        }
      }
      bannerOnTop();
    }
    // This also runs when the queue was empty. The countdown then passes without a banner, and a
    // notice that arrives meanwhile waits until the value is 1 again.
    bannerAlpha_ -= kFadeStep;
  } else if (bannerAlpha_ > 0) {
    bannerAlpha_ -= kFadeStep;
  } else {
    bannerOffScreen();
    bannerAlpha_ = 1;
  }
  // The last step can take the value below 0, which must not reach the display object as an alpha.
  banner_->setAlpha(std::max(0.0, bannerAlpha_));
}

void FactionBattleView::updateCollectTime() {
  setText(cdTimer_, kTimeKey, arena::ArenaUI::formToTimeString(controller().collectCdTime));
}

// Adds nothing when there is no match information or the bar has no blue part. Called from the
// constructor only, and only for cross-server battles.
void FactionBattleView::drawServerNumbers(platform::Sprite& bar) {
  // The servers' numbers in the camps' icons' places: red 8 units left of
  // the bar, blue 8 units right of its end, each in the middle of its
  // icon's height.
  const std::optional<teamServerBattle::MatchVo> match =
      teamServerBattle::TeamServerStatus::teamInfo(teamServerBattle::TeamServerBattleController::getInstance().obj);
  platform::DisplayObject* blue = bar.getChildByName("mc_blueBar");
  if (!match || !blue) return;
  auto number = [&](const std::string& server, const char* name, const char* icon, bool left) {
    auto bitmap = std::make_unique<platform::Bitmap>(util::ExtraTools::getNumberBitmapData(server, "FontStyle3_", -4));
    bitmap->setName(name);
    bitmap->setScale(kServerNumberScale);
    const platform::DisplayObject* place = bar.getChildByName(icon);
    // Without the icon the middle of the bar itself is used. An icon at y 10 with height 40 has
    // its middle at 30, so a number 20 high is placed at y 20.
    const double middle = place ? place->y() + place->height() / 2 : blue->y() + blue->height() / 2;
    bitmap->setPosition(left ? blue->x() - 8 - bitmap->width() : blue->x() + kBarLength + 8,
                        middle - bitmap->height() / 2);
    return bar.addChild(std::move(bitmap));
  };
  // The bar owns both bitmaps; the pointers are kept so that dispose() can take them off again.
  redServer_ = number(match->RedTeam.Server, "bm_redServer", "mc_redTeamIcon", true);
  blueServer_ = number(match->BlueTeam.Server, "bm_blueServer", "mc_blueTeamIcon", false);
}

// One countdown is written to three panels at once, visible or not, so that each is already right
// when it is opened.
void FactionBattleView::updateFactionBattleTime() {
  const std::string t = arena::ArenaUI::formToTimeString(controller().actionTime);
  setText(overlayClip_, "txt_actionTime", t);
  setText(signUp_, "txt_time", t);
  setText(mystery_, "txt_timer", t);
  setText(mystery_, "txt_info", text("factionBattleOver"));
}

void FactionBattleView::updatePlayerInfo() {
  if (!map_) return;
  const FactionBattleController& c = controller();
  map_->setCDTime(c.moveCdTime);
  map_->setHpBars(c.heroHp, c.cardHp);
}

// One field serves both fight types: military points in a faction battle, the player's stones
// otherwise.
void FactionBattleView::updateUserMilitary() {
  const FactionBattleController& c = controller();
  setText(overlayClip_, "txt_military",
          std::to_string(c.fightType == FactionBattleController::BATTLE_TYPE_FACTION ? c.military : c.stoneNum));
}

// Writes both camps' stones and moves the boundary between the colours. The mask starts at the
// offset and is scaled to the rest of the length, so its right end stays on the bar's end: an
// offset of three quarters leaves a mask one quarter long.
void FactionBattleView::updateFactionInfoBar() {
  const FactionBattleController& c = controller();
  auto* bar = child(overlayClip_, "mc_factionInfoBar");
  if (!bar) return;
  setText(bar, "txt_leftNum", std::to_string(c.leftFactionStoneNum));
  setText(bar, "txt_rightNum", std::to_string(c.rightFactionStoneNum));
  const double s = barOffset(c.leftFactionStoneNum, c.rightFactionStoneNum);
  if (barMask_) {
    barMask_->setX(s);
    barMask_->setScaleX(std::max(0.0, (kBarLength - s) / kBarLength));
  }
  const platform::DisplayObject* blue = bar->getChildByName("mc_blueBar");
  // The tag belongs to the outer clip and not to the blue bar, so the bar's x is added to the
  // offset. Half the tag's width is taken off to centre it on the boundary.
  if (auto* tag = child(bar, "mc_tag")) tag->setX((blue ? blue->x() : 0) + s - (static_cast<int>(tag->width()) >> 1));
}

void FactionBattleView::updateOverPanel() {
  const FactionBattleController& c = controller();
  setText(over_, "txt_stone1", std::to_string(c.leftFactionStoneNum));
  setText(over_, "txt_stone2", std::to_string(c.rightFactionStoneNum));
  // The same winner the map's banner names.
  setText(over_, "txt_winner", text(c.winnerCamp() == 1 ? "castleName1" : "castleName21"));
}

// Refreshes the running time in the row with id 4. Only the rows the list currently holds are
// looked at, and outside the tools shop there is nothing to do.
void FactionBattleView::countMapToolTime() {
  if (status_ != UI_TOOLS_SHOP || !toolsList_) return;
  for (platform::DisplayObject* o : toolsList_->currentItems)
    if (auto* row = dynamic_cast<shop::GoodsItem*>(o); row && row->id == 4) row->updateAllMapInfoTime();
}

void FactionBattleView::updateCash() { setText(tools_, "txt_cash", std::to_string(controller().cash)); }

// Builds the tools list from the controller's records. It expects that closeAll has already
// removed the previous list, since toolsList_ is simply overwritten.
void FactionBattleView::buildTools() {
  auto list = std::make_unique<util::VerticalAchSlide>(800, 500);
  list->setName("toolsList");
  list->setPosition(10, 100);
  toolsList_ = tools_->addChild(std::move(list));
  std::vector<util::SlideDatum> data;
  for (const Json& t : controller().toolsDatas) data.emplace_back(t);
  toolsList_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) {
        auto row = std::make_unique<shop::GoodsItem>();
        Json record = std::any_cast<Json>(d);
        row->setToolsData(record);
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> o) {
        if (auto* row = dynamic_cast<shop::GoodsItem*>(o.get())) row->setNull();
      },
      5, 15);
  toolsList_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) { toolTapped(static_cast<util::SlideEvent&>(e).clickTarget); }, false, 0, this);
}

// The target may lie deep inside a row, so the parents are climbed until a row is found. All
// current rows are unmarked before the hit one is marked, which leaves one choice at most; its id
// is what askToBuy later uses.
void FactionBattleView::toolTapped(platform::DisplayObject* target) {
  shop::GoodsItem* row = nullptr;
  for (platform::DisplayObject* o = target; o && !row; o = o->parent()) row = dynamic_cast<shop::GoodsItem*>(o);
  if (!row || !toolsList_) return;
  for (platform::DisplayObject* o : toolsList_->currentItems)
    if (auto* other = dynamic_cast<shop::GoodsItem*>(o)) other->selected(0);
  row->selectedTools(1);
  selectedTool_ = row->id;
}

// Fills one exchange row from the controller's current data and is used both for new rows and for
// reloads. An index outside the data leaves the row unchanged.
void FactionBattleView::fillItem(ExchangeItemBanner& row, int index) const {
  const FactionBattleController& c = controller();
  if (index < 0 || index >= static_cast<int>(c.itemsDatas.size())) return;
  const Json& item = c.itemsDatas[static_cast<size_t>(index)];
  row.setData(item);
  // The exchange is enabled only if the item is open and the player has enough stones. Exactly the
  // price is enough: 50 stones buy an item for 50, 49 do not.
  row.setEnable(platform::toInt32(member(item, "isOpen")) == 1 &&
                c.stoneNum >= platform::toInt32(member(item, "stoneNum")));
  // The arrow leads on to the following item, so the last row has none. With 5 items that is index
  // 4.
  if (index + 1 == static_cast<int>(c.itemsDatas.size())) row.setArrowVisible(false);
}

void FactionBattleView::buildItems() {
  auto list = std::make_unique<util::HorizontalAchSlide>(860, 500);
  list->setName("itemList");
  list->setPosition(50, 160);
  itemList_ = mystery_->addChild(std::move(list));
  // Just beneath the panel's return button.
  if (platform::DisplayObject* back = mystery_->getChildByName("btn_return"))
    mystery_->setChildIndex(itemList_, std::max(0, mystery_->getChildIndex(back) - 1));
  std::vector<util::SlideDatum> data;
  // The list is given indexes instead of records, so each row reads the controller's data when it
  // is filled and a reload picks up changed values.
  for (int i = 0; i < static_cast<int>(controller().itemsDatas.size()); ++i) data.emplace_back(i);
  itemList_->setItems(
      std::move(data),
      [this](const util::SlideDatum& d) {
        auto row = std::make_unique<ExchangeItemBanner>();
        fillItem(*row, std::any_cast<int>(d));
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> o) {
        if (auto* row = dynamic_cast<ExchangeItemBanner*>(o.get())) row->dispose();
      },
      5, 15);
  itemList_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) { itemTapped(static_cast<util::SlideEvent&>(e).clickTarget); }, false, 0, this);
  selectedItem_ = -1;
  // The list moves again once the card detail has left the screen.
  popupListener_ =
      card::ItemSkillView::getInstance().addEventListener(util::SlideEvent::SLIDE_STOP, [this](platform::Event&) {
        // The list may have been destroyed while the popup was open, hence the test.
        if (itemList_) itemList_->setPause(false);
      });
}

// Handles a tap inside the exchange list. A hit on the card picture opens the card's detail, and a
// hit on an active exchange button leads to the confirmation; anything else is ignored.
void FactionBattleView::itemTapped(platform::DisplayObject* target) {
  if (!itemList_) return;
  ExchangeItemBanner* row = nullptr;
  platform::DisplayObject* button = nullptr;
  bool onPicture = false;
  // One climb from the target to its row collects everything needed: the innermost button and
  // whether the path touched the picture. The loop ends at the row, so objects outside it have no
  // influence.
  for (platform::DisplayObject* o = target; o && !row; o = o->parent()) {
    if (!button && isButton(o)) button = o;
    row = dynamic_cast<ExchangeItemBanner*>(o);
    if (!row && (o->name() == "itemPic" || (o->parent() && o->parent()->name() == "itemPic"))) onPicture = true;
  }
  if (!row) return;
  // The picture is tested before the button, so a tap that touches both opens the detail. A row
  // without a card falls through to the button test.
  if (onPicture && row->cardVo) {
    // The card's detail over everything; the list waits for it.
    card::ItemSkillView& popup = card::ItemSkillView::getInstance();
    popup.setItemVo(std::any(row->cardVo));
    // On the container the screen itself goes to.
    const auto& layer = FactionBattleController::hooks().mainLayer;
    if (platform::DisplayObjectContainer* main = layer ? layer() : app::Application::getInstance().mainMc())
      card::ItemSkillView::addTo(*main);
    // Stopped until the popup sends SLIDE_STOP, for which buildItems registered the listener.
    itemList_->setPause(true);
    return;
  }
  if (!button) return;
  const auto& items = itemList_->currentItems;
  const auto at = std::find(items.begin(), items.end(), row);
  if (at == items.end()) return;
  // currentItems holds only a part of the list, so the place in it is added to startIndex: with
  // startIndex 3, the second current row has index 3 + 1 = 4 in the controller's data.
  selectedItem_ = itemList_->startIndex + static_cast<int>(at - items.begin());
  // Greyed buttons do nothing.
  if (!button->filters().empty() || button->name() != "btn_exchange") return;
  askToExchange(selectedItem_);
}

// Rows are released through setNull before the list leaves its parent and is destroyed. The view
// puts no listener on this list, so none has to be removed.
void FactionBattleView::clearPlayers() {
  if (!list_) return;
  list_->setNull();
  list_->parent()->removeChild(list_);
  list_ = nullptr;
}

// Replaces the player list with the rows of an answer. Anything but an array leaves the list
// empty, and entries that are not objects are skipped, so a bad entry does not spoil the others.
void FactionBattleView::buildPlayers(const Json& answer) {
  clearPlayers();
  // A temporary bar is made just to measure the width that the rows will have.
  const double width = arena::PlayerInfoBar().width();
  // Down to the bottom of the screen and no further, so that the last row
  // can be scrolled fully into sight.
  auto list = std::make_unique<util::VerticalAchSlide>(width, FactionClips::kPlayerListHeight);
  list->setName("playerList");
  list->setPosition(FactionClips::kPlayerListX, FactionClips::kPlayerListY);
  list_ = players_->addChild(std::move(list));
  std::vector<util::SlideDatum> data;
  const Json& rows = member(member(answer, "data"), "forceUsersInfo");
  if (rows.is_array())
    for (const Json& p : rows)
      if (p.is_object()) {
        arena::CompetitorVo vo;
        vo.fill(p);
        data.emplace_back(vo);
      }
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) {
        auto row = std::make_unique<arena::PlayerInfoBar>();
        // The pointer form of any_cast reads the value in place instead of copying it, and yields
        // null instead of throwing if the type does not match.
        row->update(std::any_cast<arena::CompetitorVo>(&d));
        if (auto* title = findText(row.get(), "txt_rankTitle")) title->setText(text("rankFight"));
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> o) {
        if (auto* row = dynamic_cast<arena::PlayerInfoBar*>(o.get())) row->dispose();
      },
      5, 4);
}

// Called after an exchange. The existing rows are refilled in place, which keeps the list where
// the player has scrolled it; if the shop is not open, the stone count is all that changes.
void FactionBattleView::updateMysteryShopItems(const Json& answer) {
  (void)answer;  // the controller has taken the stones and opened the next item
  setText(mystery_, "txt_stoneNum", std::to_string(controller().stoneNum));
  if (status_ == UI_MYSTERY_SHOP && itemList_)
    itemList_->reloadData([this](platform::DisplayObject* o, const util::SlideDatum&, int index) {
      if (auto* row = dynamic_cast<ExchangeItemBanner*>(o)) fillItem(*row, index);
    });
}

// Prepares the players panel for one camp: its button gives way to its marker, and the other
// camp's button stays available for switching. The own-camp markers depend on the player's faction
// instead, and anything but 1 counts as the second camp.
void FactionBattleView::setFactionPlayersInfo(const Json& answer, int camp) {
  if (auto* b = child(players_, "btn_faction1")) b->setVisible(camp != 1);
  if (auto* b = child(players_, "btn_faction2")) b->setVisible(camp != 2);
  if (auto* m = child(players_, "mc_faction1")) m->setVisible(camp == 1);
  if (auto* m = child(players_, "mc_faction2")) m->setVisible(camp == 2);
  const int own = controller().factionId;
  if (auto* m = child(players_, "mc_myfaction1")) m->setVisible(own == 1);
  if (auto* m = child(players_, "mc_myfaction2")) m->setVisible(own != 1);
  setText(players_, "txt_faction1Num", str(member(member(answer, "data"), "redCampCnt")));
  setText(players_, "txt_faction2Num", str(member(member(answer, "data"), "blueCampCnt")));
  // The list is built when the panel shows (the switch clears the lists).
  pendingPlayers_ = answer;
}

void FactionBattleView::setPhaseTitle(const std::string& t) { setText(overlayClip_, "txt_timeDes", t); }

void FactionBattleView::setWaitingTips(bool faction, bool crossServer) {
  if (auto* m = child(overlayClip_, "mc_waiting_tip")) m->setVisible(faction);
  if (auto* m = child(overlayClip_, "mc_waiting_tip2")) m->setVisible(crossServer);
}

// Arranges the button column for a battle phase. The four buttons that only some phases use are
// hidden first, and each case turns on what it needs. Hidden buttons leave no gap because the
// shown ones are placed again from the top down.
void FactionBattleView::setBtnStatus(int status) {
  for (const char* name : {"btn_factionInfo", "btn_rule", "btn_reward", "btn_video"})
    if (auto* b = child(overlayClip_, name)) b->setVisible(false);
  const bool faction = controller().fightType == FactionBattleController::BATTLE_TYPE_FACTION;
  auto set = [this](const char* name, bool shown) {
    if (auto* b = child(overlayClip_, name)) b->setVisible(shown);
  };
  // Places a button beneath another by that one's current position, so the upper button must be
  // placed first. One at y 100 with height 40 puts the next at 140 plus the gap.
  auto below = [this](const char* name, const char* above) {
    auto* b = child(overlayClip_, name);
    auto* a = child(overlayClip_, above);
    if (b && a) b->setY(a->y() + a->height() + FactionClips::kColumnGap);
  };
  switch (status) {
    case FactionBattleController::STATUS_NOT_ACTIVE:
    case FactionBattleController::STATUS_SIGN_UP:
      set("btn_rank", false);
      set("btn_shop", false);
      set("btn_collect", false);
      set("btn_tools", true);
      set("btn_factionInfo", faction);
      below("btn_factionInfo", "btn_tools");
      set("btn_rule", true);
      // Cross-server battles hide the faction button, so the rules button moves up to stand
      // directly beneath the tools.
      below("btn_rule", faction ? "btn_factionInfo" : "btn_tools");
      cdTimer_->setVisible(true);
      updateCollectTime();
      break;
    // The collect time is not written in this case; updateCollectTime has to be called for the
    // countdown to change.
    case FactionBattleController::STATUS_ACTION:
      set("btn_rank", true);
      below("btn_rank", "btn_tools");
      set("btn_shop", false);
      set("btn_collect", true);
      set("btn_tools", true);
      cdTimer_->setVisible(true);
      break;
    case FactionBattleController::STATUS_FACTION_BATTLE_OVER:
    case FactionBattleController::STATUS_TEAM_SERVER_BATTLE_OVER:
      set("btn_rank", true);
      // The collect and tools buttons are gone once the battle is over, so the rank button takes
      // the top place and the others line up from there.
      if (auto* b = child(overlayClip_, "btn_rank")) b->setY(FactionClips::kColumnTop);
      set("btn_shop", faction);
      below("btn_shop", "btn_rank");
      set("btn_collect", false);
      set("btn_tools", false);
      set("btn_reward", !faction);
      // Shop and reward both stand beneath the rank button. They never collide, because the fight
      // type shows only one of them.
      below("btn_reward", "btn_rank");
      set("btn_video", !faction);
      below("btn_video", "btn_reward");
      cdTimer_->setVisible(false);
      break;
    // For an unknown status the four buttons hidden at the start stay hidden and the rest of the
    // column keeps its last arrangement.
    default:
      break;
  }
}

// Shows the winner strip and starts the delay during which taps do not put it away. The flag and
// the counter must be set together, as tapped() reads both.
void FactionBattleView::playResult(const std::string& winnerName) {
  setText(win_, "txt_Name", winnerName);
  setText(win_, "txt_Corps", text("factionName"));
  if (auto* f = dynamic_cast<platform::TextField*>(win_->getChildByName("txt_Name"))) {
    std::vector<std::shared_ptr<platform::BitmapFilter>> filters = f->filters();
    if (!filters.empty())
      if (auto glow = std::dynamic_pointer_cast<platform::GlowFilter>(filters.front()->clone())) {
        // The camp is recognised by its displayed name, so callers must pass the same configured
        // text that is compared here. Any other name gets the second camp's colour.
        glow->color = winnerName == text("castleName1") ? 0xFF0000 : 0x447718;
        filters.front() = glow;
        f->setFilters(filters);
      }
    f->setX(100);
  }
  if (auto* f = win_->getChildByName("txt_Corps")) f->setVisible(false);
  win_->setVisible(true);
  winVisible_ = true;
  winFrames_ = kWinFrames;
}

// Stacks the icons of the active buffs without gaps. With the first and third active and icons 40
// high, the first is at 66.85 and the third at 66.85 + 40 + 5 = 111.85, in the place the second
// would otherwise have.
void FactionBattleView::setBuffIcon(const std::array<bool, 3>& flags) {
  double y = 66.85;
  int i = 0;
  for (const char* name : {"mc_attackBuff", "mc_hpBuff", "mc_allBuff"}) {
    auto* b = child(overlayClip_, name);
    // The counter moves on before the missing clip is skipped, so that flags and names stay
    // matched.
    const bool shown = flags[static_cast<size_t>(i++)];
    if (!b) continue;
    b->setVisible(shown);
    if (shown) {
      b->setY(y);
      y += b->height() + 5;
    }
  }
}

// Buttons and the shared flag follow only if the map accepted the change; on false everything
// stays as it was. zoomOut works the same way in the other direction.
bool FactionBattleView::zoomIn() {
  if (!map_->zoomIn()) return false;
  zoomed(false);
  return true;
}

bool FactionBattleView::zoomOut() {
  if (!map_->zoomOut()) return false;
  zoomed(true);
  return true;
}

// Brings everything that depends on the map's size in line: just one of the two zoom buttons is
// shown, and the location button appears at full size only. The chat tip comes last, since its
// place depends on the map's new state.
void FactionBattleView::zoomed(bool fullSize) {
  for (auto [name, shown] : {std::pair{"btn_location", fullSize}, {"btn_zoomIn", fullSize}, {"btn_zoomOut", !fullSize}})
    if (auto* b = child(overlayClip_, name)) b->setVisible(shown);
  controller().isFullScreen = fullSize;
  placeChatTip();
}

void FactionBattleView::placeChatTip() {
  // Fitted, the tip at the left edge would cover the red camp's home castle
  // in the map's bottom-left corner; at full size the map moves under it.
  if (const auto& move = FactionBattleController::hooks().moveChatTip) move(map_->fitted() ? kFittedChatTipX : 0);
}

void FactionBattleView::takeChat(const std::function<void(platform::DisplayObjectContainer*)>& place) {
  // On the map overlay: the chat is the map's and goes with it, above the
  // map whichever panel was shown before.
  place(overlay_);
  placeChatTip();
}

void FactionBattleView::openAllMapPointInfo() { map_->openAllMapPointInfo(true); }
void FactionBattleView::closeAllMapPointInfo() { map_->openAllMapPointInfo(false); }
void FactionBattleView::updateCastleData() { map_->updateCastleData(); }
void FactionBattleView::setPlayerPos(int castleId, bool animate) { map_->setPlayerPos(castleId, animate); }
void FactionBattleView::walkPlayerTo(int castleId) { map_->walkTo(castleId); }

// Takes down the lists, the popup listener and the server numbers. The number pointers are cleared
// after removal, because removing them destroys the bitmaps and a second call must not touch them.
void FactionBattleView::dispose() {
  closeAll();
  for (platform::Bitmap** number : {&redServer_, &blueServer_}) {
    if (*number && (*number)->parent()) (*number)->parent()->removeChild(*number);
    *number = nullptr;
  }
  if (buff_) buff_->dispose();
}

// True if the target is the panel itself or lies anywhere beneath it. A null target or a null
// panel gives false.
bool FactionBattleView::inside(platform::DisplayObject* target, platform::DisplayObject* panel) const {
  for (platform::DisplayObject* o = target; o; o = o->parent())
    if (o == panel) return true;
  return false;
}

// Both kinds of battle share one panel, so title and text are written at each opening. It is
// raised to the top because other panels may have been restacked above it.
void FactionBattleView::showRules(bool crossServer) {
  setText(rules_, "txt_title", text(crossServer ? "teamServerBattleRuleTitle" : "ruleTitle"));
  setText(rules_, "txt_detail", text(crossServer ? "teamServerBattleRule" : "rule"));
  rules_->setVisible(true);
  setChildIndex(rules_, numChildren() - 1);
}

// Asks before the marked tool is bought. Without a marked row, or if its id is no longer among the
// controller's tools, no dialog appears.
void FactionBattleView::askToBuy() {
  if (selectedTool_ < 0) return;
  const FactionBattleController& c = controller();
  for (const Json& t : c.toolsDatas) {
    if (str(member(t, "PropId")) != std::to_string(selectedTool_)) continue;
    // The callback runs later, when the marked row may have changed, so it keeps the id that the
    // question was about. It captures no part of the view.
    const int id = selectedTool_;
    dialog::DialogController::getInstance().showInfo(
        LanConfig::replace(text("buyWarning"), str(member(t, "Price")), str(member(t, "Name"))),
        std::vector<std::string>{"OK", "CANCEL"}, [id](const std::string& button) {
          if (button == "OK") controller().buyToolAction(std::to_string(id));
        });
    return;
  }
}

// Asks before stones are exchanged for a card. The exchange id is copied into the callback,
// because a reference into the controller's data might no longer hold when the player answers.
void FactionBattleView::askToExchange(int index) {
  const FactionBattleController& c = controller();
  if (index < 0 || index >= static_cast<int>(c.itemsDatas.size())) return;
  const Json& item = c.itemsDatas[static_cast<size_t>(index)];
  const std::string exchangeId = str(member(item, "exchangeId"));
  // The card's name from the static data; an unknown card has none.
  const auto card = factory::VoFactory::getInstance().getCardVo(str(member(item, "itemId")));
  dialog::DialogController::getInstance().showInfo(
      LanConfig::replace(text("exchangeWarning"), str(member(item, "stoneNum")), card ? card->CardName : std::string()),
      std::vector<std::string>{"OK", "CANCEL"}, [exchangeId](const std::string& button) {
        if (button == "OK") controller().exchangeItemsAction(exchangeId);
      });
}

// Sorts every tap by what lies on top: the buff view first, then the winner strip, the rules, the
// shop lists, and last the buttons of the visible panel. The order is essential, since a layer
// tested too late would let its taps act on what it covers.
void FactionBattleView::tapped(platform::DisplayObject* target) {
  // The bought buffs lie over the screen and answer their own taps (a
  // press and release close together closes them): nothing beneath hears
  // a tap on them, not even the winner banner.
  if (buff_ && inside(target, buff_)) return;
  platform::DisplayObject* button = nullptr;
  // Finds the innermost button on the way up and stops at the view itself, so containers outside
  // it are never considered.
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent())
    if (isButton(o)) {
      button = o;
      break;
    }
  FactionBattleController& c = controller();
  const bool faction = c.fightType == FactionBattleController::BATTLE_TYPE_FACTION;
  // The winner banner first: until it is put away only buttons work, and
  // not the map's return.
  const bool overlayReturn = button && button->name() == "btn_return" && inside(button, overlay_);
  if (winVisible_ && (!button || overlayReturn)) {
    // A tap that comes too early is used up here and does not go on to the map or the buttons
    // behind the strip.
    if (winFrames_ > 0) return;
    if (faction) {
      updateStatus(UI_BATTLE_OVER_VIEW);
    } else {
      c.dispose();
      if (FactionBattleController::hooks().teamServerOverView) FactionBattleController::hooks().teamServerOverView();
    }
    return;
  }
  // A tap anywhere on the open rules closes them, so this has to come before the panel tests.
  if (rules_->visible() && inside(target, rules_)) {
    rules_->setVisible(false);
    return;
  }
  // The shop lists answer their own taps (a press and release close
  // together), so that a drag that ends on a row or button does nothing.
  if ((toolsList_ && inside(target, toolsList_)) || (itemList_ && inside(target, itemList_))) return;
  if (!button) return;
  // Greyed buttons do nothing.
  if (!button->filters().empty()) return;
  const std::string& name = button->name();
  // Each panel's block ends with its own return, even for an unknown button, so a tap there cannot
  // go on to a later panel that uses the same button name.
  if (inside(button, signUp_) && signUp_->visible()) {
    if (name == "btn_join") return callMethod("requestBattleGroupInfo");
    if (name == "btn_detail") return showRules(false);
    if (name == "btn_return") {
      // With the rules open, the return button closes them first; only the next tap leaves the
      // battle.
      if (rules_->visible()) return rules_->setVisible(false);
      return c.dispose();
    }
    return;
  }
  if (inside(button, over_) && over_->visible()) {
    if (name == "btn_detail") return showRules(false);
    if (name == "btn_rank") return c.requestFactionRank(1);
    if (name == "btn_shop") return c.openMysteryShop();
    if (name == "btn_return") {
      if (rules_->visible()) return rules_->setVisible(false);
      return c.dispose();
    }
    return;
  }
  if (inside(button, tools_) && tools_->visible()) {
    if (name == "btn_buy") return askToBuy();
    if (name == "btn_cost") return callMethod("cost");
    if (name == "btn_return") return updateStatus(UI_BATTLE_VIEW);
    return;
  }
  if (inside(button, mystery_) && mystery_->visible()) {
    // Goes back to the state before the shop: the result panel if it was opened from there, the
    // battle view if it was opened from the map.
    if (name == "btn_return") return updateStatus(previous_);
    return;
  }
  if (inside(button, players_) && players_->visible()) {
    if (name == "btn_faction1" || name == "btn_faction2") {
      const int camp = name == "btn_faction1" ? 1 : 2;
      // The marker changes at once, without waiting for the answer; setFactionPlayersInfo sets it
      // again along with the buttons and numbers.
      if (auto* m = child(players_, "mc_faction1")) m->setVisible(camp == 1);
      if (auto* m = child(players_, "mc_faction2")) m->setVisible(camp == 2);
      return callMethod("getFactionPlayers", camp);
    }
    if (name == "btn_return") {
      if (auto* m = child(players_, "mc_faction1")) m->setVisible(false);
      if (auto* m = child(players_, "mc_faction2")) m->setVisible(false);
      return updateStatus(UI_BATTLE_VIEW);
    }
    return;
  }
  // The collect countdown is a child of the overlay but not of the overlay's clip, so its button
  // must be handled before the next test turns it away.
  if (name == "btn_plusTime" && inside(button, cdTimer_) && overlay_->visible()) return callMethod("getPrice", 3);
  if (!inside(button, overlayClip_) || !overlay_->visible()) return;
  if (name == "btn_location") return map_->locationPlayerPos();
  if (name == "btn_zoomIn") {
    zoomIn();
    return;
  }
  if (name == "btn_zoomOut") {
    zoomOut();
    return;
  }
  if (name == "btn_collect") return c.requestCollect(c.currentMapIdx);
  if (name == "btn_rank") return c.requestFactionRank(1);
  if (name == "btn_shop") return c.openMysteryShop();
  if (name == "btn_tools") return c.openToolsShop();
  if (name == "btn_reward") return callMethod("tsbWinAndLoseRewards");
  if (name == "btn_video") return callMethod("getTeamServerVideos");
  if (name == "btn_return") return callMethod("exit");
  // The rules shown follow the fight type, unlike on the sign-up and result panels, which ask for
  // the faction rules directly.
  if (name == "btn_rule") return showRules(!faction);
  if (name == "btn_factionInfo") return callMethod("getFactionPlayers", c.factionId);
  if (name == "btn_faction1Info") return callMethod("getFactionPlayers", 1);
  if (name == "btn_faction2Info") return callMethod("getFactionPlayers", 2);
}

}  // namespace card::factionBattle
