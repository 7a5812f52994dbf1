#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FeatureGuideFixture.h"
#include "card/controller/cardGroup/EditMainController.h"
#include "card/controller/guide/CardGuideController.h"
#include "card/controller/guide/CostGuideController.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/guide/FragmentGuideController.h"
#include "card/controller/guide/MuseGuideController.h"
#include "card/controller/guide/RuneGuideController.h"
#include "card/controller/guide/StrengGuideController.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/model/guide/GuideGifts.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/view/cardGroup/DeployView.h"
#include "card/view/cardGroup/EditMainView.h"
#include "card/view/guide/CostGuideView.h"
#include "card/view/guide/RuneGuideView.h"
#include "card/view/guide/StrengGuideView.h"
#include "platform/events/MouseEvent.h"
#include "platform/storage/SharedObject.h"

namespace guidetest {
namespace {

using card::cardGroup::CardGroupVo;
using card::cardGroup::DeployController;
using card::cardGroup::EditMainController;
using card::guide::GuideGifts;
using card::guide::FeatureGuideTable;
using card::guide::GuideRegistry;
using card::guide::RuneGuideController;
using card::guide::StrengGuideController;
using card::user::UserInfo;
using Kind = card::user::UserInfo::FeatureGuide;

class RuneGuideTest : public FeatureGuideTest {
 protected:
  RuneGuideController& lesson() { return RuneGuideController::getInstance(); }
  // The deck list answer as the deck model hands it to the editor.
  void deckList() {
    auto deck = std::make_shared<CardGroupVo>();
    deck->groupId = 1;
    deck->cards.push_back(card(3, 103));
    auto& info = card::cardGroup::CardEditModel::getInstance().userCardInfo;
    info.cardGroups = {deck};
    info.cardGroupsId = {{1, deck}};
    profile().DefaultGroupId = 1;
    EditMainController::getInstance().getUserCardGroupRes(info.cardGroupsId);
  }
  // The player's runes reach the deployment, as the rune list answer does.
  void runeList(std::vector<std::shared_ptr<card::card::RuneVo>> runes) {
    auto& deploy = DeployController::getInstance();
    deploy.setDeployGroup(card::cardGroup::CardEditModel::getInstance().userCardInfo.cardGroups.front(),
                          card::card::ItemManager::RUNE, 0);
    deploy.setUserItem(std::vector<std::any>(runes.begin(), runes.end()), card::card::ItemManager::RUNE);
    deploy.showEditCard();
  }
  // The user rune id in front of the deployment's list, 0 for none.
  int32_t frontRune() {
    auto* view = DeployController::getInstance().editView.get();
    if (!view || view->currentVos.empty()) return 0;
    const auto* r = std::any_cast<std::shared_ptr<card::card::RuneVo>>(&view->currentVos.front());
    return r && *r ? (*r)->UserRuneId : 0;
  }
};

// The profile's check order reaches each feature tutorial through one entry
// per kind of the registry's table; a kind without an entry is never due.
TEST_F(RuneGuideTest, TheRegistryAsksEachKindItsOwnTestAndStartsOnlyThatOne) {
  profile().Level = 30;
  profile().FreshStep = Json::parse(R"({"3": 17, "4": 13, "9": "1"})");
  std::vector<std::string> started;
  FeatureGuideTable::set(
      Kind::Arena, [](int level) { return level >= 11; }, [&](int step) { started.push_back("arena " + std::to_string(step)); });
  EXPECT_FALSE(FeatureGuideTable::due(Kind::Rune, 30)) << "its progress says done";
  EXPECT_TRUE(FeatureGuideTable::due(Kind::Arena, 30));
  UserInfo::getInstance().checkGuide();
  EXPECT_EQ(started, (std::vector<std::string>{"arena 0"}));
  EXPECT_EQ(lesson().view(), nullptr);
  FeatureGuideTable::set(Kind::Arena, {}, {});
  EXPECT_FALSE(FeatureGuideTable::due(Kind::Arena, 30));
  FeatureGuideTable::start(Kind::Arena, 0);
  EXPECT_EQ(started.size(), 1u) << "no entry: nothing starts";
}

// The due tests at their level edges and progress values; a progress entry
// given as text counts by its number.
TEST_F(RuneGuideTest, EachTutorialIsDueFromItsLevelUntilItsProgressSaysDone) {
  struct Case {
    const char* why;
    Kind kind;
    int level;
    const char* freshStep;
    int step;
    bool due;
  } cases[] = {
      {"rune at level 5", Kind::Rune, 5, "{}", 0, false},
      {"rune at level 6", Kind::Rune, 6, "{}", 0, true},
      {"rune with the gift saved", Kind::Rune, 6, R"({"4": "5"})", 0, true},
      {"rune at its middle value", Kind::Rune, 6, R"({"4": 10})", 0, false},
      {"rune past step 10 since login", Kind::Rune, 9, "{}", 10, false},
      {"rune with the level unchanged (-1)", Kind::Rune, -1, "{}", 0, false},
      {"strengthen at level 3", Kind::Streng, 3, "{}", 0, false},
      {"strengthen at level 4", Kind::Streng, 4, "{}", 0, true},
      {"strengthen with the gifts saved", Kind::Streng, 4, R"({"3": 6})", 0, true},
      {"strengthen done", Kind::Streng, 4, R"({"3": "17"})", 0, false},
      {"strengthen at step 17", Kind::Streng, 4, "{}", 17, false},
      {"meditation at level 20", Kind::Muse, 20, "{}", 0, false},
      {"meditation at level 21", Kind::Muse, 21, "{}", 0, true},
      {"meditation below its value", Kind::Muse, 21, R"({"5": 15})", 0, true},
      {"meditation done", Kind::Muse, 21, R"({"5": 16})", 0, false},
      {"meditation at step 16", Kind::Muse, 21, "{}", 16, false},
      {"progress as a list", Kind::Rune, 6, "[0, 0, 0, 0, 12]", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    card::guide::FightGuideController::getInstance().clearGuide();
    lesson().step = StrengGuideController::getInstance().step = card::guide::MuseGuideController::getInstance().step = 0;
    if (c.kind == Kind::Rune) lesson().step = c.step;
    if (c.kind == Kind::Streng) StrengGuideController::getInstance().step = c.step;
    if (c.kind == Kind::Muse) card::guide::MuseGuideController::getInstance().step = c.step;
    profile().FreshStep = Json::parse(c.freshStep);
    EXPECT_EQ(FeatureGuideTable::due(c.kind, c.level), c.due);
  }
  // A meditation check that finds it done clears the running mark; one
  // below its level leaves it.
  auto& muse = card::guide::MuseGuideController::getInstance();
  muse.step = 0;
  muse.inGuide = true;
  EXPECT_FALSE(muse.checkGuide(Json::object(), 20));
  EXPECT_TRUE(muse.inGuide);
  EXPECT_FALSE(muse.checkGuide(Json::parse(R"({"5": 16})"), 21));
  EXPECT_FALSE(muse.inGuide);
}

// From the login's check to the end: four lines on the main clip, the gift
// saved (its rune kept for this player), the rune's banner, the pointers
// over the deck screens with the gift rune in front of the frozen list,
// 4_10 when the saved deck's list arrives, lines on the stage, the rune's
// detail, the last line and 4_13.
TEST_F(RuneGuideTest, TheRuneTutorialLeadsFromItsGiftToASavedDeckAndEndsOnItsLastLine) {
  answerSave("4_5", R"({"status":1,"data":{"Runes":901}})");
  profile().Level = 6;
  auto* deckButton = control("btn_cardGroup", 725, 560);
  UserInfo::getInstance().checkGuide();
  ASSERT_TRUE(lesson().inGuide);
  card::guide::RuneGuideView* view = lesson().view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->parent(), main) << "the login's start puts it on the main clip";
  EXPECT_EQ(view->overlay()->parent(), main);
  EXPECT_EQ(text(view->overlay()->dialogPanel(), "txt_name"), "Rowan");
  readLines(view, 4);
  ASSERT_EQ(lesson().step, 5);
  ASSERT_TRUE(savesSettle(1));
  EXPECT_EQ(saves(), (std::vector<std::string>{"4_5"}));
  EXPECT_EQ(GuideGifts::runeGift(), 901);
  ASSERT_TRUE(waitFor([&] { return view->banner()->stopped(); }, 2000));
  EXPECT_EQ(text(view->banner(), "txt_itemName"), "Ember");
  EXPECT_EQ(text(view->banner(), "txt_desc1"), "You got a rune!");
  tapBanner(view);
  ASSERT_EQ(lesson().step, 6);

  // The pointer frames the deck entrance; a press on its arrow stops at the
  // view, a tap beside it reaches the screen below.
  card::res::GuidePointer* pointer = view->pointer();
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->name(), "mc_runeStep6");
  EXPECT_TRUE(pointer->visible());
  EXPECT_EQ(pointer->target().x, deckButton->x());
  int pressesBelow = 0;
  main->addEventListener(platform::MouseEvent::MOUSE_DOWN, [&](platform::Event&) { ++pressesBelow; });
  const platform::Point arrow = centre(pointer->arrow());
  stage().mouseMove(arrow.x, arrow.y);
  stage().mouseDown(arrow.x, arrow.y);
  stage().mouseUp(arrow.x, arrow.y);
  EXPECT_EQ(pressesBelow, 0);
  tapAt(centre(deckButton));
  EXPECT_EQ(pressesBelow, 1) << "the pointed control itself takes the tap";

  deckList();
  ASSERT_EQ(lesson().step, 7);
  EXPECT_EQ(view->parent(), &stage()) << "from the screens' steps on, above every screen";
  EXPECT_EQ(view->pointer()->name(), "mc_runeStep7");
  frames(2);
  EXPECT_TRUE(view->pointer()->visible()) << "the deck screen's rune button is there";

  runeList({rune(3, 301), rune(11, 311), rune(11, 901)});
  ASSERT_EQ(lesson().step, 8);
  EXPECT_EQ(frontRune(), 901) << "the gift rune, not the first rune 11";
  EXPECT_TRUE(DeployController::getInstance().editView->editSlide()->isStopMove);
  DeployController::getInstance().toggleItem(DeployController::getInstance().editView->currentVos.front());
  ASSERT_EQ(lesson().step, 9);
  EXPECT_EQ(view->pointer()->name(), "mc_runeStep9");

  deckList();
  ASSERT_EQ(lesson().step, 10);
  ASSERT_TRUE(savesSettle(2));
  EXPECT_EQ(saves().back(), "4_10");
  EXPECT_EQ(view->overlay()->parent(), &stage());
  readLines(view, 2);
  ASSERT_EQ(lesson().step, 12);
  EXPECT_EQ(view->pointer()->name(), "mc_runeStep12");
  lesson().advance(12, 13);
  readLines(view, 1);
  ASSERT_TRUE(savesSettle(3));
  EXPECT_EQ(saves().back(), "4_13");
  EXPECT_EQ(lesson().step, 14);
  EXPECT_FALSE(lesson().inGuide);
  EXPECT_EQ(view->parent(), nullptr);
  EXPECT_FALSE(view->takesInput());
}

// Where the deployment finds the rune to point at: the player's own gift
// rune, else the first rune 11 (a record another account left, or one of
// the wrong shape, names none of this player's runes); without either the
// tutorial is skipped with its done value.
TEST_F(RuneGuideTest, TheDeploymentPointsAtThePlayersOwnGiftRuneOrRuneElevenOrSkips) {
  struct Case {
    const char* why;
    Json own;     // this player's record, null for none
    Json shared;  // the device's old shared record
    std::vector<std::pair<int, int>> runes;
    int front;  // 0: skipped
  } cases[] = {
      {"the gift among the runes", Json{{"userId", 901}}, nullptr, {{3, 301}, {11, 311}, {11, 901}}, 901},
      {"no record: the first rune 11", nullptr, nullptr, {{3, 301}, {11, 311}, {11, 312}}, 311},
      {"another account's shared record", nullptr, Json{{"userId", 777}}, {{3, 301}, {11, 311}}, 311},
      {"this player's record of old, shared", nullptr, Json{{"userId", 301}}, {{3, 301}, {11, 311}}, 301},
      {"an id as text", Json{{"userId", "901"}}, nullptr, {{11, 311}, {11, 901}}, 901},
      {"an id of the wrong shape", Json{{"userId", "901x"}}, nullptr, {{11, 311}, {11, 901}}, 311},
      {"a record that is no object", Json::array({901}), nullptr, {{11, 311}, {11, 901}}, 311},
      {"neither gift nor rune 11: skipped", Json{{"userId", 901}}, nullptr, {{3, 301}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    platform::SharedObject::getLocal("runeGuide1").clear();
    ria::ShareObjManager::resetInstance();
    if (!c.shared.is_null()) store().setRuneGuideInfo(c.shared);
    if (!c.own.is_null()) store().setRuneGuideInfo(c.own, profile().Uid);
    const size_t before = saves().size();
    lesson().step = 8;
    lesson().inGuide = true;
    deckList();
    std::vector<std::shared_ptr<card::card::RuneVo>> runes;
    for (auto [id, uid] : c.runes) runes.push_back(rune(id, uid));
    auto& deploy = DeployController::getInstance();
    deploy.setDeployGroup(nullptr, card::card::ItemManager::RUNE, 0);
    deploy.editView->setEditItem(std::vector<std::any>(runes.begin(), runes.end()), card::card::ItemManager::RUNE);
    if (c.front != 0) {
      EXPECT_EQ(frontRune(), c.front);
      EXPECT_EQ(lesson().step, 8);
      EXPECT_TRUE(deploy.editView->editSlide()->isStopMove);
    } else {
      EXPECT_EQ(lesson().step, RuneGuideController::kSkipped);
      EXPECT_FALSE(lesson().inGuide);
      EXPECT_FALSE(deploy.editView->editSlide()->isStopMove);
      ASSERT_TRUE(savesSettle(before + 1));
      EXPECT_EQ(saves().back(), "4_13");
    }
  }
}

// The gift answers: kept for the player who got them, by Uid and through
// the store's bound parameters (a Uid of any characters survives a
// restart); another account on the device reads only the old shared record;
// an answer of the wrong shape keeps nothing and leaves the record before.
TEST_F(RuneGuideTest, GiftAnswersAreKeptPerPlayerAndWrongShapesKeepNothing) {
  auto& ctrl = lesson();
  ctrl.getGiftRes(Json::parse(R"({"status":1,"data":{"Runes":"902"}})"));
  EXPECT_EQ(GuideGifts::runeGift(), 902);
  for (const char* bad : {R"({"data":{"Runes":"9x"}})", R"({"data":{"Runes":-4}})", R"({"data":{"Runes":1.5}})",
                          R"({"data":{"Runes":[902]}})", R"({"data":{"Runes":{"a":1}}})", R"({"data":{}})",
                          R"({"data":"none"})", R"("text")"}) {
    SCOPED_TRACE(bad);
    ctrl.getGiftRes(Json::parse(bad));
    EXPECT_EQ(GuideGifts::runeGift(), 902) << "the record before stays";
  }
  // A second account on the device.
  const std::string first = profile().Uid;
  profile().Uid = "7'); DROP TABLE store; --";
  EXPECT_EQ(GuideGifts::runeGift(), std::nullopt) << "another account's record is not this player's";
  ctrl.getGiftRes(Json::parse(R"({"data":{"Runes":555}})"));
  // As the next run would read it.
  platform::SharedObject::setDatabasePath(dir_ + "/storage/local.db");
  ria::ShareObjManager::resetInstance();
  EXPECT_EQ(GuideGifts::runeGift(), 555);
  profile().Uid = first;
  EXPECT_EQ(GuideGifts::runeGift(), 902);
  EXPECT_EQ(store().getRuneGuideInfo(), nullptr) << "nothing was written to the old shared record";
}

// Every skip saves its done value unless the progress already holds it, and
// keeps the tutorial from being due again before logout; the first-
// generation deck tutorial's save is kept in memory only.
TEST_F(RuneGuideTest, EachSkipSavesItsDoneValueOnceAndHoldsTheTutorialBack) {
  struct Case {
    const char* why;
    const char* freshStep;
    std::function<void()> jump;
    std::function<int()> step;
    const char* sent;
  } cases[] = {
      {"rune below its end", R"({"4": 10})", [] { RuneGuideController::getInstance().jump(); },
       [] { return RuneGuideController::getInstance().step; }, "4_13"},
      {"rune at its end", R"({"4": 13})", [] { RuneGuideController::getInstance().jump(); },
       [] { return RuneGuideController::getInstance().step; }, ""},
      {"strengthen below its end", R"({"3": 6})", [] { StrengGuideController::getInstance().jump(); },
       [] { return StrengGuideController::getInstance().step; }, "3_17"},
      {"strengthen at its end", R"({"3": 17})", [] { StrengGuideController::getInstance().jump(); },
       [] { return StrengGuideController::getInstance().step; }, ""},
      {"first-generation deck", "{}", [] { card::guide::CardGuideController::getInstance().jump(); },
       [] { return card::guide::CardGuideController::getInstance().step; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    profile().FreshStep = Json::parse(c.freshStep);
    const size_t before = saves().size();
    c.jump();
    EXPECT_EQ(c.step(), 50);
    if (*c.sent) {
      ASSERT_TRUE(savesSettle(before + 1));
      EXPECT_EQ(saves().back(), c.sent);
    } else {
      frames(5);
      EXPECT_EQ(saves().size(), before);
    }
  }
  profile().Level = 9;
  profile().FreshStep = Json::object();
  EXPECT_FALSE(FeatureGuideTable::due(Kind::Rune, 9)) << "not due again before logout";
  EXPECT_FALSE(FeatureGuideTable::due(Kind::Streng, 9));
}

// Logout puts every feature tutorial back to its first step and takes its
// view, line and pointer off the screen.
TEST_F(RuneGuideTest, LogoutResetsEveryFeatureTutorialAndClearsTheScreen) {
  profile().Level = 6;
  control("btn_cardGroup", 725, 560);
  UserInfo::getInstance().checkGuide();
  auto* view = lesson().view();
  ASSERT_NE(view, nullptr);
  readLines(view, 2);
  ASSERT_EQ(lesson().step, 3);
  auto& streng = StrengGuideController::getInstance();
  streng.step = 11;
  auto& cost = card::guide::CostGuideController::getInstance();
  cost.guide(1);
  ASSERT_TRUE(cost.view()->hasBackground());
  auto& fragment = card::guide::FragmentGuideController::getInstance();
  fragment.step = 4;
  auto& muse = card::guide::MuseGuideController::getInstance();
  muse.step = 15;
  card::guide::CardGuideController::getInstance().step = 50;

  card::guide::FightGuideController::getInstance().clearGuide();
  EXPECT_EQ(lesson().step, 0);
  EXPECT_EQ(view->_step, 1);
  EXPECT_EQ(view->parent(), nullptr);
  EXPECT_FALSE(view->overlay()->isOpen());
  EXPECT_EQ(view->overlay()->stage(), nullptr) << "no line stays over the login";
  EXPECT_TRUE(lesson().inGuide) << "the running mark is left as it is";
  EXPECT_EQ(streng.step, 0);
  EXPECT_EQ(fragment.step, 0);
  EXPECT_EQ(muse.step, 0);
  EXPECT_EQ(card::guide::CardGuideController::getInstance().step, 0);
  EXPECT_EQ(cost.view()->_step, 1);
  EXPECT_EQ(cost.view()->parent(), nullptr) << "its background would take every tap of the login";
  // The next login starts the rune tutorial again from its first line.
  UserInfo::getInstance().checkGuide();
  EXPECT_EQ(lesson().step, 1);
  EXPECT_EQ(view->parent(), main);
}

// A check that finds the tutorial due while its view waits for a later
// step only takes the step's pointer away; the tutorial then waits without
// it until the awaited moment.
TEST_F(RuneGuideTest, AnAskForAStepOtherThanTheExpectedOneOnlyTakesThePointerAway) {
  profile().Level = 6;
  control("btn_cardGroup", 725, 560);
  lesson().guide(6, main);
  auto* view = lesson().view();
  view->_step = 6;
  lesson().guide(6, main);
  ASSERT_NE(view->pointer(), nullptr);
  lesson().guide(1, main);
  EXPECT_EQ(view->pointer(), nullptr);
  EXPECT_EQ(view->numChildren(), 0);
  EXPECT_EQ(lesson().step, 6);
  lesson().guide(7);
  EXPECT_EQ(lesson().step, 7);
}

}  // namespace
}  // namespace guidetest
