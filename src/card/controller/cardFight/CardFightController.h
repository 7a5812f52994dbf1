#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/controller/dungeons/HeldScreen.h"
#include "card/view/cardFight/CardFightApplyView.h"
#include "card/view/cardFight/CardFightCardGroupView.h"
#include "card/view/cardFight/CardFightDailyView.h"
#include "card/view/cardFight/CardFightDeployView.h"
#include "card/view/cardFight/CardFightDescView.h"
#include "card/view/cardFight/CardFightFriendRaceView.h"
#include "card/view/cardFight/CardFightMatchDetailView.h"
#include "card/view/shop/ShopResultView.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::card {
class CardVo;
}

namespace card::cardFight {

// The card tournament: the race list with its coin and cash races, the
// application and its dealt pack (revealed through the shop's reveal, then
// listed), the re-deals, the seven-card deploy with its prize, a player's
// card group, the three-day schedule with its match and friends lists, and
// the replays of recorded battles. Screens call it by action name; the
// model calls its answer methods.
class CardFightController : public ria::Controller<CardFightController> {
 public:
  using Json = platform::Json;
  using CardPtr = std::shared_ptr<card::CardVo>;
  using Cards = std::vector<CardPtr>;
  template <class T>
  using Held = dungeons::HeldScreen<T>;

  struct Hooks {
    // The clip the screens go on. Default: the application's main clip.
    std::function<platform::DisplayObjectContainer*()> mainClip;
  };
  static Hooks& hooks();
  static const ria::ActionTable<CardFightController>& actions();

  // A copy of the static card at level 10, its HP and attack from the
  // level lists where they reach; none for an id the static data lacks.
  static CardPtr tournamentCard(const std::string& id);
  // The deployed ids other than the prize: every deployed card's CardId in
  // order, leaving out the first one equal to the prize's.
  static std::string otherCardIds(const Cards& deployed, const CardPtr& prize);
  // The pack and the deployed cards of a card-group answer; a deployed id
  // the pack cannot give empties the deployment.
  static void splitGroup(const Json& group, Cards& pack, Cards& deployed);

  int applyType = 0;
  Json day1Info, day2Info, day3Info;
  bool hasJoin = false;

  Held<CardFightApplyView> cardFightApplyView;
  Held<CardFightDescView> cardFightDescView;
  Held<shop::ShopResultView> cardListView;
  Held<CardFightDeployView> cardFightCardDeploy;
  Held<CardFightCardGroupView> cardFightCardGroup;
  Held<CardFightDailyView> cardFightDailyView;
  Held<CardFightMatchDetailView> cardFightMyselfView;
  Held<CardFightFriendRaceView> cardFightFrendRaceView;

  void initAction();
  void update();

  // Answers.
  void callApplyView(const Json& data);
  void applyRes(const Json& data, int type);
  void callCardView(const Json& data, int type, bool editable);
  void showApplyTips();
  void getRecordRes(const Json& data);
  void closeCardGroupAction();
  void closeCardListView();
  void closeDeployViewAction();

  // Actions.
  void applyFightAction(int type, int price);
  void callDeployAction(int type);
  void callPlayerRaceAction(int type);
  void callRaceDescAction(const std::string& rules, int type);
  void closeDescViewAction();
  void closeApplyViewAction();
  void exitCardFightAction();
  void resetFightCardAction(int type, int price);
  void backShopViewAction();
  void joinRaceAction(const Cards& deployed, const CardPtr& prize);
  // The deploy screen's way back: to the card group it was opened over, or
  // to a fresh race list; the pack stays the player's.
  void leaveDeployAction();
  void editCardAction(const Cards& deployed, const Cards& pack, int prizeCardId);
  void showMyCardAction(int type);
  void showPlayerCardAction(int type, const std::string& uid, const std::string& nickName);
  void showDailyDetailAction(bool tookPart, int day, int type);
  void callFriendListAction(int day, int type);
  void openFriendFightAction(const Json& records, int type, int day);
  void playRecordAction(const std::string& url);
  void closeDailyViewActionAction();
  void closeMyselfViewAction();
  void closeFriendRaceAction();

  void callCardDeployView(const Cards& pack, const Cards& deployed = {}, int prizeCardId = 0);
  void callCardListView(Cards& cards, const Json* data);
  void callDailyView();
  void openMyRaceView(const Json& records, int type, bool isMyself, int day);
  void callFriendListView(const Json& races, int type, int day, bool friendMode);
  void myRaceButton(bool show);

 private:
  platform::DisplayObjectContainer* mainClip() const;
  const Json& dayInfo(int day) const;
};

}  // namespace card::cardFight
