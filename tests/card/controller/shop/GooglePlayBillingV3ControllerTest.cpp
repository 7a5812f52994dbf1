/*
 * Drives the Google billing controller with a double of the store extension and a fake passport
 * server, and checks when a purchase is reported, consumed, kept for later or dropped. The tests
 * fire the store's status events by hand, run the harness until the passport has been asked, and
 * then compare consume calls, report requests and captured log text. A purchase counts only in the
 * order start, signature, finish. After a restart the extension double has to be installed anew
 * before the controller is initialised, while the server and its list of requests carry on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "card/controller/shop/StoreFixture.h"
#include "card/controller/shop/GooglePlayBillingV3Controller.h"
#include "card/controller/shop/NativeExtensionForGoolebillingV3.h"
#include "card/model/shop/AndroidShopModel.h"
#include "card/model/user/UserInfo.h"
#include "platform/core/Log.h"
#include "ria/utils/managers/ShareObjManager.h"

using card::shop::AndroidShopModel;
using card::shop::GooglePlayBillingV3Controller;
using card::shop::NativeExtensionForGoolebillingV3;
using testsupport::FakeHttpServer;
using Json = platform::Json;

namespace {

constexpr const char* kExt = NativeExtensionForGoolebillingV3::EXTENSION_ID;
class BillingTest : public shoptest::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The fake server speaks plain http; without this setting the controller holds its reports
    // back instead of sending them.
    platform::Settings::instance().set(GooglePlayBillingV3Controller::kAllowHttpSetting, "1");
    auto& vo = card::user::UserInfo::getInstance().userInfoVo;
    vo.Uid = "77";
    vo.UserName = "ash";
    // Tests search the log both for lines that must appear and for purchase data that must not, so
    // logging is switched on for everything.
    platform::Log::setEnabled("all");
    platform::Log::setSink([this](platform::Log::Level, const std::string&, const std::string& m) { logs += m + "\n"; });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to be detached before the fixture is destroyed.
    platform::Log::setSink({});
    platform::Log::setEnabled("");
    platform::Settings::instance().erase(GooglePlayBillingV3Controller::kAllowHttpSetting);
    StoreTest::TearDown();
  }
  GooglePlayBillingV3Controller& billing() { return GooglePlayBillingV3Controller::getInstance(); }
  // Counts on the double now installed, so it starts again at 0 after installStore(); reports()
  // reads the server's list, which keeps growing through a restart.
  size_t consumes() const { return ext->callCount("GoogleBilling_V3_Consume"); }
  size_t reports() const { return checks(); }
  // A purchase through the store up to its finish.
  void buy(const char* signature = "SIG-1", const char* data = "DATA-1") {
    // The start supplies the product id that the report carries later. The signature has to come
    // before the finish, because the finish is what sets off the report; a null signature leaves
    // that event out.
    billing().googleBillingV3billing("gem_60", "4.99", "60 gems");
    if (signature) ext->fireStatus(kExt, "signature", signature);
    ext->fireStatus(kExt, "PurchaseFinished", data);
  }
  std::string logs;
};

TEST_F(BillingTest, AConfirmedPurchaseIsReportedThenConsumedOnce) {
  server.answer(kCheckPath, FakeHttpServer::Answer::json(R"({"returnCode":0})"));
  billing().googleBillingV3Init("KEY", "a=b=c");
  EXPECT_EQ(ext->callCount("GoogleBilling_V3_init"), 1u);
  buy();
  ASSERT_TRUE(h.runUntil([&] { return consumes() == 1; }));
  // The wait above ends at the first consume, so the remaining requests are run out here to let a
  // second report or consume show itself.
  settle();
  EXPECT_EQ(consumes(), 1u);
  EXPECT_EQ(ext->callCount("GoogleBilling_V3_pay"), 1u);
  ASSERT_EQ(reports(), 1u);
  Json call = Json::parse(server.requestsTo(kCheckPath)[0].body);
  EXPECT_EQ(call["serviceName"], "inGooglePurchaseJson");
  const Json& para = call["callPara"];
  EXPECT_EQ(para["productId"], "gem_60");
  EXPECT_EQ(para["signature"], "SIG-1");
  EXPECT_EQ(para["signedData"], "DATA-1");
  EXPECT_EQ(para["gameRoleId"], "77");
  EXPECT_EQ(para["paymentType"], "InGoogle");
  // The game server hears of the purchase once, separately from the passport's check.
  EXPECT_EQ(server.requestsTo("/game/user.php").size(), 1u);
  EXPECT_FALSE(billing().hasPendingReport());
  // Signature, purchase data and the key given to init must all stay out of the log, even with
  // logging fully on.
  EXPECT_EQ(logs.find("SIG-1"), std::string::npos);
  EXPECT_EQ(logs.find("DATA-1"), std::string::npos);
  EXPECT_EQ(logs.find("KEY"), std::string::npos);
}

// An answer that says nothing (not JSON, no code) keeps the purchase
// unconsumed; the next purchase sends its report again first, and the
// confirmation then consumes it once.
TEST_F(BillingTest, AnUnreadableAnswerKeepsThePurchaseForARetry) {
  // The answers are served in order: a page that is not JSON, JSON without a returnCode, then a
  // confirmation whose code is the text "0" and counts the same as the number 0.
  server.answerSequence(kCheckPath, {FakeHttpServer::Answer::text("<html>gateway</html>"),
                                      FakeHttpServer::Answer::json(R"({"busy":true})"),
                                      FakeHttpServer::Answer::json(R"({"returnCode":"0"})")});
  buy();
  ASSERT_TRUE(h.runUntil([&] { return reports() == 1; }));
  settle();
  EXPECT_EQ(consumes(), 0u);
  EXPECT_TRUE(billing().hasPendingReport());

  // True means that a kept report was sent again; with nothing kept the same call returns false,
  // as at the end of this test.
  EXPECT_TRUE(billing().retryPendingReport());
  ASSERT_TRUE(h.runUntil([&] { return reports() == 2; }));
  settle();
  EXPECT_EQ(consumes(), 0u);
  EXPECT_TRUE(billing().hasPendingReport());

  // The retry rides on the next start.
  billing().googleBillingV3billing("gem_60", "4.99", "60 gems");
  // No finish is fired for this second start, so the one consume can only belong to the first
  // purchase.
  ASSERT_TRUE(h.runUntil([&] { return consumes() == 1; }));
  settle();
  EXPECT_EQ(reports(), 3u);
  EXPECT_EQ(Json::parse(server.requestsTo(kCheckPath)[2].body)["callPara"]["signedData"], "DATA-1");
  EXPECT_FALSE(billing().hasPendingReport());
  EXPECT_FALSE(billing().retryPendingReport());
}

// The passport's no is final: the purchase is never consumed and never
// reported again, in this run or the next.
TEST_F(BillingTest, ARefusedPurchaseIsNeitherConsumedNorReportedAgain) {
  // A returnCode other than 0 is an answer and settles the matter, unlike a missing code, which
  // keeps the report.
  server.answer(kCheckPath, FakeHttpServer::Answer::json(R"({"returnCode":1,"returnMsg":"bad receipt"})"));
  billing().googleBillingV3Init("KEY", "a");
  buy();
  // No report is kept before the purchase either: wait for the refusal's
  // report to have gone out and its answer to have dropped it.
  ASSERT_TRUE(h.runUntil([&] { return reports() == 1 && !billing().hasPendingReport(); }));
  settle();
  EXPECT_EQ(reports(), 1u);
  EXPECT_FALSE(billing().retryPendingReport());
  // A start would send a kept report again first, so this shows that none was left in memory; the
  // restart below shows the same for the device's storage.
  billing().googleBillingV3billing("gem_60", "4.99", "60 gems");
  restart();
  installStore();
  billing().googleBillingV3Init("KEY", "a");
  settle();
  EXPECT_EQ(reports(), 1u);
  EXPECT_EQ(consumes(), 0u);
  EXPECT_NE(logs.find("not reported again"), std::string::npos) << logs;
}

// A run that ends before the passport answered leaves the purchase with
// the store, and its report kept sealed on the device: the next start
// reports it again and consumes it once that succeeds, and the start after
// that has nothing left to do.
TEST_F(BillingTest, AnUnansweredPurchaseIsConsumedOnceAtTheNextStart) {
  // The request arrives but stays open, so the restart below happens with the report still
  // unanswered.
  server.answer(kCheckPath, FakeHttpServer::Answer::never());
  billing().googleBillingV3Init("KEY", "a");
  buy();
  ASSERT_TRUE(h.runUntil([&] { return reports() == 1; }));
  EXPECT_EQ(consumes(), 0u);
  // Writes the kept report to the database file now; otherwise the searches below could pass just
  // because nothing had been written yet.
  ria::ShareObjManager::getInstance().flushAll();
  std::ifstream db(dir_ + "/storage/local.db", std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
  EXPECT_EQ(raw.find("DATA-1"), std::string::npos);
  EXPECT_EQ(raw.find("SIG-1"), std::string::npos);

  restart();
  installStore();
  server.answer(kCheckPath, FakeHttpServer::Answer::json(R"({"returnCode":0})"));
  // Nobody is logged in yet: the report names the player it was bought for.
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.Uid, "");
  billing().googleBillingV3Init("KEY", "a");
  ASSERT_TRUE(h.runUntil([&] { return consumes() == 1; }));
  settle();
  EXPECT_EQ(consumes(), 1u);
  // One report from the first run, which got no answer, and one from this run.
  ASSERT_EQ(reports(), 2u);
  const Json para = Json::parse(server.requestsTo(kCheckPath)[1].body)["callPara"];
  EXPECT_EQ(para["signedData"], "DATA-1");
  EXPECT_EQ(para["signature"], "SIG-1");
  EXPECT_EQ(para["gameRoleId"], "77") << "the player it was bought for";
  EXPECT_EQ(para["productId"], "gem_60");

  restart();
  installStore();
  billing().googleBillingV3Init("KEY", "a");
  settle();
  // Still the 2 reports of the earlier runs: the confirmation removed the kept one from storage as
  // well.
  EXPECT_EQ(reports(), 2u);
  EXPECT_EQ(consumes(), 0u);
}

// The limit includes the report that buy() sends itself. With a kMaxReports of 3 the loop would
// run for n = 1 and 2, making 1 + 2 = 3 reports, and the third unreadable answer would drop the
// purchase.
TEST_F(BillingTest, APurchaseWhoseReportsKeepFailingIsGivenUp) {
  server.answer(kCheckPath, FakeHttpServer::Answer::text("<html>gateway</html>"));
  // Counts how often the log says that a report was kept. The server sees a request before the
  // client has handled its answer, so reports() alone would be too early a sign for the next
  // retry.
  auto kept = [&] {
    size_t n = 0;
    for (size_t at = logs.find("kept for a retry"); at != std::string::npos; at = logs.find("kept for a retry", at + 1))
      ++n;
    return n;
  };
  buy();
  for (size_t n = 1; n < GooglePlayBillingV3Controller::kMaxReports; ++n) {
    // Waits until answer n has been handled, so that the retry finds a kept report and not one
    // still under way.
    ASSERT_TRUE(h.runUntil([&] { return kept() == n; })) << n;
    ASSERT_TRUE(billing().retryPendingReport()) << n;
  }
  ASSERT_TRUE(h.runUntil([&] { return reports() == size_t(GooglePlayBillingV3Controller::kMaxReports); }));
  // Reaching the limit drops the report without a consume, so the store's purchase is left as it
  // was.
  ASSERT_TRUE(h.runUntil([&] { return !billing().hasPendingReport(); }));
  EXPECT_EQ(consumes(), 0u);
  EXPECT_FALSE(billing().retryPendingReport());
  EXPECT_NE(logs.find("given up"), std::string::npos) << logs;
}

TEST_F(BillingTest, FinishesWithoutTheirStartOrSignatureAreNotReported) {
  // The server would confirm whatever it is sent, so a count of 0 shows that the controller itself
  // held back.
  server.answer(kCheckPath, FakeHttpServer::Answer::json(R"({"returnCode":0})"));
  ext->fireStatus(kExt, "PurchaseFinished", "stray");  // no wrapper listens yet
  billing().googleBillingV3Init("KEY", "a");
  ext->fireStatus(kExt, "PurchaseFinished", "stray");
  settle();
  // This purchase has its start but no signature event, which is not enough for a report.
  buy(nullptr, "unsigned");
  settle();
  EXPECT_EQ(reports(), 0u);
  EXPECT_EQ(consumes(), 0u);
  EXPECT_FALSE(billing().hasPendingReport());
  // A signature of one purchase is not reused for the next.
  buy("SIG-2", "DATA-2");
  ASSERT_TRUE(h.runUntil([&] { return consumes() == 1; }));
  // DATA-3 has a start of its own, but SIG-2 was used up by DATA-2, so the count stays at 1.
  buy(nullptr, "DATA-3");
  settle();
  EXPECT_EQ(reports(), 1u);
}

TEST_F(BillingTest, APlainHttpStoreAddressIsRefusedUnlessAllowed) {
  server.answer(kCheckPath, FakeHttpServer::Answer::json(R"({"returnCode":0})"));
  // Takes away what SetUp() allowed, so the fake server's http address is no longer accepted.
  platform::Settings::instance().erase(GooglePlayBillingV3Controller::kAllowHttpSetting);
  buy();
  settle();
  EXPECT_EQ(reports(), 0u);
  // The address being refused does not use the purchase up; its report waits until sending is
  // possible.
  EXPECT_TRUE(billing().hasPendingReport());
  // The setting takes effect at the next send, without a new init or a new purchase.
  platform::Settings::instance().set(GooglePlayBillingV3Controller::kAllowHttpSetting, "1");
  EXPECT_TRUE(billing().retryPendingReport());
  ASSERT_TRUE(h.runUntil([&] { return consumes() == 1; }));
}

// The destroy ends the session with the extension, but a later purchase goes straight to pay: the
// init count stays at 1.
TEST_F(BillingTest, ALoginAfterLogoutBuysWithoutANewInit) {
  billing().googleBillingV3Init("KEY", "a");
  billing().googleBillingV3Destroy();
  // The extension function's name is spelled this way, and the string has to match it letter for
  // letter.
  EXPECT_EQ(ext->callCount("GoogleBilling_V3_Destory"), 1u);
  billing().googleBillingV3billing("gem_60", "4.99", "60 gems");
  EXPECT_EQ(ext->callCount("GoogleBilling_V3_init"), 1u);
  EXPECT_EQ(ext->callCount("GoogleBilling_V3_pay"), 1u);
}

TEST_F(BillingTest, AStoreProductWithoutAPriceStartsNoPurchase) {
  // A missing price makes the model return false before the extension's pay function is called;
  // the same product with a price goes through.
  EXPECT_FALSE(AndroidShopModel::getInstance().startGooglePay("gem_60", std::nullopt, "60 gems"));
  EXPECT_EQ(ext->callCount("GoogleBilling_V3_pay"), 0u);
  EXPECT_TRUE(AndroidShopModel::getInstance().startGooglePay("gem_60", std::string("4.99"), "60 gems"));
  EXPECT_EQ(ext->callCount("GoogleBilling_V3_pay"), 1u);
}

}  // namespace
