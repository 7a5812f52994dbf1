#include "card/view/platformServer/PlatformServerChoiceView.h"

#include <nlohmann/json.hpp>

#include "card/res/FramedPlate.h"
#include "card/res/dialog/DialogButton.h"
#include "card/view/platformServer/PlatformServerItem.h"
#include "platform/events/MouseEvent.h"

namespace card::platformServer {

namespace {
// Each row counts this much in the content height, less one gap.
constexpr double kRowPitch = 102;
constexpr double kThumbTop = 118;
constexpr double kThumbTravel = 351;
}  // namespace

double PlatformServerChoiceView::thumbY(double top, size_t rows) {
  const double content = kRowPitch * static_cast<double>(rows) - kRowGap;
  if (top + kWindowHeight >= content) return kThumbTop + kThumbTravel;
  if (top <= 0) return kThumbTop;
  return kThumbTop + top / (content - kWindowHeight) * kThumbTravel;
}

PlatformServerChoiceView::PlatformServerChoiceView() {
  setName("mc_selectedServerView");
  res::drawFramedPlate(graphics(), 960, 640, 0, 0x0A1020, 0.95, 0, 0x000000);
  auto list = std::make_unique<platform::Sprite>();
  list->setName("serverList");
  list->setPosition(kWindowX, kWindowY);
  list_ = addChild(std::move(list));
  auto thumb = std::make_unique<platform::Sprite>();
  thumb->setName("mc_scrollButton");
  thumb->graphics().beginFill(0xC8A050);
  thumb->graphics().drawRoundRect(0, 0, 10, 60, 5);
  thumb->graphics().endFill();
  thumb->setPosition(870, kThumbTop);
  addChild(std::move(thumb));
  auto back = std::make_unique<dialog::DialogButton>("clip_back", 0x555555, 140, 46);
  back->setName("btn_return");
  back->setPosition(20, 20);
  addChild(std::move(back));
  addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event& e) { onClick(e); }, false, 0, this);
}

void PlatformServerChoiceView::setServers(const platform::Json& list) {
  rows_.clear();
  list_->removeChildren();
  if (!list.is_array()) return;
  for (size_t i = 0; i < list.size(); i += 2) {
    platform::Json row = {{"server1", list[i]}};
    if (i + 1 < list.size()) row["server2"] = list[i + 1];
    auto item = std::make_unique<PlatformServerItem>();
    item->setData(row);
    item->setPosition(0, static_cast<double>(rows_.size()) * (PlatformServerItem::kHeight + kRowGap));
    rows_.push_back(list_->addChild(std::move(item)));
  }
  scrollTo(0);
}

void PlatformServerChoiceView::scrollTo(double top) {
  list_->setY(kWindowY - top);
  if (auto* thumb = getChildByName("mc_scrollButton")) thumb->setY(thumbY(top, rows_.size()));
}

void PlatformServerChoiceView::onClick(platform::Event& e) {
  for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent()) {
    if (o->name() == "btn_return") {
      callMethod("closeServerSelected");
      return;
    }
    if (auto* row = dynamic_cast<PlatformServerItem*>(o)) {
      if (row->pressed() != "btn_server1" && row->pressed() != "btn_server2") return;
      const platform::Json server = row->selected();
      callMethod("choiceServer", server);
      callMethod("closeServerSelected");
      return;
    }
  }
}

void PlatformServerChoiceView::setNull() {
  removeListenersOf(this);
  for (PlatformServerItem* row : rows_) row->setNull();
  // The children go with the view, after the event that may have led here.
}

}  // namespace card::platformServer
