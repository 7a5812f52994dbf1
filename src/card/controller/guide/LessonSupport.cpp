/*
 * Shared helpers for the lessons: whether one is due, how it starts, the dialogue lines it shows
 * and the controls it points at or taps. test is the way in, and it decides from the profile's
 * marks and the presence of the campaign map. The lookups return null while their view is missing,
 * and click accepts that null, so the two can be chained directly.
 */
#include "card/controller/guide/LessonSupport.h"

#include "card/config/LanConfig.h"
#include "card/controller/action/ActionController.h"
#include "card/controller/stage/StageController.h"
#include "card/model/guide/GuideProgress.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/stage/StageInfo.h"
#include "card/model/user/MonitorModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/guide/GuideSprite.h"
#include "card/view/stage/SelectStageView.h"
#include "card/view/stage/StagePoint.h"
#include "card/view/stage/StageView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"
#include "ria/utils/Singleton.h"

namespace card::guide::lesson {

// Returns a reference, so a mark set through it changes the shared profile.
user::UserInfoVo& profile() { return user::UserInfo::getInstance().userInfoVo; }

std::string text(const std::string& key) { return config::LanConfig::get(key); }

// Mark 0 must be set and the lesson's own mark must not be. With marks 0 and 1 set, due(1) is
// false and due(2) is true.
bool due(int k) {
  const auto& vo = profile();
  return GuideProgress::mark(vo.NewFreshStep, 0) && !GuideProgress::mark(vo.NewFreshStep, k);
}

bool mapExists() { return stage::StageController::getInstance().view() != nullptr; }

void openMap() { stage::StageInfo::getInstance().requestUserStageData(); }

bool test(int k, bool& active, const std::function<void()>& start) {
  if (!due(k)) {
    active = false;
    return false;
  }
  active = true;
  user::UserInfo::getInstance().stop();
  // Without a map the lesson counts as taken, active and true, but start hasn't run. The map is
  // requested, and test has to be called again once it exists for the lesson to begin.
  if (!mapExists()) {
    openMap();
    return true;
  }
  if (start) start();
  action::ActionController::getInstance().dispose();
  return true;
}

void monitor(int point) { user::MonitorModel::getInstance().setMonitor(point); }

void click(platform::DisplayObject* target) {
  if (!target) return;
  // The centre is in the parent's coordinates, so the parent converts it: x 100 and width 40 give
  // 120 before conversion. A target without a parent keeps the plain value.
  platform::Point centre{target->x() + target->width() / 2, target->y() + target->height() / 2};
  if (platform::DisplayObjectContainer* p = target->parent()) centre = p->localToGlobal(centre);
  platform::MouseEvent e(platform::MouseEvent::CLICK, true, centre.x, centre.y);
  target->dispatchEvent(e);
}

// Same four fields as characterLine: side, icon, speaker, text. The speaker is the literal
// player_name and isn't looked up as a text.
std::string playerLine(const std::string& textKey) { return "1$0_0$player_name$" + text(textKey); }

std::string characterLine(const std::string& side, const std::string& icon, const std::string& speakerKey,
                          const std::string& textKey) {
  return side + "$" + icon + "$" + text(speakerKey) + "$" + text(textKey);
}

// Fills the overlay but doesn't open it, which lets the caller add its listener before openGuide.
// The flag i + 1 < size is true for all lines but the last: true, true, false for three.
GuideSprite* dialogue(const std::vector<std::string>& lines) {
  GuideSprite* overlay = GuideSprite::make();
  for (size_t i = 0; i < lines.size(); ++i)
    overlay->setClickArea(static_cast<int>(i), 0, nullptr, lines[i], 24, std::nullopt, i + 1 < lines.size(), true);
  overlay->currentGuildStep = 0;
  return overlay;
}

platform::DisplayObject* stagePoint(const std::string& stageId) {
  stage::StageView* view = stage::StageController::getInstance().view();
  return view ? view->getStagePoint(stageId) : nullptr;
}

platform::DisplayObject* fightButton() {
  stage::StageView* view = stage::StageController::getInstance().view();
  // The fight button is on the stage panel, so both the map and that panel must exist.
  if (!view || !view->selectStageView) return nullptr;
  return view->selectStageView->findByName("btn_fight");
}

platform::DisplayObject* bottomBarButton(const std::string& name) {
  return ria::Singleton::getInstance<bottomBar::BottomBar>().findByName(name);
}

void highlightDeckButton() {
  auto& bar = ria::Singleton::getInstance<bottomBar::BottomBar>();
  // The bar lays its buttons out itself: the highlight goes where the deck
  // button stands. A button the bar hides keeps a stale place, so a hidden
  // one (or one inside a hidden part of the bar) takes the usual place.
  platform::DisplayObject* deck = bar.findByName("btn_cardGroup");
  bool shown = deck && deck->parent();
  // Climbs from the button and stops below the bar, so the bar's own visibility doesn't count. A
  // visible button in a hidden group ends with shown false.
  for (const platform::DisplayObject* n = deck; shown && n && n != &bar; n = n->parent()) shown = n->visible();
  if (shown) {
    // The button's position is relative to its parent, which may be nested in the bar, hence the
    // way through global coordinates.
    const platform::Point at = bar.globalToLocal(deck->parent()->localToGlobal({deck->x(), deck->y()}));
    bar.addRectBtnEffect(at.x, at.y, "cardGroup");
  } else {
    bar.addRectBtnEffect(725, 70, "cardGroup");
  }
}

}  // namespace card::guide::lesson
