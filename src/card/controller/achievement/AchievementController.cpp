#include "card/controller/achievement/AchievementController.h"

#include "card/config/LanConfig.h"

namespace card::achievement {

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
  while (alerts_.size() > kMaxAlerts) alerts_.pop_front();
}

void AchievementController::queueNotices(const List& list) {
  for (const auto& record : list) {
    if (record) pushAlert(config::LanConfig::replace(_(kCompleteKey), record->Name));
  }
}

}  // namespace card::achievement
