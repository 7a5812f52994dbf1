/*
 * Checks the shop from the goods list to the purchase. ShopModel sends the requests and
 * ShopController receives the rows and the revealed cards; its purchase count tells the cases when
 * a purchase has gone through. The price is kept when the request is sent and taken from the
 * profile when a good answer arrives, after which the goods list is fetched again. Hooks, profile
 * and static card records are shared between cases, so they are set or reset here.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "card/ShellFixture.h"
#include "card/controller/shop/ShopController.h"
#include "card/model/shop/ShopModel.h"
#include "card/model/user/UserInfo.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/shop/GoodsVo.h"
#include "ria/utils/loader/HttpLoader.h"

using card::shop::GoodsVo;
using card::shop::ShopController;
using card::shop::ShopModel;
using card::user::UserInfo;
using testsupport::FakeHttpServer;
using Json = platform::Json;

namespace {

class ShopModelTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Only cards 14 and 3 exist, so an id such as 99 in a purchase answer is unknown.
    ASSERT_TRUE(card::factory::VoFactory::initCard(Json::parse(R"({"status":1,"data":{"Cards":[
        {"CardId":"14","CardName":"Knight","Color":3},{"CardId":"3","CardName":"Imp","Color":1}]}})"))
                    .ok());
    // The $0 is replaced by the card's name, which turns Knight into "Knight chip".
    card::config::LanConfig::LAN["$0chip"] = "$0 chip";
  }
  void TearDown() override {
    // Hooks set by a case capture its locals by reference and must not outlive it.
    ShopModel::setHooks({});
    card::guide::NewShopGuide::guideIsActive = false;
    ShellTest::TearDown();
  }
  // Puts name, price kind and price into one text, so that "Zeta:1:500" is a row costing 500
  // coins.
  static std::vector<std::string> names(const ShopController::Goods& goods) {
    std::vector<std::string> out;
    for (const auto& g : goods) out.push_back(g->Name + ":" + std::to_string(g->priceKind()) + ":" +
                                              std::to_string(g->price()));
    return out;
  }
  size_t to(const std::string& path) { return server.requestsTo(path).size(); }
  ShopController& shop() { return ShopController::getInstance(); }
};

TEST(GoodsVoTest, PriceKindFollowsCashThenCoinsThenTickets) {
  // The first positive price in the order cash, coins, tickets decides. A 0 or -5 is passed over,
  // and the text "10000" reads as a number.
  struct Case {
    const char* record;
    int kind;
    int price;
  } cases[] = {
      {R"({"Cash":150,"Coins":10000})", GoodsVo::CASH, 150},
      {R"({"Cash":0,"Coins":"10000","Ticket":1})", GoodsVo::COINS, 10000},
      {R"({"Ticket":1})", GoodsVo::TICKET, 1},
      {R"({"Cash":-5,"Coins":0})", GoodsVo::NONE, 0},
  };
  for (const auto& c : cases) {
    auto g = GoodsVo::from(Json::parse(c.record));
    EXPECT_EQ(g->priceKind(), c.kind) << c.record;
    EXPECT_EQ(g->price(), c.price) << c.record;
  }
}

TEST_F(ShopModelTest, GoodsAsArrayOrObjectGiveTheSameRowsInAnswerOrder) {
  const Json rows = Json::parse(R"([{"GoodsId":7,"Name":"Zeta","Coins":500},{"GoodsId":2,"Name":"Alpha","Cash":30},
      {"GoodsId":5,"Name":"Mid","Ticket":2}])");
  // The keys z, a, m are out of alphabetical order on purpose: sorting by key would give Alpha,
  // Mid, Zeta instead of the answer's order.
  Json object = Json::object();
  object["z"] = rows[0];
  object["a"] = rows[1];
  object["m"] = rows[2];
  const std::vector<std::string> want{"Zeta:1:500", "Alpha:2:30", "Mid:3:2"};
  for (const Json& data : {rows, object}) {
    server.answer("/game/shop.php", FakeHttpServer::Answer::json(Json{{"status", 1}, {"data", data}}.dump()));
    // Without this the second round would find the rows of the first, and its wait would end
    // before the new answer came.
    shop().setGoodsInfo({});
    ShopModel::getInstance().getGoodsReq();
    ASSERT_TRUE(h.runUntil([&] { return !shop().goods().empty(); }));
    EXPECT_EQ(names(shop().goods()), want) << data.dump();
  }
  EXPECT_TRUE(ShopModel::goodsOf(Json("text")).empty());
}

TEST_F(ShopModelTest, TheLessonShowsItsOwnPacksWhateverTheServerLists) {
  std::vector<int> steps;
  ShopModel::Hooks hooks;
  hooks.guideStep = [&](int s) { steps.push_back(s); };
  ShopModel::setHooks(hooks);
  card::guide::NewShopGuide::guideIsActive = true;
  server.answer("/game/shop.php", FakeHttpServer::Answer::json(R"({"status":1,"data":[{"GoodsId":9,"Name":"X"}]})"));
  ShopModel::getInstance().getGoodsReq();
  ASSERT_TRUE(h.runUntil([&] { return !shop().goods().empty(); }));
  // The server lists a single item named X, yet three fixed packs appear, one for each price kind.
  EXPECT_EQ(names(shop().goods()),
            (std::vector<std::string>{"Starter Pack:1:10000", "Magic Pack:2:150", "Magic Coupon:3:1"}));
  EXPECT_EQ(steps, std::vector<int>{3});
}

// A purchase posts its fields, takes the kept price off the profile before
// the reveal starts, hands the reveal the cards (unknown ids skipped, chips
// renamed on copies) and asks for the goods list again.
TEST_F(ShopModelTest, APurchaseDeductsLocallyAndRevealsItsCards) {
  // Ten coin packs at 10000 take 100000 off. Of the ids 14_99_3 the unknown 99 is skipped, which
  // leaves Knight and Imp.
  struct Case {
    const char* what;
    int kind;
    int tenDraw;
    const char* answer;
    int coins, cash, ticket;
    std::vector<std::string> cards;
  } cases[] = {
      {"ten coin packs", GoodsVo::COINS, 1, R"({"status":1,"data":"14_99_3"})", 1000000 - 100000, 500, 5,
       {"Knight", "Imp"}},
      {"cash pack", GoodsVo::CASH, 0, R"({"status":1,"data":"3","NextFive":-1})", 1000000, 490, 5, {"Imp"}},
      {"ticket with chips", GoodsVo::TICKET, 0, R"({"status":1,"data":"","chips":"14_14"})", 1000000, 500, 4,
       {"Knight chip", "Knight chip"}},
  };
  for (const auto& c : cases) {
    auto& vo = UserInfo::getInstance().userInfoVo;
    vo.Coins = 1000000;
    vo.Cash = 500;
    vo.Ticket = 5;
    int changes = 0;
    // The address of the counter serves as the key for removing the handler again. It is removed
    // within the round, because the counter it captures ends there.
    UserInfo::getInstance().addDataHandler(UserInfo::USER_DATA_CHANGE, &changes, [&](const Json&) { ++changes; });
    // Clears the requests of the previous round, so that sent[0] below is this round's purchase.
    server.clearRequests();
    server.answer("/game/shop.php", FakeHttpServer::Answer::json(c.answer));
    const int before = shop().purchases();
    const int price = c.kind == GoodsVo::COINS ? 10000 : c.kind == GoodsVo::CASH ? 10 : 1;
    ShopModel::getInstance().buyGoodsReq(4, c.kind, price, c.tenDraw);
    // The count rises only after the answer is handled, so the purses can be read right after this
    // wait.
    ASSERT_TRUE(h.runUntil([&] { return shop().purchases() > before; })) << c.what;
    UserInfo::getInstance().removeDataHandler(UserInfo::USER_DATA_CHANGE, &changes);
    EXPECT_EQ(vo.Coins, c.coins) << c.what;
    EXPECT_EQ(vo.Cash, c.cash) << c.what;
    EXPECT_EQ(vo.Ticket, c.ticket) << c.what;
    // Exactly one change event is expected for a purchase; a second one would mean that the
    // profile was announced twice.
    EXPECT_EQ(changes, 1) << c.what;
    std::vector<std::string> got;
    for (const auto& card : shop().lastCards()) got.push_back(card->CardName);
    EXPECT_EQ(got, c.cards) << c.what;
    auto sent = server.requestsTo("/game/shop.php");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].param("GoodsId"), "4");
    EXPECT_EQ(sent[0].param("SBshilianchou"), std::to_string(c.tenDraw));
    EXPECT_EQ(sent[0].param("Chip"), "1");
    // The list is asked for again.
    ASSERT_TRUE(h.runUntil([&] { return server.requestsTo("/game/shop.php").size() >= 2; })) << c.what;
  }
  // The static records are untouched by the chip copies.
  EXPECT_EQ(card::factory::VoFactory::getInstance().getCardVo("14")->CardName, "Knight");
  EXPECT_EQ(card::factory::VoFactory::getInstance().getCardVo("14")->IsChip, 0);
}

// A ten-draw price or a purse at the ends of their range is kept at the
// end, never wrapped round.
TEST_F(ShopModelTest, APriceOrPurseAtTheEndOfItsRangeStaysThere) {
  // Ten draws at 300000000 come to 3000000000, above INT32_MAX, so the kept price stops at
  // 2147483647. In the last row -10 less INT32_MAX would fall nine below INT32_MIN, so the purse
  // stops there.
  const struct {
    int kind;
    int32_t price, purse, kept, left;
  } cases[] = {
      {GoodsVo::COINS, 300000000, 1000000, INT32_MAX, 1000000 - INT32_MAX},
      {GoodsVo::CASH, 20, INT32_MIN + 5, 200, INT32_MIN},
      {GoodsVo::TICKET, INT32_MAX, -10, INT32_MAX, INT32_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto& vo = UserInfo::getInstance().userInfoVo;
    vo.Coins = vo.Cash = vo.Ticket = c.purse;
    server.answer("/game/shop.php", FakeHttpServer::Answer::json(R"({"status":1,"data":"3"})"));
    const int before = shop().purchases();
    ShopModel::getInstance().buyGoodsReq(4, c.kind, c.price, 1);
    // The price is already multiplied and limited when the request goes out, so it can be read
    // before any answer.
    EXPECT_EQ(ShopModel::getInstance().keptPrice(), c.kept);
    ASSERT_TRUE(h.runUntil([&] { return shop().purchases() > before; }));
    EXPECT_EQ(c.kind == GoodsVo::COINS ? vo.Coins : c.kind == GoodsVo::CASH ? vo.Cash : vo.Ticket, c.left);
  }
}

TEST_F(ShopModelTest, AnErrorAnswerDeductsNothingAndRevealsNothing) {
  // Puts in the filter that holds back answers with status 0. It is taken out again at the end,
  // since the loader's filter is static and would go on acting in later cases.
  card::error::ErrorController::install();
  auto& vo = UserInfo::getInstance().userInfoVo;
  vo.Coins = 50;
  server.answer("/game/shop.php", FakeHttpServer::Answer::json(R"({"status":0,"message":"poor"})"));
  const int before = shop().purchases();
  // The purse holds 50 and the price is 10000, yet the request is sent: the refusal comes from the
  // server's answer.
  ShopModel::getInstance().buyGoodsReq(1, GoodsVo::COINS, 10000);
  ASSERT_TRUE(h.runUntil([&] { return to("/game/shop.php") == 1; }));
  // Until the answer has arrived and passed the filter.
  ASSERT_TRUE(h.runUntil([] { return ria::HttpLoader::pendingCount() == 0; }));
  EXPECT_EQ(shop().purchases(), before);
  EXPECT_EQ(vo.Coins, 50);
  // Still one request: the goods list is fetched again only after a purchase that succeeded.
  EXPECT_EQ(server.requestsTo("/game/shop.php").size(), 1u);
  ria::HttpLoader::setFilterFun({});
}

TEST_F(ShopModelTest, AGiftCodeGoesWithTheServerOfTheSavedLoginOrNone) {
  server.answer("/game/activityCode.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{"errorcode":0}})"));
  // Stays null until the hook runs, which is what the wait below looks for.
  Json seen;
  ShopModel::Hooks hooks;
  hooks.gsCodeAnswer = [&](const Json& a) { seen = a; };
  ShopModel::setHooks(hooks);
  // Sends nothing here, so the first request counted is the gift code.
  ShopModel::getInstance().tapjoyFree();
  EXPECT_EQ(server.requestCount(), 0u);
  ShopModel::getInstance().sendGSCode("AAAA-BBBB-CCCC");
  ASSERT_TRUE(h.runUntil([&] { return !seen.is_null(); }));
  auto sent = server.requestsTo("/game/activityCode.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].param("do"), "GetActiveCodeReward");
  EXPECT_EQ(sent[0].param("Gscode"), "AAAA-BBBB-CCCC");
  // No login has been saved in this case, so the server number falls back to 0.
  EXPECT_EQ(sent[0].param("Server"), "0");
}

}  // namespace
