#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "FeatureGuideFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/guide/CardGuideController.h"
#include "card/controller/guide/CostGuideController.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/guide/FragmentGuideController.h"
#include "card/controller/guide/MuseGuideController.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/model/guide/GuideGifts.h"
#include "card/model/guide/GuideProgress.h"
#include "card/view/guide/CardGuideView.h"
#include "card/view/guide/CostGuideView.h"
#include "card/view/guide/FragmentGuideView.h"
#include "card/view/guide/MuseGudieView.h"
#include "ria/utils/loader/HttpLoader.h"

namespace guidetest {
namespace {

using card::guide::CardGuideController;
using card::guide::CostGuideController;
using card::guide::FragmentGuideController;
using card::guide::MuseGuideController;
using card::user::UserInfo;

// A stand-in of the meditation screen: what it asks of the tutorials at its
// moments (its data arrived, a meditation, a result shown, the quick sale,
// the sale's list closed), with a real request for every meditation the
// tutorial does not script.
class StandInMuseScreen {
 public:
  std::vector<Json> results;
  std::optional<Json> sale;
  void open() { MuseGuideController::getInstance().museScreenOpened(); }
  void meditate(int master) {
    if (auto scripted = MuseGuideController::getInstance().scriptedMuse()) return show(*scripted);
    ria::HttpLoader::httpJson(
        card::config::UrlConfig::HTTPROOT + "muse.php?do=Muse",
        [this](const Json& answer) {
          const Json& data = platform::member(answer, "data");
          show(data);
          UserInfo::getInstance().updateUserCoins(platform::toInt32(platform::member(data, "Coins")));
        },
        Json{{"NpcId", master}});
  }
  void show(const Json& result) {
    MuseGuideController::getInstance().museResult(result);
    results.push_back(result);
  }
  void deal() {
    auto& muse = MuseGuideController::getInstance();
    auto scripted = muse.scriptedDeal();
    if (!scripted) return;
    sale = *scripted;
    // The result list writes the sale's coins into the profile.
    UserInfo::getInstance().updateUserCoins(platform::toInt32((*scripted)["Coins"]));
    muse.dealShown();
  }
  void closeSaleList() { MuseGuideController::getInstance().saleListClosed(); }
};

class MuseGuideTest : public FeatureGuideTest {
 protected:
  void SetUp() override {
    FeatureGuideTest::SetUp();
    server.answer("/game/muse.php", FakeHttpServer::Answer::json(
                                        R"({"status":1,"data":{"AwardItem":{"Type":1,"Value":3},"Coins":4000,"NpcList":[1]}})"));
  }
  MuseGuideController& muse() { return MuseGuideController::getInstance(); }
  size_t museRequests() { return server.requestsTo("/game/muse.php").size(); }
};

// The whole meditation tutorial on the stand-in screen: the gift of 6,000
// coins with nothing sent, two meditations and a sale from the scripted
// results with no request, 5_16 saved at step 16, and the last line. A
// meditation after it goes to the server, and its fragment starts the
// fragment tutorial.
TEST_F(MuseGuideTest, TheMeditationTutorialRunsOnScriptedResultsAndSavesOnlyItsEnd) {
  profile().Level = 21;
  profile().FreshStep = Json::parse(R"({"3": 17, "4": 13, "9": "1"})");
  for (const char* name : {"btn_temple", "btn_muse", "btn_oneKey", "btn_exchange"})
    control(name, 100 + 200 * (std::string(name).size() % 4), 400);
  StandInMuseScreen screen;
  UserInfo::getInstance().checkGuide();
  ASSERT_TRUE(muse().inGuide);
  auto* view = muse().view();
  ASSERT_NE(view, nullptr);
  readLines(view, 3);
  ASSERT_EQ(muse().step, 4);
  EXPECT_EQ(profile().Coins, 11000) << "the gift is the client's own";
  ASSERT_TRUE(waitFor([&] { return view->banner()->stopped(); }, 2000));
  EXPECT_EQ(text(view->banner(), "txt_itemName"), "6000");
  tapBanner(view);
  ASSERT_EQ(muse().step, 5);
  EXPECT_EQ(view->pointer()->name(), "mc_museStep5");

  screen.open();
  ASSERT_EQ(muse().step, 6);
  readLines(view, 1);
  ASSERT_EQ(muse().step, 7);
  screen.meditate(1);
  ASSERT_EQ(muse().step, 8);
  ASSERT_EQ(screen.results.size(), 1u);
  EXPECT_EQ(screen.results[0]["AwardItem"], Json::parse(R"({"Type":3,"Value":5})"));
  EXPECT_EQ(screen.results[0]["Coins"], 9000);
  EXPECT_EQ(screen.results[0]["NpcList"], Json::parse("[1, 2]"));
  EXPECT_EQ(profile().Coins, 11000) << "a scripted meditation leaves the profile alone";
  readLines(view, 4);
  ASSERT_EQ(muse().step, 12);
  screen.meditate(2);
  ASSERT_EQ(screen.results.size(), 2u);
  EXPECT_EQ(screen.results[1]["AwardItem"], Json::parse(R"({"Type":2,"Value":3})"));
  EXPECT_EQ(screen.results[1]["Coins"], 5000);
  EXPECT_EQ(muse().step, 14) << "step 13 reports 14";
  EXPECT_TRUE(view->hasBackground());
  readLines(view, 1);
  ASSERT_EQ(muse().step, 15);
  EXPECT_FALSE(view->hasBackground());
  EXPECT_EQ(view->pointer()->name(), "mc_museStep15");
  screen.deal();
  ASSERT_EQ(muse().step, 16);
  ASSERT_TRUE(screen.sale);
  EXPECT_EQ((*screen.sale)["Rewards"], Json::parse(R"([{"Num":1,"Type":2,"Value":3}])"));
  EXPECT_EQ((*screen.sale)["Sells"], Json::parse(R"([{"Num":1,"Type":3,"Value":5}])"));
  EXPECT_EQ(profile().Coins, 15800);
  ASSERT_TRUE(savesSettle(1));
  EXPECT_EQ(saves(), (std::vector<std::string>{"5_16"}));
  screen.closeSaleList();
  ASSERT_EQ(muse().step, 17);
  readLines(view, 1);
  EXPECT_EQ(muse().step, 18);
  EXPECT_FALSE(muse().inGuide);
  EXPECT_EQ(view->parent(), nullptr);
  EXPECT_EQ(museRequests(), 0u) << "no meditation reached the server during the tutorial";
  EXPECT_FALSE(muse().checkGuide(profile().FreshStep, 21)) << "not due again before logout";

  // A real meditation after it, and the fragment it yields.
  screen.meditate(1);
  ASSERT_TRUE(waitFor([&] { return screen.results.size() == 3; }));
  EXPECT_EQ(museRequests(), 1u);
  auto& fragment = FragmentGuideController::getInstance();
  ASSERT_EQ(fragment.step, 1);
  auto* fview = fragment.view();
  EXPECT_EQ(fview->parent(), &stage());
  readLines(fview, 1);
  ASSERT_EQ(fragment.step, 2);
  EXPECT_EQ(fview->pointer()->name(), "mc_fragmentStep2");
  // A second fragment while it is on screen only takes the arrow away.
  screen.show(Json::parse(R"({"AwardItem":{"Type":1,"Value":4},"Coins":3000,"NpcList":[1]})"));
  EXPECT_EQ(fview->pointer(), nullptr);
  EXPECT_EQ(fragment.step, 2);
  fragment.exchangeListShown();
  ASSERT_EQ(fragment.step, 3);
  readLines(fview, 2);
  ASSERT_TRUE(savesSettle(2));
  EXPECT_EQ(saves().back(), "6_5");
  EXPECT_EQ(fview->parent(), nullptr);
  EXPECT_FALSE(fragment.checkGuide(Json::object(), 21)) << "held back by its step until logout";
}

// The step test comes first: a fragment during the scripted meditations
// starts no fragment tutorial, at any other step it does when due (its
// progress read by number, also from text); other awards never.
TEST_F(MuseGuideTest, OnlyAFragmentOutsideTheScriptedMeditationsStartsTheFragmentTutorial) {
  struct Case {
    const char* why;
    int museStep;
    int type;
    const char* freshStep;
    bool fragment;
  } cases[] = {
      {"a fragment at step 7", 7, 1, "{}", false},
      {"a fragment at step 12", 12, 1, "{}", false},
      {"a fragment after the tutorial", 18, 1, "{}", true},
      {"a fragment, guide 6 below 5 as text", 0, 1, R"({"6": "4"})", true},
      {"a fragment, guide 6 done as text", 0, 1, R"({"6": "5"})", false},
      {"a rune", 0, 2, "{}", false},
      {"a grey rune", 0, 3, "{}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    card::guide::FightGuideController::getInstance().clearGuide();
    profile().FreshStep = Json::parse(c.freshStep);
    muse().step = c.museStep;
    muse().museResult(Json{{"AwardItem", {{"Type", c.type}, {"Value", 3}}}, {"Coins", 100}, {"NpcList", {1}}});
    EXPECT_EQ(FragmentGuideController::getInstance().step == 1, c.fragment);
  }
}

// The over-cost save: the first one shows the four pages (10_4 saved and set
// at once, no deck sent), each tap anywhere turns a page; the next one shows
// the plain message. A deck exactly at the limit saves; a player without any
// progress record gets the tutorial.
TEST_F(MuseGuideTest, TheCostTutorialShowsOnceThenTheOverCostMessage) {
  auto& deploy = card::cardGroup::DeployController::getInstance();
  auto save = [&](int leadership) {
    profile().Level = 10;
    profile().LeaderShip = leadership;
    deploy.setDeployGroup(nullptr, card::card::ItemManager::CARD, 0);
    deploy.deck.clear();
    deploy.toggleItem(std::any(card(31, 131)));
    deploy.saveEdit();
  };
  profile().FreshStep = nullptr;
  save(11);
  auto& cost = CostGuideController::getInstance();
  auto* view = cost.view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parent(), &stage());
  EXPECT_TRUE(view->hasBackground());
  EXPECT_EQ(text(view->textBox(), "txt_guildInfo"), "Every card has a cost; a deck costs what its cards cost together.");
  EXPECT_EQ(card::guide::GuideProgress::value(profile().FreshStep, 10), 4);
  ASSERT_TRUE(savesSettle(1));
  EXPECT_EQ(saves(), (std::vector<std::string>{"10_4"}));
  EXPECT_EQ(view->clip()->name(), "mc_costStep1");
  for (const char* page : {"Beside it stands your cost limit: a deck above the limit cannot be saved.",
                           "Your cost limit grows as your level rises.",
                           "Take a card out, or choose cheaper ones, and save again."}) {
    tapAt({100, 100});
    EXPECT_EQ(text(view->textBox(), "txt_guildInfo"), page);
  }
  EXPECT_EQ(view->clip(), nullptr) << "the last two pages have no picture";
  tapAt({100, 100});
  EXPECT_EQ(view->parent(), nullptr);
  EXPECT_FALSE(view->hasBackground());

  save(11);
  EXPECT_EQ(card::dialog::DialogController::getInstance().rememberedText().value_or(""),
            "The deck costs more than your cost limit.");
  EXPECT_EQ(view->parent(), nullptr);
  frames(5);
  EXPECT_TRUE(server.requestsTo("/game/card.php").empty()) << "no deck saved over the limit";
  save(12);
  ASSERT_TRUE(waitFor([&] { return !server.requestsTo("/game/card.php").empty(); }));
  EXPECT_EQ(server.requestsTo("/game/card.php").front().param("do"), "SetCardGroup");
}

// The first-generation deck tutorial: nothing starts it, but every card list
// of the deck model skips it unless both its cards are there (nothing is
// sent for guide 2); at its step 12 card 31 and the gift card go first.
TEST_F(MuseGuideTest, TheFirstGenerationDeckTutorialIsSkippedAtEveryCardList) {
  auto& lesson = CardGuideController::getInstance();
  EXPECT_FALSE(lesson.isInGuide()) << "no view";
  auto& model = card::cardGroup::CardEditModel::getInstance();
  model.getUserCardRes(Json::parse(R"({"status":1,"data":{"Cards":[{"UserCardId":103,"CardId":3}]}})"));
  EXPECT_EQ(lesson.step, 50);
  frames(5);
  EXPECT_TRUE(saves().empty());
  lesson.clearGuide();
  EXPECT_EQ(lesson.step, 0);

  card::guide::GuideGifts::keepCardGift(Json(104));
  lesson.step = 12;
  model.getUserCardRes(Json::parse(R"({"status":1,"data":{"Cards":[
      {"UserCardId":101,"CardId":31},{"UserCardId":103,"CardId":3},{"UserCardId":104,"CardId":3},
      {"UserCardId":105,"CardId":31},{"UserCardId":106,"CardId":10}]}})"));
  std::vector<int32_t> order;
  for (const auto& c : model.userCardInfo.cards) order.push_back(c->UserCardId);
  EXPECT_EQ(order, (std::vector<int32_t>{105, 104, 101, 103, 106})) << "the last card 31, then the gift card";
  EXPECT_EQ(lesson.step, 12);

  // Its script still runs when asked: the gift request (dropped by the
  // progress save) and the lines on the main clip.
  lesson.clearGuide();
  EXPECT_TRUE(lesson.checkGuide(Json::object(), 1));
  ASSERT_NE(lesson.view(), nullptr);
  EXPECT_TRUE(lesson.isInGuide());
  readLines(lesson.view(), 9);
  EXPECT_EQ(lesson.step, 10);
  frames(5);
  EXPECT_TRUE(saves().empty());
}

}  // namespace
}  // namespace guidetest
