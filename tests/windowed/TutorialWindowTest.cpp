#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/WindowedClient.h"
#include "support/world/World.h"

using testsupport::WindowedClient;

namespace {

using Screen = testsupport::WindowScreen;

const Screen kScreens[] = {
    {"Wide16x9", 1280, 720, "T"},
    {"Square4x3", 1024, 768, "L"},
};

class TutorialWindow : public ::testing::TestWithParam<Screen> {};

// A new player in a window against the local world's tutorial variant: the
// first lesson's line, then its finger on stage 1 and on the stage panel's
// fight button, clicked with real pointer events into stage 1's battle.
// Clicks outside the pointed control (the bottom bar's back button among
// them) do nothing: had one acted, the next click would have missed.
TEST_P(TutorialWindow, ClicksFollowTheFirstLessonsPointerIntoTheFirstBattle) {
  const Screen& screen = GetParam();
  testsupport::World world({WindowedClient::scenario("default"), WindowedClient::scenario("newplayer"), WindowedClient::scenario("tutorial")});
  ASSERT_TRUE(world.ok()) << world.error();
  WindowedClient client;
  CARD_START_DISPLAY(client, screen.width, screen.height);

  const std::string script =
      "waitfor 60000 CardMain\n" + client.dumpLine("opened") + "waitfor 60000 logoImg_pushTxt\n" +
      client.dumpLine("logo") + "waitfor 60000 btn_agree\n" + client.dumpLine("terms") + "waitfor 60000 btn_udid\n" +
      client.dumpLine("login") + "waitfor 60000 mc_CreateRoleUI\n" + client.dumpLine("role") +
      "waitfor 60000 GuideSprite\nwait 1500\n" + client.dumpLine("dialogue") +
      "waitfor 60000 anim_guideFinger\nwait 500\n" + client.dumpLine("point") + "waitfor 60000 DialogPanel\n" +
      client.dumpLine("story") + "waitfor 60000 SelectStageView\nwait 800\n" + client.dumpLine("panel") +
      "waitfor 60000 mc_FightMainUI\n" + client.dumpLine("battle");
  std::vector<std::string> args = WindowedClient::setArgs(world.clientSettings());
  std::string error;
  ASSERT_TRUE(client.start(args, script, error)) << error << client.log();
  ASSERT_FALSE(client.waitForDump("opened").is_null()) << client.log();
  ASSERT_TRUE(client.resizeWindow({0, 0, screen.width, screen.height})) << client.log();

  client.setAlign(screen.align);
  // The finger's ring lies at the centre of the control it points at.
  auto pointsAt = [](const nlohmann::json& tree, const char* name) {
    auto finger = WindowedClient::boundsOf(tree, "anim_guideFinger");
    auto target = WindowedClient::boundsOf(tree, name);
    return finger && target && std::abs(finger->x + finger->width / 2 - target->centreX()) < 40 &&
           finger->y < target->centreY() && target->centreY() < finger->y + finger->height + 40;
  };

  ASSERT_FALSE(client.waitForDump("logo").is_null()) << client.log();
  client.clickAt(480, 320);
  nlohmann::json terms = client.waitForDump("terms");
  ASSERT_FALSE(terms.is_null()) << client.log();
  client.click(terms, "btn_agree");
  nlohmann::json login = client.waitForDump("login");
  ASSERT_FALSE(login.is_null()) << client.log();
  client.click(login, "btn_udid");
  nlohmann::json role = client.waitForDump("role");
  ASSERT_FALSE(role.is_null()) << client.log();
  client.click(role, "btn_start");

  nlohmann::json dialogue = client.waitForDump("dialogue", 60000);
  ASSERT_FALSE(dialogue.is_null()) << "the first lesson showed no line" << client.log();
  EXPECT_TRUE(WindowedClient::boundsOf(dialogue, "mc_guideSheet"));
  // A click a line, until the pointer shows (the lines take their own time).
  nlohmann::json point = client.clickUntilDump(480, 320, "point", error, screen.align);
  ASSERT_FALSE(point.is_null()) << "the line did not lead to the pointer: " << error << client.log();
  EXPECT_TRUE(pointsAt(point, "mc_StagePoint1"));
  // Outside the stage point: an empty spot and the map's back button.
  client.clickAt(20, 20);
  client.click(point, "btn_back");
  client.click(point, "mc_StagePoint1");
  nlohmann::json story = client.waitForDump("story");
  ASSERT_FALSE(story.is_null()) << "the click on the pointed stage opened no story" << client.log();
  nlohmann::json panel = client.clickUntilDump(480, 150, "panel", error, screen.align);
  ASSERT_FALSE(panel.is_null()) << "the story did not open the stage panel: " << error << client.log();
  EXPECT_TRUE(pointsAt(panel, "btn_fight")) << "the pointer waited for the panel";
  client.clickAt(480, 150);
  client.click(panel, "btn_back");
  client.click(panel, "btn_fight");
  nlohmann::json battle = client.waitForDump("battle");
  ASSERT_FALSE(battle.is_null()) << "the pointed fight button started no battle" << client.log();
  EXPECT_FALSE(WindowedClient::boundsOf(battle, "mc_guideSheet")) << "the battle ends the lesson";
  auto fights = world.gameRequests("mapstage", "EditUserMapStages");
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].params.at("MapStageDetailId"), "1");
  EXPECT_EQ(client.stopClient(), 0) << client.log();
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialWindow, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
