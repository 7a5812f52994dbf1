#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/achievement/AchievementInfoVo.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::achievement {

class AchievementAlert;

// Achievements and the strip of toasts above the screen. So far it offers
// what the core of the client calls: the notices of achievements just
// reached, held back while a battle plays, and the toasts, shown one after
// another at the top of the stage; the achievement screen comes with the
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
  // Queues a toast and puts the toast on top of the stage; a toast that is
  // not showing shows the text at once. The queue keeps the newest
  // kMaxAlerts (and the one on screen); toasts are shown one after
  // another, and a flood of them would only wait.
  void pushAlert(const std::string& text);
  static constexpr size_t kMaxAlerts = 100;

  AchievementController();
  ~AchievementController() override;

  // The toasts not yet gone, oldest (the one on screen) first.
  const std::deque<std::string>& alerts() const { return alerts_; }
  // The toast, while it is on the stage; made on the first text.
  AchievementAlert* alertView() const { return alert_.get(); }
  // The list held back for the end of the battle, or none.
  const std::optional<List>& heldList() const { return held_; }

  // Per-frame step of the achievement screen while it is on the display;
  // the screen comes with the achievements feature.
  void update() {}

 private:
  void queueNotices(const List& list);
  // The text on screen has slid away: the next one, or the toast leaves.
  void alertGone();

  std::optional<List> held_;
  std::deque<std::string> alerts_;
  // The toast lives as long as the program: on the stage while it has
  // texts, held here while it has none.
  platform::WeakRef<AchievementAlert> alert_;
  std::unique_ptr<AchievementAlert> alertHome_;
};

}  // namespace card::achievement
