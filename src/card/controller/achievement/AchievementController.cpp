/*
 * Runs the achievement screen, the claims made on it and the toasts that announce completed
 * achievements. Opening asks the model for the list, and the answer puts the screen on the main
 * clip and fills it. A claim travels from the row to the model and back to claimAnswer, which
 * marks the record and raises one banner per reward. Completion notices take a separate path: they
 * are queued at once or held until the fight ends, and the toast's own callback moves that queue
 * on. While a toast is showing, the front of alerts_ is the text on screen.
 */
#include "card/controller/achievement/AchievementController.h"

#include <algorithm>
#include <functional>

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/factory/VoFactory.h"
#include "card/model/achievement/AchievementModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/achievement/AchievementAlert.h"
#include "card/view/achievement/AchievementItem.h"
#include "card/view/achievement/AchievementView.h"
#include "card/view/guide/GuideMessage.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"

namespace card::achievement {

AchievementController::AchievementController() = default;

AchievementController::~AchievementController() {
  // removeChild hands back ownership, and dropping the result destroys the toast here. It must not
  // outlive the controller, because its callback captures this.
  if (AchievementAlert* toast = alert_.get(); toast && toast->parent()) toast->parent()->removeChild(toast);
  view_.drop();
}

const ria::ActionTable<AchievementController>& AchievementController::actions() {
  static const ria::ActionTable<AchievementController> table{
      RIA_OP(closeAchAction),
      RIA_OP(setNullAction),
      RIA_OP(claimAction),
  };
  return table;
}

void AchievementController::init() {
  // A screen that was taken off but not dropped is used again, with the container it already has.
  if (!view_) view_.make()->setContainer(this);
  AchievementModel::getInstance().getAchReq(
      [this](const List& records, int done, int total) { addMainView(records, done, total); });
}

void AchievementController::addMainView(const List& records, int done, int total) {
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  AchievementView* v = view_.get();
  // The list can arrive after the screen was dropped; it is then ignored.
  if (!main || !v) return;
  view_.putOn(main);
  v->setAchievement(records, done, total);
}

void AchievementController::closeAchAction() {
  // Taken off but still held; setNullAction is the step that destroys it.
  view_.takeOff();
}

void AchievementController::setNullAction() {
  if (AchievementView* v = view_.get()) {
    v->setNull();
    // The view can live on until the frame ends, so it is cut off from this controller before
    // being dropped.
    v->setContainer(nullptr);
  }
  // At the end of the frame: its return button is the one closing it.
  view_.drop();
}

void AchievementController::update() {
  if (AchievementView* v = view_.get(); v && v->stage()) v->update();
}

void AchievementController::claimAction(AchievementItem* row) {
  if (!row || !row->record()) return;
  // The shared pointer keeps the record alive until the answer comes, while the row is held weakly
  // because scrolling may destroy it first.
  std::shared_ptr<AchievementInfoVo> record = row->record();
  platform::WeakRef<AchievementItem> shown(row);
  AchievementModel::getInstance().getAchievementReward(
      record->AchievementId, [this, record, shown](const platform::Json& answer) { claimAnswer(record, shown.get(), answer); });
}

void AchievementController::claimAnswer(const std::shared_ptr<AchievementInfoVo>& record, AchievementItem* row,
                                        const platform::Json& answer) {
  using guide::GuideMessage;
  using platform::member;
  // The record itself is marked, so that a row made again from it after
  // scrolling shows it claimed and offers no second claim.
  if (record) record->IsReward = std::max(record->IsReward, 1);
  // The row may show another record by now; it gets the seal only if it still shows the claimed
  // one.
  if (row && row->record() == record) row->claimed();
  const platform::Json& reward = member(member(answer, "data"), "reward");
  auto& banner = guide::GuideMessageController::getInstance();
  auto& vos = factory::VoFactory::getInstance();
  auto each = [&reward](const char* key, const std::function<void(const platform::Json&)>& fn) {
    const platform::Json& list = member(reward, key);
    // A reward kind that is absent or not an array raises no banner.
    if (list.is_array())
      for (const platform::Json& e : list) fn(e);
  };
  each("Card", [&](const platform::Json& e) {
    if (auto vo = vos.getCardVo(platform::toInt(member(e, "CardId"))))
      banner.scrollAlert(std::make_shared<card::CardVo>(*vo), platform::Json(1), GuideMessage::CARD);
  });
  each("CardChips", [&](const platform::Json& e) {
    if (auto vo = vos.getCardVo(platform::toInt(member(e, "ChipId")))) {
      // Copied before IsChip is set, so that the mark stays off the card object the factory handed
      // out.
      auto chip = std::make_shared<card::CardVo>(*vo);
      chip->IsChip = 1;
      banner.scrollAlert(chip, platform::Json(platform::toInt32(member(e, "Num"))), GuideMessage::CARD_CHIP);
    }
  });
  auto amount = [&](const char* key, const char* text, int type) {
    const int64_t n = platform::toInt(member(reward, key));
    // Zero and negative amounts raise no banner.
    if (n > 0) banner.scrollAlert(platform::Json(n), platform::Json(_(text)), type);
  };
  amount("Cash", "恭喜你获得了晶钻", GuideMessage::DIM);
  amount("Coins", "恭喜你获得了金币", GuideMessage::GOLD);
  amount("Ticket", "恭喜你获得了魔幻券", GuideMessage::TICKET);
  each("Rune", [&](const platform::Json& e) {
    if (auto vo = factory::VoFactory::getRuneVo(platform::toInt(member(e, "RuneId"))))
      banner.scrollAlert(vo, platform::Json(1), GuideMessage::RUNE);
  });
  // Nothing above adds the rewards to the local profile, so the new totals come from this reload.
  user::UserInfo::getInstance().getUserInfo();
}

void AchievementController::achievementComplete(const std::optional<List>& list, bool fromBattle) {
  // No list differs from an empty one: an empty list outside a battle still clears held_ below.
  if (!list) return;
  if (fromBattle) {
    held_ = list;
    return;
  }
  held_.reset();
  queueNotices(*list);
}

void AchievementController::fightOver() {
  if (!held_) return;
  // Moved out and reset before queueing, so a second call finds nothing to show again.
  List list = std::move(*held_);
  held_.reset();
  queueNotices(list);
}

void AchievementController::pushAlert(const std::string& text) {
  alerts_.push_back(text);
  // With a text showing, the limit is 101 entries: a 102nd erases index 1, the oldest one waiting.
  // With none showing, the limit is 100 and index 0 goes.
  const bool onScreen = alert_ && alert_->showing();
  // The text on screen stays until it has slid away.
  while (alerts_.size() > kMaxAlerts + (onScreen ? 1 : 0)) alerts_.erase(alerts_.begin() + (onScreen ? 1 : 0));
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  platform::Stage* stage = main ? main->stage() : nullptr;
  // Without a stage the texts wait for the next one.
  if (!stage) return;
  AchievementAlert* toast = alert_.get();
  if (!toast) {
    // A toast that left the stage earlier waits in alertHome_ and is reused; otherwise one is
    // made. Either way the stage owns it from here and alert_ merely refers to it.
    auto made = alertHome_ ? std::move(alertHome_) : std::make_unique<AchievementAlert>([this] { alertGone(); });
    toast = stage->addChild(std::move(made));
    alert_ = toast;
  } else {
    // Above whatever opened since.
    stage->addChild(static_cast<platform::DisplayObject*>(toast));
  }
  // Shows the front rather than the new text, since older ones may have waited for a stage. If a
  // text is already showing, alertGone gets to this one later.
  if (!toast->showing()) toast->show(alerts_.front());
}

void AchievementController::alertGone() {
  // The front is the text that has just gone, so it is removed before the next one is chosen.
  if (!alerts_.empty()) alerts_.pop_front();
  AchievementAlert* toast = alert_.get();
  if (!toast) return;
  if (!alerts_.empty()) {
    toast->show(alerts_.front());
    return;
  }
  if (platform::DisplayObjectContainer* parent = toast->parent()) {
    // Kept instead of destroyed: this runs inside the toast's own callback, and the next text can
    // reuse it.
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(toast);
    alertHome_.reset(static_cast<AchievementAlert*>(owned.release()));
  }
  alert_.reset();
}

void AchievementController::queueNotices(const List& list) {
  for (const auto& record : list) {
    // Null records are skipped; the name takes the place of "$0" in the text.
    if (record) pushAlert(config::LanConfig::replace(_(kCompleteKey), record->Name));
  }
}

}  // namespace card::achievement
