#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "card/vo/action/ActivityInfo.h"
#include "card/vo/action/AwardInfo.h"
#include "card/vo/action/ServerClock.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::action {

class ActionView;

// The activities panel over the lobby: its four faces (sign rewards,
// events, welfare, lasting-login rewards), the answers that choose and fill
// them, the welfare row shown and the welfare badge, the stored banner
// list, and the server clock that the events face shows and steps. Every
// opening builds a new panel and asks for the welfare lists and the
// opener's own list; the panel stays invisible until the opener's answer
// shows its face. Answers of an earlier opening, and answers that arrive
// after the panel closed, change nothing.
class ActionController : public ria::Controller<ActionController> {
 public:
  using Json = platform::Json;
  using Row = std::shared_ptr<Json>;
  using Rows = std::vector<Row>;

  struct Hooks {
    // The clip the panel goes on. Default: the application's main clip.
    std::function<platform::DisplayObjectContainer*()> mainClip;
    // The premium-currency purchase screen (the tab strip's purchase
    // button); the panel stays open under it.
    std::function<void()> purchaseScreen;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  static const ria::ActionTable<ActionController>& actions();

  ActionController();
  ~ActionController() override;

  // The records of the last events and sign-reward answers.
  std::vector<std::shared_ptr<ActivityInfo>> activityInfos;
  std::vector<std::shared_ptr<AwardInfo>> awardInfos;
  // The stored banners known to this opening: [{pic, size}].
  Json actionPics = Json::array();
  // The welfare lists of the last welfare answer, rows as the server sent
  // them; a claim marks its row here.
  Rows levelWelfare;
  Rows payWelfare;
  bool welfareHeld = false;
  // A welfare answer that follows a level-welfare claim is awaited.
  bool isRefresh = false;
  // The server clock; empty until an events answer sets one.
  ServerClock::Time serverTime;

  // The panel while it is open.
  ActionView* view() const;
  // The number of the last opening; an answer asked for by another
  // opening, or after the panel closed, is not for the panel open now.
  uint64_t opening() const { return opening_; }
  bool isOpen(uint64_t opening) const { return view() && opening == opening_; }

  // The openers: the lobby's events button and the check after login (the
  // events face), the lobby's lasting-login button (the lasting-login face).
  void openEvents();
  void openLoginRewards();

  // A new panel on the main clip (below the sign-in calendar when that is
  // open), the stored banner list read, the welfare lists asked for.
  void init();
  void update();
  void pauseLoginRewardsList();
  // The panel closes; the lists of this opening are forgotten, the welfare
  // lists, isRefresh and the clock stay.
  void dispose();
  void hideView();

  // The answers.
  void responseReward(const Json& answer);
  void responseAwards(const Json& answer);
  void responseAnnouncement(const Json& answer);
  // data: the welfare answer's data (null when the answer had none).
  void getWelfareRes(const Json& data);
  void responseLoginRewards(const Json& answer);

  // The panel's actions.
  void setStatusAction(int face);
  void welfareAction();
  void getWelfareAction();
  void costAction();
  void closeAction();

  // A lasting-login claim is over: the profile's actStatus.lastingLogin
  // takes the claim's state, the lobby's lasting-login button shows while
  // it is not 0 (glowing above 1), and the profile is reloaded so that the
  // balances follow the server.
  static void lastingLogin(int state);

  // The level-welfare row to show: the first one not yet claimed or not
  // yet reached, else the last; null for an empty list.
  static Row chooseLevelRow(const Rows& level, int playerLevel);
  // Whether the welfare tab's badge lights: a pay row that can be claimed
  // (Get 1), or a level row reached, not claimed and with a reward.
  static bool badgeDue(const Rows& level, const Rows& pay, int playerLevel);
  // A level row is reached from its Level on, claimed once it has Get.
  static bool reached(const Json& row, int playerLevel);
  static bool claimed(const Json& row);
  // A row without WelfareId or WelfareType (or with an empty one) gives
  // nothing.
  static bool noReward(const Json& row);

 private:
  platform::DisplayObjectContainer* mainClip() const;
  void closeView();

  platform::WeakRef<ActionView> view_;
  uint64_t opening_ = 0;
};

}  // namespace card::action
