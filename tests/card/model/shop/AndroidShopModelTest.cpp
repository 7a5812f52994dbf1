/*
 * Checks the Android shop from the channel answer to the payment pages. The fetched answer is
 * parsed into one product list per channel and handed to AndroidRecharge, whose answer count tells
 * the cases when it has arrived. Starting a payment opens a page in the fake browser for the page
 * channels and does nothing for others. The input check for card amounts and the mapping of result
 * codes to message keys are tested without any answer from the server.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "card/ShellFixture.h"
#include "card/controller/shop/AndroidRecharge.h"
#include "card/model/shop/AndroidShopModel.h"
#include "card/model/user/UserInfo.h"
#include "card/vo/shop/AndroidProdtcuVo.h"
#include "platform/ports/FakeSystemBrowser.h"

using card::shop::AndroidProdtcuVo;
using card::shop::AndroidRecharge;
using card::shop::AndroidShopModel;
using testsupport::FakeHttpServer;
using Json = platform::Json;

namespace {

// A file that cannot be opened gives an empty text rather than an error, so a wrong name shows up
// later as a failed parse or wait.
std::string readFixture(const std::string& name) {
  std::ifstream in(testsupport::fixturePath(name));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Flattens a product to one text so that a mismatch prints whole. A missing currency becomes "-",
// which keeps it apart from an empty one.
std::string rowText(const AndroidProdtcuVo& r) {
  return r.id + "|" + r.name + "|" + r.price + "|" + std::to_string(r.type) + "|" + r.currency.value_or("-");
}

std::vector<std::string> rows(const AndroidShopModel::Payments& map, int channel) {
  std::vector<std::string> out;
  auto it = map.find(channel);
  if (it == map.end()) return {"<none>"};
  for (const auto& r : it->second) out.push_back(rowText(*r));
  return out;
}

class AndroidShopModelTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The leading space is part of the text: an amount of 200 becomes "200 gems" in the titles
    // below.
    card::config::LanConfig::LAN["晶钻"] = " gems";
  }
};

// The channel answer, fetched from the game server, to the channel map the
// recharge screen opens on.
TEST_F(AndroidShopModelTest, TheChannelAnswerGivesOneListPerChannel) {
  server.answer("/game/shop.php", FakeHttpServer::Answer::json(readFixture("shop/payinfos.json")));
  AndroidShopModel::getInstance().getProducts();
  auto& recharge = AndroidRecharge::getInstance();
  ASSERT_TRUE(h.runUntil([&] { return recharge.answers() > 0; }));
  auto sent = server.requestsTo("/game/shop.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].param("MonthCard"), "1");

  // The channels keep an order of their own instead of being sorted by number, so they have to be
  // held apart from the map.
  EXPECT_EQ(recharge.channels(), (std::vector<int>{5, 1, 4, 26, 37, 9, 3}));
  const auto& map = recharge.payments();
  // The channel's Name titles every row; Memory 0 leaves the product out.
  EXPECT_EQ(rows(map, 5), (std::vector<std::string>{"gem_60|Google Play|0.99|1|USD", "month|Google Play|4.99|1|-"}));
  // Without a channel Name: the product's own, else the amount and the
  // crystal text; a text "0" and an empty text drop it, a missing one not.
  EXPECT_EQ(rows(map, 1), (std::vector<std::string>{"ali_1|Own title|10|1|-", "ali_2|200 gems|20|1|-",
                                                    "ali_5|7 gems||1|-"}));
  // Card kinds on channel 4 give one row each, whatever their Memory.
  EXPECT_EQ(rows(map, 4), (std::vector<std::string>{"card_10|SZX|1|4|-", "card_10|UNICOM|1|4|-",
                                                    "card_10|TELECOM|1|4|-", "card_plain|50 gems|5|1|-"}));
  EXPECT_EQ(rows(map, 26), rows(map, 37));
  // The elements are pointers, so this compares identity: both channels hold the very same
  // products, where the line above compares only their text.
  EXPECT_EQ(map.at(26), map.at(37));
  // Channel 9 is in the map with an empty list; at would throw if it had been left out.
  EXPECT_TRUE(map.at(9).empty());
  // Card kinds count on channel 4 only.
  EXPECT_EQ(rows(map, 3), (std::vector<std::string>{"mc_1|90 gems|9|1|-"}));
  ASSERT_TRUE(AndroidShopModel::getInstance().getProductById("union_1"));
  EXPECT_FALSE(AndroidShopModel::getInstance().getProductById("nothing"));
}

TEST_F(AndroidShopModelTest, MissingListsReadAsEmpty) {
  for (const char* text : {R"({"status":1})", R"({"status":1,"PayInfos":"x"})", R"({"status":1,"PayInfos":[]})"}) {
    AndroidShopModel::Payments map;
    // Starts with a channel in it to show that parse empties the list and does not just add to it.
    std::vector<int> channels{1};
    AndroidShopModel::parse(Json::parse(text), map, channels);
    EXPECT_TRUE(map.empty()) << text;
    EXPECT_TRUE(channels.empty()) << text;
  }
}

// The page channels open the passport's payment page with the player's
// values encoded; channels this edition does not know start nothing.
TEST_F(AndroidShopModelTest, EachPageChannelOpensItsOwnPaymentPage) {
  auto& browser = static_cast<platform::FakeSystemBrowser&>(platform::Ports::browser());
  auto& vo = card::user::UserInfo::getInstance().userInfoVo;
  vo.Uid = "77";
  // An unencoded & would end the userName value and begin another parameter, so the address must
  // carry a%26b.
  vo.UserName = "a&b";
  card::config::UrlConfig::PAYPAL_PASSPORT_WEB = server.url("/pay/page.do");
  AndroidProdtcuVo product;
  product.id = "p1";
  product.price = "4.99";
  struct Case {
    int channel;
    const char* inAddress;  // nullptr: nothing opens
  } cases[] = {
      {AndroidShopModel::ALIPAY, "payment_channel=Alipay"},
      {AndroidShopModel::PAY_PAL, "payment_channel=Paypal"},
      {AndroidShopModel::TENPAY, "payment_channel=Tenpay"},
      {AndroidShopModel::GOOGLE, nullptr},
      {6, nullptr},
      {66, nullptr},
  };
  for (const auto& c : cases) {
    // The fake browser keeps the addresses of earlier rounds, so each round compares with the
    // count it started from.
    const size_t before = browser.opened().size();
    AndroidShopModel::getInstance().startAndroidPay("p1", c.channel, product);
    if (!c.inAddress) {
      EXPECT_EQ(browser.opened().size(), before) << c.channel;
      continue;
    }
    ASSERT_EQ(browser.opened().size(), before + 1) << c.channel;
    const std::string& address = browser.opened().back();
    EXPECT_NE(address.find(c.inAddress), std::string::npos) << address;
    EXPECT_NE(address.find("userName=a%26b"), std::string::npos) << address;
    EXPECT_NE(address.find("productId=p1"), std::string::npos) << address;
  }
}

TEST_F(AndroidShopModelTest, ACardAmountMustBeAWholePositiveNumber) {
  // Covers empty text, zero in two spellings, a sign, a fraction, a letter, a leading space and a
  // number of ten digits.
  for (const char* bad : {"", "0", "000", "-5", "1.5", "10a", " 5", "1234567890"})
    EXPECT_FALSE(AndroidShopModel::getInstance().startYibaoPay("p", bad, "no", "pw", "SZX")) << bad;
  // The amount is checked before anything is sent, so a refused one never reaches the server.
  EXPECT_EQ(server.requestCount(), 0u);
  EXPECT_TRUE(AndroidShopModel::wholePositive("50"));
  // Leading zeros are allowed as long as the number is not zero: "007" passes where "000" is
  // refused.
  EXPECT_TRUE(AndroidShopModel::wholePositive("007"));
}

TEST(AndroidShopModelResults, CardPaymentAnswersToMessages) {
  struct Case {
    const char* text;
    std::string yibao, mycard;
  } cases[] = {
      {R"({"returnCode":0})", "iapSucceedTips", "iapSucceedTips"},
      {R"({"returnCode":"60051"})", "yibao_60051", ""},
      {R"({"returnCode":1002,"returnMsg":"no"})", "yibao_1002", ""},
      {R"({"returnCode":9999})", "paymentFaile", ""},
      {"not json", "paymentFaile", "paymentFaile"},
  };
  // A return code may be a number or its text. For yibao a code without a message of its own, such
  // as 9999, falls back to paymentFaile, as does text that is not JSON; myCardResult gives an
  // empty text for the nonzero codes here.
  for (const auto& c : cases) {
    EXPECT_EQ(AndroidShopModel::yibaoResult(c.text), c.yibao) << c.text;
    EXPECT_EQ(AndroidShopModel::myCardResult(c.text), c.mycard) << c.text;
  }
}

}  // namespace
