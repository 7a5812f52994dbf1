/*
 * Builds the achievements screen and supplies its scrolling list with rows. setAchievement() gives
 * the list the records and two callbacks: one turns a record into a row through takeRow(), the
 * other takes a finished row back into pool_. Taps leave through callMethod(), so the view itself
 * claims and closes nothing.
 */
#include "card/view/achievement/AchievementView.h"

#include "card/config/LanConfig.h"
#include "card/res/achievement/AchievementClips.h"
#include "card/res/menu/PlainControls.h"
#include "card/util/ExtraTools.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/achievement/AchievementItem.h"
#include "card/vo/achievement/AchievementInfoVo.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::achievement {

AchievementView::AchievementView() {
  setName("AchievementView");
  auto* bg = addNew<platform::Sprite>();
  bg->setName("UI_BG");
  res::drawScreenBackground(bg->graphics());
  layout_ = addChild(std::make_unique<AchMainUIMc>());
  layout_->setPosition(20, 70);
  auto list = std::make_unique<util::VerticalAchSlide>(890, 495);
  list->setName("achList");
  list->setPosition(35, 85);
  list_ = addChild(std::move(list));
  auto* back = res::plainButton(*this, "btn_returnBtn", "RETURN", 820, 8, 120, 54);
  back->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        e.stopPropagation();
        callMethod("closeAch");
        callMethod("setNull");
      },
      false, 0, this);
}

AchievementView::~AchievementView() = default;

std::unique_ptr<platform::DisplayObject> AchievementView::takeRow(const std::shared_ptr<AchievementInfoVo>& record) {
  std::unique_ptr<AchievementItem> row;
  if (!pool_.empty()) {
    row = std::move(pool_.back());
    pool_.pop_back();
  } else {
    // The callback is bound to the view and gets the row as its argument, so a pooled row can
    // serve any record without being wired again.
    row = std::make_unique<AchievementItem>([this](AchievementItem& r) { callMethod("claim", &r); });
  }
  row->setInfo(record);
  return row;
}

void AchievementView::setAchievement(const List& records, int done, int total) {
  if (!list_) return;
  list_->dispose();
  if (auto* t = dynamic_cast<platform::TextField*>(layout_->getChildByName("txt_achievement")))
    util::ExtraTools::setTextField(t, std::to_string(done) + "/" + std::to_string(total), config::LanConfig::FONT_NUM);
  std::vector<util::SlideDatum> data(records.begin(), records.end());
  list_->setItems(
      std::move(data),
      [this](const util::SlideDatum& d) {
        // The pointer form of any_cast gives null for another type instead of throwing; takeRow()
        // then fills the row with no record.
        const auto* r = std::any_cast<std::shared_ptr<AchievementInfoVo>>(&d);
        return takeRow(r ? *r : nullptr);
      },
      [this](std::unique_ptr<platform::DisplayObject> row) {
        auto* item = dynamic_cast<AchievementItem*>(row.get());
        if (!item) return;
        // The record goes before the row is pooled, so a waiting row keeps no achievement alive.
        item->dispose();
        // Ownership moves from the base pointer to one of the row's own type. An object that is no
        // AchievementItem returned above and is destroyed with its pointer.
        row.release();
        pool_.emplace_back(item);
      },
      kRowWindow, kRowGap);
}

void AchievementView::update() {
  if (list_ && stage()) list_->update();
}

void AchievementView::setNull() {
  if (list_) list_->setNull();
  // Cleared after the list, so that rows the list hands back while it empties are freed too.
  pool_.clear();
}

}  // namespace card::achievement
