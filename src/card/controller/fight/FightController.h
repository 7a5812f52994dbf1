#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "card/view/fight/FightEvent.h"
#include "card/view/fight/FightScreen.h"
#include "card/vo/fight/FightVo.h"
#include "card/vo/fight/RewardArray.h"
#include "platform/core/Json.h"
#include "platform/core/KeyedHash.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
class Timer;
}  // namespace platform

namespace card::stage {
class StageVo;
}

namespace card::fight {

class FightInfo;

// Battle playback: takes the battle record that the game server returns for
// every kind of fight, builds the battle from it, steps it on its own clock
// through the round and action state machine (each action code becomes a
// card move, a number change or an effect on the battle screen, and the
// screen's FightEvent at the end of each one moves the machine on), stops
// for the player's choice where the server left the battle undecided and
// plays on with the continued rounds, prepares the result and the reward
// array, and hands control back to the feature that started the fight when
// the player leaves. The screen itself is whatever FightScreen the hooks
// make; the playback never waits for anything but its events, and an action
// that could start nothing closes at once, so no record can stall it.
class FightController : public ria::Controller<FightController> {
 public:
  using Json = platform::Json;

  // Round states.
  static constexpr int STATE_ROUND_INIT = 0;
  static constexpr int STATE_ROUND_RUNNING = 1;
  static constexpr int STATE_ROUND_CLOSE = 2;
  // Action states.
  static constexpr int STATE_ACTION_INIT = 0;
  static constexpr int STATE_ACTION_RUNNING = 1;
  static constexpr int STATE_ACTION_RESET_POS = 2;
  static constexpr int STATE_ACTION_CHANGE_FIGHT_AREA = 3;
  static constexpr int STATE_ACTION_NEXT_ROUND = 4;
  static constexpr int STATE_ACTION_SELECT = 5;
  static constexpr int STATE_ACTION_CLOSE = 6;
  static constexpr int STATE_NONE = -1;

  // The tick delays of the three speeds, 1 X to 3 X.
  static constexpr std::array<double, 3> fightSpeed{1000.0 / 30, 1000.0 / 60, 1000.0 / 120};

  // What the playback reaches of services that other parts of the client
  // own. A hook left empty keeps its default, noted at each.
  struct Hooks {
    // The battle screen of a new battle. Default: none, and a battle record
    // is then dropped with a warning.
    std::function<std::unique_ptr<FightScreen>()> makeScreen;
    // The main display container the screen goes on. Default: the dialogs'
    // main clip; with none the controller keeps the screen itself.
    std::function<platform::DisplayObjectContainer*()> mainMc;
    // The player's stage record by MapStageDetailId (StageInfo.getStageVoById).
    // Default: no stage is found.
    std::function<stage::StageVo*(const std::string& stageId)> stageById;
    // The screens a battle closes on arrival (campaign and arena screens).
    // Default: StageController.hideUI and ArenaController.hideUI.
    std::function<void()> hideFeatureScreens;
    // Told of each way back as it is taken, with the fight type. Default:
    // nothing.
    std::function<void(int fightType)> wayBack;
    // Whether the player at that level levels up with that experience added
    // (UserInfo.isUserLevelUp). Default: no.
    std::function<bool(int32_t level, int32_t exp)> isUserLevelUp;
    // The tutorial: the pointer guide that led into the battle closes (at
    // entry), the in-battle guide starts (startFight), and the chain after
    // leaving runs for the current stage. Default: nothing.
    std::function<void()> closeEntryGuide;
    std::function<void()> initFightGuide;
    std::function<void(const std::string& stageId)> afterExitGuide;
    // The in-battle guide's moments: a choice opens (with the record round
    // it stands at), a hand card the player chose has landed, a round
    // closes, the result shows. Default: nothing.
    std::function<void(int32_t roundIdx)> fightGuideChoice;
    std::function<void()> fightGuideCardLanded;
    std::function<void()> fightGuideRoundClose;
    std::function<void()> fightGuideResult;
    // The interstitial advertisement after a victory. Default: nothing.
    std::function<void()> interstitialAd;
    // Funnel points (MonitorModel.setMonitor). Default: nothing.
    std::function<void(int point)> setMonitor;
    // The profile's energy after a stage or maze fight (UserInfo.setUserEnergy).
    // Default: written into the profile record, not below 0.
    std::function<void(int32_t energy, int32_t energyMax)> setUserEnergy;
    // One ranked attempt spent. Default: nothing (the record has no count yet).
    std::function<void()> spendRankAttempt;
    // Analytics of a stage: "begin", "complete" or "failed". Default: nothing.
    std::function<void(const std::string& what, const std::string& stageId)> mission;
    // Shows the reward slideshow instead of RewardSlideshow (tests and
    // tools without the widgets). Default: RewardSlideshow.
    std::function<void(const Json& data, const Json& cards, const Json& runes, const Json& chips, const Json& points,
                       const Json& cardChips, std::function<void()> done)>
        showRewards;
    // Live battles: the play-status synchronisation on the chat connection
    // (the player's Uid and the last round number). Default: nothing goes
    // out.
    std::function<void(const std::string& uid, int32_t round)> playStatusSynchronization;
    // The friend duel's fight-over notice on the chat connection; true when
    // it went out, and only then does the result show. Default: sent.
    std::function<bool(const std::string& uid)> pvpFightOver;
    // --- the friend duel ---
    // The start's synchronisation (packet 1006) and the notice that new
    // rounds were taken in (1010; true when it went out). Default: nothing
    // goes out (and 1010 counts as not sent).
    std::function<void(const std::string& firstUid, const std::string& battleId)> fightSynchronization;
    std::function<bool(const std::string& uid)> dealStatusSynchronization;
    // The lobby's waiting dialog in a type (1 to 6), and its close.
    // Default: nothing shows.
    std::function<void(int type)> showInviteWaiting;
    std::function<void()> hideInviteWaiting;
    // The invitation list changed (its countdown, an arrival or an answer):
    // the lobby rebuilds its open list and shows its badge while any is
    // left. Default: nothing.
    std::function<void(bool anyLeft)> invitesChanged;
    // A message box with that text. Default: the dialog service's box.
    std::function<void(const std::string& text)> showMessage;
    // The host of the peak war's battle connection record while one is
    // held; empty otherwise. Default: none held.
    std::function<std::string()> battleConnectionHost;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  FightController();
  ~FightController() override;

  // --- the battle ---
  // The battle screen, from a record's arrival until the battle is left
  // (the slideshow's close forgets it); no new record is accepted while it
  // or the battle (hasBattle) is there.
  platform::WeakRef<FightScreen> fightView;
  std::shared_ptr<FightVo> fightVo;
  // A battle holds the screen: set from a record's arrival until the reward
  // slideshow after it closes (the screen itself is gone once it is left).
  bool hasBattle() const { return battleOpen_; }
  // 1 when the viewer is the attacking side.
  int32_t isAttack = 0;
  // The reward array of the battle being played; none for a battle that
  // prepared none (live battles, a stage record whose stage is unknown).
  std::optional<RewardArray> rewardArray;
  // The victory flag and the line of text of the result panel.
  bool isWin = false;
  std::string resultText;
  // The current stage fight is a monster counter-attack.
  static inline bool isMonsterAttack = false;

  // --- the clock ---
  int32_t currentSpeedIdx = 0;
  bool isSupportFightSpeed = true;
  // While true (and the battle is not a live one) the battle stands still.
  bool isPause = false;
  bool hasTimer() const { return static_cast<bool>(minuteTimer_); }
  double tickDelay() const;

  // --- the state machine ---
  int32_t roundStatus = STATE_NONE;
  int32_t actionStatus = STATE_NONE;
  int32_t roundIdx = 0;
  int32_t actionIdx = 0;
  int32_t preRound = 0;
  bool moveFightAreaPage = true;
  int32_t count = 0;
  bool runeEffectPlaying = false;
  // By the UUIDs of the battle record, which its sender chooses.
  std::unordered_map<std::string, platform::WeakRef<FightScreenCard>, platform::KeyedHash, std::equal_to<>>
      allFightCards;
  std::unordered_map<std::string, std::shared_ptr<RuneData>, platform::KeyedHash, std::equal_to<>> allFightRunes;

  // --- live battles ---
  // Live auto-play on, and spectator comments shown; every battle starts
  // with auto-play off and comments on.
  bool isDepositManualFight = false;
  bool isOpenFightComment = true;
  // The chat lines of the live battle waiting for their bubble or the
  // comment layer: objects with srcuid (friend duel) or srcuuid, and
  // message. At most MAX_CHAT_LINES wait: a new line beyond them drops the
  // oldest (addChatLine), and each is cut to a chat line's bound.
  std::deque<Json> chatContainer;
  static constexpr size_t MAX_CHAT_LINES = 30;
  void addChatLine(Json line);
  // The player deals in odd rounds; and whether each side has finished
  // playing the rounds it was sent.
  bool isPlayerFirstDeal = false;
  bool ifMePlayFinished = false;
  bool ifOpponentPlayFinished = false;
  // True when the identity belongs to neither side of the battle (a
  // spectator); never in live-battle replays.
  bool ifWatcherInFight(const std::string& uuid) const;

  // --- entries ---
  // A battle answer (the record under data; for the top-arena series the
  // record itself). Dropped while a battle screen exists.
  void initFightData(const Json& answer);
  // The same with the record's rounds read apart from its text (the answer
  // then holds no data.Battle; see BattleRecordReader).
  void initFightData(const Json& answer, FightVo::Rounds rounds);
  // The rounds the server played after the player's choice.
  void initManualFightData(const Json& answer);
  void initManualFightData(const Json& answer, FightVo::Rounds rounds);
  // A new, hidden battle screen and the state reset.
  void init();
  // Shows the screen and routes its events; called by createFightCard.
  void startFight();
  // Builds the battle cards and runes and starts the battle.
  void createFightCard(std::shared_ptr<FightVo> vo);

  // --- playback ---
  void updateRoundHandler();
  void updateActionHandler();
  void onActionHandler(FightEvent& event);
  void actionParser(const ActionItem& action);
  // The next speed step (1 X, 2 X, 3 X, 1 X ...), applied at once.
  void nextSpeed();
  void changeSpeed();
  void onTick();
  // The step of a live duel, once per rendered frame instead of the timer.
  void enterFrame() { updateRoundHandler(); }
  bool isManualFight() const;
  // The skip button: playback stops where it is and the result shows.
  void skipToResult();

  // --- the choice and leaving ---
  void requestRoundData(FightEvent& event);
  // Ends a battle; event is the tap on the result, or null when the program
  // closes the battle.
  void exitFight(FightEvent* event);
  // Leaves a battle that is on screen at once; nothing without one.
  void resetFight();

  // The top-arena replay series: the answer's data list is played battle
  // after battle (fight type 21); leaving one starts the next.
  void getTopArenaFightDatas(const Json& answer);
  void initTopArenaFight();

  // The reward slideshow (RewardSlideshow; an open one is taken down
  // without its callback); done runs first when it closes.
  void showRewards(const Json& data, const Json& cards, const Json& runes, const Json& chips, const Json& points,
                   const Json& cardChips, std::function<void()> done = {});
  // The slideshow closed: the screen and the battle are forgotten, so the
  // next battle record starts a battle; the record stays after a maze fight
  // that cleared the maze, for the maze-clear slideshow.
  void rewardPopupClose();

  // --- results ---
  void setExtData(const Json& extData);
  // Rebuild rewardArray from the battle's extra data.
  void setStageRewardArray();
  void setMazeRewardArray();
  void setThiefRewardArray();

  // Whether an operating-system description allows the speed control.
  static bool speedAllowedFor(const std::string& osText);
  // The viewer's battle identity: the shown side's UUID when watching, the
  // game server's host and the own Uid in duel replays, else the battle
  // connection's host and the own Uid.
  std::string getPlayerUuid() const;
  // The player's own identity, without the spectator rule.
  std::string getMyUuid() const;
  bool isWatchingFight() const;

  // --- the friend duel (packets 1001 to 1016 on the chat connection) ---
  static constexpr int SYN_COUNT = 10;
  static constexpr int SYN_TIMER = 3000;
  static constexpr int EXIT_TIME = 10;
  // The pending invitations (packet 1003 objects, oldest first): type, time
  // (seconds left), uid, sex, avatar, userName. Bounded by maxInvites; the
  // oldest goes when a new one would pass it.
  std::deque<Json> manualFightInviteList;
  static inline size_t maxInvites = 50;
  int32_t requestFightSynCount = 0;
  // The start answer the invited side keeps until the battle begins.
  std::optional<Json> fightInitDatasCach;
  int32_t exitTimerCount = 0;
  bool hasSynTimer() const { return static_cast<bool>(synTimer_); }
  bool hasExitTimer() const { return static_cast<bool>(exitTimer_); }
  // One received duel packet (fields by name, with "type").
  void handlePack_PvpFight(const Json& pack);
  // Starts a live battle from a start, current-data or restore answer.
  void initManualPvpFightData(const Json& answer);
  // The rounds of a deal or fetch answer.
  void responseManualFightRoundData(const Json& answer);
  void reInitManualFight(const std::string& battleId);
  void reEnterFight(const Json& answer);
  void addManualFightInvite(const Json& invite);
  void removeManualFightInvite(const std::string& uid);
  void removeManualFightInviteByObj(const Json& invite);
  // The once-a-second countdown of the invitations.
  void updateManualFightInvites();
  void startExitTimer();
  void setPlayerFinished(const std::string& uuid);
  // Shows a buff's effect on one battle card.
  void addBuffToOneCard(int32_t buff, FightScreenCard& card);
  // The top-arena series: asks for the battles against that opponent.
  void requestTopArenaFightDatas(const std::string& opponentUid);

 private:
  FightScreenRegion* getAttackRegion() const;
  FightScreenRegion* getDefenderRegion() const;
  FightScreenRegion* getRegionByType(bool attacker) const;
  FightScreenCard* cardOf(const std::string& uuid) const;
  std::vector<FightTarget> targetsOf(const ActionTarget& target) const;
  void prepareResult(const Json& record, bool continuation);
  void prepareStageResult(const Json& record, bool continuation);
  void applyButtons();
  void startTimer();
  void disposeTimer();
  void closeAction();
  void choicePoint();
  // The live battle's wait for both players at the end of the record.
  void liveChoicePoint(FightScreen& screen);
  // Live battles: the comment allowance and one waiting chat line per tick.
  void liveChatStep(FightScreen& screen);
  void showResult();
  void interpret(const ActionItem& action);
  void runeSkill(const ActionItem& action, const std::vector<FightTarget>& targets);
  std::string hintText(const stage::StageVo* stage) const;
  void addListeners();
  // The way back to the feature that started a battle of that type; true
  // when that feature shows the battle's rewards itself.
  bool returnToFeature(int type);
  void updateMaze();
  void removeListeners();

  std::unique_ptr<platform::Timer> minuteTimer_;
  // The round index stands past the last round of the record.
  bool pastEnd_ = false;
  // An auto request was sent and no continuation has come back yet.
  bool autoPending_ = false;
  // From a record's arrival until the reward slideshow after it closes.
  bool battleOpen_ = false;
  // The screen while it is not on a display container.
  std::unique_ptr<FightScreen> heldScreen_;
  // A restore that came while a closed battle was still held.
  std::optional<Json> heldReEntry_;
  std::vector<uint64_t> listeners_;
  // The records of the top-arena series still to play.
  std::vector<Json> topArenaFights_;
  // Friend duel.
  // The opponent's Uid in the held battle; empty without one.
  std::string opponentUid() const;
  // Whether a relay's uid names one of the two sides of the held battle.
  bool isBattleSide(const std::string& uid) const;
  bool acceptsBattleId(const std::string& battleId) const;
  void onInviteOutcome(const Json& pack);
  void onBattleState(const Json& pack);
  void onOnlineState(const Json& pack);
  void startSynTimer();
  void stopSynTimer();
  void stopExitTimer();
  void liveResult(const Json& data, bool atOnce);
  void message(const std::string& key);
  void liveFrame();
  std::unique_ptr<platform::Timer> synTimer_;
  std::unique_ptr<platform::Timer> exitTimer_;
  // An invitation was accepted: a 1007 for a battle not known yet is taken
  // when its answer is a battle of the player and this partner.
  bool awaitingStart_ = false;
  std::string invitationPartner_;
  bool isInvitationBattle(const Json& answer) const;
  uint64_t frameListener_ = 0;
  platform::WeakRef<FightScreen> frameScreen_;
};

}  // namespace card::fight
