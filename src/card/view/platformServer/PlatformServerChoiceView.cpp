/*
 * Lets the player pick a server from a scrolling list with two servers to a row. setServers pairs
 * the data and has the list build its rows, while the frame event moves the list and places the
 * thumb. A click reported by the list is matched with what the row noted at the press, then sent
 * as "choiceServer" and followed by the closing action. rows_ borrows the row objects that the
 * list owns, so both must be kept in step.
 */
#include "card/view/platformServer/PlatformServerChoiceView.h"

#include <algorithm>
#include <any>
#include <nlohmann/json.hpp>

#include "card/res/FramedPlate.h"
#include "card/res/dialog/DialogButton.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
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
  res::drawFramedPlate(graphics(), 960, 640, 0, 0x0A1020, 1, 0, 0x000000);
  auto list = std::make_unique<util::VerticalAchSlide>(kWindowWidth, kWindowHeight);
  list->setName("serverList");
  list->setPosition(kWindowX, kWindowY);
  list_ = addChild(std::move(list));
  list_->addEventListener(
      util::SlideEvent::CURRENT_CLICK, [this](platform::Event& e) { onItemClick(e); }, false, 0, this);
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
  back->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("closeServerSelected"); }, false, 0, this);
  addChild(std::move(back));
  addEventListener(
      platform::Event::ENTER_FRAME, [this](platform::Event&) { update(); }, false, 0, this);
}

PlatformServerChoiceView::~PlatformServerChoiceView() = default;

void PlatformServerChoiceView::setServers(const platform::Json& list) {
  // The old rows go before rows_ and data_ are cleared, since the list's callbacks use both.
  list_->dispose();
  rows_.clear();
  data_.clear();
  if (list.is_array()) {
    // Five servers make three rows, the last one without "server2".
    for (size_t i = 0; i < list.size(); i += 2) {
      platform::Json row = {{"server1", list[i]}};
      if (i + 1 < list.size()) row["server2"] = list[i + 1];
      data_.push_back(std::move(row));
    }
  }
  std::vector<util::SlideDatum> indices;
  for (size_t i = 0; i < data_.size(); ++i) indices.emplace_back(static_cast<int>(i));
  // Rounds the row count up to an even number: 3 gives 4, and 4 stays 4. An empty list is raised
  // to 2 below.
  const int all = static_cast<int>((data_.size() + 1) / 2 * 2);
  list_->setItems(
      std::move(indices),
      [this](const util::SlideDatum& d) -> std::unique_ptr<platform::DisplayObject> {
        auto item = std::make_unique<PlatformServerItem>();
        item->setData(data_[static_cast<size_t>(std::any_cast<int>(d))]);
        rows_.push_back(item.get());
        return item;
      },
      [this](std::unique_ptr<platform::DisplayObject> gone) {
        auto* row = dynamic_cast<PlatformServerItem*>(gone.get());
        // The pointer leaves rows_ before the row is destroyed at the end of this callback.
        std::erase(rows_, row);
        if (row) row->setNull();
      },
      // Every row at once, as the list is short.
      std::max(all, 2), static_cast<int>(kRowGap));
  update();
}

void PlatformServerChoiceView::update() {
  list_->update();
  if (auto* thumb = getChildByName("mc_scrollButton")) thumb->setY(thumbY(list_->maskRect.y, data_.size()));
}

void PlatformServerChoiceView::onItemClick(platform::Event& e) {
  auto* slide = dynamic_cast<util::SlideEvent*>(&e);
  if (!slide || !slide->clickTarget) return;
  // The row itself, or the row of a server button; any other object is
  // no row.
  platform::DisplayObject* target = slide->clickTarget;
  auto* row = dynamic_cast<PlatformServerItem*>(target);
  if (!row && (target->name() == "btn_server1" || target->name() == "btn_server2"))
    row = dynamic_cast<PlatformServerItem*>(target->parent());
  // A press beside the buttons leaves "row" here and chooses nothing.
  if (!row || (row->pressed() != "btn_server1" && row->pressed() != "btn_server2")) return;
  // Taken by value, so it stays valid whatever the handlers do to the rows.
  const platform::Json server = row->selected();
  callMethod("choiceServer", server);
  callMethod("closeServerSelected");
}

void PlatformServerChoiceView::setNull() {
  removeListenersOf(this);
  // This loop must finish before the list shuts down, as the list's remove callback erases from
  // rows_.
  for (PlatformServerItem* row : rows_) row->setNull();
  list_->setNull();
  rows_.clear();
  // The list and the clip go with the view, after the event that may have
  // led here.
}

}  // namespace card::platformServer
