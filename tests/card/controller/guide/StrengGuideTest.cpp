#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "FeatureGuideFixture.h"
#include "card/controller/guide/StrengGuideController.h"
#include "card/controller/upgrade/StrengController.h"
#include "card/model/guide/GuideGifts.h"
#include "card/model/guide/GuideProgress.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/view/card/ItemManager.h"
#include "card/view/guide/StrengGuideView.h"
#include "card/view/upgrade/SelectView.h"

namespace guidetest {
namespace {

using card::guide::GuideGifts;
using card::guide::StrengGuideController;
using card::upgrade::SelectView;
using card::user::UserInfo;

class StrengGuideTest : public FeatureGuideTest {
 protected:
  StrengGuideController& lesson() { return StrengGuideController::getInstance(); }
  // The tutorial's view waiting for step n, the controller at step n - 1.
  void waitingFor(int n) {
    lesson().addGuideViewAction(nullptr);
    lesson().view()->_step = n;
    lesson().step = n - 1;
  }
  // The picker as the enhancement screen opens it: the target picker, or
  // the material picker for a chosen target.
  std::unique_ptr<SelectView> picker(std::vector<std::shared_ptr<card::card::CardVo>> cards, bool material) {
    auto p = std::make_unique<SelectView>();
    p->setContainer(&card::upgrade::StrengController::getInstance());
    if (material) p->strengItem = std::any(card(9, 950));
    p->setSlectedVo(nullptr, material, 0);
    auto list = std::make_shared<std::vector<std::any>>(cards.begin(), cards.end());
    p->setInfos(list, card::card::ItemManager::CARD, 0);
    return p;
  }
  static std::vector<int32_t> front(const SelectView& p, size_t n) {
    std::vector<int32_t> ids;
    for (size_t i = 0; i < n && i < p.currentVos.size(); ++i)
      ids.push_back((*std::any_cast<std::shared_ptr<card::card::CardVo>>(&p.currentVos[i]))->UserCardId);
    return ids;
  }
  // A tap on the picker's record at that place, through a widget of it.
  void tapRecord(SelectView& p, size_t at) {
    std::unique_ptr<card::card::ItemBase> widget =
        card::card::ItemManager::getInstance().getItem(p.currentVos[at], card::card::ItemManager::MIDDLE);
    p.tap(widget.get());
  }
};

// From the login's check: the lines with step 4 left out, the gift's two
// saves (the card to enhance and the coins, then the materials) kept for
// this player, the banner of fixed values, and the coins that the next
// profile answer replaces.
TEST_F(StrengGuideTest, TheGiftsAreSavedInTurnKeptAndAnnouncedWhateverTheyHeld) {
  answerSave("3_5", R"({"status":1,"data":{"Coins":1000,"Cards":950}})");
  answerSave("3_6", R"({"status":1,"data":{"Cards":"951_952_953_954"}})");
  profile().Level = 4;
  UserInfo::getInstance().checkGuide();
  auto* view = lesson().view();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(lesson().step, 0);
  readLines(view, 3);
  EXPECT_EQ(lesson().step, 4) << "step 3 reports 4";
  readLines(view, 1);
  ASSERT_EQ(lesson().step, 5);
  ASSERT_TRUE(savesSettle(2));
  EXPECT_EQ(saves(), (std::vector<std::string>{"3_5", "3_6"}));
  EXPECT_EQ(GuideGifts::strengCard(), 950);
  EXPECT_EQ(GuideGifts::strengMaterials(), (std::vector<int32_t>{951, 952, 953, 954}));
  EXPECT_EQ(profile().Coins, 6000);
  std::vector<std::string> banners;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(waitFor([&] { return view->banner()->stopped(); }, 2000));
    banners.push_back(text(view->banner(), "txt_itemName") + " / " + text(view->banner(), "txt_desc1"));
    tapAt({480, 320});
  }
  EXPECT_EQ(banners, (std::vector<std::string>{"Knight / You got a card!", "Training Golem  X  4 / You got a card!",
                                               "1000 / You got coins!"}));
  ASSERT_TRUE(waitFor([&] { return lesson().step == 6; }, 2000)) << "step 6 only once the banner has slid out";
  EXPECT_EQ(view->pointer()->name(), "mc_strengStep6");
  // The coins were the client's own figure.
  answerProfile(R"({"status":1,"data":{"Coins":5000}})");
  UserInfo::getInstance().getUserInfo();
  ASSERT_TRUE(waitFor([&] { return profile().Coins == 5000; }));
}

// A failed gift save runs no callback: nothing kept, no coins, no second
// save; the pickers then fall back or skip.
TEST_F(StrengGuideTest, AFailedGiftSaveKeepsNothingAndAsksNothingMore) {
  answerSave("3_5", R"({"status":0,"message":"Busy, try later"})");
  profile().Level = 4;
  waitingFor(5);
  lesson().guide(5);
  ASSERT_TRUE(savesSettle(1));
  frames(5);
  EXPECT_EQ(saves(), (std::vector<std::string>{"3_5"}));
  EXPECT_EQ(GuideGifts::strengCard(), std::nullopt);
  EXPECT_EQ(profile().Coins, 5000);
  // An answer without data, or with a card id of the wrong shape, keeps
  // nothing either; the coins of the second still count.
  lesson().getGiftRes(Json::parse(R"({"status":1})"));
  lesson().getGiftRes(Json::parse(R"({"status":1,"data":{"Coins":200,"Cards":"x"}})"));
  EXPECT_EQ(GuideGifts::strengCard(), std::nullopt);
  EXPECT_EQ(profile().Coins, 5200);
}

// The target picker at step 8 puts the gift card in front (else the first
// card 9), freezes its list and moves on; a tap on a card then moves to the
// Confirm pointer. Without either card the tutorial is skipped.
TEST_F(StrengGuideTest, TheTargetPickerPutsTheGiftCardInFrontOrSkips) {
  lesson().getGiftRes(Json::parse(R"({"data":{"Coins":0,"Cards":950}})"));
  struct Case {
    const char* why;
    std::vector<std::pair<int, int>> cards;  // card id, user card id
    int front;                               // 0: skipped
  } cases[] = {
      {"the gift card", {{3, 103}, {9, 107}, {9, 950}}, 950},
      {"no gift card: a card 9", {{3, 103}, {9, 107}, {9, 108}}, -9},
      {"neither", {{3, 103}, {10, 110}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    profile().FreshStep = Json::object();
    waitingFor(9);
    lesson().step = 8;
    std::vector<std::shared_ptr<card::card::CardVo>> cards;
    for (auto [id, uid] : c.cards) cards.push_back(card(id, uid));
    auto p = picker(cards, false);
    if (c.front == 0) {
      EXPECT_EQ(lesson().step, StrengGuideController::kSkipped);
      EXPECT_FALSE(p->carousel()->isStopMove);
      continue;
    }
    if (c.front > 0) {
      EXPECT_EQ(front(*p, 1), std::vector<int32_t>{c.front});
    } else {
      // The first card 9 in the order of the picker's sort.
      const auto* first = std::any_cast<std::shared_ptr<card::card::CardVo>>(&p->currentVos.front());
      EXPECT_EQ((*first)->CardId, -c.front);
    }
    EXPECT_EQ(lesson().step, 9);
    EXPECT_TRUE(p->carousel()->isStopMove);
    tapRecord(*p, 0);
    EXPECT_EQ(lesson().step, 10);
  }
}

// The material picker at step 11 puts the four gift materials below level 5
// in front, else four cards 62 below level 5; with fewer it skips. Opened
// outside the tutorial, or below level 4, it skips the tutorial for good.
TEST_F(StrengGuideTest, TheMaterialPickerPutsFourMaterialsInFrontOrSkipsForGood) {
  lesson().getGiftRes(Json::parse(R"({"data":{"Cards":"951_952_953_954"}})"));
  struct Case {
    const char* why;
    int level;
    int step;
    std::vector<std::tuple<int, int, int>> cards;  // card id, user card id, level
    std::vector<int32_t> front;                    // empty: skipped
  } cases[] = {
      {"the four gift materials", 4, 11,
       {{3, 103, 0}, {62, 951, 0}, {62, 960, 0}, {62, 952, 0}, {62, 953, 1}, {62, 954, 0}},
       {951, 952, 953, 954}},
      {"a gift material grown to level 5: four cards 62", 4, 11,
       {{62, 951, 5}, {62, 952, 0}, {62, 953, 0}, {3, 103, 0}, {62, 954, 0}, {62, 960, 0}},
       {952, 953, 954, 960}},
      {"three cards 62: skipped", 4, 11, {{62, 960, 0}, {62, 961, 0}, {62, 962, 0}, {3, 103, 0}}, {}},
      {"outside the tutorial", 9, 0, {{62, 951, 0}, {62, 952, 0}, {62, 953, 0}, {62, 954, 0}}, {}},
      {"below level 4", 3, 11, {{62, 951, 0}, {62, 952, 0}, {62, 953, 0}, {62, 954, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    profile().Level = c.level;
    profile().FreshStep = Json::object();
    waitingFor(12);
    lesson().step = c.step;
    const size_t before = saves().size();
    std::vector<std::shared_ptr<card::card::CardVo>> cards;
    for (auto [id, uid, level] : c.cards) cards.push_back(card(id, uid, level));
    auto p = picker(cards, true);
    if (c.front.empty()) {
      EXPECT_EQ(lesson().step, StrengGuideController::kSkipped);
      EXPECT_FALSE(p->carousel()->isStopMove);
      ASSERT_TRUE(savesSettle(before + 1));
      EXPECT_EQ(saves().back(), "3_17");
      continue;
    }
    // In the order of the picker's sort.
    std::vector<int32_t> inFront = front(*p, 4);
    std::sort(inFront.begin(), inFront.end());
    EXPECT_EQ(inFront, c.front);
    EXPECT_EQ(lesson().step, 12);
    for (size_t i = 0; i < 4; ++i) tapRecord(*p, i);
    EXPECT_EQ(lesson().step, 16) << "each material tapped moves it on";
    EXPECT_TRUE(p->carousel()->isStopMove);
  }
  profile().Level = 9;
  profile().FreshStep = Json::object();
  EXPECT_FALSE(lesson().checkGuide(profile().FreshStep, 9)) << "skipped for good until logout";
}

// The end: 3_17 saved at step 18 and set in the profile's record at once,
// before the closing line; the last tap takes the view away.
TEST_F(StrengGuideTest, TheEndIsSavedBeforeTheClosingLine) {
  profile().Level = 4;
  waitingFor(18);
  lesson().advance(17, 18);
  ASSERT_TRUE(savesSettle(1));
  EXPECT_EQ(saves(), (std::vector<std::string>{"3_17"}));
  EXPECT_EQ(card::guide::GuideProgress::value(profile().FreshStep, 3), 17);
  EXPECT_FALSE(lesson().checkGuide(profile().FreshStep, 4));
  auto* view = lesson().view();
  readLines(view, 1);
  EXPECT_EQ(lesson().step, 19);
  EXPECT_EQ(view->parent(), nullptr);
  EXPECT_FALSE(lesson().inGuide);
}

}  // namespace
}  // namespace guidetest
