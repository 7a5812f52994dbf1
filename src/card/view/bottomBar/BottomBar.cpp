/*
 * Turns taps on the bottom bar into lobby actions, lays out its buttons and keeps its badges,
 * highlight and energy counter. Back works through one set of hooks shared by all bars, which
 * other code fills in, so the bar needs no knowledge of the panels it closes. setOptions() decides
 * which buttons show, and the badges follow that visibility, with the friend and mail flags
 * remembered between layouts. The energy display moves by one point per updateMoveMent() call
 * while animating_ is set.
 */
#include "card/view/bottomBar/BottomBar.h"

#include <algorithm>
#include <cctype>

#include "card/config/LanConfig.h"
#include "card/controller/main/MainController.h"
#include "card/resource/Sounds.h"
#include "card/view/main/MainView.h"
#include "platform/core/Log.h"
#include "platform/events/MouseEvent.h"
#include "card/model/user/UserInfo.h"
#include "card/res/bottomBar/BottomBarMc.h"
#include "card/util/FontUtil.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ria/utils/HookRegistry.h"

namespace card::bottomBar {

namespace {
// Indexed by the BTN_ ids in button(), so the order here must follow theirs.
const char* const kButtonNames[] = {"btn_menu", "btn_mall", "btn_cardGroup", "btn_friend", "btn_deck", "btn_back"};

// The whole number at the start of a text; 0 when it starts with none.
int leadingNumber(const std::string& text) {
  // "120/100" gives 120. Stopping once past 1000000 keeps n at 10000009 or less, so a long run of
  // digits can't overflow it.
  int n = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
    if (n > 1000000) break;
  }
  return n;
}
// A static inside the function is built on first use, so it is ready even for code that runs
// during static initialisation.
BottomBar::Hooks& hooks() {
  static BottomBar::Hooks h;
  return h;
}

// A check that was not set counts as false.
bool holds(const std::function<bool()>& check) { return check && check(); }
}  // namespace

namespace {
using ListedHooks = BottomBar::Hooks;
// Registration happens as this constant is initialised, before anything asks for it by name; its
// value is not read, hence the attribute.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "BottomBar", &hooks,
    {
        RIA_HOOK(ListedHooks, stagePanelShown),
        RIA_HOOK(ListedHooks, hideStagePanel),
        RIA_HOOK(ListedHooks, mazeShown),
        RIA_HOOK(ListedHooks, hideMaze),
        RIA_HOOK(ListedHooks, mazePanelShown),
        RIA_HOOK(ListedHooks, hideMazePanel),
        RIA_HOOK(ListedHooks, leaveMap),
    });
}  // namespace

// Replaces the whole set, so a hook left out of h is cleared. currentHooks() allows changing a
// single one.
void BottomBar::setHooks(Hooks h) { hooks() = std::move(h); }
BottomBar::Hooks& BottomBar::currentHooks() { return hooks(); }

BottomBar::BottomBar() {
  setName("BottomBar");
  clip_ = addNew<BottomBarMc>();
  // The bar's fill shows through a mask whose width is the energy share.
  if (auto* energy = dynamic_cast<platform::DisplayObjectContainer*>(clip_->getChildByName("mc_energyState"))) {
    // The mask is a sibling of the bar with the same place and size. Its shape starts at its own x
    // 0, so scaling it later shrinks it towards the bar's left end.
    if (auto* bar = energy->getChildByName("mc_progressBar")) {
      auto mask = std::make_unique<platform::Shape>();
      mask->graphics().beginFill(0);
      mask->graphics().drawRect(0, 0, bar->width(), bar->height());
      mask->setPosition(bar->x(), bar->y());
      barMask_ = energy->addChild(std::move(mask));
      bar->setMask(barMask_);
    }
  }
  // Taps end here: the main clip's tap sound plays nothing for the bar.
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        e.stopPropagation();
        tapped(dynamic_cast<platform::DisplayObject*>(e.target()));
      },
      false, 0, this);
}

// Climbs from the tapped object towards the bar, and the innermost known name decides. The deck
// button ends the search with no action and no sound.
void BottomBar::tapped(platform::DisplayObject* target) {
  main::MainController& lobby = main::MainController::getInstance();
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string name = o->name();
    int entrance = -1;
    if (name == "btn_menu") entrance = main::MainView::ENTRANCE_MENU;
    if (name == "btn_mall") entrance = main::MainView::ENTRANCE_MALL;
    if (name == "btn_cardGroup") entrance = main::MainView::ENTRANCE_CARD_GROUP;
    if (name == "btn_friend") entrance = main::MainView::ENTRANCE_FRIEND;
    if (entrance >= 0) {
      lobby.showUIAction(entrance);
      resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
      return;
    }
    if (name == "btn_addNum") {
      lobby.addNumAction();
      resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
      return;
    }
    if (name == "btn_back") {
      back();
      resource::Sounds::playSound(resource::Sounds::CLOSE_VIEW);
      return;
    }
    if (name == "btn_deck") return;
  }
}

// Closes one thing per tap, in a fixed order: stage panel, maze, maze panel, then the map. If
// something is showing but its hide hook is unset, the tap does nothing and does not fall through
// to leaving the map.
void BottomBar::back() {
  Hooks& h = hooks();
  if (holds(h.stagePanelShown)) {
    if (h.hideStagePanel) h.hideStagePanel();
  } else if (holds(h.mazeShown)) {
    if (h.hideMaze) h.hideMaze();
  } else if (holds(h.mazePanelShown)) {
    if (h.hideMazePanel) h.hideMazePanel();
  } else if (h.leaveMap) {
    h.leaveMap();
  } else {
    platform::Log::debug("bottomBar", "back: the campaign map is not built yet; nothing to leave");
  }
}

// Makes the badge on first use and stores it in the caller's slot; later calls return the same
// object, ignoring name and mouse.
platform::DisplayObject* BottomBar::badge(platform::DisplayObject*& slot, const char* name, bool mouse) {
  if (slot) return slot;
  auto mark = std::make_unique<platform::Sprite>();
  mark->setName(name);
  mark->graphics().beginFill(0xE02020);
  mark->graphics().drawCircle(14, 14, 12);
  mark->graphics().endFill();
  mark->setMouseEnabled(mouse);
  mark->setMouseChildren(mouse);
  slot = addChild(std::move(mark));
  return slot;
}

void BottomBar::setFriendNew(bool on) {
  friendOn_ = on;
  platform::DisplayObject* friendButton = button(BTN_FRIEND);
  if (on && friendButton && friendButton->visible()) {
    platform::DisplayObject* b = badge(friendBadge_, "bm_friend_new", true);
    b->setPosition(friendButton->x() - 10, friendButton->y() - 20);
    b->setVisible(true);
  } else if (friendBadge_) {
    friendBadge_->setVisible(false);
  }
}

void BottomBar::setNewMail(bool on) {
  // Remembered even while the menu button is hidden, so setOptions() can apply it when the button
  // comes back.
  mailOn_ = on;
  platform::DisplayObject* menu = button(BTN_MENU);
  if (on && menu && menu->visible()) {
    platform::DisplayObject* b = badge(mailBadge_, "newMailIcon", false);
    b->setPosition(450, 0);
    b->setVisible(true);
  } else if (mailBadge_) {
    mailBadge_->setVisible(false);
  }
}

void BottomBar::setNewGoods(bool on) {
  // The menu button's visibility decides, not the mall's.
  platform::DisplayObject* menu = button(BTN_MENU);
  if (on && menu && menu->visible()) {
    platform::DisplayObject* b = badge(goodsBadge_, "newGoodsIcon", false);
    b->setPosition(610, 0);
    b->setVisible(true);
  } else if (goodsBadge_) {
    goodsBadge_->setVisible(false);
  }
}

// One highlight serves all buttons. While off it is owned by highlightOff_, while on by the bar's
// child list, and highlight_ points to it in both cases. A call while it is already on just moves
// and renames it.
void BottomBar::addRectBtnEffect(double x, double y, const std::string& name) {
  if (!highlight_) {
    auto effect = std::make_unique<platform::Sprite>();
    effect->graphics().lineStyle(4, 0xFFE060);
    effect->graphics().drawRoundRect(0, 0, BottomBarMc::kButtonWidth, BottomBarMc::kButtonHeight, 16);
    effect->setMouseEnabled(false);
    effect->setMouseChildren(false);
    highlightOff_ = std::move(effect);
  }
  if (highlightOff_) highlight_ = addChild(std::move(highlightOff_));
  setChildIndex(highlight_, numChildren() - 1);
  highlight_->setPosition(x, y);
  highlight_->setName(name);
}

void BottomBar::removeRectBtnEffect(const std::string& name) {
  // Only the name it now carries can remove it. If the highlight has moved from one button to
  // another, a late removal for the first leaves it alone.
  if (!highlight_ || highlightOff_ || highlight_->name() != name || highlight_->parent() != this) return;
  highlightOff_ = removeChild(highlight_);
}

// An id outside the table gives null, which callers must check.
platform::DisplayObject* BottomBar::button(int id) const {
  if (id < 0 || id > BTN_BACK) return nullptr;
  return clip_->getChildByName(kButtonNames[id]);
}

// Hides everything, then shows the listed buttons from left to right in the order of ids. If the
// first is 100 wide, the second starts at start + 100 + colspan. Back takes no room in the row.
void BottomBar::setOptions(const std::vector<int>& ids) {
  options_ = ids;
  platform::DisplayObject* energy = clip_->getChildByName("mc_energyState");
  const double start = (energy ? energy->x() : 0) + 287;
  double offset = 0;
  for (int id = BTN_MENU; id <= BTN_BACK; ++id)
    if (auto* b = button(id)) b->setVisible(false);
  // The new-goods badge keeps its visibility.
  if (friendBadge_) friendBadge_->setVisible(false);
  if (mailBadge_) mailBadge_->setVisible(false);
  for (int id : ids) {
    platform::DisplayObject* b = button(id);
    if (!b) continue;
    b->setVisible(true);
    if (id == BTN_BACK) {
      // A fixed place on the screen, whatever comes before it.
      platform::Point p = clip_->globalToLocal({814.25, 525.8});
      // The point was converted with the clip's transform at this moment; if the bar moves later,
      // Back moves with it until the next layout.
      b->setPosition(p.x, p.y - 31);
      continue;
    }
    b->setX(start + offset);
    offset += b->width() + colspan;
    // Must follow setVisible(true) above, since setNewMail() shows the badge only beside a visible
    // menu button.
    if (id == BTN_MENU) setNewMail(mailOn_);
    if (id == BTN_FRIEND && friendBadge_) friendBadge_->setVisible(friendOn_);
  }
}

// The number on screen is itself the counter's state: it is read back from the text, so the text
// has to start with it. From "97/100" with 100 energy, three calls show 98, 99 and 100, and the
// fourth finds them equal and clears animating_.
void BottomBar::updateMoveMent() {
  if (!animating_) return;
  auto* energy = dynamic_cast<platform::DisplayObjectContainer*>(clip_->getChildByName("mc_energyState"));
  auto* counter = energy ? dynamic_cast<platform::TextField*>(energy->getChildByName("txt_moveAbility")) : nullptr;
  if (!counter) return;
  const user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  int n = leadingNumber(counter->text());
  if (n < profile.Energy)
    ++n;
  else if (n > profile.Energy)
    --n;
  else
    animating_ = false;
  // A maximum of 0 gives a ratio of 0 instead of a division by zero. 120 of 100 gives 120, which
  // raises the text to y 5.
  double ratio = profile.EnergyMax > 0 ? n * 100.0 / profile.EnergyMax : 0;
  const std::string shown = std::to_string(n) + "/" + std::to_string(profile.EnergyMax);
  counter->setY(ratio > 100 ? 5 : 10);
  counter->setText(shown);
  util::FontUtil::setEmbeddedFons(counter, shown, config::LanConfig::FONT_NUM);
  if (ratio > 100) {
    // Energy above the maximum shows in the large green figure.
    ratio = 100;
    platform::TextFormat big;
    big.size = 45;
    big.color = 0x00FFCC;
    // Covers just the digits before the slash, so characters 0 to 3 of "120/100". It comes after
    // setText() because the range refers to the new text.
    counter->setTextFormat(big, 0, static_cast<int>(std::to_string(n).size()));
  }
  // The ratio is capped at 100 by now, so the mask never grows wider than the bar however much
  // energy there is.
  if (barMask_) {
    if (auto* bar = energy->getChildByName("mc_progressBar"))
      barMask_->setScaleX(bar->width() > 0 ? std::max(0.0, ratio) / 100 : 0);
  }
}

}  // namespace card::bottomBar
