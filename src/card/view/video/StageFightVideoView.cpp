/*
 * Builds its layout from a clip and fills a vertical list with one StrategyInfo per Json row. init
 * has to come first, since setData and update return at once while list_ is null; after dispose
 * they do the same. A tap is resolved by climbing the parents of the tapped object until a
 * StrategyInfo turns up, and that row starts its own playback.
 */
#include "card/view/video/StageFightVideoView.h"

#include <any>
#include <nlohmann/json.hpp>

#include "card/res/video/VideoClips.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/video/StrategyInfo.h"
#include "platform/core/Value.h"
#include "platform/events/MouseEvent.h"

namespace card::video {

StageFightVideoView::StageFightVideoView() { setName("StageFightVideoView"); }

StageFightVideoView::~StageFightVideoView() = default;

void StageFightVideoView::init() {
  addChild(res::VideoClips::background());
  clip_ = addChild(res::VideoClips::stageFightVideoView());
  platform::DisplayObject* area = clip_->getChildByName("mc_clipArea");
  // With the offset of 5 below, the list ends 10 short of the area's bottom: an area 500 high
  // gives a list of 485, from 5 to 490.
  auto list = std::make_unique<util::VerticalAchSlide>(area->width(), area->height() - 15);
  list->setName("list_videos");
  list->setPosition(area->x() + 5, area->y() + 5);
  list_ = clip_->addChild(std::move(list));
  // The return button stays above the list.
  clip_->setChildIndex(clip_->getChildByName("btn_return"), clip_->numChildren() - 1);
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [](platform::Event& e) {
        auto* click = dynamic_cast<util::SlideEvent*>(&e);
        for (platform::DisplayObject* o = click ? click->clickTarget : nullptr; o; o = o->parent())
          if (auto* row = dynamic_cast<StrategyInfo*>(o)) return row->requestUrl();
      },
      false, 0, this);
  clip_->getChildByName("btn_return")->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (closed) closed();
  });
}

void StageFightVideoView::setData(const platform::Json& rows, int stars) {
  if (!list_ || disposed_) return;
  clearVerticalAchSlide();
  std::vector<util::SlideDatum> data;
  // Anything but an array leaves data empty, so the old rows still go and an empty list is shown.
  if (rows.is_array())
    for (const platform::Json& row : rows) data.emplace_back(row);
  const int count = static_cast<int>(data.size());
  list_->setItems(
      std::move(data),
      [stars](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        // The cast matches because setData stored Json values; another type in the datum would
        // make it throw.
        const auto& row = std::any_cast<const platform::Json&>(d);
        auto info = std::make_unique<StrategyInfo>();
        info->setValue(platform::toText(platform::member(row, "NickName")),
                       platform::toText(platform::member(row, "Level")), stars,
                       platform::toText(platform::member(row, "Url")),
                       platform::toInt32(platform::member(row, "type")));
        return info;
      },
      nullptr, std::max(1, count), 7);
}

void StageFightVideoView::update() {
  if (list_ && !disposed_) list_->update();
}

void StageFightVideoView::clearVerticalAchSlide() {
  if (!list_) return;
  list_->dispose();
  list_->datas.clear();
}

void StageFightVideoView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (list_) {
    list_->setNull();
    // Removes the tap listener, which init registered with this as its owner.
    list_->removeListenersOf(this);
  }
}

}  // namespace card::video
