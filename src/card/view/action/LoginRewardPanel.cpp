/*
 * Shows the login rewards as a scrolling list over a dimmed background and routes taps to the row
 * they hit. init loads the entries and starts listening to the shared ItemSkillView.
 * pauseVerticalAchSlide holds the list still, and the view's SLIDE_STOP event lets it move again.
 * update has to be called regularly for the list to advance.
 */
#include "card/view/action/LoginRewardPanel.h"

#include "card/res/action/ActionClips.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/action/LoginRewardInfoBar.h"
#include "card/view/card/ItemSkillView.h"

namespace card::action {

using res::ActionClips;

LoginRewardPanel::LoginRewardPanel() {
  setName("LoginRewardPanel");
  graphics().beginFill(0x000000, 0.6);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  auto clip = ActionClips::loginRewardPanel();
  clip->setPosition(ActionClips::kLoginPanelX, ActionClips::kLoginPanelY);
  mc = addChild(std::move(clip));
  auto list = std::make_unique<util::VerticalAchSlide>(ActionClips::kLoginRowWidth,
                                                       ActionClips::kLoginPanelHeight - kListTop);
  list->setName("mc_loginRewardList");
  // The list is a child of this sprite, not of the clip, so the clip's position is added by hand.
  // A panel 60 wider than its rows leaves 30 on either side.
  list->setPosition(ActionClips::kLoginPanelX + (ActionClips::kLoginPanelWidth - ActionClips::kLoginRowWidth) / 2,
                    ActionClips::kLoginPanelY + kListTop);
  verticalAchSlide = addChild(std::move(list));
  verticalAchSlide->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [](platform::Event& e) {
        auto* click = dynamic_cast<util::SlideEvent*>(&e);
        for (platform::DisplayObject* o = click ? click->clickTarget : nullptr; o; o = o->parent()) {
          if (auto* row = dynamic_cast<LoginRewardInfoBar*>(o)) {
            row->tap(click->clickTarget);
            return;
          }
        }
      },
      false, 0, this);
}

LoginRewardPanel::~LoginRewardPanel() { dispose(); }

void LoginRewardPanel::init(const std::vector<platform::Json>& entries) {
  verticalAchSlide->dispose();
  // A pause may be left over from a detail opened on the previous entries; the new list must start
  // free to move.
  verticalAchSlide->setPause(false);
  verticalAchSlide->setItems(
      std::vector<util::SlideDatum>(entries.begin(), entries.end()),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<LoginRewardInfoBar>();
        row->update(std::any_cast<const platform::Json&>(d));
        return row;
      },
      [](std::unique_ptr<platform::DisplayObject> row) {
        if (auto* r = dynamic_cast<LoginRewardInfoBar*>(row.get())) r->dispose();
      },
      static_cast<int>(entries.size()), static_cast<int>(ROWS));
  // Repeated init calls must not stack listeners, so the view is hooked up once and again only
  // after dispose has cleared popup_.
  if (!popup_) {
    popup_ = &card::ItemSkillView::getInstance();
    popup_->addEventListener(
        util::SlideEvent::SLIDE_STOP, [this](platform::Event&) { onSlideStop(); }, false, 0, this);
  }
}

std::vector<LoginRewardInfoBar*> LoginRewardPanel::rows() const {
  std::vector<LoginRewardInfoBar*> out;
  for (platform::DisplayObject* o : verticalAchSlide->currentItems)
    if (auto* row = dynamic_cast<LoginRewardInfoBar*>(o)) out.push_back(row);
  return out;
}

void LoginRewardPanel::pauseVerticalAchSlide() { verticalAchSlide->setPause(true); }
void LoginRewardPanel::onSlideStop() { verticalAchSlide->setPause(false); }
void LoginRewardPanel::update() { verticalAchSlide->update(); }

void LoginRewardPanel::dispose() {
  if (verticalAchSlide) verticalAchSlide->dispose();
  // The listener captures this, so it has to be gone before the panel is. The weak reference
  // covers a view that was destroyed first.
  if (card::ItemSkillView* popup = popup_.get()) popup->removeListenersOf(this);
  popup_.reset();
}

}  // namespace card::action
