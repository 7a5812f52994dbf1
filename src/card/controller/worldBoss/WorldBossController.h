#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "card/controller/dungeons/HeldScreen.h"
#include "card/view/worldBoss/WorldBossView.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
class Timer;
}  // namespace platform

namespace card::worldBoss {

class BossVo;

// The world boss: one boss shared by the whole server, whose HP falls as
// players fight it and who flees when its countdown ends. The controller
// opens its screen (WorldBossView, made once with the controller and kept
// for the program), lines the player up and polls the line-up's status
// every 5 seconds until the server lets the player fight, starts the battle,
// sells the clearing of the line-up cooldown, runs the automatic attack
// (five or three paid attacks, or an endless free mode that waits out the
// cooldown) and acts on the chat's world-boss pushes. The lobby asks it
// about its world-boss button. Every request goes through BossModel.
//
// Where the server's answers would leave the player stuck, the controller
// does the safe thing: the "boss" overlay of a queued player comes down when
// a request fails or the wait is long, the poll ends once the boss is dead
// or gone, the join's "ask again" backs off and gives up, and a failed
// automatic request stops the automatic attack.
class WorldBossController : public ria::Controller<WorldBossController> {
 public:
  using Json = platform::Json;

  static constexpr double kPollMs = 5000;
  static constexpr double kCooldownTickMs = 1000;
  // The join's "ask again" waits 1 s, then twice as long each time, at most
  // this many times.
  static constexpr double kJoinRetryFirstMs = 1000;
  static constexpr int kJoinRetries = 5;
  // A queued player waits this long under the "boss" overlay at most; then
  // it comes down with a word that the fight starts when the turn comes.
  static constexpr double kQueueOverlayMs = 120000;
  // The counted modes of the automatic attack.
  static constexpr int kFiveTimes = 5;
  static constexpr int kThreeTimes = 3;
  static constexpr int kEndless = -1;

  struct Hooks {
    // The clip the screen goes on. Default: the application's main clip.
    std::function<platform::DisplayObjectContainer*()> mainClip;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();
  // Where the world boss's screens go: the hook's clip, else the main clip.
  static platform::DisplayObjectContainer* screenParent();

  static const ria::ActionTable<WorldBossController>& actions();

  WorldBossController();
  ~WorldBossController() override;

  // The screen, made with the controller; on the main clip while shown.
  dungeons::HeldScreen<WorldBossView> worldBossView;
  // Automatic attacks left: 5 or 3 counting down, -1 endless, 0 off.
  int autoAttackNum = 0;
  // Line-up entries the server accepted for the automatic attack whose
  // fight has not been answered yet.
  int hasRequestNum = 0;
  int32_t autoAttack5TimesPrice = 0;
  int32_t autoAttack3TimesPrice = 0;
  bool isAutoAttackBoss = false;
  // The endless mode's cooldown left, in whole seconds.
  double autoAttackCdTime = 0;
  // The last automatic-attack result list.
  Json datas = Json::array();

  WorldBossView* view() const { return worldBossView.get(); }

  // --- the screen ---
  void showUI();
  // The screen on top of the main clip, asking for nothing.
  void putOnMain();
  void closeWorldBossAction();
  // After a boss battle: the boss data again while the screen is shown.
  void refresh();
  // The boss data without the overlay.
  void refreshState();
  bool getBossDied() const;
  void applyBossData(const BossVo& vo);
  void setTime();
  void update();

  // --- line-up and battle ---
  void startTimer();
  bool polling() const;
  void doFightAction();
  void getStatus(const Json& answer);
  void startFight();
  void bossDied();
  void updateHp(int64_t hp);
  void clearTimeAction();
  void getBuyTimeResult(const Json& answer);
  void showRankAction();
  void showGroupCardAction(int entrance);
  void showMallAction(int entrance);
  // The line-up answer put the "boss" overlay up.
  void queued();
  // The wait is over: the overlay down.
  void leftQueue();
  // The boss is dead or gone: the poll ends and a queued player is let go.
  void bossGone();
  // A failed line-up or battle request.
  void lineUpFailed();

  // --- the automatic attack ---
  void startAutoAttack(int times);
  void stopAutoAttack();
  void closeAutoAttackView();
  void resetAutoAttackTimer(double seconds);
  void autoAttackTimerHandler();
  void disposeAutoAttackTimer();
  bool autoAttackTimerRunning() const;
  // The join's "ask again" answers so far (tests).
  int joinTries() const { return joinTries_; }
  // The panel's endless button: the cooldown from the boss data, then the
  // countdown before joining.
  void startEndlessAttack();
  void responseClearCDTime(const Json& answer);
  void responseIntoAutoAttackList(const Json& answer);
  void responseAutoAttackWorldBoss(const Json& answer);
  void responseAutoAttackWorldBossList(const Json& answer);
  void responseAutoAttackWorldBossPrice(const Json& answer);
  // A failed clear, join or boss-data request of the automatic attack.
  void autoRequestFailed();
  // A failed automatic fight.
  void autoFightFailed();

 private:
  void join();
  void stopPoll();
  void cancelJoinRetry();
  void cancelQueueBound();

  std::unique_ptr<platform::Timer> timer_;
  std::unique_ptr<platform::Timer> autoAttackTimer_;
  std::unique_ptr<platform::Timer> retiredTimer_;
  uint64_t joinRetry_ = 0;
  int joinTries_ = 0;
  uint64_t queueBound_ = 0;
};

}  // namespace card::worldBoss
