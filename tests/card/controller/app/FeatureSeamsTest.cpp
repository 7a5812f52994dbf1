#include <gtest/gtest.h>

#include "card/controller/guide/GuideMessageController.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "card/ShellFixture.h"
#include "card/chat/ChatClient.h"
#include "card/view/fight/FightView.h"
#include "support/Fixtures.h"
#include "card/controller/cardGroup/DeployController.h"
#include "card/controller/chat/ChatController.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/guide/GuideMessageController.h"
#include "card/view/guide/GuideMessage.h"
#include "card/controller/social/PushController.h"
#include "card/controller/stage/StageController.h"
#include "card/view/social/ShareView.h"
#include "card/controller/user/UserController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/stage/StageInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/card/CardContrary.h"
#include "card/view/chat/ChatView.h"
#include "card/view/dialog/TipView.h"
#include "ria/utils/Singleton.h"

using shelltest::ShellTest;
using Json = platform::Json;
using card::fight::FightController;
using card::user::UserInfo;

namespace {

// The hooks between features as start-up leaves them, against the parts
// they reach.
class FeatureSeamsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // As far as the login: the application and its main clip are there.
    startToLogin();
  }
  void TearDown() override {
    card::stage::StageInfo::getInstance().stageData.clear();
    card::fight::FightInfo::getInstance().curStageId.clear();
    ShellTest::TearDown();
  }
  // A campaign of one map whose stages have these ids and FinishedStage.
  static void campaign(const std::vector<std::pair<std::string, int>>& stages) {
    auto map = std::make_shared<card::stage::MapVo>();
    map->MapStageId = "1";
    for (const auto& [id, finished] : stages) {
      auto s = std::make_shared<card::stage::StageVo>();
      s->MapStageDetailId = id;
      s->FinishedStage = finished;
      map->MapStageDetails.push_back(s);
    }
    card::stage::StageInfo::getInstance().stageData = {map};
  }
};

TEST_F(FeatureSeamsTest, TheBattleReachesTheProfileTheFunnelAndTheAdvert) {
  auto& fight = FightController::hooks();
  auto& vo = UserInfo::getInstance().userInfoVo;

  // The maze's level-up test: only at that level, when the reward reaches
  // the next level's experience.
  vo.Exp = 900;
  vo.NextExp = 1000;
  struct Case {
    int level, atLevel, gain;
    bool up;
  } cases[] = {{6, 6, 100, true}, {6, 6, 99, false}, {7, 6, 100, false}, {6, 6, 500, true}};
  for (const Case& c : cases) {
    vo.Level = c.level;
    EXPECT_EQ(fight.isUserLevelUp(c.atLevel, c.gain), c.up) << c.level << " " << c.gain;
  }

  // The energy is announced (the lobby's counter listens) and kept at 0 or more.
  int announced = 0;
  UserInfo::getInstance().addDataHandler(UserInfo::USER_ENERGY_CHANGE, this, [&](const Json&) { ++announced; });
  fight.setUserEnergy(-2, 50);
  EXPECT_EQ(vo.Energy, 0);
  EXPECT_EQ(vo.EnergyMax, 50);
  EXPECT_EQ(announced, 1);
  UserInfo::getInstance().removeDataHandler(UserInfo::USER_ENERGY_CHANGE, this);

  // A ranked attempt comes off the record, never below 0.
  vo.RankTimes = 1;
  fight.spendRankAttempt();
  fight.spendRankAttempt();
  EXPECT_EQ(vo.RankTimes, 0);

  // Funnel points go to the game server.
  fight.setMonitor(113);
  ASSERT_TRUE(h.runUntil([&] { return !server.requestsTo("/game/user.php").empty(); }));
  EXPECT_EQ(server.requestsTo("/game/user.php").back().param("LostPoint"), "113");

  // The advert follows the bridge's timing: none in the first 15 s of a run.
  fight.interstitialAd();
  EXPECT_TRUE(ads->interstitials().empty());
  h.advance(15500);
  fight.interstitialAd();
  EXPECT_EQ(ads->interstitials().size(), 1u);
}

TEST_F(FeatureSeamsTest, TheLevelUpMessageKeepsOutOfTheTutorialStagesAndItsEndHighlightsTheDeckButton) {
  auto& stageId = card::fight::FightInfo::getInstance().curStageId;
  campaign({{"1", 1}, {"2", 1}, {"3", 0}, {"4", 1}});
  struct Case {
    const char* stage;
    bool quiet;
  } cases[] = {{"1", true}, {"2", true}, {"3", false}, {"4", false}, {"", false}};
  auto& controller = card::user::UserController::getInstance();
  card::user::UserInfoVo before;
  before.LeaderShip = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    stageId = c.stage;
    controller.userUpgradeMessage(before, Json{{"Level", 13}, {"LeaderShip", 11}});
    h.frame();
    EXPECT_EQ(find("GuideMessage") == nullptr, c.quiet);
    card::guide::GuideMessageController::getInstance().reset();
  }

  // The banner's end highlights the bottom bar's deck button when the new
  // level opens a deck slot (level 20), and not otherwise (level 13).
  stageId.clear();
  auto& bar = ria::Singleton::getInstance<card::bottomBar::BottomBar>();
  for (int level : {13, 20}) {
    SCOPED_TRACE(level);
    controller.userUpgradeMessage(before, Json{{"Level", level}, {"LeaderShip", 11}});
    h.frame();
    auto* banner = dynamic_cast<card::guide::GuideMessage*>(find("GuideMessage"));
    ASSERT_NE(banner, nullptr);
    // The banner slides in and stops; a tap sends it away, and its end is
    // the mark's, on the bar's deck button.
    ASSERT_TRUE(h.runUntil([&] { return banner->stopped(); }));
    h.tap(480, 320);
    ASSERT_TRUE(h.runUntil([&] { return find("GuideMessage") == nullptr; }));
    h.frame();
    platform::DisplayObject* mark = bar.getChildByName("cardGroup");
    ASSERT_EQ(mark != nullptr, level == 20);
    if (mark) {
      platform::DisplayObject* deck = bar.findByName("btn_cardGroup");
      ASSERT_NE(deck, nullptr);
      EXPECT_EQ(mark->x(), deck->getBounds(&bar).x);
    }
  }
}

TEST_F(FeatureSeamsTest, TheCardCarouselTakesItsCardBacksFromTheWidgetPool) {
  auto* slide = stage().addNew<card::util::CardEditSlide>();
  std::vector<card::util::SlideDatum> records;
  for (int i = 0; i < 3; ++i) records.emplace_back(i);
  slide->setSlideCards(
      records, [](const card::util::SlideDatum&) { return std::unique_ptr<platform::DisplayObject>(); },
      [](std::unique_ptr<platform::DisplayObject>) {});
  ASSERT_EQ(slide->currentCards.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    auto* back = dynamic_cast<card::card::CardContrary*>(slide->currentCards[i].view);
    ASSERT_NE(back, nullptr) << i;
    EXPECT_EQ(std::any_cast<int>(back->getData()), static_cast<int>(i));
    EXPECT_DOUBLE_EQ(back->scaleX(), i == 0 ? 1 : 0.52);
  }
}

TEST_F(FeatureSeamsTest, TheChatConnectionLostAndBackMovesTheOwnMarkersOfAFriendDuel) {
  // A friend duel's battle screen, as the battle entry makes it.
  std::ifstream in(testsupport::fixturePath("fight/battle_small.json"));
  Json record = Json::parse(in, nullptr, false);
  ASSERT_FALSE(record.is_discarded());
  card::user::UserInfo::getInstance().userInfoVo.Uid = "7";
  auto& info = card::fight::FightInfo::getInstance();
  info.type = card::fight::FightInfo::FIGHT_TYPE_MANUAL;
  FightController& fc = FightController::getInstance();
  fc.initFightData(record);
  auto* view = dynamic_cast<card::fight::FightView*>(fc.fightView.get());
  ASSERT_NE(view, nullptr);
  auto shown = [&](const char* name) {
    auto* w = view->liveWidget(name);
    return w && w->visible();
  };
  auto& chat = card::chat::ChatClient::hooks();
  view->setDepositIcon("7", true);
  chat.lostInLiveFight();
  EXPECT_FALSE(shown("mc_Depositing0"));
  EXPECT_TRUE(shown("mc_Disconnection0"));
  fc.isDepositManualFight = true;
  chat.reconnectedInFriendDuel();
  EXPECT_FALSE(shown("mc_Disconnection0"));
  EXPECT_TRUE(shown("mc_Depositing0")) << "back to the player's auto-play flag";
  fc.isDepositManualFight = false;
  chat.reconnectedInFriendDuel();
  EXPECT_FALSE(shown("mc_Depositing0"));
  // The waiting indicator of the duel relay shows on the same screen.
  const auto& relay = card::chat::ChatController::services();
  EXPECT_TRUE(relay.fightScreenOpen());
  fc.resetFight();
  EXPECT_FALSE(relay.fightScreenOpen());
  info.type = 0;
}

TEST_F(FeatureSeamsTest, AnOverCostSaveAsksTheCostLessonAndWithoutItShowsTheRefusal) {
  auto& profile = UserInfo::getInstance().userInfoVo;
  profile.Level = 10;
  profile.LeaderShip = 10;
  // The cost tutorial is done for this player: it does not take over.
  profile.FreshStep = nlohmann::json::parse(R"({"10": 4})");
  auto& deploy = card::cardGroup::DeployController::getInstance();
  auto heavy = std::make_shared<card::card::CardVo>();
  heavy->CardId = 5;
  heavy->UserCardId = 9;
  heavy->Cost = 99;
  heavy->MaxInDeck = 3;
  heavy->Race = 1;
  deploy.setDeployGroup(nullptr, card::card::ItemManager::CARD, 0);
  deploy.toggleItem(std::any(heavy));
  ASSERT_TRUE(deploy.deck.overCost());
  auto saveOverCost = [&] {
    deploy.saveEdit();
    h.frame();
  };
  // The cost tutorial answers "not due": the refusal shows.
  saveOverCost();
  EXPECT_EQ(card::dialog::DialogController::getInstance().rememberedText().value_or(""),
            card::config::LanConfig::get("COST不足"));
  if (auto* box = find("InfoView")) box->parent()->removeChild(box);
  h.frame();
  // A lesson that takes over keeps the refusal off the screen.
  int asked = 0;
  auto installed = deploy.hooks().costGuide;
  deploy.hooks().costGuide = [&] { return ++asked > 0; };
  saveOverCost();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(find("InfoView"), nullptr);
  EXPECT_TRUE(server.requestsTo("/game/card.php").empty()) << "nothing over the limit is saved";
  deploy.hooks().costGuide = installed;
  deploy.setNull();
}

TEST_F(FeatureSeamsTest, TheMapBarsShareOfferOpensTheShareDialogWithItsReward) {
  card::stage::StageController::hooks().mapSend(31, "Iron Keep");
  card::social::PushController& push = card::social::PushController::getInstance();
  ASSERT_NE(push.shareView(), nullptr);
  EXPECT_EQ(push._mapstageid, 31);
  EXPECT_NE(push._sendMessage.find("Iron Keep"), std::string::npos);
  platform::DisplayObject* mark = push.shareView()->findByName("mc_award");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->visible()) << "a map share earns its reward";
  push.closeAction();
}

TEST_F(FeatureSeamsTest, TheChatsUserMenuAsksForFriendsAndNamesTheLegionWarsMap) {
  auto& chatView = card::chat::ChatView::hooks();
  chatView.addFriend("4711");
  ASSERT_TRUE(h.runUntil([&] { return !server.requestsTo("/game/friend.php").empty(); }));
  EXPECT_EQ(server.requestsTo("/game/friend.php").back().param("FUid"), "4711");
  // A line without a player's id asks no one.
  chatView.addFriend("Bo");
  chatView.addFriend("");
  h.advance(500);
  EXPECT_EQ(server.requestsTo("/game/friend.php").size(), 1u);

  const auto& chat = card::chat::ChatController::services();
  auto keep = std::make_shared<card::stage::MapVo>();
  keep->MapStageId = "4";
  keep->Name = "Iron Keep";
  card::factory::VoFactory::getInstance().mapVoDictionary["4"] = keep;
  EXPECT_EQ(chat.mapName(4), "Iron Keep");
  EXPECT_EQ(chat.mapName(99), "") << "an unknown map has no name";
  card::factory::VoFactory::getInstance().mapVoDictionary.erase("4");
}

}  // namespace
