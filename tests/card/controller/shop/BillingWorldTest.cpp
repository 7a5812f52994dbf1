/*
 * Plays one store purchase from the recharge screen to its consumption against a local world
 * server. SetUp copies the world's settings into the platform's, so the client talks to it; the
 * test then fires the store's events by hand and reads both the calls made to the store extension
 * and the reports the world received.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/controller/shop/AndroidRecharge.h"
#include "card/controller/shop/NativeExtensionForGoolebillingV3.h"
#include "card/controller/shop/ShopController.h"
#include "card/controller/shop/StoreFixture.h"
#include "card/model/user/UserInfo.h"
#include "card/view/shop/AndroidPayView.h"
#include "support/world/World.h"

using card::shop::AndroidRecharge;
using card::shop::NativeExtensionForGoolebillingV3;
using card::shop::ShopController;

namespace {

// The store billing double plays a whole purchase from the recharge screen
// against the local world: the channel list from its game server, the
// store's dialog, the report to its store-purchase passport, one consume.
class BillingWorld : public shoptest::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ASSERT_TRUE(world.ok()) << world.error();
    for (const std::string& s : world.clientSettings()) {
      // Each setting is name=value, cut at the first "=", so a value may itself contain one.
      const size_t eq = s.find('=');
      // Remembered so that TearDown can erase them; otherwise later tests would still be pointed
      // at this world.
      names.push_back(s.substr(0, eq));
      platform::Settings::instance().set(s.substr(0, eq), s.substr(eq + 1));
    }
    // Comes after the settings are in, so that addresses worked out earlier are not used.
    card::config::UrlConfig::reset();
    main = stage().addNew<platform::Sprite>();
    ShopController::setMainClipSource([this] { return main; });
    AndroidRecharge::setMainClipSource([this] { return main; });
    card::dialog::DialogController::setMainClipSource([this] { return main; });
    auto& vo = card::user::UserInfo::getInstance().userInfoVo;
    vo.Uid = "500123";
    vo.UserName = "dev-7f3a21";
  }
  void TearDown() override {
    ShopController::setMainClipSource(nullptr);
    AndroidRecharge::setMainClipSource(nullptr);
    for (const std::string& n : names) platform::Settings::instance().erase(n);
    StoreTest::TearDown();
  }
  // Built with the fixture, before SetUp runs, and kept until after TearDown.
  testsupport::World world{{std::string(CARD_TEST_DATA_DIR) + "/world/default"}};
  std::vector<std::string> names;
  platform::Sprite* main = nullptr;
};

TEST_F(BillingWorld, AStorePurchaseFromTheRechargeScreenIsReportedThenConsumedOnce) {
  ShopController::getInstance().openPurchaseViewAction();
  AndroidRecharge& recharge = AndroidRecharge::getInstance();
  ASSERT_TRUE(h.runUntil([&] { return recharge.payView.shown(); }));
  h.frame();
  card::shop::AndroidPayView* pay = recharge.payView.get();
  EXPECT_EQ(pay->pay_type, 5) << "the world lists the store first";
  tapOn(pay->findByName("product_gem_330"));
  tapOn(pay->findByName("btn_recharge"));
  // The double only records the payment; the purchase goes on when the test fires the events.
  ASSERT_EQ(ext->callCount("GoogleBilling_V3_pay"), 1u);
  constexpr const char* kExt = NativeExtensionForGoolebillingV3::EXTENSION_ID;
  // Fired before the purchase is finished, because the report has to carry this signature.
  ext->fireStatus(kExt, "signature", "SIG-W");
  ext->fireStatus(kExt, "PurchaseFinished", "{\"orderId\":\"W-1\"}");
  ASSERT_TRUE(h.runUntil([&] { return ext->callCount("GoogleBilling_V3_Consume") == 1; }));
  settle();
  // Checked again once all is settled, to catch a second consume that comes late.
  EXPECT_EQ(ext->callCount("GoogleBilling_V3_Consume"), 1u);
  auto reports = world.passportCalls("inGooglePurchaseJson");
  ASSERT_EQ(reports.size(), 1u);
  // Parsing without exceptions gives a discarded value for bad JSON, so the next check can print
  // the body.
  nlohmann::json call = nlohmann::json::parse(reports[0].body, nullptr, false);
  ASSERT_FALSE(call.is_discarded()) << reports[0].body;
  EXPECT_EQ(call["callPara"]["productId"], "gem_330");
  EXPECT_EQ(call["callPara"]["signature"], "SIG-W");
}

}  // namespace
