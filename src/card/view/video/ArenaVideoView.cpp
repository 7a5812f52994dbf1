/*
 * Shows a scrolling list of battle records with a return button and, for kind 1, a tip line under
 * it. init builds the children and must run before setData, which turns each element of a Json
 * array into an ArenaVideoInfo row. A tap on the list climbs from the tapped object to its row,
 * which then plays its record or becomes the one selected. update drives the list, and once
 * dispose has run both it and setData do nothing.
 */
#include "card/view/video/ArenaVideoView.h"

#include <any>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/video/VideoClips.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/video/ArenaVideoInfo.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::video {

ArenaVideoView::ArenaVideoView(int kind, bool crossServer) : kind_(kind), crossServer_(crossServer) {
  setName("ArenaVideoView");
}

ArenaVideoView::~ArenaVideoView() = default;

void ArenaVideoView::init() {
  addChild(res::VideoClips::background());
  platform::Sprite* clip = addChild(res::VideoClips::arenaFightVideoView());
  // The list starts at y 100, so for kind 1 its 480 ends at 580, clear of the tip at 600; for kind
  // 0 it runs on to 640.
  auto list = std::make_unique<util::VerticalAchSlide>(res::VideoClips::kRowWidth, kind_ == 0 ? 540 : 480);
  list->setName("list_videos");
  list->setPosition((960 - res::VideoClips::kRowWidth) / 2, 100);
  list_ = clip->addChild(std::move(list));
  // The list was added after the button, so the button has to move to the last index or the list
  // would cover it.
  clip->setChildIndex(clip->getChildByName("btn_return"), clip->numChildren() - 1);
  if (kind_ == 1) {
    auto tip = std::make_unique<platform::TextField>();
    tip->setName("txt_tip");
    tip->setSelectable(false);
    tip->setMouseEnabled(false);
    tip->setWordWrap(false);
    tip->setDefaultTextFormat(platform::TextFormat("_sans", 20, 0xFFFFFF));
    tip->setWidth(900);
    tip->setHeight(30);
    tip->setPosition(10, 640 - 10 - 30);
    tip->setText(config::LanConfig::get(crossServer_ ? "teamServerBattleTip" : "factionBattleTip"));
    clip->addChild(std::move(tip));
  }
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK,
      [this](platform::Event& e) {
        auto* click = dynamic_cast<util::SlideEvent*>(&e);
        bool onPlay = false;
        for (platform::DisplayObject* o = click ? click->clickTarget : nullptr; o; o = o->parent()) {
          // The button lies inside the row, so the climb meets it first and onPlay is already set
          // when the row is found.
          if (o->name() == "btn_play") onPlay = true;
          auto* row = dynamic_cast<ArenaVideoInfo*>(o);
          if (!row) continue;
          if (onPlay) return row->play();
          // Selecting a row only changes its background.
          for (platform::DisplayObject* item : list_->currentItems)
            if (auto* other = dynamic_cast<ArenaVideoInfo*>(item)) other->unSelected();
          row->selected();
          return;
        }
      },
      false, 0, this);
  clip->getChildByName("btn_return")->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (closed) closed();
  });
}

void ArenaVideoView::setData(const platform::Json& rows) {
  if (!list_ || disposed_) return;
  clearVerticalAchSlide();
  std::vector<util::SlideDatum> data;
  if (rows.is_array())
    for (const platform::Json& row : rows) data.emplace_back(row);
  const int count = static_cast<int>(data.size());
  const int kind = kind_;
  const bool cross = crossServer_;
  // A row limit equal to the count builds every record at once; max keeps the limit at 1 for an
  // empty list.
  list_->setItems(
      std::move(data),
      [kind, cross](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto info = std::make_unique<ArenaVideoInfo>();
        const auto& row = std::any_cast<const platform::Json&>(d);
        if (kind == 0)
          info->setValue(row);
        else
          info->setFactionBattleVideo(row, cross);
        return info;
      },
      nullptr, std::max(1, count), 4, 25);
}

void ArenaVideoView::update() {
  if (list_ && !disposed_) list_->update();
}

void ArenaVideoView::clearVerticalAchSlide() {
  if (!list_) return;
  list_->dispose();
  list_->datas.clear();
}

void ArenaVideoView::dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (list_) {
    list_->setNull();
    list_->removeListenersOf(this);
  }
}

}  // namespace card::video
