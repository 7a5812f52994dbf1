/*
 * Fills single shop rows from goods, payment products, welfare entries and tools, and checks the
 * texts, icons, pictures and colours each one ends up with. The table-driven tests make a new row
 * for each case, so no case sees what an earlier one left in a row. The last test walks the
 * under-age window through its modes against the fake server, from the birthday entry to the
 * refusal of consent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/ShellFixture.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/model/shop/ShopModel.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/BitmapResource.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/shop/GoodsItem.h"
#include "card/view/shop/MinorInfoView.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "card/vo/shop/GoodsVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

using card::resource::BitmapResource;
using card::shop::GoodsItem;
using card::shop::GoodsVo;
using card::shop::MinorInfoView;
using Json = platform::Json;

namespace {

class GoodsItemTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // With each text equal to its key, the expected strings differ from the keys only where $0 is
    // filled in: a count of 2 turns "今天已经兑换了$0个" into "今天已经兑换了2个".
    for (const char* key : {"今天已经购买了$0个", "今天已经兑换了$0个", "免费", "免费晶钻"})
      card::config::LanConfig::LAN[key] = key;
  }
  GoodsItem* row() { return stage().addNew<GoodsItem>(); }
};

// The second record has both Cash 150 and Coins 9 and must come out as a cash item at 150, so cash
// goes before coins. Ticket goods use the redeemed wording, the others the bought wording, and a
// record without Count reads 0. Goods 10 has no price at all, which leaves the price empty and
// both bitmaps null.
TEST_F(GoodsItemTest, GoodsFillingTakesPriceAndPictureFromTheRecord) {
  struct Case {
    const char* record;
    int type;
    const char* price;
    BitmapResource::Picture icon;
    BitmapResource::Picture picture;
    const char* desc;
    const char* extra;
  } cases[] = {
      {R"({"GoodsId":3,"Content":"One. ","Ticket":1,"Count":2})", GoodsVo::TICKET, "1",
       BitmapResource::getShopTicketIcon(), BitmapResource::getShopTicketGoodsIcon(), "One. 今天已经兑换了2个", ""},
      {R"({"GoodsId":2,"Content":"Rare. ","Cash":150,"Coins":9,"ExtraContent":"Sunday"})", GoodsVo::CASH, "150",
       BitmapResource::getShopDiamondIcon(), BitmapResource::getShopExpertGoodsIcon(), "Rare. 今天已经购买了0个",
       "Sunday"},
      {R"({"GoodsId":10,"Content":"Gift. "})", GoodsVo::NONE, "", nullptr, nullptr, "Gift. 今天已经购买了0个", ""},
      {R"({"GoodsId":101,"Coins":5})", GoodsVo::COINS, "5", BitmapResource::getShopCoinIcon(),
       BitmapResource::getGoodsImg(101), "今天已经购买了0个", ""},
  };
  for (const auto& c : cases) {
    GoodsItem* r = row();
    r->setData(*GoodsVo::from(Json::parse(c.record)));
    EXPECT_EQ(r->type, c.type) << c.record;
    EXPECT_EQ(r->priceTxt()->text(), c.price) << c.record;
    EXPECT_EQ(r->currencyIcon()->bitmapData(), c.icon) << c.record;
    EXPECT_EQ(r->picture()->bitmapData(), c.picture) << c.record;
    EXPECT_EQ(r->descTxt()->text(), c.desc) << c.record;
    EXPECT_EQ(r->extraTxt()->visible(), *c.extra != 0) << c.record;
    if (*c.extra) {
      EXPECT_EQ(r->extraTxt()->textColor(), 0xFFFF00u);
    }
    EXPECT_FALSE(r->blue());
  }
  // The table compares the row with this same call, and two nulls would match as well. This line
  // proves there is a real picture for 101.
  EXPECT_NE(BitmapResource::getGoodsImg(101), nullptr);
}

// A dollar price is shown as given, while the hundredths row divides: 600 / 100 = 6. A price of 0
// replaces both the price and the product's name "60" with the free texts. The prepaid card shows
// no price and hides its currency icon, and its picture is a different one from the diamonds.
TEST_F(GoodsItemTest, PayProductFillingByCurrencyAndKind) {
  auto product = [](const char* price, const char* currency, int kind, int type = 1, const char* name = "60") {
    auto p = std::make_shared<card::shop::AndroidProdtcuVo>();
    p->id = "p";
    p->name = name;
    p->price = price;
    // An empty currency leaves the field at the record's own default, for which the table expects
    // the RMB icon.
    if (*currency) p->currency = currency;
    p->kind = kind;
    p->type = type;
    return p;
  };
  using card::shop::ShopModel;
  struct Case {
    const char* what;
    std::shared_ptr<card::shop::AndroidProdtcuVo> p;
    const char* price;
    const char* name;
    BitmapResource::Picture icon;  // visible icon, nullptr: hidden
    BitmapResource::Picture picture;
  } cases[] = {
      {"dollars", product("4.99", "USD", ShopModel::ALIPAY), "4.99", "60",
       BitmapResource::sharedPicture("img_shopUSDIcon"), BitmapResource::getShopBigDiamondIcon()},
      {"hundredths", product("600", "xiaomi", ShopModel::ALIPAY), "6", "60", BitmapResource::getRMBIcon(),
       BitmapResource::getShopBigDiamondIcon()},
      {"free", product("0", "", ShopModel::ALIPAY), "免费", "免费晶钻", BitmapResource::getRMBIcon(),
       BitmapResource::getShopBigDiamondIcon()},
      {"MyCard", product("150", "", ShopModel::MYCARD), "150", "60", BitmapResource::getRMBIcon(),
       BitmapResource::sharedPicture("img_shopMyCardIcon")},
      {"prepaid card", product("1", "", ShopModel::ALIPAY, ShopModel::YIBAO, "盛大卡"), "", "盛大卡", nullptr,
       BitmapResource::sharedPicture("yibao_shengda")},
  };
  for (const auto& c : cases) {
    GoodsItem* r = row();
    r->paymentProduct(c.p);
    EXPECT_EQ(r->priceTxt()->text(), c.price) << c.what;
    EXPECT_EQ(r->nameTxt->text(), c.name) << c.what;
    EXPECT_EQ(r->currencyIcon()->visible(), c.icon != nullptr) << c.what;
    if (c.icon) {
      EXPECT_EQ(r->currencyIcon()->bitmapData(), c.icon) << c.what;
    }
    EXPECT_EQ(r->picture()->bitmapData(), c.picture) << c.what;
    EXPECT_EQ(r->productId, "p");
  }
}

TEST_F(GoodsItemTest, WelfareRowsAreBlueAndToolRowsColourTheirSecondLine) {
  GoodsItem* w = row();
  w->setWelfare(Json::parse(R"({"WelfareType":5,"Name":"First","Content":"Double"})"));
  EXPECT_TRUE(w->blue());
  EXPECT_EQ(w->picture()->bitmapData(), BitmapResource::getShopBigDiamondIcon());
  EXPECT_EQ(w->priceTxt()->text(), "");

  auto& battle = card::factionBattle::FactionBattleController::getInstance();
  // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence 01:02:05 below.
  battle.allMapInfoShowCdTime = 3725;
  Json tool = Json::parse(R"({"PropId":"4","Name":"Map","Description":"See all|Again in $0","Price":20})");
  GoodsItem* t = row();
  t->setToolsData(tool);
  EXPECT_EQ(t->id, 4);
  EXPECT_EQ(t->info, "See all|Again in $0") << "the row keeps the template";
  // setToolsData writes the filled text back into the caller's Json, while the row's info keeps
  // the $0.
  EXPECT_EQ(tool["Description"], "See all|Again in 01:02:05");
  EXPECT_EQ(t->descTxt()->text(), "See all\nAgain in 01:02:05");
  // "See all" takes positions 0 to 6 and the line break 7, so position 8 is the first letter of
  // the second line.
  EXPECT_EQ(t->descTxt()->getTextFormat(8, 9).color, 0xFF6633u);
  EXPECT_NE(t->descTxt()->getTextFormat(0, 1).color, 0xFF6633u);
  battle.allMapInfoShowCdTime = 5;
  // The new time can be put in because info still holds the template; the text on display no
  // longer has a $0 to fill.
  t->updateAllMapInfoTime();
  EXPECT_EQ(t->descTxt()->text(), "See all\nAgain in 00:00:05");
  t->selectedTools(1);
  EXPECT_TRUE(t->isSelected);
  EXPECT_TRUE(t->blue());
  t->selectedTools(2);
  EXPECT_FALSE(t->isSelected);
}

// A tool row shows its tool's icon, and none for an id no tool has,
// however far out of range the answer puts it.
TEST_F(GoodsItemTest, AToolRowShowsItsToolsIconAndNoneForAnIdNoToolHas) {
  // 1 and 7 are the ends of the known range, 0 and 8 their neighbours, then come the extremes of a
  // 32-bit int. The last id keeps its quotes so that the record stays valid JSON with a string
  // that is no number.
  for (const char* id : {"1", "7", "0", "8", "-2147483648", "2147483647", "\"x\""}) {
    Json tool = Json::parse(std::string(R"({"Name":"Horn","Description":"Attack","Price":20,"PropId":)") + id + "}");
    GoodsItem* t = row();
    t->setToolsData(tool);
    // The expectation comes from the id the row parsed, not from the text put in, so one rule
    // covers the string as well.
    const bool known = t->id >= 1 && t->id <= 7;
    EXPECT_EQ(t->picture()->bitmapData() != nullptr, known) << id;
  }
}

// The under-age window: its modes, the birthday check before anything is
// sent, and the touch lists held still while it shows.
TEST_F(GoodsItemTest, MinorWindowShowsOneModeAndChecksTheBirthday) {
  auto* parent = stage().addNew<platform::Sprite>();
  card::dialog::DialogController::setMainClipSource([parent] { return parent; });
  struct Case {
    MinorInfoView::Mode mode;
    std::vector<const char*> shown, hidden;
  } cases[] = {
      {MinorInfoView::Mode::BirthdayInput, {"mv_birthdayInput", "btn_send", "btn_cancel"}, {"btn_ok", "btn_yes"}},
      {MinorInfoView::Mode::CostLimit, {"txt_moneyLimit", "btn_ok"}, {"btn_send", "btn_no"}},
      {MinorInfoView::Mode::Consent, {"txt_agreement", "btn_yes", "btn_no"}, {"mv_birthdayInput", "btn_ok"}},
  };
  for (const auto& c : cases) {
    MinorInfoView* view = MinorInfoView::show(c.mode, parent);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(card::util::VerticalAchSlide::classWidePaused());
    for (const char* n : c.shown) EXPECT_TRUE(view->clip()->getChildByName(n)->visible()) << n;
    for (const char* n : c.hidden) EXPECT_FALSE(view->clip()->getChildByName(n)->visible()) << n;
  }
  EXPECT_EQ(parent->numChildren(), 1) << "a new window replaces the open one";
  MinorInfoView* view = MinorInfoView::show(MinorInfoView::Mode::BirthdayInput, parent);
  view->field("txt_year")->setText("2020");
  view->field("txt_month")->setText("13");
  view->field("txt_day")->setText("1");
  server.clearRequests();
  view->send();
  // The condition never holds, so the loop runs to its limit and gives a request the time to show
  // up if one was sent.
  h.runUntil([] { return false; }, 200);
  EXPECT_TRUE(server.requests().empty()) << "a month 13 is refused before anything is sent";
  view->field("txt_month")->setText("3");
  view->field("txt_year")->setText("1990");
  // The server finds a minor: the consent question follows.
  server.answer("/game/user.php", testsupport::FakeHttpServer::Answer::json(R"({"status":1,"data":{"isMinor":0}})"));
  view->send();
  ASSERT_TRUE(h.runUntil([&] { return !server.requests().empty(); }));
  // The parts are joined as typed, without leading zeros. The day is still the 1 entered for the
  // refused date.
  EXPECT_EQ(server.requests().back().param("Birthday"), "1990-3-1");
  ASSERT_TRUE(h.runUntil(
      [&] { return MinorInfoView::current() && MinorInfoView::current()->mode() == MinorInfoView::Mode::Consent; }));
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.isMinor, 0);
  // The consent window has replaced the birthday window, so the old pointer must not be used any
  // more.
  view = MinorInfoView::current();
  // The refusal's message box covers the window; its button is pressed in place.
  platform::MouseEvent click(platform::MouseEvent::CLICK, true, 0, 0);
  view->clip()->getChildByName("btn_no")->dispatchEvent(click);
  h.frame();
  // Refusing has to close the window and also lift the class-wide pause; otherwise the touch lists
  // would stay still after it is gone.
  EXPECT_EQ(MinorInfoView::current(), nullptr);
  EXPECT_FALSE(card::util::VerticalAchSlide::classWidePaused());
}

}  // namespace
