#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "platform/display/BitmapData.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
class Timer;
}  // namespace platform

namespace card::award {
class AwardPopUp;
}

namespace card::factionBattle {

class FactionScreen;

// One castle of the faction map: its place in the graph (fixed) and what
// the server last said of it.
struct CastleVo {
  std::string castleId;  // "1" to "21"
  int32_t castleType = 0;  // 1 to 6; 1 a camp's home castle
  int32_t castleStatus = 0;  // owner: 0 none, 1 red, 2 blue
  std::string castleName;
  int32_t castlePlayerNum = 0;
  int32_t castleMaxPlayerNum = 0;
  double x = 0, y = 0;  // on the 2,272 by 1,280 map picture
  int32_t output = -1;  // stone production, -1 while unknown
  std::vector<std::string> near;
};

// The two-camp war over 21 castles, and the castle map of the cross-server
// battle (fightType 1), which plays the same battle on a server of its own.
// It keeps what the servers hand out (phase and countdown, own camp, the
// castles' owners and player counts, own points, stones, health and
// cool-downs), counts the countdowns down once a second, applies the
// pushes the chats bring, and turns the screen's actions into requests.
// Its figures outlive the screen: closing drops only the screen, the timer,
// the castle pictures and two switches.
class FactionBattleController : public ria::Controller<FactionBattleController> {
 public:
  using Json = platform::Json;

  static constexpr int STATUS_NOT_ACTIVE = 0;
  static constexpr int STATUS_SIGN_UP = 1;
  static constexpr int STATUS_ACTION = 2;
  static constexpr int STATUS_FACTION_BATTLE_OVER = 3;
  static constexpr int STATUS_TEAM_SERVER_BATTLE_OVER = 5;
  static constexpr int BATTLE_TYPE_FACTION = 0;
  static constexpr int BATTLE_TYPE_TEAM_SERVER = 1;
  static constexpr int kCastles = 21;
  // A poll or repeated fight whose answer never came (the answer filter
  // took an error) stops blocking the next after this many ticks.
  static constexpr int kInFlightTicks = 20;

  // What the faction battle reaches of other features.
  struct Hooks {
    // A new faction battle screen (default: none; the controller then only
    // keeps its figures).
    std::function<std::unique_ptr<FactionScreen>()> makeScreen;
    // Where the screen goes (default: the application's main clip).
    std::function<platform::DisplayObjectContainer*()> mainLayer;
    // The home chat: joins the camp channels and moves into the container
    // given (the map overlay) at height 100 with the faction tab; and back
    // to the lobby.
    std::function<void(platform::DisplayObjectContainer* screen)> joinHomeChat;
    std::function<void()> leaveHomeChat;
    // The cross-server chat to the battle server, and its closing.
    std::function<void(platform::DisplayObjectContainer* screen)> openCrossChat;
    std::function<void()> closeCrossChat;
    // The battle's chat tip (the home chat's in the faction battle, the
    // cross-server chat's in the cross-server battle) to x on the map.
    std::function<void(double x)> moveChatTip;
    // The arena list screen in a rank state with the rows.
    std::function<void(int state, const std::vector<Json>& rows)> showRanks;
    // The lobby takes its faction battle row away.
    std::function<void()> closeLobbyEntrance;
    // The cross-server battle: its status again (after leaving its map),
    // its result view, its reward lists (1 win and loss, 2 rank) and its
    // replays.
    std::function<void()> teamServerStatus;
    std::function<void()> teamServerOverView;
    std::function<void(int kind)> teamServerRewards;
    std::function<void()> teamServerVideos;
    // A battle record to play (default: FightController.initFightData with
    // the fight type set).
    std::function<void(int fightType, const Json& answer)> playFight;
    // The premium-currency purchase screen.
    std::function<void()> purchaseScreen;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();
  static const ria::ActionTable<FactionBattleController>& actions();

  // The castle graph: type, place and links of each castle (castle n
  // mirrors castle 22 - n).
  static std::vector<CastleVo> castleGraph();

  FactionBattleController();
  ~FactionBattleController() override;

  // State.
  int32_t status = STATUS_NOT_ACTIVE;
  int32_t fightType = BATTLE_TYPE_FACTION;
  int32_t factionId = 0;
  int32_t actionTime = 0;
  int32_t moveCdTime = 0;
  int32_t collectCdTime = 0;
  // Seconds left of the all-map information tool.
  int32_t allMapInfoShowCdTime = 0;
  int32_t military = 0;
  int32_t stoneNum = 0;
  int32_t leftFactionStoneNum = 0;
  int32_t rightFactionStoneNum = 0;
  double heroHp = 1;
  double cardHp = 1;
  int32_t currentMapIdx = 0;
  bool isRequestFightData = false;
  bool isFullScreen = false;
  bool isChatOn = false;
  std::string joinCamp;
  // The map's notices (a text, or {isWin, opponentName, point, stone}) and
  // the reward shown once on re-entering it ({stone, point}).
  std::vector<Json> channelDataContainer;
  std::vector<Json> rewardArray;
  std::vector<CastleVo> castleConfig;
  // Tools shop and mystery shop.
  Json toolsDatas = Json::array();
  int32_t cash = 0;
  Json itemsDatas = Json::array();

  // The screen, when one is open.
  FactionScreen* screen() const { return view_.get(); }
  bool timerRunning() const;

  void init();
  void update();
  void openFactionEntrance(const Json& answer);
  void openFactionBattleMap(const Json& answer);
  void requestBattleGroupInfoAction();
  void requestFactionBattleMapData();
  void responseFactionBattleMapData(const Json& answer);
  void setStatus(int32_t phase);
  // The winner's camp at the end: 1 red only with strictly more stones,
  // else 2; the banner and the over panel both show this one.
  int winnerCamp() const { return leftFactionStoneNum > rightFactionStoneNum ? 1 : 2; }
  void updateChannelData_121(const Json& payload);
  void updateChannelData_203(const Json& payload);
  void showStoneReward(const Json& items, std::function<void()> onClose = nullptr);
  // attack, health, attack and health.
  std::array<bool, 3> mapPointBuff() const;
  void updateMapPointBuff();
  void tick();
  void requestCollect(int32_t castleId);
  void responseFactionCollect(const Json& answer);
  void getPriceAction(int32_t type);
  void requestFactionRank(int32_t startRank);
  void requestMyFactionRank();
  void responseFactionRank(const Json& answer);
  void getFactionPlayersAction(int32_t camp);
  // Takes the seconds away off the four countdowns, none below 0.
  void plusTimes(int64_t seconds);
  void dispose();
  void exitAction();
  void tsbWinAndLoseRewardsAction();
  void getTeamServerVideosAction();
  void teamServerBattleRewardsAction();

  // The castle map's move-or-attack and fight requests and their answers.
  void attackCastle(int32_t castleId);
  void responseAttack(int32_t castleId, const Json& answer);
  void requestFight(int32_t castleId);
  void responseFight(int32_t castleId, const Json& answer);
  // The castle a pending fight is repeated for.
  int32_t pendingFightCastle() const { return pendingFightCastle_; }

  // Tools shop, mystery shop and buffs.
  void openToolsShop();
  void buyToolAction(const std::string& propId);
  void costAction();
  void openMysteryShop();
  void exchangeItemsAction(const std::string& exchangeId);
  void getBuffAction();
  // An exchange's answer: the stones left, and the next item of the chain
  // opened.
  void applyExchange(const Json& answer);

  // The castle picture of a type index (type - 1) and owner; nullptr for an
  // unknown type, owner, or the neutral home castle.
  std::shared_ptr<platform::BitmapData> getCastleIconBitmapData(int typeIndex, int owner);
  // A new picture of the icon of tool index + 1 of the tools shop (tools 1
  // to 7); nullptr for any other index.
  static std::shared_ptr<platform::BitmapData> getToolsIcon(int index);
  // The castle record of an id, nullptr for none.
  CastleVo* castle(int32_t id);

 private:
  void ensureScreen();
  void showOnTop(int state);
  void startTimer();
  void makeCastlePictures();
  void refreshAfterMapData();
  void applyCleared(int32_t type, const Json& answer);

  platform::WeakRef<FactionScreen> view_;
  std::unique_ptr<FactionScreen> offscreen_;
  std::unique_ptr<platform::Timer> timer_;
  platform::WeakRef<award::AwardPopUp> reward_;
  std::vector<std::shared_ptr<platform::BitmapData>> castlePictures_;
  int pollTicks_ = 0;  // ticks since a countdown poll went out; 0 none in flight
  int fightTicks_ = 0;  // the same for a repeated fight
  int32_t pendingFightCastle_ = 0;
};

}  // namespace card::factionBattle
