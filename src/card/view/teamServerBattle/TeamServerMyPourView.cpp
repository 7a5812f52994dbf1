/*
 * Lists bet records in a sliding list and asks for its own closing when the return button is
 * clicked. setItems() replaces the whole content, and the list calls makeRow() through the factory
 * it is given. After dispose() clicks have no effect.
 */
#include "card/view/teamServerBattle/TeamServerMyPourView.h"

#include <nlohmann/json.hpp>

#include "card/res/teamServer/TeamServerClips.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/teamServerBattle/TeamServerViewParts.h"
#include "platform/core/Value.h"
#include "platform/events/MouseEvent.h"

namespace card::teamServerBattle {

using Parts = TeamServerViewParts;
using platform::Json;

TeamServerMyPourView::TeamServerMyPourView() {
  setName("TeamServerMyPourView");
  graphics().beginFill(0x0C1018);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  platform::Sprite* clip = addChild(TeamServerClips::myPour());
  const platform::DisplayObject* top = Parts::part(clip, "mc_top");
  auto list = std::make_unique<util::VerticalAchSlide>(800, 411);
  list->setName("verticalAchSlide");
  // Starts 40 below the column titles, with fixed coordinates to fall back on if the clip lacks
  // them.
  list->setPosition(top ? top->x() : 80, top ? top->y() + 40 : 140);
  list_ = addChild(std::move(list));
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        if (!listening_) return;
        platform::DisplayObject* b = Parts::buttonOf(dynamic_cast<platform::DisplayObject*>(e.target()), this);
        // The view does not remove itself; it only sends the request by name.
        if (b && b->name() == "btn_returnBtn") callMethod("closeMyPourView");
      },
      false, 0, this);
}

TeamServerMyPourView::~TeamServerMyPourView() = default;

// Needs no view instance, as the row is built from the record alone.
std::unique_ptr<platform::Sprite> TeamServerMyPourView::makeRow(const Json& record) {
  std::unique_ptr<platform::Sprite> row = TeamServerClips::myPourRow();
  // The row's parts are not mouse targets, so a press lands on the row as a whole.
  row->setMouseChildren(false);
  Parts::text(row.get(), "txt_time", platform::toText(platform::member(record, "battleTime")));
  Parts::text(row.get(), "txt_detail", platform::toText(platform::member(record, "battleInfo")));
  Parts::text(row.get(), "txt_gold", platform::toText(platform::member(record, "betMoney")));
  Parts::text(row.get(), "txt_pour", platform::toText(platform::member(record, "betSide")));
  const int32_t result = platform::toInt32(platform::member(record, "result"));
  auto* mark = dynamic_cast<platform::Sprite*>(Parts::part(row.get(), "mc_result"));
  if (mark) {
    // 1 a win (frame 2), 2 a loss (frame 1), anything else none.
    mark->setVisible(result == 1 || result == 2);
    Parts::show(mark, "frame1", result == 2);
    Parts::show(mark, "frame2", result == 1);
  }
  return row;
}

// The old rows are dropped first, so an empty array, or a value that is not an array, leaves an
// empty list.
void TeamServerMyPourView::setItems(const Json& records) {
  list_->dispose();
  std::vector<util::SlideDatum> data;
  if (records.is_array())
    for (const Json& r : records) data.emplace_back(r);
  if (data.empty()) return;
  const int count = static_cast<int>(data.size());
  list_->setItems(
      std::move(data),
      [](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        // Each datum holds a Json of its own, independent of the records passed in. A datum of
        // another type would give a row made from a null Json.
        const auto* r = std::any_cast<Json>(&d);
        return makeRow(r ? *r : Json());
      },
      [](std::unique_ptr<platform::DisplayObject>) {}, std::min(10, count), 0);
}

void TeamServerMyPourView::update() { list_->update(); }

void TeamServerMyPourView::dispose() {
  listening_ = false;
  list_->dispose();
}

}  // namespace card::teamServerBattle
