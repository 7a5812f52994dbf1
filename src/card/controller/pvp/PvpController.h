#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "card/controller/dungeons/HeldScreen.h"
#include "card/view/pvp/PvpBattleFieldView.h"
#include "card/view/pvp/PvpBattleReportView.h"
#include "card/view/pvp/PvpCardGroupView.h"
#include "card/view/pvp/PvpCreateDeck.h"
#include "card/view/pvp/PvpDeployCard.h"
#include "card/view/pvp/PvpDeploySkill.h"
#include "card/view/pvp/PvpGameRuleView.h"
#include "card/view/pvp/PvpGameView.h"
#include "card/view/pvp/PvpMainView.h"
#include "card/view/pvp/PvpRankRewardView.h"
#include "card/view/pvp/PvpRankView.h"
#include "card/view/pvp/PvpRuneViewer.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::card {
class SkillVo;
}

namespace card::pvp {

// The war-zone season: keeps the season record of the last progress answer,
// opens and closes the season's screens (main screen, draft, deployment,
// skill chooser, hall, opponents, ranking, reports, zones, rewards, rules,
// runes), hands each screen's action to the model and each answer to the
// screen that shows it, and counts the season's start time down once a
// second. An answer for a screen that is gone changes nothing.
class PvpController : public ria::Controller<PvpController> {
 public:
  using Json = platform::Json;
  template <class T>
  using Held = dungeons::HeldScreen<T>;

  struct Hooks {
    // The clip the screens go on. Default: the application's main clip.
    std::function<platform::DisplayObjectContainer*()> mainClip;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  static const ria::ActionTable<PvpController>& actions();

  // The data of the last progress answer, shared with the hall, which reads
  // its RestTime; null before the first.
  std::shared_ptr<Json> gameRule;
  // Runtime-clock time of the last RestTime step.
  double timeCount = 0;
  // The drafted cards of the last deploy-cards answer.
  std::vector<CardPtr> userCards;
  // The battle was a revenge: after it the revenge list opens again.
  bool inRevenge = false;
  // The player's zone, from the last opponents answer.
  int myField = 0;

  Held<PvpMainView> mainView;
  Held<PvpCreateDeck> createDeck;
  Held<PvpDeployCard> deployView;
  Held<PvpDeploySkill> deploySkill;
  Held<PvpCardGroupView> groupView;
  Held<PvpGameView> gameView;
  Held<PvpRankView> rankView;
  Held<PvpBattleReportView> reportView;
  Held<PvpGameRuleView> ruleView;
  Held<PvpRuneViewer> runeViewer;
  Held<PvpBattleFieldView> fieldView;
  Held<PvpRankRewardView> rewardView;

  // Entry points.
  void init();
  void update();
  void fightOver(int fightType);
  void openView(const Json& answer);
  void openFieldTips() {}

  // The model's answers.
  void createDeckRes(const Json& offer);
  void deckSelectedRes(const std::string& nextOffer);
  void getExtraCardRes(const std::string& offer, int extraCount = -1);
  void extraCardRes(const std::string& offer);
  void getPlayerCardsRes(const std::string& ids);
  void setDeployCards(const Json& cardInfos, double cost);
  void saveGroupRes();
  void getDeploySkillRes(const Json& offer);
  void saveSkillRes(int userCardId, int skillId);
  void groupViewUpdateCash();
  void setGroups(const Json& data);
  void switchGroupRes();
  void buyBattlesRes(int price, int nextCash);
  void setPlayersInfo(const Json& data);
  void hideGameView();
  void rankViewRes(const Json& ranks);
  void rankRewardList(const Json& rankRewards, const Json& zoneRewards);
  void setReports(const Json& reports);
  void getFieldRes(int maxZoneId);

  // The screens' actions.
  void openMainViewAction();
  void closeMainViewAction();
  void createGroupAction();
  void createDeckView(bool extra);
  void createDeckSelectedCardAction(const CardPtr& card);
  void createDeckOverAction(const std::string& selectedIds);
  void closeCreateDeckAction();
  void extraCardAction();
  void updateExtraTimesAction(int count);
  void extractCardAction();
  void viwerRuneAction();
  void openGameRuleAction();
  void setGameRuleAction();
  void closeGameRuleAction();
  void openDeployViewAction(const ria::Args& args);
  void deployCardAction();
  void deployRuneAction();
  void saveGroupAction(const std::vector<CardPtr>& cards, const std::vector<RunePtr>& runes, int groupId);
  void closeDeployViewAction();
  void openDeploySkillViewAction(const CardPtr& card);
  void refreshSkillAction(const CardPtr& card, int cash);
  void saveSkillAction(const CardPtr& card, const std::shared_ptr<const card::SkillVo>& skill);
  void closeDeploySkillAction();
  void addGroupViewAction();
  void closeGroupViewAction();
  void switchGroupAction(int groupId);
  void resetGroupAction(int cash);
  void buyBattlesAction(int cash);
  void enterRaceAction();
  void raceCdOverAction();
  void toFightAction(int opponent);
  void closeGameViewAction();
  void rankViewAction(int zoneId);
  void getMyRankDataAction();
  void getBattleFieldRanksAction(int zoneId);
  void rankToBottomAction(int startRank, int zoneId);
  void wakeupRankSlideAction();
  void closeRankViewAction();
  void initReportViewAction();
  void initRevengeViewAction();
  void battleDataAction(const std::string& url);
  void revengeAction(int opponent);
  void reportViewCloseAction(bool revenge);
  void openFieldViewAction();
  void addFieldViewAction();
  void closeBattleFieldAction();
  void battleFieldSetNullAction();
  void battleFieldRewardAction();
  void openFieldRuleAction();
  void closeRewardViewAction();

  // Takes every season screen away (a new login).
  void closeAll();

 private:
  platform::DisplayObjectContainer* mainClip() const;
  const Json& rule() const;
  int schedule() const;
  void openReportView(bool revenge);
};

}  // namespace card::pvp
