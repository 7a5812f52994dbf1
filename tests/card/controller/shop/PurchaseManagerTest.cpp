/*
 * Exercises the purchase manager from the store extension's product and transaction events,
 * through the passport's check of the receipt, to the finishing of the transaction. The fixture
 * feeds those events in as JSON and records the manager's own events as text, while the fake
 * server decides how each check ends. A confirmation finishes the transaction, an unreadable
 * answer starts a retry that waits on the harness's clock, and a refusal leads to neither. Product
 * details go in before the transaction, because the reported currency is built from them.
 */
#include "card/controller/shop/PurchaseManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/controller/shop/StoreFixture.h"
#include "card/controller/user/PassportController.h"
#include "card/vo/shop/IapProductVo.h"

using card::shop::PurchaseManager;
using testsupport::FakeHttpServer;
using Json = platform::Json;

namespace {

constexpr const char* kExt = PurchaseManager::EXTENSION_ID;

class PurchaseManagerTest : public shoptest::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // A static value that outlives the test, which is why TearDown() resets it.
    card::user::PassportController::username = "ash";
    auto& m = PurchaseManager::getInstance();
    // Records each event as its type, a colon and its code, so a confirmed check ends up as
    // PURCHASE_CHECKED followed by ":1". The type pointer is captured by value because the loop
    // variable changes.
    for (const char* t : {PurchaseManager::PURCHASE_CHECKING, PurchaseManager::PURCHASE_CHECKED,
                          PurchaseManager::PURCHASE_CHECK_FAILED, PurchaseManager::TRANSACTION_STATE_PUCHASED})
      m.addEventListener(t, [this, t](platform::Event& e) {
        events.push_back(std::string(t) + ":" + platform::toText(e.data().value("code", Json(""))));
      });
  }
  void TearDown() override {
    card::user::PassportController::username.reset();
    StoreTest::TearDown();
  }
  // Product details, then the purchased transaction of that product.
  void purchase() {
    ext->fireStatus(kExt, "products",
                    R"({"products":[{"identifier":"gem","price":"4.99","priceLocale":"en_US@currency=USD"}]})");
    ext->fireStatus(kExt, "transactions",
                    R"([{"state":"purchased","productIdentifier":"gem","transactionIdentifier":"T1","receipt":"RCPT"}])");
  }
  size_t finishes() const { return ext->callCount("finishTransaction"); }

  std::vector<std::string> events;
};

TEST_F(PurchaseManagerTest, AConfirmedReceiptFinishesItsTransaction) {
  server.answer(kCheckPath, FakeHttpServer::Answer::json(R"({"returnCode":0})"));
  // The other tests leave this call out: a purchased transaction is checked even when no start
  // went before it.
  PurchaseManager::getInstance().startPay("gem", 1);
  purchase();
  ASSERT_TRUE(h.runUntil([&] { return finishes() == 1; }));
  Json para = Json::parse(server.requestsTo(kCheckPath)[0].body)["callPara"];
  EXPECT_EQ(para["token"], "RCPT");
  // USD is taken from the priceLocale "en_US@currency=USD" and put in front of the price 4.99.
  EXPECT_EQ(para["currency"], "USD4.99");
  // Finishing is the last call the extension received, and its first argument is the transaction's
  // id, not the product's.
  EXPECT_EQ(ext->args(ext->calls().size() - 1)[0], "T1");
  EXPECT_EQ(events.back(), std::string(PurchaseManager::PURCHASE_CHECKED) + ":1");
  // The purchase log never carries the receipt.
  for (const auto& r : server.requestsTo("/game/user.php")) EXPECT_EQ(r.body.find("RCPT"), std::string::npos);
}

// A check that went wrong on the way hands the receipt to a retry, which
// sends it again every 20 s until the passport confirms it.
TEST_F(PurchaseManagerTest, AReceiptWhoseCheckFailedIsTriedAgainUntilConfirmed) {
  // The first answer meets the check made on purchase, the other two meet the retry's checks.
  server.answerSequence(kCheckPath, {FakeHttpServer::Answer::text("oops"), FakeHttpServer::Answer::text("<html>"),
                                     FakeHttpServer::Answer::json(R"({"returnCode":0})")});
  purchase();
  // rfind with position 0 tests whether the text starts with the event type, whatever code
  // follows.
  ASSERT_TRUE(h.runUntil([&] { return !events.empty() && events.back().rfind(PurchaseManager::PURCHASE_CHECK_FAILED, 0) == 0; }));
  // Code 3 stands for a check without a usable answer; a refusal gives code 2, as the next test
  // shows.
  EXPECT_EQ(events.back(), std::string(PurchaseManager::PURCHASE_CHECK_FAILED) + ":3");
  EXPECT_EQ(PurchaseManager::getInstance().retriesRunning(), 1u);
  EXPECT_EQ(finishes(), 0u);
  // One delay brings one more check: the second is answered with "<html>" and keeps the retry
  // going, the third confirms.
  for (size_t want : {2u, 3u}) {
    h.advance(card::shop::PurchaseRetry::kDelayMs);
    ASSERT_TRUE(h.runUntil([&] { return checks() == want; }));
  }
  ASSERT_TRUE(h.runUntil([&] { return finishes() == 1; }));
  EXPECT_EQ(PurchaseManager::getInstance().retriesRunning(), 0u);
  // Two further delays without a fourth check show that the retry's timer has stopped.
  h.advance(card::shop::PurchaseRetry::kDelayMs * 2);
  EXPECT_EQ(checks(), 3u);
}

// The passport's refusal is its last word: no retry starts after it, and
// a retry that hears one stops; the transaction is never finished.
TEST_F(PurchaseManagerTest, ARefusedReceiptIsNotTriedAgain) {
  server.answer(kCheckPath, FakeHttpServer::Answer::json(R"({"returnCode":5})"));
  purchase();
  ASSERT_TRUE(h.runUntil([&] { return !events.empty() && events.back().rfind(PurchaseManager::PURCHASE_CHECK_FAILED, 0) == 0; }));
  EXPECT_EQ(events.back(), std::string(PurchaseManager::PURCHASE_CHECK_FAILED) + ":2");
  EXPECT_EQ(PurchaseManager::getInstance().retriesRunning(), 0u);
  h.advance(card::shop::PurchaseRetry::kDelayMs * 3);
  // The condition never holds, so this simply runs on to its limit and gives a stray check the
  // time to reach the server.
  h.runUntil([] { return false; }, 200);
  EXPECT_EQ(checks(), 1u);

  // Now the refusal meets the retry: "oops" starts it and its own check is answered with code 5.
  // With the single check from above that makes 1 + 2 = 3.
  server.answerSequence(kCheckPath, {FakeHttpServer::Answer::text("oops"), FakeHttpServer::Answer::json(R"({"returnCode":5})")});
  purchase();
  ASSERT_TRUE(h.runUntil([&] { return PurchaseManager::getInstance().retriesRunning() == 1; }));
  h.advance(card::shop::PurchaseRetry::kDelayMs);
  ASSERT_TRUE(h.runUntil([&] { return PurchaseManager::getInstance().retriesRunning() == 0; }));
  h.advance(card::shop::PurchaseRetry::kDelayMs * 3);
  h.runUntil([] { return false; }, 200);
  EXPECT_EQ(checks(), 3u);
  EXPECT_EQ(finishes(), 0u);
}

}  // namespace
