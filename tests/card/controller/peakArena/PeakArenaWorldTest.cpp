#include <gtest/gtest.h>

#include <any>

#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/peakArena/PeakArenaChooseTeamController.h"
#include "card/controller/peakArena/PeakArenaController.h"
#include "card/controller/user/WorldFixture.h"
#include "card/model/peakArena/PeakArenaModel.h"
#include "card/view/cardGroup/DeployView.h"
#include "card/view/peakArena/PeakArenaChooseTeamView.h"
#include "card/view/peakArena/PeakArenaUI.h"

namespace {

using card::peakArena::PeakArenaChooseTeamController;
using card::peakArena::PeakArenaController;
using card::peakArena::PeakArenaModel;

// The peak arena, which no screen of this edition opens, driven from the
// lobby of the whole client against the local world: its load, the defence
// teams' screen, a team's cards on the deploy screen in its peak-arena mode,
// saved with the deploy screen's own save and read back.
class PeakArenaWorld : public worldtest::WorldTest {};

TEST_F(PeakArenaWorld, ADefenceTeamIsSavedThroughTheDeployScreenAndReadBack) {
  startWorld();
  quickLoginToLobby();
  PeakArenaController& hub = PeakArenaController::getInstance();
  hub.openPeakArenaView();
  ASSERT_TRUE(waitFor([&] { return hub.m_peakArenaView.shown(); }));
  ASSERT_TRUE(settled());
  const auto& info = PeakArenaModel::getInstance().m_cardInfo;
  ASSERT_EQ(info.cardDefGroups.size(), 2u);
  ASSERT_EQ(info.cardAttGroups.size(), 1u);

  hub.adjustAction();
  PeakArenaChooseTeamController& teams = PeakArenaChooseTeamController::getInstance();
  ASSERT_TRUE(teams.m_cardMainView.shown());
  EXPECT_EQ(teams.m_cardMainView.get()->currentGroupId, 3001);
  teams.deployCardAction();
  auto& deploy = card::cardGroup::DeployController::getInstance();
  ASSERT_TRUE(waitFor([&] { return deploy.editView.get() && deploy.editView.get()->parent() && settled(); }));
  EXPECT_TRUE(deploy.isFromPeakArena);
  EXPECT_FALSE(teams.m_cardMainView.shown());
  EXPECT_EQ(deploy.deck._cardVos.size(), 2u) << "the team's cards stand on the deploy screen";
  for (const auto& item : deploy.userItems()) {
    if (const auto* c = std::any_cast<std::shared_ptr<card::card::CardVo>>(&item)) {
      EXPECT_NE((*c)->UserCardId, 103) << "defence team 2's card is not offered";
    }
  }

  // The deploy screen's save button.
  ASSERT_NE(deploy.saveBtn(), nullptr);
  tapOn(deploy.saveBtn());
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("toparena", "GetCardsByGroupId").size() == 1 && settled(); }));
  auto saves = world->gameRequests("toparena", "SaveUserCardGroup");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].params.at("GroupId"), "3001");
  EXPECT_EQ(saves[0].params.at("CardIds"), "101_102");
  EXPECT_EQ(saves[0].params.at("RuneIds"), "201");
  EXPECT_EQ(world->gameRequests("toparena", "GetCardsByGroupId")[0].params.at("GroupId"), "3001");
  EXPECT_TRUE(teams.m_cardMainView.shown()) << "back on the team screen";
  EXPECT_EQ(teams.curGroupId, 3001);
  EXPECT_EQ(deploy.editView.get() ? deploy.editView.get()->parent() : nullptr, nullptr);

  teams.closeDetailAction();
  hub.closeAction();
  EXPECT_FALSE(hub.m_peakArenaView);
  // The deploy screen's peak-arena mode lasts for the program: later cases
  // start without it.
  deploy.setNull();
}

}  // namespace
