/*
 * Takes the reward panel through its openings: show makes a new list, setItems fills it, update
 * steps it and hide tears it down. list_ is set only between show and the next dispose, and
 * setItems and update do nothing without it, so the rewards must be set after show.
 */
#include "card/view/arena/PointExchangePanel.h"

#include "card/controller/arena/ArenaController.h"
#include "card/res/arena/ThiefClips.h"
#include "card/util/BuildCounts.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/arena/ArenaPanel.h"
#include "card/view/arena/ArenaUI.h"
#include "card/view/arena/Gve_RewardInfoBar.h"
#include "platform/app/Runtime.h"
#include "platform/events/MouseEvent.h"

namespace card::arena {

PointExchangePanel::PointExchangePanel() {
  setName("PointExchangePanel");
  util::BuildCounts::note("PointExchangePanel");
  clip_ = addChild(res::ThiefClips::pointExchangePanel());
  setVisible(false);
}

PointExchangePanel::~PointExchangePanel() = default;

void PointExchangePanel::show(platform::DisplayObjectContainer* container) {
  // Without this, a second show with no hide between would lay a new list over the old one.
  dispose();
  ArenaPanel::open(*this, container, [this] { hide(); });
  auto list = std::make_unique<util::VerticalAchSlide>(kListWidth, kListHeight);
  list->setName("pointRewardList");
  list->setPosition(kListX, kListY);
  list_ = addChild(std::move(list));
}

void PointExchangePanel::setItems(const std::vector<GveRewardItem>& items) {
  if (!list_) return;
  list_->dispose();
  std::vector<util::SlideDatum> data(items.begin(), items.end());
  // Twelve rewards ask for twelve live rows; an empty answer still passes 1.
  const int all = static_cast<int>(data.size());
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto row = std::make_unique<Gve_RewardInfoBar>();
        row->setMouseChildren(false);
        // The pointer form of any_cast gives null for a datum of another type instead of throwing,
        // and such a row is just hidden.
        if (const auto* item = std::any_cast<GveRewardItem>(&d))
          row->update(item->itemType, item->itemId, item->num, item->point, item->status);
        else
          row->setVisible(false);
        return row;
      },
      ArenaPanel::release<Gve_RewardInfoBar>, std::max(1, all), 0);
}

void PointExchangePanel::update() {
  if (list_) list_->update();
}

void PointExchangePanel::hide() {
  dispose();
  ArenaPanel::putBack(*this, home_.get());
  // The list screen is told last, when the panel has already been put back; there may be no arena
  // view to tell.
  if (ArenaUI* ui = ArenaController::getInstance().arenaUI()) ui->onSlideStop();
}

void PointExchangePanel::dispose() {
  if (list_) {
    util::VerticalAchSlide* list = list_;
    // Cleared first, so isOpen(), update() and setItems() already treat the panel as closed while
    // the old list is emptied and taken out.
    list_ = nullptr;
    list->setNull();
    list->removeFromParentLater();
  }
  removeListenersOf(this);
}

}  // namespace card::arena
