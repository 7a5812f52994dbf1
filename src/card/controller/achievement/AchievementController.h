#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/achievement/AchievementInfoVo.h"
#include "ria/controller/Controller.h"

namespace card::achievement {

// Achievements and the strip of toasts above the screen. So far it offers
// what the core of the client calls: the notices of achievements just
// reached, held back while a battle plays, and the toast queue; the
// achievement screen and the drawing of the toasts come with the
// achievements feature.
class AchievementController : public ria::Controller<AchievementController> {
 public:
  using List = std::vector<std::shared_ptr<AchievementInfoVo>>;

  // The key of the congratulation text; "$0" is the achievement's name.
  static constexpr const char* kCompleteKey = "achievement_complete";

  // Achievements just reached. Outside a battle one toast per record is
  // queued at once and a list held back before is forgotten; with
  // fromBattle the list is held (replacing one held before) until the
  // battle screen closes and fightOver shows it. No list does nothing.
  void achievementComplete(const std::optional<List>& list, bool fromBattle = false);
  // The battle screen has closed: the held-back list becomes toasts.
  void fightOver();
  // Queues a toast. The queue keeps the newest kMaxAlerts; toasts are
  // shown one after another, and a flood of them would only wait.
  void pushAlert(const std::string& text);
  static constexpr size_t kMaxAlerts = 100;

  // The toasts waiting to be shown, oldest first.
  const std::deque<std::string>& alerts() const { return alerts_; }
  // The list held back for the end of the battle, or none.
  const std::optional<List>& heldList() const { return held_; }

 private:
  void queueNotices(const List& list);

  std::optional<List> held_;
  std::deque<std::string> alerts_;
};

}  // namespace card::achievement
