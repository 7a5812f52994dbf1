#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/vo/achievement/AchievementInfoVo.h"
#include "card/controller/dungeons/HeldScreen.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace card::achievement {

class AchievementAlert;
class AchievementItem;
class AchievementView;

// Achievements and the strip of toasts above the screen: the achievements
// screen opened from the menu, with every achievement, its progress and the
// claims of those reached; the notices of achievements just reached, held
// back while a battle plays; and the toasts, shown one after another at the
// top of the stage.
class AchievementController : public ria::Controller<AchievementController> {
 public:
  using List = std::vector<std::shared_ptr<AchievementInfoVo>>;
  static const ria::ActionTable<AchievementController>& actions();

  // The menu's entrance: the screen (made if there is none) and the list's
  // two requests.
  void init();
  // The joined list: the screen on top of the main clip with the figures.
  void addMainView(const List& records, int done, int total);
  // The return button: the screen off, then destroyed and forgotten.
  void closeAchAction();
  void setNullAction();
  // A row's claim button.
  void claimAction(AchievementItem* row);
  // The claim's answer for the record shown by the row (if it still does):
  // the seal, the banners in the order cards, chips, cash, coins, tickets,
  // runes, and the profile reloaded.
  void claimAnswer(const std::shared_ptr<AchievementInfoVo>& record, AchievementItem* row,
                   const platform::Json& answer);
  AchievementView* view() const { return view_.get(); }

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

  // Per-frame step of the achievement screen while it is on the display.
  void update();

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
  // The screen: on the main clip while open, held here while taken off.
  dungeons::HeldScreen<AchievementView> view_;
};

}  // namespace card::achievement
