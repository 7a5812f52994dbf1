// The player's choice and leaving the battle.
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/controller/achievement/AchievementController.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/peakWar/FightSocketProxy.h"
#include "card/controller/peakWar/PeakWarPackets.h"
#include "card/controller/peakWar/PeakednessController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/fight/RewardSlideshow.h"
#include "card/model/arena/ArenaInfo.h"
#include "card/model/dungeons/DungeonsModel.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/maze/MazeInfo.h"
#include "card/resource/Sounds.h"
#include "card/view/dialog/DataLoading.h"
#include "card/vo/stage/StageVo.h"
#include "platform/app/Runtime.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/time/Timer.h"

namespace card::fight {

using platform::Json;

// Sends the picked cards and the manual flag through the channel of the current battle type.
// Without a held record there is no battle id to send, so nothing happens.
void FightController::requestRoundData(FightEvent& event) {
  if (!fightVo) return;
  std::string stage;
  // Cards that are already gone are skipped, and a comma follows each one kept: UUIDs a and b give
  // "a,b,", and no cards give an empty text.
  for (auto& ref : event.cardList)
    if (FightScreenCard* card = ref.get()) stage += card->UUID + ",";
  FightInfo& info = FightInfo::getInstance();
  const int manual = event.isManual;
  const std::string& battleId = fightVo->BattleId;
  bool sent = true;
  switch (info.type) {
    case FightInfo::FIGHT_TYPE_STAGE:
      info.manualSelectCard(info.curStageId, manual, battleId, stage);
      if (info.curStageId == "1" && hooks().stageById && hooks().setMonitor) {
        const stage::StageVo* s = hooks().stageById("1");
        if (s && s->FinishedStage == 0) hooks().setMonitor(112);
      }
      break;
    case FightInfo::FIGHT_TYPE_FREE:
    case FightInfo::FIGHT_TYPE_RANK:
    case FightInfo::FIGHT_TYPE_FRECORD:
      arena::ArenaInfo::getInstance().setFreeFightManual(manual, battleId, stage);
      break;
    case FightInfo::FIGHT_TYPE_MAZE:
      maze::MazeInfo::getInstance().manualMazeFight(manual, battleId, stage);
      break;
    case FightInfo::FIGHT_TYPE_DUNGEON:
      dungeons::DungeonsModel::getInstance().manualMazeFight(manual, battleId, stage);
      break;
    case FightInfo::FIGHT_TYPE_MANUAL:
      // The answer may arrive after the controller is gone, so the callback holds a weak reference
      // and then does nothing.
      info.manualDealCard(battleId, stage, manual == 1,
                          [self = platform::WeakRef<FightController>(this)](const Json& a) {
                            if (FightController* c = self.get()) c->responseManualFightRoundData(a);
                          });
      break;
    case FightInfo::FIGHT_TYPE_MANUAL_TYPE1:
    case FightInfo::FIGHT_TYPE_MANUAL_TYPE2:
    case FightInfo::FIGHT_TYPE_MANUAL_TYPE3:
      if (peakWar::FightSocketProxy::getInstance().sendFighting(peakWar::PeakWarPackets::HAND_CHOICE,
                                                               {manual == 1 ? 1 : 0}, stage)) {
        dialog::DataLoading::show();
      } else {
        sent = false;
        const std::string text = config::LanConfig::get("passport_svrerror");
        if (hooks().showMessage)
          hooks().showMessage(text);
        else
          dialog::DialogController::getInstance().showInfo(text);
      }
      break;
    default:
      sent = false;
      break;
  }
  // A manual value of 0 hands the battle to automatic play. autoPending_ lets updateRoundHandler
  // notice that loading has ended without new rounds and give the buttons back.
  if (manual == 0) {
    if (FightScreen* screen = fightView.get()) screen->setAutoFight(true);
    autoPending_ = sent;
  }
}

// Closes the battle in order: fight data, cards, runes and listeners, then the screen and timer,
// then the way back to the feature, and last the rewards, music and achievements. A null event
// marks a close the program made itself, which skips battleLeft.
void FightController::exitFight(FightEvent* event) {
  (void)event;
  FightScreen* screen = fightView.get();
  if (screen) {
    if (auto* stage = screen->stage()) stage->setQuality("high");
  }
  FightInfo& info = FightInfo::getInstance();
  info.dispose();
  allFightCards.clear();
  allFightRunes.clear();
  removeListeners();
  if (screen) {
    screen->setVisible(false);
    screen->dispose();
    if (auto* parent = screen->parent()) {
      // The call may come from inside one of the screen's own handlers.
      std::unique_ptr<platform::DisplayObject> owned = parent->removeChild(screen);
      // Deleting the screen now could destroy the object whose handler is still running, so the
      // runtime releases it later. With no runtime it is destroyed at the end of this block.
      if (auto* rt = platform::Runtime::currentOrNull())
        rt->releaseLater(std::shared_ptr<platform::DisplayObject>(std::move(owned)));
    }
  }
  if (heldScreen_) {
    if (auto* rt = platform::Runtime::currentOrNull())
      rt->releaseLater(std::shared_ptr<FightScreen>(std::move(heldScreen_)));
    heldScreen_.reset();
  }
  disposeTimer();

  // type and curStageId are read after info.dispose(), so the steps from here on depend on
  // dispose() leaving them as they were.
  const int type = info.type;
  if (hooks().wayBack) hooks().wayBack(type);
  // A peak-war battle left by a tap closes its connections and puts the
  // peak war's screen back.
  if (event && type >= FightInfo::FIGHT_TYPE_MANUAL_TYPE1 && type <= FightInfo::FIGHT_TYPE_MANUAL_TYPE3)
    peakWar::PeakednessController::getInstance().battleLeft(type);
  const bool ownerShowsRewards = returnToFeature(type);
  if (FightInfo::isLiveType(type)) {
    // A live battle has no reward figures: its slideshow closes at once, so
    // a restore can build the next screen straight away.
    rewardPopupClose();
  } else if (!ownerShowsRewards) {
    // The figures go by position: two nulls, then tickets, then cash. A battle without a reward
    // array still calls showRewards, with six empty lists.
    if (rewardArray) {
      const RewardArray& r = *rewardArray;
      showRewards(Json::array({nullptr, nullptr, r.slot(RewardArray::TICKETS), r.slot(RewardArray::CASH)}),
                  r.list(RewardArray::CARDS), r.list(RewardArray::RUNES), r.list(RewardArray::CHIPS),
                  r.list(RewardArray::POINT_TARGETS), r.list(RewardArray::CARD_CHIPS));
    } else {
      showRewards(Json::array(), Json::array(), Json::array(), Json::array(), Json::array(), Json::array());
    }
  }
  if (hooks().afterExitGuide) hooks().afterExitGuide(info.curStageId);
  resource::Sounds::stopSounds();
  resource::Sounds::playMusic(resource::Sounds::STAGE_MUSIC, -1);
  achievement::AchievementController::getInstance().fightOver();
  // Recordings play as a chain: closing one starts the next in the queue, and an empty queue ends
  // it.
  if (type == FightInfo::FIGHT_TYPE_TOP_ARENA_VIDEO) initTopArenaFight();
}

void FightController::getTopArenaFightDatas(const Json& answer) {
  topArenaFights_.clear();
  const Json& list = platform::member(answer, "data");
  if (list.is_array())
    for (const Json& entry : list) topArenaFights_.push_back(platform::member(entry, "data"));
  // The type is set before the first recording starts, because exitFight looks at it to decide
  // whether to go on with the queue.
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_TOP_ARENA_VIDEO;
  initTopArenaFight();
}

void FightController::initTopArenaFight() {
  if (topArenaFights_.empty()) return;
  // The recording leaves the queue before it starts. With three queued, the first start leaves
  // two, the next two exits play those, and the third exit finds nothing.
  Json next = std::move(topArenaFights_.front());
  topArenaFights_.erase(topArenaFights_.begin());
  initFightData(next);
}

void FightController::resetFight() {
  // The waiting restore is dropped first: rewardPopupClose, called below and by exitFight for live
  // types, would otherwise build that battle again.
  heldReEntry_.reset();
  if (!battleOpen_) return;
  if (fightVo && fightView) exitFight(nullptr);
  // Nothing shows the rewards of a battle closed at login.
  rewardPopupClose();
}

void FightController::showRewards(const Json& data, const Json& cards, const Json& runes, const Json& chips,
                                  const Json& points, const Json& cardChips, std::function<void()> done) {
  if (hooks().showRewards) {
    hooks().showRewards(data, cards, runes, chips, points, cardChips, std::move(done));
    return;
  }
  RewardSlideshow::show(data, cards, runes, chips, points, cardChips, std::move(done));
}

void FightController::rewardPopupClose() {
  // A cleared maze keeps its record after the pop-up closes; for another battle type, or an
  // IsClear of 0, the record is dropped.
  const bool mazeCleared = FightInfo::getInstance().type == FightInfo::FIGHT_TYPE_MAZE && fightVo && fightVo->ExtData &&
                           platform::toInt32(platform::member(fightVo->ExtData->Clear, "IsClear")) != 0;
  if (!mazeCleared) fightVo.reset();
  // The view must be cleared before the restore below, since reEnterFight puts the answer back on
  // hold while fightView is set.
  fightView.reset();
  battleOpen_ = false;
  // A restore that came while this battle was held goes ahead now.
  if (heldReEntry_) {
    // The answer is moved out first because reEnterFight takes it by reference and resets
    // heldReEntry_ itself.
    const Json answer = std::move(*heldReEntry_);
    heldReEntry_.reset();
    reEnterFight(answer);
  }
}

}  // namespace card::fight
