#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "card/util/OffscreenView.h"
#include "card/vo/cardGroup/CardGroupVo.h"
#include "platform/core/Json.h"
#include "ria/controller/Controller.h"

namespace card::peakArena {

class PeakArenaChooseTeamView;

// The peak arena's team editing: a side's teams on the choose-team screen,
// a team sent to the deploy screen in its peak-arena mode, saved there and
// read back; on the attack side, with a rival set, the fight.
class PeakArenaChooseTeamController : public ria::Controller<PeakArenaChooseTeamController> {
 public:
  static const ria::ActionTable<PeakArenaChooseTeamController>& actions();
  PeakArenaChooseTeamController();
  ~PeakArenaChooseTeamController() override;

  // The deploy screen's peak-arena save and return, wired at start-up.
  static void installDeployHooks();

  util::OffscreenView<PeakArenaChooseTeamView> m_cardMainView;
  std::shared_ptr<cardGroup::CardGroupVo> currentGroup;
  int32_t curGroupId = 0;
  // 1 the attack teams, anything else the defence teams.
  int defOrAtt = 0;
  std::string targetUid;

  void setTargetUid(const std::string& uid) { targetUid = uid; }
  void showMainViewAction(int side);
  void initMainView();
  void setGroupAction(std::shared_ptr<cardGroup::CardGroupVo> team);
  void deployCardAction();
  void getUserCardRes();
  void deployRuneAction();
  void getUserRuneRes();
  void hideMainViewAction();
  void saveDefCardGroupAction(const std::string& cardIds, const std::string& runeIds);
  void getCardByGroupIdRes(const platform::Json& answer);
  void showCurCardViewAction(int32_t groupId);
  void closeDetailAction();
  void dispose();
  void fightAction();
};

}  // namespace card::peakArena
