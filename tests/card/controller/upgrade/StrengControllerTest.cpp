#include <nlohmann/json.hpp>

#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/upgrade/StrengController.h"
#include "card/model/cardGroup/ServerWidgetTest.h"
#include "card/model/upgrade/UpgradeModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/FakeHttpServer.h"

namespace cardwidget_test {
namespace {

using card::upgrade::StrengController;
using card::upgrade::UpgradeModel;
using testsupport::FakeHttpServer;
using CardPtr = std::shared_ptr<card::card::CardVo>;

CardPtr material(int color, int exp, int baseExp) {
  auto c = std::make_shared<card::card::CardVo>();
  c->Color = color;
  c->Exp = exp;
  c->BaseExp = baseExp;
  return c;
}

TEST(StrengEstimateTest, TheCardCoinEstimate) {
  card::card::CardVo target1, target3, target5;
  target1.Color = 1;
  target3.Color = 3;
  target5.Color = 5;
  struct Row {
    const char* what;
    const card::card::CardVo* target;
    std::vector<CardPtr> materials;
    double bonus;
    int32_t coins;
  } rows[] = {
      {"no materials", &target3, {}, 10, 0},
      {"two 1-star materials, bonus 10", &target3, {material(1, 0, 100), material(1, 0, 100)}, 10, 660},
      {"a cut then whole tens", &target1, {material(2, 25, 50)}, 0, 100},
      // 17.5 each: 17, then 34.5 cut to 34 (a single cut at the end would give 35).
      {"the cut follows each material", &target5, {material(2, 0, 25), material(2, 0, 25)}, 0, 340},
      {"a 5-star target and material", &target5, {material(5, 40, 60)}, 50, 1500},
      {"stars outside 1..5 give nothing", &target3, {material(9, 0, 100)}, 0, 0},
  };
  for (const auto& r : rows)
    EXPECT_EQ(StrengController::cardCoinEstimate(*r.target, r.materials, r.bonus), r.coins) << r.what;
}

class StrengTest : public ServerWidgetTest {
 protected:
  StrengController& streng() { return StrengController::getInstance(); }
};

TEST_F(StrengTest, ALegionAnswerWithoutTheBonusCountsAsNone) {
  auto& model = UpgradeModel::getInstance();
  auto target = card(2, {{"UserCardId", 1}});
  std::vector<CardPtr> two{material(1, 0, 100), material(1, 0, 100)};
  streng().strengCardFreeCountAction(target, two);
  EXPECT_EQ(streng().shownEstimate(), 360) << "before any legion answer: no bonus (3 x 120)";
  model.legionRes(Json::parse(R"({"status":1,"data":{"StrengExpAdd":10}})"));
  streng().strengCardFreeCountAction(target, two);
  EXPECT_EQ(streng().shownEstimate(), 390) << "3 x 132 = 396";
  model.legionRes(Json::parse(R"({"status":1,"data":{"LegionName":"none"}})"));
  streng().strengCardFreeCountAction(target, two);
  EXPECT_EQ(streng().shownEstimate(), 360);
  streng().strengCardFreeCountAction(target, {});
  EXPECT_EQ(streng().shownEstimate(), 0);
}

TEST_F(StrengTest, OnlyTheLatestRuneEstimateIsApplied) {
  auto target = rune(1, {{"UserRuneId", 50}});
  auto m1 = rune(2, {{"UserRuneId", 51}});
  auto m2 = rune(3, {{"UserRuneId", 52}});
  // The first answer comes late; the second is asked meanwhile and answered at once.
  server.answerWith("/streng.php", [](const FakeHttpServer::Request& r) {
    if (r.param("UserRuneId2") == "51")
      return FakeHttpServer::Answer::delayed(400, R"({"status":1,"data":{"Coins":111}})");
    return FakeHttpServer::Answer::json(R"({"status":1,"data":{"Coins":222}})");
  });
  // What the request layer had under way before (of earlier tests in this
  // process); only this test's requests are waited for.
  const size_t earlier = ria::HttpLoader::pendingCount();
  auto answered = [earlier] { return ria::HttpLoader::pendingCount() <= earlier; };
  streng().strengRuneFreeAction(target, {m1});
  ASSERT_TRUE(h.runUntil([&] { return server.requestCount() >= 1; }));
  streng().strengRuneFreeAction(target, {m1, m2});
  ASSERT_TRUE(h.runUntil([&] { return streng().shownEstimate() == 222; }));
  EXPECT_EQ(server.requests()[1].param("UserRuneId2"), "51_52");
  EXPECT_EQ(server.requests()[1].param("UserRuneId1"), "50");
  // Until the stale answer, held back by the server, has come too.
  ASSERT_TRUE(h.runUntil(answered));
  EXPECT_EQ(streng().shownEstimate(), 222) << "the stale answer is dropped";

  // Removing the last material shows 0, sends nothing, and outdates what is under way.
  server.clearRequests();
  streng().strengRuneFreeAction(target, {m1});
  streng().strengRuneFreeAction(target, {});
  EXPECT_EQ(streng().shownEstimate(), 0);
  ASSERT_TRUE(h.runUntil(answered));
  EXPECT_EQ(streng().shownEstimate(), 0);
  EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(StrengTest, InDeckCardsAreNeverMaterialsAndAResultTakesTheCoins) {
  auto& model = UpgradeModel::getInstance();
  model.groupRes(
      Json::parse(R"({"data":{"Groups":[{"UserCardIds":"11__12","UserRuneIds":""},{"UserCardIds":"13"}]}})"));
  auto free = model.cardsRes(Json::parse(R"({"data":{"Cards":[{"CardId":1,"UserCardId":11,"Level":2},
    {"CardId":1,"UserCardId":20,"Level":9,"Exp":500},{"CardId":7,"UserCardId":21},{"CardId":3,"UserCardId":13},
    {"CardId":2,"UserCardId":22}]}})"));
  ASSERT_EQ(free.size(), 3u);
  EXPECT_EQ(model.groupCardVos.size(), 2u);

  auto& profile = card::user::UserInfo::getInstance().userInfoVo;
  profile.Coins = 1000;
  auto target = free[0];
  server.answer("/streng.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{"CardLevel":9,"Exp":520}})"));
  streng().strengPreviewAction(std::any(target), {std::any(free[1])}, card::card::ItemManager::CARD);
  ASSERT_TRUE(h.runUntil([&] { return streng().lastResult().has_value(); }));
  EXPECT_TRUE(streng().lastResult()->preview);
  EXPECT_EQ(target->Level, 9) << "a preview changes nothing";
  EXPECT_EQ(target->Exp, 500);

  // A material no longer offered, or locked meanwhile, stops the request.
  const size_t before = server.requestCount();
  auto gone = card(7, {{"UserCardId", 99}});
  EXPECT_FALSE(
      streng().startStrengAction(std::any(target), {std::any(free[1]), std::any(gone)}, card::card::ItemManager::CARD));
  free[2]->Lock = 1;
  EXPECT_FALSE(streng().startStrengAction(std::any(target), {std::any(free[1]), std::any(free[2])},
                                          card::card::ItemManager::CARD));
  free[2]->Lock = 0;
  EXPECT_EQ(server.requestCount(), before);

  server.answer("/streng.php",
                FakeHttpServer::Answer::json(R"({"status":1,"data":{"CardLevel":10,"Exp":560,"Coins":150}})"));
  EXPECT_TRUE(streng().startStrengAction(std::any(target), {std::any(free[1]), std::any(free[2])},
                                         card::card::ItemManager::CARD));
  ASSERT_TRUE(h.runUntil([&] { return target->Level == 10; }));
  auto sent = server.requests().back();
  EXPECT_EQ(sent.param("UserCardId1"), "20");
  EXPECT_EQ(sent.param("UserCardId2"), "21_22");
  EXPECT_EQ(target->HP, 200);
  EXPECT_TRUE(streng().lastResult()->topLevel) << "level 10 unevolved is the top: the max-level banner";
  EXPECT_TRUE(h.runUntil([&] { return profile.Coins == 850; }));
}

}  // namespace
}  // namespace cardwidget_test
