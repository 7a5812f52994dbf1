/*
 * Plays the shop from opening to recharge against a fake game server: selecting goods, buying, the
 * card reveal, the result list, the payment channels and the card-number windows. The fixture puts
 * a main clip on the stage, hands it to the controllers as the place for their screens, and
 * answers shop requests by their "do" parameter. Tests set the player's figures and the server's
 * answers first, then tap or call the controllers and run frames until a request or a screen
 * appears. The controllers are shared instances that live on between tests, so the fixture's
 * teardown has to put them back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/ShellFixture.h"
#include "card/controller/shop/AndroidRecharge.h"
#include "card/controller/shop/GooglePlayBillingV3Controller.h"
#include "card/controller/shop/ShopController.h"
#include "card/model/shop/AndroidShopModel.h"
#include "card/model/shop/ShopModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/shop/AndroidPayView.h"
#include "card/view/shop/GoodsItem.h"
#include "card/view/shop/MyCardPayView.h"
#include "card/view/shop/ShopResultView.h"
#include "card/view/shop/ShopView.h"
#include "card/view/shop/WelfareView.h"
#include "card/view/shop/YibaoView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "card/vo/shop/GoodsVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/ports/FakeNativeExtensions.h"
#include "ria/utils/loader/HttpLoader.h"

using card::shop::AndroidRecharge;
using card::shop::GoodsVo;
using card::shop::ShopController;
using testsupport::FakeHttpServer;
using Json = platform::Json;

namespace {

// One item for each currency: 1 costs 1000 coins, 2 costs 150 cash and was bought twice today, 3
// costs one ticket and has no count. Tests refer to the goods by these ids and prices.
const char* kGoods = R"({"status":1,"data":{"a":{"GoodsId":1,"Name":"Starter","Content":"Five. ","Coins":1000},
  "b":{"GoodsId":2,"Name":"Magic","Content":"Rare. ","Cash":150,"Count":2},
  "c":{"GoodsId":3,"Name":"Coupon","Content":"One. ","Ticket":1}}})";

// The shop's screens on a main clip of their own, against the fake game
// server: the shop and its buy checks, the reveal and the result list, and
// the recharge screen with its card windows.
class ShopScreens : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    mainClip = stage().addNew<platform::Sprite>();
    // The lambda holds this fixture's pointer, and the controllers keep it. TearDown takes it back
    // from the shop and the recharge before the fixture goes.
    auto source = [this] { return mainClip; };
    ShopController::setMainClipSource(source);
    AndroidRecharge::setMainClipSource(source);
    card::dialog::DialogController::setMainClipSource(source);
    // The cards the purchase answer names must be known before a test buys. Each has as many stars
    // as its id, so the star order can be read from the ids.
    ASSERT_TRUE(card::factory::VoFactory::initCard(Json::parse(R"({"status":1,"data":{"Cards":[
        {"CardId":"1","CardName":"One","Color":1,"Race":1},{"CardId":"3","CardName":"Three","Color":3,"Race":2},
        {"CardId":"4","CardName":"Four","Color":4,"Race":3},{"CardId":"5","CardName":"Five","Color":5,"Race":4}]}})"))
                    .ok());
    // The handler reads buyAnswer and payInfos when the request arrives, so a test can still
    // change them until the screen asks. Any other "do" gets the two welfare entries.
    server.answerWith("/game/shop.php", [this](const FakeHttpServer::Request& r) {
      const std::string what = r.param("do");
      if (what == "GetGoods") return FakeHttpServer::Answer::json(kGoods);
      if (what == "Buy") return FakeHttpServer::Answer::json(buyAnswer);
      if (what == "GetPayInfos") return FakeHttpServer::Answer::json(payInfos);
      return FakeHttpServer::Answer::json(R"({"status":1,"data":{"PayWelfare":[
        {"WelfareType":5,"Name":"First","Content":"Double"},{"WelfareType":4,"Name":"Chest","Content":"Coins"}]}})");
    });
    // Each text shows as its key, so the cases read as the keys.
    for (const char* key :
         {"请先选择商品", "没有足够的金币", "没有足够的游戏币", "你还没有魔幻劵", "确认购买魔幻卡", "确认购买$0",
          "今天已经购买了$0个", "今天已经兑换了$0个", "monthCardDaysFull", "帐号或密码不能为空", "cardAmountError",
          "yibaoDenominationNull", "yibaoCardNoNull", "yibaoCardPassNull"})
      card::config::LanConfig::LAN[key] = key;
    auto& vo = profile();
    // Level 12 is too low for the skip button, which the reveal test relies on; the skip test
    // raises it to 30. The 5000 coins pay for the 1000-coin pack without further setup.
    vo.Level = 12;
    vo.Coins = 5000;
    vo.Cash = 100;
    vo.Ticket = 0;
  }
  // Clears what would otherwise reach the next test through the shared instances. The hooks matter
  // most: tests install lambdas that refer to their own local vectors, which are gone by now. The
  // base class comes last because the steps before it still belong to a running shell.
  void TearDown() override {
    ShopController::getInstance().dispose();
    card::card::ItemSkillView::resetForTests();
    ShopController::setMainClipSource(nullptr);
    AndroidRecharge::setMainClipSource(nullptr);
    ShopController::setHooks({});
    card::util::VerticalAchSlide::restart();
    ShellTest::TearDown();
  }
  static card::user::UserInfoVo& profile() { return card::user::UserInfo::getInstance().userInfoVo; }
  ShopController& shop() { return ShopController::getInstance(); }
  card::shop::ShopView* shopView() { return shop().shopView.get(); }
  // Adds the comparison's 0 or 1 for each request. The count runs over all requests since the last
  // clearRequests(), so tests compare it with an earlier value or clear first.
  size_t requests(const std::string& what) {
    size_t n = 0;
    for (const auto& r : server.requestsTo("/game/shop.php")) n += r.param("do") == what;
    return n;
  }
  void openShop() {
    shop().init();
    ASSERT_TRUE(h.runUntil([&] { return shopView() && !shopView()->goods().empty(); }));
    // A list still on its way from an earlier purchase lands now, not in
    // the middle of a selection.
    ASSERT_TRUE(h.runUntil([] { return ria::HttpLoader::pendingCount() == 0; }));
  }
  card::shop::GoodsItem* row(int goodsId) {
    return dynamic_cast<card::shop::GoodsItem*>(find("goods_" + std::to_string(goodsId)));
  }
  std::string shown() { return card::dialog::DialogController::getInstance().rememberedText().value_or(""); }
  // Taps a button of the box on screen.
  void answerBox(const std::string& button) {
    // Goes from the last child to the first, as later children lie in front, so the topmost box
    // with this button gets the tap. It returns right after the tap, since a closing box changes
    // the child list being walked.
    for (int i = mainClip->numChildren() - 1; i >= 0; --i)
      if (auto* box = dynamic_cast<card::dialog::InfoView*>(mainClip->getChildAt(i))) {
        for (auto* b : box->buttons())
          if (b->name() == button) return tapOn(b);
      }
    ADD_FAILURE() << "no box with " << button;
  }
  // Does nothing when no tip is up, so it can be called after any case.
  void closeTip() {
    for (int i = mainClip->numChildren() - 1; i >= 0; --i)
      if (auto* tip = dynamic_cast<card::dialog::TipView*>(mainClip->getChildAt(i))) return tapOn(tip);
  }
  bool revealShown() { return card::card::ItemSkillView::getInstance().isOpen(); }

  platform::Sprite* mainClip = nullptr;
  // The ids of the drawn cards, joined by underscores and deliberately not in star order.
  std::string buyAnswer = R"({"status":1,"data":"3_5_1_4"})";
  std::string payInfos = R"({"status":1,"PayInfos":[]})";
};

// Each row of the buy checks, with what the player sees and whether the
// purchase is sent.
TEST_F(ShopScreens, BuyChecksTheSelectedGoodsAgainstThePlayersFigures) {
  // The figures sit on both sides of each limit: 999 and 1000 coins for goods 1, 149 and 150 cash
  // for goods 2, no ticket and one for goods 3. A coin purchase goes out at once, while cash and
  // tickets ask first, and a CANCEL there must send nothing.
  struct Case {
    const char* what;
    int goods;  // 0: none selected
    int coins, cash, tickets;
    const char* shows;   // the tip or question
    const char* answer;  // the box's button, or "" for none
    bool bought;
  } cases[] = {
      {"nothing selected", 0, 5000, 100, 0, "请先选择商品", "", false},
      {"coins short", 1, 999, 100, 0, "没有足够的金币", "", false},
      {"coins enough, no question", 1, 1000, 100, 0, "", "", true},
      {"cash short offers PAY", 2, 1000, 149, 0, "没有足够的游戏币", "CANCEL", false},
      {"cash asks first", 2, 1000, 150, 0, "确认购买Magic", "OK", true},
      {"cash refused", 2, 1000, 150, 0, "确认购买Magic", "CANCEL", false},
      {"no ticket", 3, 1000, 150, 0, "你还没有魔幻劵", "", false},
      {"ticket always asks", 3, 1000, 150, 1, "确认购买魔幻卡", "OK", true},
  };
  openShop();
  for (const auto& c : cases) {
    profile().Coins = c.coins;
    profile().Cash = c.cash;
    profile().Ticket = c.tickets;
    shopView()->setGoodsItem(shopView()->goods());  // clears the selection
    h.frame();
    if (c.goods) tapOn(row(c.goods));
    // Earlier cases have already left Buy requests behind, so only growth from here on counts.
    const size_t before = requests("Buy");
    shopView()->buy();
    EXPECT_EQ(shown(), c.shows) << c.what;
    if (*c.answer)
      answerBox(c.answer);
    else
      closeTip();
    // A purchase may take up to the long limit, but the wait ends as soon as it is seen. A refusal
    // can be shown only by waiting in vain, so that wait is kept short.
    h.runUntil([&] { return requests("Buy") > before; }, c.bought ? 30000 : 200);
    EXPECT_EQ(requests("Buy") > before, c.bought) << c.what;
    if (c.bought) {
      // Checked straight after the wait, while the purchase is still the newest request; the goods
      // list asked for afterwards would take its place.
      EXPECT_EQ(server.requestsTo("/game/shop.php").back().param("GoodsId"), std::to_string(c.goods)) << c.what;
      ASSERT_TRUE(h.runUntil([&] { return revealShown(); })) << c.what;
      shop().skip();
      // skip() sets the flag for the whole visit. Left on, it would keep the next bought case from
      // showing its reveal, and the wait above would fail.
      shop().isSkip = false;
      shop().backShopViewAction();
      // The list that follows the purchase clears the selection when it comes.
      ASSERT_TRUE(h.runUntil([] { return ria::HttpLoader::pendingCount() == 0; }));
    }
  }
}

TEST_F(ShopScreens, ARowShowsItsGoodsAndTheTappedRowIsTheOneSelected) {
  openShop();
  // The object's members in answer order.
  ASSERT_EQ(shopView()->goods().size(), 3u);
  // The server sends the goods as an object, not an array, so this pins that the third member ends
  // up third in the list.
  EXPECT_EQ(shopView()->goods()[2]->Name, "Coupon");
  card::shop::GoodsItem* coupon = row(3);
  ASSERT_NE(coupon, nullptr);
  EXPECT_EQ(coupon->type, GoodsVo::TICKET);
  EXPECT_EQ(coupon->priceTxt()->text(), "1");
  EXPECT_EQ(coupon->descTxt()->text(), "One. 今天已经兑换了0个");
  EXPECT_EQ(row(2)->descTxt()->text(), "Rare. 今天已经购买了2个");
  EXPECT_NE(find("btn_recharge"), nullptr);
  EXPECT_TRUE(find("btn_recharge")->visible());
  EXPECT_FALSE(find("btn_welfare")->visible());
  tapOn(row(2));
  EXPECT_TRUE(row(2)->blue());
  // Selection is exclusive: the second tap has to turn the first row back from blue.
  tapOn(coupon);
  EXPECT_TRUE(coupon->blue());
  EXPECT_FALSE(row(2)->blue());
  EXPECT_EQ(shopView()->getCurrentItem()->GoodsId, 3);
}

// Four cards, four taps, each fading to black and back; the result list then
// has them by stars, with the figures after the deduction, and offers the
// five-star card for sharing.
TEST_F(ShopScreens, TheRevealTakesATapPerCardAndTheResultListsThemByStars) {
  std::vector<int> shared;
  // The first hook receives the id of the card offered for sharing. It writes to a local vector,
  // so it may not be called after this test.
  ShopController::setHooks({[&](int id) { shared.push_back(id); }, nullptr});
  openShop();
  tapOn(row(1));
  shopView()->buy();
  ASSERT_TRUE(h.runUntil([&] { return revealShown(); }));
  EXPECT_EQ(find("btn_skip"), nullptr) << "level 12";
  for (int tap = 1; tap <= 4; ++tap) {
    EXPECT_EQ(find("ShopResultView"), nullptr) << "tap " << tap;
    h.tap(200, 320);
    // The first wait stops while the mask is darkening, the second leaves time for the fade back
    // before the next tap. The loop also checks before each tap that the result list is not up
    // yet, so all four taps are needed.
    h.advance(150);
    EXPECT_GT(shop().lightMask()->alpha(), 0.2) << "fading to black at tap " << tap;
    h.advance(400);
  }
  h.advance(400);
  EXPECT_FALSE(revealShown());
  auto* result = shop().shopResView.get();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->stage());
  std::vector<int> stars;
  for (const auto& c : result->cards) stars.push_back(c->Color);
  // The answer 3_5_1_4 gives stars in that order, and the list sorts them from high to low.
  EXPECT_EQ(stars, (std::vector<int>{5, 4, 3, 1}));
  EXPECT_EQ(shared, std::vector<int>{5});
  EXPECT_TRUE(result->tenDrawButton()->visible()) << "a coin pack";
  // 5000 coins less the pack's 1000.
  EXPECT_EQ(profile().Coins, 4000);
  auto* coins = dynamic_cast<platform::TextField*>(
      dynamic_cast<platform::Sprite*>(result->getChildByName("mc_shopListUI"))->getChildByName("txt_coin"));
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->text(), "4000") << "the figures after the deduction";
  EXPECT_EQ(shop().lightMask()->parent(), nullptr) << "the mask is off the screen once faded back";
}

// The skip ends the reveal under way once, sets the flag for the visit, and
// a new visit reveals again; the ten-draw never reveals.
TEST_F(ShopScreens, ASkipLastsTheVisitAndTheTenDrawNeverReveals) {
  profile().Level = 30;
  openShop();
  tapOn(row(1));
  shopView()->buy();
  ASSERT_TRUE(h.runUntil([&] { return revealShown(); }));
  ASSERT_NE(find("btn_skip"), nullptr);
  // This tap starts a fade, and the skip is pressed while it is under way. The skip therefore has
  // to end the popup and the mask together.
  h.tap(200, 320);
  h.advance(100);
  tapOn(find("btn_skip"));
  h.advance(1000);
  EXPECT_FALSE(revealShown());
  EXPECT_EQ(shop().lightMask()->parent(), nullptr) << "no black screen after the skip";
  ASSERT_NE(shop().shopResView.get(), nullptr);
  // One card was tapped, yet all four drawn cards must reach the list.
  EXPECT_EQ(shop().shopResView.get()->cards.size(), 4u);
  EXPECT_TRUE(shop().isSkip);

  // With the flag set no reveal marks the second purchase, so the purchase counter is what the
  // test waits on.
  const int purchases = shop().purchases();
  tapOn(find("btn_continueBuy"));
  ASSERT_TRUE(h.runUntil([&] { return shop().purchases() > purchases; }));
  EXPECT_FALSE(revealShown()) << "the flag holds for the visit";

  tapOn(find("btn_returnBtn"));  // the result list's
  // Closing the shop ends the visit, and with it the flag.
  shop().closeShopAction();
  EXPECT_FALSE(shop().isSkip);
  openShop();
  tapOn(row(1));
  shopView()->buy();
  ASSERT_TRUE(h.runUntil([&] { return revealShown(); })) << "a new visit reveals again";
  shop().skip();
  profile().Cash = 1000;
  server.clearRequests();
  const int coinsBefore = profile().Coins;
  // The skip() above set the flag again. It is cleared here so that the missing reveal proves the
  // ten-draw's own rule and not the flag's.
  shop().isSkip = false;
  shop().shilianchouAction(shopView()->goods()[0]);
  ASSERT_TRUE(h.runUntil([&] { return requests("Buy") == 1; }));
  for (const auto& r : server.requestsTo("/game/shop.php"))
    if (r.param("do") == "Buy") {
      EXPECT_EQ(r.param("SBshilianchou"), "1");
    }
  // Ten packs at 1000 coins take 10 * 1000 = 10000. Waiting for the deduction makes sure the
  // answer has been handled before the reveal is looked for.
  ASSERT_TRUE(h.runUntil([&] { return profile().Coins == coinsBefore - 10000; }));
  EXPECT_FALSE(revealShown());
}

// Closing the shop in the middle of a reveal (the deck editor opening, say)
// leaves neither the popup nor the black mask behind, and no result list
// comes up later.
TEST_F(ShopScreens, ClosingTheShopMidRevealLeavesNothingBehind) {
  openShop();
  tapOn(row(1));
  shopView()->buy();
  ASSERT_TRUE(h.runUntil([&] { return revealShown(); }));
  h.tap(200, 320);
  h.advance(100);
  shop().closeShopAction();
  // Gives whatever the fade had still scheduled the time to run, so that something coming up late
  // would be caught.
  h.advance(1000);
  EXPECT_FALSE(revealShown());
  EXPECT_EQ(find("lightMask"), nullptr);
  EXPECT_EQ(find("ShopResultView"), nullptr);
  EXPECT_EQ(find("ShopView"), nullptr);
}

TEST_F(ShopScreens, ResultListOffersTheTenDrawOnlyForCoinPacksAndShareSkipsChips) {
  auto card = [](int stars, int chip) {
    auto c = std::make_shared<card::card::CardVo>();
    c->Color = stars;
    c->IsChip = chip;
    // Makes a distinct id for each card: four stars and a chip give 4 * 10 + 1 = 41.
    c->CardId = stars * 10 + chip;
    return c;
  };
  std::vector<int> shared;
  ShopController::setHooks({[&](int id) { shared.push_back(id); }, nullptr});
  shop().init();
  for (int kind : {GoodsVo::COINS, GoodsVo::CASH, GoodsVo::TICKET}) {
    // Just one of the three price fields is set, and that alone makes the goods a coin, cash or
    // ticket pack.
    auto goods = std::make_shared<GoodsVo>();
    (kind == GoodsVo::COINS ? goods->Coins : kind == GoodsVo::CASH ? goods->Cash : goods->Ticket) = 10;
    // Has to be set before the result list is built, because the ten-draw button depends on what
    // was bought.
    shop().buyGoodsItem = goods;
    // The chip is the card with the most stars here, so it would come first if chips were allowed.
    // The three-star and two-star cards are not offered in its place either.
    ShopController::Cards cards{card(3, 0), card(4, 1), card(2, 0)};
    shop().initGoodsViewAction(cards);
    EXPECT_EQ(shop().shopResView.get()->tenDrawButton()->visible(), kind == GoodsVo::COINS) << kind;
  }
  EXPECT_TRUE(shared.empty()) << "a chip is never offered";
}

// The recharge screen: tabs by the server's list (26 brings 37), the first
// channel shown even without a tab, the month-card rule and the card
// windows.
TEST_F(ShopScreens, RechargeTabsFollowTheServersChannelsAndTheMonthCardRule) {
  // Must be in place before the screen opens and asks for it. Type 0 gets no tab, 26 gives two and
  // 5 gives one, so three channels lead to three tabs.
  payInfos = R"({"status":1,"PayInfos":[
    {"Type":0,"Products":[{"ProductId":"tapjoy1","Cash":10,"Memory":1,"Description":"free"}]},
    {"Type":26,"Products":[{"ProductId":"u1","Cash":60,"Memory":6,"Description":"60"}]},
    {"Type":5,"Products":[{"ProductId":"month","Cash":300,"Memory":"4.99","ptype":1,"Currency":"USD"}]}]})";
  shop().openPurchaseViewAction();
  AndroidRecharge& recharge = AndroidRecharge::getInstance();
  ASSERT_TRUE(h.runUntil([&] { return recharge.payView.shown(); }));
  h.frame();
  card::shop::AndroidPayView* pay = recharge.payView.get();
  EXPECT_TRUE(shopView()->closeWhole);
  EXPECT_EQ(pay->pay_type, 0) << "the first listed channel, though it has no tab";
  std::vector<std::string> tabs;
  for (auto* t : pay->shownTabs()) tabs.push_back(t->name());
  EXPECT_EQ(tabs, (std::vector<std::string>{"btn_uppay", "btn_CreditCard", "btn_google"}));
  // Tabs stand edge to edge: the second starts where the first one's width ends.
  EXPECT_EQ(pay->shownTabs()[1]->x(), pay->shownTabs()[0]->width());
  ASSERT_NE(pay->findByName("product_tapjoy1"), nullptr);

  // Buy with no row selected.
  tapOn(pay->findByName("btn_recharge"));
  EXPECT_EQ(shown(), "请先选择商品");
  closeTip();

  tapOn(pay->tab("btn_google"));
  EXPECT_EQ(pay->pay_type, 5);
  auto* month = pay->findByName("product_month");
  ASSERT_NE(month, nullptr);
  EXPECT_NE(dynamic_cast<card::shop::GoodsItem*>(month)->currencyIcon()->bitmapData(), nullptr);
  tapOn(month);
  // Three days left refuse the month card and two allow it, so the two values hold the limit
  // between them.
  profile().MonthCardDay = 3;
  tapOn(pay->findByName("btn_recharge"));
  EXPECT_EQ(shown(), "monthCardDaysFull") << "the key has no $0 here";
  closeTip();
  profile().MonthCardDay = 2;
  auto fake = std::make_unique<platform::FakeNativeExtensions>();
  // Installing the fake moves it into Ports, so the plain pointer is taken first and serves only
  // to read the call count.
  platform::FakeNativeExtensions* ext = fake.get();
  platform::Ports::installNativeExtensions(std::move(fake));
  tapOn(pay->findByName("btn_recharge"));
  EXPECT_EQ(ext->callCount("GoogleBilling_V3_pay"), 1u) << "bought with two days left";

  // Leaving ends in the shop with a new goods list.
  const size_t lists = requests("GetGoods");
  tapOn(pay->findByName("btn_returnBtn"));
  EXPECT_FALSE(recharge.payView);
  ASSERT_TRUE(h.runUntil([&] { return requests("GetGoods") > lists; }));
  EXPECT_TRUE(shopView()->stage());
}

// The recharge screen's welfare button opens the list of what paying
// players get, over everything; its return takes it away.
TEST_F(ShopScreens, WelfareListsTheEntriesAndItsReturnClosesIt) {
  shop().openPurchaseViewAction();
  AndroidRecharge& recharge = AndroidRecharge::getInstance();
  ASSERT_TRUE(h.runUntil([&] { return recharge.payView.shown(); }));
  h.frame();
  tapOn(recharge.payView.get()->findByName("btn_welfare"));
  ASSERT_TRUE(h.runUntil([&] { return shop().welfareView.shown(); }));
  h.frame();
  auto* welfare = shop().welfareView.get();
  // The highest child index is drawn last, which puts the list in front of the recharge screen.
  EXPECT_EQ(mainClip->getChildIndex(welfare), mainClip->numChildren() - 1);
  auto rows = welfare->list()->currentItems;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(dynamic_cast<card::shop::GoodsItem*>(rows[0])->blue());
  EXPECT_EQ(dynamic_cast<card::shop::GoodsItem*>(rows[1])->nameTxt->text(), "Chest");
  tapOn(welfare->findByName("btn_returnBtn"));
  h.frame();
  EXPECT_FALSE(shop().welfareView);
  EXPECT_TRUE(recharge.payView.shown()) << "the recharge screen is still there";
}

TEST_F(ShopScreens, CardWindowsMaskThePasswordAndRefuseAnAmountThatIsNotWhole) {
  AndroidRecharge& recharge = AndroidRecharge::getInstance();
  recharge.myCardAction("mc1");
  auto* myCard = recharge.myCardView.get();
  ASSERT_NE(myCard, nullptr);
  EXPECT_TRUE(myCard->passNum()->displayAsPassword());
  // The number is filled in and the password left empty, so confirm() must refuse and keep the
  // window open for another try.
  myCard->cardNum()->setText("1234");
  myCard->confirm();
  EXPECT_EQ(shown(), "帐号或密码不能为空");
  EXPECT_TRUE(recharge.myCardView);
  recharge.myCardCloseAction();
  h.frame();
  EXPECT_FALSE(recharge.myCardView);

  // Each of the first three rows leaves one field empty, and the hint must show in that very
  // field. The fourth has no password either but is sent, as its kind of card does without one.
  // "abc" and "20.5" fill every field and still fail, because the amount has to be a whole number.
  struct Case {
    const char* kind;
    const char* amount;
    const char* number;
    const char* password;
    const char* hintIn;  // the field that shows its hint, or "" when sent
    bool sent;
  } cases[] = {
      {"移动充值卡", "", "99", "pw", "input_denomination", false},
      {"移动充值卡", "20", "", "pw", "input_cardNo", false},
      {"移动充值卡", "20", "99", "", "input_pass", false},
      {"盛大卡", "20", "99", "", "", true},
      {"移动充值卡", "abc", "99", "pw", "", false},
      {"移动充值卡", "20.5", "99", "pw", "", false},
      {"移动充值卡", "20", "99", "pw", "", true},
  };
  for (const auto& c : cases) {
    recharge.callYibaoAction(c.kind, "yb1");
    auto* yb = recharge.yibaoView.get();
    ASSERT_NE(yb, nullptr);
    EXPECT_TRUE(yb->pass()->displayAsPassword());
    yb->amount()->setText(c.amount);
    yb->cardNo()->setText(c.number);
    yb->pass()->setText(c.password);
    yb->confirm();
    const std::string what = std::string(c.kind) + " amount '" + c.amount + "'";
    if (*c.hintIn) {
      auto* field = dynamic_cast<platform::TextField*>(find(c.hintIn));
      ASSERT_NE(field, nullptr) << what;
      EXPECT_TRUE(yb->showsHint(field)) << what;
      EXPECT_EQ(field->textColor(), 0xFF0000u) << what;
    }
    EXPECT_EQ(!recharge.yibaoView, c.sent) << what << ": the window closes only once sent";
    // Refused without a hint means the amount itself was wrong, which is reported in a tip instead
    // of in the field.
    if (!c.sent && !*c.hintIn) {
      EXPECT_EQ(shown(), "cardAmountError") << what;
    }
    // Puts the screen back for the next row whatever happened: a refused one leaves the window and
    // perhaps a tip, a sent one may leave the loading sign.
    closeTip();
    card::dialog::DataLoading::hide();
    recharge.closeYibaoAction();
    h.frame();
  }
}

}  // namespace
