/*
 * Builds the events tab from a clip and a scrolling list, turns activities into banner rows and
 * keeps a server clock running. init replaces the list's data; updateBg then asks the rows
 * currently in the list to load their banners. update is written for one call a frame: it moves
 * the list, works out the scroll fraction and steps the clock held by ActionController. Taps
 * arrive as list events and are handed to the row they hit.
 */
#include "card/view/action/AnnouncementPanel.h"

#include "card/controller/action/ActionController.h"
#include "card/res/action/ActionClips.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/action/ActionParts.h"
#include "card/view/action/AnnouncementContent.h"
#include "card/vo/action/ServerClock.h"
#include "platform/app/Runtime.h"

namespace card::action {

using res::ActionClips;

AnnouncementPanel::AnnouncementPanel() {
  setName("AnnouncementPanel");
  mc_ = addChild(ActionClips::announcementPanel());
  // A throwaway row is built just to be measured; update needs the height for the scroll fraction.
  cellHeight_ = AnnouncementContent().height();
  auto list = std::make_unique<util::VerticalAchSlide>(ActionClips::kFaceWidth, ActionClips::kFaceHeight - kHeader);
  list->setName("mc_announcementList");
  list->setPosition(0, kHeader);
  list_ = addChild(std::move(list));
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [](platform::Event& e) {
        auto* click = dynamic_cast<util::SlideEvent*>(&e);
        // The tap may land on a part deep inside a row, so the parents are climbed until a row
        // turns up. The row gets the original target, which tells it what was hit.
        for (platform::DisplayObject* o = click ? click->clickTarget : nullptr; o; o = o->parent()) {
          if (auto* row = dynamic_cast<AnnouncementContent*>(o)) {
            row->tap(click->clickTarget);
            return;
          }
        }
      },
      false, 0, this);
  updateServerTime();
}

AnnouncementPanel::~AnnouncementPanel() { dispose(); }

void AnnouncementPanel::init(const std::vector<std::shared_ptr<ActivityInfo>>& activities) {
  list_->dispose();
  count_ = static_cast<int>(activities.size());
  percent = 0;
  list_->setItems(
      std::vector<util::SlideDatum>(activities.begin(), activities.end()),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<AnnouncementContent>();
        // The datum must hold exactly this shared pointer type; the cast throws on another.
        row->setData(std::any_cast<const std::shared_ptr<ActivityInfo>&>(d));
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> row) {
        if (auto* r = dynamic_cast<AnnouncementContent*>(row.get())) r->dispose();
      },
      count_, static_cast<int>(ROWS));
}

std::vector<AnnouncementContent*> AnnouncementPanel::rows() const {
  std::vector<AnnouncementContent*> out;
  for (platform::DisplayObject* o : list_->currentItems)
    if (auto* row = dynamic_cast<AnnouncementContent*>(o)) out.push_back(row);
  return out;
}

void AnnouncementPanel::updateBg() {
  for (AnnouncementContent* row : rows()) row->startLoadingUrl();
}

void AnnouncementPanel::update() {
  list_->update();
  percent = ActionParts::scrollFraction(list_->maskRect.y, count_, cellHeight_, ROWS, list_->maskRect.height);
  ServerClock::Time& clock = ActionController::getInstance().serverTime;
  if (ServerClock::running(clock)) {
    platform::Runtime* rt = platform::Runtime::currentOrNull();
    const double now = rt ? rt->now() : 0;
    // One second a step, at most one step a frame: a late frame does not
    // catch up.
    if (!preTime || now - *preTime >= 1000) {
      // After a step at 5000 ms a frame at 5990 does nothing; one at 8500 adds a single second,
      // and the next step is due from 9500.
      ServerClock::step(clock);
      preTime = now;
    }
  }
  updateServerTime();
}

void AnnouncementPanel::updateServerTime() {
  platform::DisplayObject* clip = mc_->getChildByName("mc_serverTime");
  if (!clip) return;
  const ServerClock::Time& clock = ActionController::getInstance().serverTime;
  const bool running = ServerClock::running(clock);
  // The text is fitted again only when it changes.
  if (running && ServerClock::text(clock) != shownTime_) {
    shownTime_ = ServerClock::text(clock);
    ActionParts::fit(ActionParts::textField(mc_, "txt_serverTime"), shownTime_);
  }
  clip->setVisible(running);
}

// Runs on request and again from the destructor, so the list can be disposed twice; list_ itself
// stays set.
void AnnouncementPanel::dispose() {
  if (list_) list_->dispose();
}

}  // namespace card::action
