#include "card/controller/achievement/AchievementController.h"

#include "card/config/LanConfig.h"
#include "card/controller/app/Application.h"
#include "card/view/achievement/AchievementAlert.h"
#include "platform/display/Stage.h"

namespace card::achievement {

AchievementController::AchievementController() = default;

AchievementController::~AchievementController() {
  if (AchievementAlert* toast = alert_.get(); toast && toast->parent()) toast->parent()->removeChild(toast);
}

void AchievementController::achievementComplete(const std::optional<List>& list, bool fromBattle) {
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
  List list = std::move(*held_);
  held_.reset();
  queueNotices(list);
}

void AchievementController::pushAlert(const std::string& text) {
  alerts_.push_back(text);
  const bool onScreen = alert_ && alert_->showing();
  // The text on screen stays until it has slid away.
  while (alerts_.size() > kMaxAlerts + (onScreen ? 1 : 0)) alerts_.erase(alerts_.begin() + (onScreen ? 1 : 0));
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  platform::Stage* stage = main ? main->stage() : nullptr;
  // Without a stage the texts wait for the next one.
  if (!stage) return;
  AchievementAlert* toast = alert_.get();
  if (!toast) {
    auto made = alertHome_ ? std::move(alertHome_) : std::make_unique<AchievementAlert>([this] { alertGone(); });
    toast = stage->addChild(std::move(made));
    alert_ = toast;
  } else {
    // Above whatever opened since.
    stage->addChild(static_cast<platform::DisplayObject*>(toast));
  }
  if (!toast->showing()) toast->show(alerts_.front());
}

void AchievementController::alertGone() {
  if (!alerts_.empty()) alerts_.pop_front();
  AchievementAlert* toast = alert_.get();
  if (!toast) return;
  if (!alerts_.empty()) {
    toast->show(alerts_.front());
    return;
  }
  if (platform::DisplayObjectContainer* parent = toast->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(toast);
    alertHome_.reset(static_cast<AchievementAlert*>(owned.release()));
  }
  alert_.reset();
}

void AchievementController::queueNotices(const List& list) {
  for (const auto& record : list) {
    if (record) pushAlert(config::LanConfig::replace(_(kCompleteKey), record->Name));
  }
}

}  // namespace card::achievement
