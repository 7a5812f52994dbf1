#pragma once
#include <functional>
#include <memory>
#include <string>

#include "card/controller/dungeons/HeldScreen.h"
#include "card/view/dungeons/DungeonAwardView.h"
#include "card/view/dungeons/DungeonRankView.h"
#include "card/view/dungeons/ExchangeAngerView.h"
#include "card/view/dungeons/ProgressPreviewView.h"
#include "card/view/dungeons/StageSelectView.h"
#include "card/view/muse/MuseResultView.h"
#include "card/vo/dungeons/UserDungeonInfo.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::dungeons {

// The hundred-layer tower dungeon: opens its screens (progress, layer list,
// rankings, rank rewards, anger exchange, sweep result), turns their actions
// into the model's requests and the answers into screen updates, and asks
// for the player's dungeon record again after every dungeon battle. What it
// opens of other features comes through Hooks.
class DungeonsController : public ria::Controller<DungeonsController> {
 public:
  using Json = platform::Json;
  static constexpr int OPEN_LEVEL = 30;

  struct Hooks {
    // The dungeon tutorial: whether it runs, and moving it to a step.
    std::function<bool()> guideActive;
    std::function<void(int step)> guide;
    // The deck editor (default: its own opening) and the card shop.
    std::function<void()> openCardGroup, openShop;
    // The stage-fight record list of a layer's replays
    // (VideoController.responseStageVideo).
    std::function<void(const Json& answer)> stageVideo;
    // The clip the screens go on. Default: the application's main clip.
    std::function<platform::DisplayObjectContainer*()> mainClip;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  static const ria::ActionTable<DungeonsController>& actions();

  HeldScreen<ProgressPreviewView> progressPreview;
  HeldScreen<StageSelectView> stageSelect;
  HeldScreen<DailyRankView> dailyRank;
  HeldScreen<PreviouslyRankView> previouslyRank;
  HeldScreen<DungeonAwardView> awardView;
  HeldScreen<ExchangeAngerView> exchangeAnger;
  HeldScreen<muse::MuseResultView> sweepResult;

  void openDungeonsMainView();
  void update();
  void fightOver();

  // The model's answers.
  void userInfoRes(const std::shared_ptr<UserDungeonInfo>& record);
  void startWipeDungeon();
  void addResurrectionRes();
  void dailyRankRes(const Json& rows);
  void oldRankRes(const Json& rows);
  void setAwardInfo(const Json& rows);
  void getBufferRes(const Json& data);
  void buyAngerRes();
  void exchangeBufferRes(int buffId, int anger, const std::string& content, const Json& disabled);
  void clearBufferCdRes();
  void openStageFightVideoView(const Json& answer);
  static std::unique_ptr<platform::Sprite> getBuffIconBmd(int id);

  // The screens' actions.
  void wipeOutAction();
  void sweepCompleteAction();
  void openLevelViewAction();
  void setAllNullAction();
  void openDailyRankAction();
  void startLevelAction(int layer);
  void addResurrectionAction();
  void openPayViewAction();
  void openCardGroupAction();
  void openShopAction();
  void openAngerAction();
  void openVideoAction(int layer);
  void closeFightViewAction();
  void addProgressViewAction();
  void getDailyRankAction(int start, int amount);
  void closeDailyRankAction();
  void openOldRankAction();
  void getOldRankAction(int start, int amount);
  void closeOldRankAction();
  void openAwardViewAction();
  void closeAwardViewAction();
  void buyAngerAction();
  void exchangeBufferAction(int id, int anger, const std::string& content);
  void clearBufferCdAction();
  void refreshBufferAction();
  void closePreviewAction();
  void closeAngerViewAction();

 private:
  platform::DisplayObjectContainer* mainClip() const;
  void closeSweepResult();
};

}  // namespace card::dungeons
