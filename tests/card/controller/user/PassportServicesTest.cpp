#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/controller/user/PassportController.h"
#include "card/controller/user/WorldFixture.h"
#include "card/model/shop/AndroidShopModel.h"
#include "card/model/user/UserInfo.h"
#include "card/view/user/PassportBindView.h"
#include "platform/codec/Base64.h"
#include "platform/codec/UrlCode.h"
#include "platform/display/TextField.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "support/FakeTcpServer.h"

using card::config::UrlConfig;
using card::user::PassportBindView;
using card::user::PassportController;
using Json = platform::Json;

namespace {

class PassportServicesTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The raw pointer is taken before the move, because afterwards Ports owns the browser. It may
    // be used for as long as this browser stays installed.
    auto b = std::make_unique<platform::FakeSystemBrowser>();
    browser = b.get();
    platform::Ports::installBrowser(std::move(b));
  }
  PassportController& passport() { return PassportController::getInstance(); }
  // No remembered text and an empty remembered text both come out as "", so a test that expects ""
  // accepts either.
  std::string lastText() { return card::dialog::DialogController::getInstance().rememberedText().value_or(""); }
  // Gives null when the name is not found or belongs to something other than a text field.
  platform::TextField* text(const char* name) { return dynamic_cast<platform::TextField*>(find(name)); }
  // Closes the tips on screen, so that the dialog service forgets their text.
  void closeTips() {
    // One tip goes per pass, and the frame lets the tap take effect before the next search. The
    // loop ends when no tip is left, so a tip that ignored its tap would keep it running.
    while (auto* tip = find("TipView")) {
      tapOn(tip);
      h.frame();
    }
  }
  platform::FakeSystemBrowser* browser = nullptr;
};

TEST_F(PassportServicesTest, PaymentPagesOpenInTheBrowserWithEncodedValuesAndReportNoPurchase) {
  startWorld();
  startToLogin();
  // The user name holds an ampersand and an equals sign on purpose. Left unencoded, dev&x=1 would
  // read as a user name dev plus a parameter x; encoded, it is dev%26x%3D1.
  passport().paypalPayment("500123", "dev&x=1", "com.quellan.vodero.ea.paypalcash320", "10.0.0.1", 4);
  passport().alipayPayment("500123", "dev", "p1");
  passport().tenpayPayment("500123", "dev", "p2");
  ASSERT_EQ(browser->opened().size(), 3u);
  const std::string& paypal = browser->opened()[0];
  // Searching backwards from position 0 can match at the very start alone, so this is a prefix
  // test. The value after udid= is not compared.
  EXPECT_EQ(paypal.rfind(UrlConfig::PAYPAL_PASSPORT_WEB + "?udid=", 0), 0u) << paypal;
  // The parameters are compared as one run, which fixes their order as well as their encoding. The
  // idfa parameter has to be there even though it is empty.
  EXPECT_NE(paypal.find("&idfa=&gameRoleId=500123&userName=dev%26x%3D1&locale=EN&gameName=DOVE-REDOZID-AV"
                        "&productId=com.quellan.vodero.ea.paypalcash320&payment_channel=Paypal&clientIp=10.0.0.1"
                        "&client=androidNewWindow"),
            std::string::npos)
      << paypal;
  EXPECT_NE(browser->opened()[1].find("&payment_channel=Alipay&client=androidNewWindow"), std::string::npos);
  EXPECT_NE(browser->opened()[2].find("&payment_channel=Tenpay&client=androidNewWindow"), std::string::npos);
  // PayPal and Alipay go to the purchase log; Tenpay does not.
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("user", "IapLog").size() == 2; }));
  auto logs = world->gameRequests("user", "IapLog");
  // The two log requests may arrive in either order, so the PayPal address is accepted in either
  // of them.
  EXPECT_TRUE(logs[0].params.at("Str") == paypal || logs[1].params.at("Str") == paypal);
  // Opening the page is not paying.
  auto events = trackerEvents();
  EXPECT_EQ(std::find(events.begin(), events.end(), "purchase"), events.end());
}

// Before any passport login a card payment sends nothing, and its caller
// hears exactly once, with an empty text (no answer), so that whatever it
// put up for the wait comes down.
TEST_F(PassportServicesTest, CardPaymentsBeforeAnyLoginSendNothingAndAnswerOnce) {
  startWorld();
  startToLogin();
  // The answers are collected in lists instead of flags so that a second call would show: two
  // empty texts do not equal a list of one.
  std::vector<std::string> myCard, yeepay;
  bool stored = false;
  passport().pay_mycard("1", "2", "p", [&](const std::string& text) { myCard.push_back(text); });
  passport().yibaoPay("1", "u", "p", "10", "1", "2", "card", [&](const std::string& text) { yeepay.push_back(text); });
  passport().payment("r", "1", "p", [&](const std::string&) { stored = true; });
  // Time passes before the checks, so that a late second answer or a late request would still be
  // caught.
  h.advance(300);
  EXPECT_EQ(myCard, std::vector<std::string>{""});
  EXPECT_EQ(yeepay, std::vector<std::string>{""});
  // payment differs from the two card calls: without a login its callback is not run at all, not
  // even with an empty text.
  EXPECT_FALSE(stored);
  for (const char* service : {"mycardJson", "yeepayJson", "inAppPurchaseJson"})
    EXPECT_TRUE(world->passportCalls(service).empty()) << service;
}

TEST_F(PassportServicesTest, Mo9AndUnionPayOrdersTurnIntoPagesOrTips) {
  // One success code is the number 0 and the other the string "0"; both have to count as success.
  // The TN value holds a blank and a slash so that its encoding can be seen in the address.
  startWorld({variant({{"passport/pay.json", R"({"returnCode":0,"returnObjs":{"pay_url":"http://127.0.0.1:1/mo9"}})"},
                       {"passport/unionPurchaseJson.json", R"({"returnCode":"0","returnObjs":{"TN":"20 26/01"}})"}})});
  startToLogin();
  passport().mo9_paySign("U1", "dev", "500123", "5");
  ASSERT_TRUE(waitFor([&] { return !browser->opened().empty(); }));
  EXPECT_EQ(browser->opened().back(), "http://127.0.0.1:1/mo9");
  // The service's arguments travel as callPara inside the JSON body. Neither value checked below
  // is passed to mo9_paySign in this form; the controller supplies them.
  Json para = Json::parse(world->passportCalls("pay")[0].body)["callPara"];
  EXPECT_EQ(para["productId"], "com.velm.mo9pay.1");
  EXPECT_EQ(para["releaseChannel"], "mo9");

  passport().uppaySign("dev", "500123", "p3");
  // The uppay address has a scheme of its own, so the browser may list it as opened or as refused.
  // The Mo9 page already counts one, so a sum of two means that this address was handed over.
  ASSERT_TRUE(waitFor([&] { return browser->opened().size() + browser->refused().size() == 2; }));
  const std::string address = PassportController::uppayAddress("20 26/01");
  // Encoding happens in layers. The TN and the result address are percent-encoded first, so "20
  // 26/01" becomes 20%2026%2F01 and cannot clash with the commas and equals signs between the
  // fields. The whole text is then turned into Base64 and percent-encoded again, since Base64 may
  // contain plus, slash and equals signs.
  const std::string payData = "tn=20%2026%2F01,resultURL=" +
                              platform::percentEncode(world->url("pass/") + "pp/unionFinish.do") + ",usetestmode=false";
  EXPECT_EQ(address, "uppay://uppayx1/pay?style=token&payData=" + platform::percentEncode(platform::Base64::encode(payData)));
}

TEST_F(PassportServicesTest, Mo9FailuresShowTheirTips) {
  // Each pair is an answer and what the player reads. A message in the answer is shown as it
  // stands, even with return code 0 when the page address is missing. An answer without a message,
  // or one that is not JSON, falls back to the language key paymentFaile.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"returnCode":0,"returnMsg":"no url","returnObjs":{}})", "no url"},
      {R"({"returnCode":0})", "paymentFaile"},
      {"not json", "paymentFaile"},
      {R"({"returnCode":3,"returnMsg":"refused"})", "refused"},
  };
  const std::string dir = variant({{"passport/pay.json", "{}"}});
  startWorld({dir});
  startToLogin();
  for (const auto& [answer, shown] : cases) {
    // The temporary stream closes at the end of the statement, so the new answer is on disk before
    // the payment is called.
    std::ofstream(dir + "/passport/pay.json") << answer;
    // Two neighbouring cases expect the same text. Without closing the tip first, the second could
    // pass on what the first left behind.
    closeTips();
    passport().mo9_paySign("U1", "dev", "500123", "5");
    const std::string expected = shown == "paymentFaile" ? card::config::LanConfig::get(shown) : shown;
    ASSERT_TRUE(waitFor([&] { return lastText() == expected; })) << answer << " -> " << lastText();
  }
  EXPECT_TRUE(browser->opened().empty());
}

// However a Yeepay payment ends (no passport login yet, the gateway's
// answer, a passport that cannot be reached), the busy overlay goes and the
// player reads exactly one message about it.
TEST_F(PassportServicesTest, EveryYeepayPaymentEndsWithTheOverlayDownAndOneMessage) {
  const std::string dir = variant({{"passport/yeepayJson.json", "{}"}});
  startWorld({dir});
  startToLogin();
  // The address is static and the last case replaces it, so the working one is kept here to be put
  // back.
  const std::string reachable = UrlConfig::PASSPORT_HTTP;
  struct Case {
    const char* why;
    bool loggedIn;
    const char* answer;  // nullptr: the passport cannot be reached
    std::string shown;
  } cases[] = {
      {"no passport login", false, R"({"returnCode":0})", "paymentFaile"},
      {"paid", true, R"({"returnCode":0})", "iapSucceedTips"},
      {"refused", true, R"({"returnCode":"1002"})", "yibao_1002"},
      {"no passport", true, nullptr, "passport_svrerror"},
  };
  // Counts the text fields on the whole stage that show exactly this text. lastText knows just the
  // latest message, so it could not tell one message from two.
  auto messages = [&](const std::string& text) {
    int n = 0;
    // The walk calls itself for the children, which a plain auto lambda cannot do by name; hence
    // std::function.
    std::function<void(const platform::DisplayObject&)> walk = [&](const platform::DisplayObject& o) {
      if (auto* t = dynamic_cast<const platform::TextField*>(&o); t && t->text() == text) ++n;
      if (auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) walk(*c->getChildAt(i));
    };
    walk(stage());
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Being logged in is played by setting the name directly; no login request is made for it.
    if (c.loggedIn)
      PassportController::username = "dev-7f3a21";
    else
      PassportController::username.reset();
    if (c.answer) std::ofstream(dir + "/passport/yeepayJson.json") << c.answer;
    // The address is set anew for every case, so an unreachable passport in one does not carry
    // over into another.
    UrlConfig::PASSPORT_HTTP = c.answer
                                   ? reachable
                                   : "http://127.0.0.1:" + std::to_string(testsupport::FakeTcpServer::closedPort()) +
                                         "/pass/pp/httpService.do";
    // The request log runs through all cases. It grows from 0 to 1 for "paid" and from 1 to 2 for
    // "refused", and stays at 2 when the passport cannot be reached.
    const size_t calls = world->passportCalls("yeepayJson").size();
    const std::string expected = card::config::LanConfig::get(c.shown);
    ASSERT_TRUE(card::shop::AndroidShopModel::getInstance().startYibaoPay("p1", "50", "0123", "pw", "SZX"));
    if (c.loggedIn) {
      EXPECT_TRUE(card::dialog::DataLoading::isShown()) << "the payment waits under the overlay";
    }
    // Both conditions must hold in the same check: an overlay that is down with no message yet, or
    // a message under an overlay still up, is not the end of the payment.
    ASSERT_TRUE(waitFor([&] { return !card::dialog::DataLoading::isShown() && messages(expected) > 0; }, 30000))
        << "overlay " << card::dialog::DataLoading::isShown() << ", last message: " << lastText();
    // Nothing more comes: one message, and the request (when one was due) once.
    for (int i = 0; i < 30; ++i) h.frame();
    EXPECT_EQ(messages(expected), 1);
    EXPECT_FALSE(card::dialog::DataLoading::isShown());
    EXPECT_EQ(world->passportCalls("yeepayJson").size(), calls + (c.loggedIn && c.answer ? 1 : 0));
    closeTips();
    // closeTips does not touch this box. It is taken off through its parent instead of being
    // tapped, so no button action runs between two cases.
    while (auto* box = find("InfoView")) {
      box->parent()->removeChild(box);
      h.frame();
    }
  }
  // The last case left the unreachable address here, and a static value outlives the test.
  UrlConfig::PASSPORT_HTTP = reachable;
}

TEST(BindingRules, MailAddresses) {
  // The cases mark the limits: a non-empty name, a single at sign and at least three characters
  // after it. So a@bcd passes and a@bc does not, while a dot is not required.
  const std::pair<const char*, bool> cases[] = {
      {"a@bcd", true}, {"a@b.c", true},    {"x.y_z-1@host-1.example", true}, {"a@bc", false},
      {"@abc", false}, {"abc", false},     {"a@@bcd", false},                {"a@b", false},
  };
  for (const auto& [mail, ok] : cases) EXPECT_EQ(PassportBindView::isMailAddress(mail), ok) << mail;
}

TEST_F(PassportServicesTest, EmailBindingChecksTheInputThenBindsAndForgetsTheSavedLogin) {
  startWorld({variant({{"passport/bindEmail.json", R"({"returnCode":0})"}})});
  startToLogin();
  // The source of this saved login is the user name the binding request must carry later, and the
  // saved login itself must be gone after the binding.
  ria::ShareObjManager::getInstance().savePassportResult(Json{{"source", "dev-7f3a21"}, {"key", "k"}});
  passport().showPassportBind();
  h.frame();
  ASSERT_NE(find("ppBindMc"), nullptr);
  EXPECT_TRUE(text("txt_password1")->displayAsPassword());
  // The checks stop at the first problem: a bad address with two empty passwords marks the address
  // alone. An empty password marks the first field, and two different passwords mark both.
  struct Case {
    const char* mail;
    const char* pwd1;
    const char* pwd2;
    std::vector<const char*> tips;  // visible afterwards
  } cases[] = {
      {"bad", "", "", {"txt_tip_mail"}},
      {"a@bcd", "", "", {"txt_tip_pwd1"}},
      {"a@bcd", "one", "two", {"txt_tip_pwd1", "txt_tip_pwd2"}},
  };
  for (const Case& c : cases) {
    // The same view serves all cases, so a press must also hide the tips of the press before. The
    // second case fails if the address tip of the first is still visible.
    text("txt_mail")->setText(c.mail);
    text("txt_password1")->setText(c.pwd1);
    text("txt_password2")->setText(c.pwd2);
    tapOn(find("btn_bind"));
    for (const char* tip : {"txt_tip_mail", "txt_tip_pwd1", "txt_tip_pwd2"}) {
      // One side is made a std::string because comparing two char pointers would compare
      // addresses, not text.
      const bool shown = std::find_if(c.tips.begin(), c.tips.end(), [&](const char* t) { return std::string(t) == tip; }) != c.tips.end();
      EXPECT_EQ(text(tip)->visible(), shown) << c.mail << " " << tip;
    }
  }
  EXPECT_EQ(text("txt_tip_pwd1")->text(), card::config::LanConfig::get("ppbind_tip_pwd"));
  // The question comes up after the input has passed, so none of the rejected presses may have
  // opened it.
  EXPECT_EQ(find("InfoView"), nullptr);

  text("txt_mail")->setText("a@bcd");
  text("txt_password1")->setText("s3cret-pw");
  text("txt_password2")->setText("s3cret-pw");
  tapOn(find("btn_bind"));
  ASSERT_NE(find("InfoView"), nullptr);
  // The question never shows the password.
  EXPECT_EQ(lastText().find("s3cret-pw"), std::string::npos) << lastText();
  tapOn(find("OK"));
  ASSERT_TRUE(waitFor([&] { return find("ppBindOkMc") != nullptr; }));
  Json para = Json::parse(world->passportCalls("bindEmail")[0].body)["callPara"];
  EXPECT_EQ(para["userName"], "dev-7f3a21");
  EXPECT_EQ(para["newEmail"], "a@bcd");
  EXPECT_EQ(para["userPassword"], "s3cret-pw");
  EXPECT_TRUE(ria::ShareObjManager::getInstance().getPassportResult().is_null());
  EXPECT_EQ(find("ppBindMc"), nullptr);
  // The input view is gone by now, so this name finds the field of the confirmation view, which
  // repeats the bound address.
  EXPECT_EQ(text("txt_mail")->text(), "a@bcd");
  EXPECT_TRUE(text("txt_password1")->displayAsPassword());
  tapOn(find("btn_back"));
  EXPECT_EQ(find("ppBindOkMc"), nullptr);
}

TEST_F(PassportServicesTest, AccountIdBindingShowsItsOutcome) {
  // The second value names the expected outcome: "result" means the hook ran, an empty text means
  // neither hook nor message, and anything else is the message shown.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"returnCode":"0"})", "result"},
      {R"({"returnCode":7,"returnMsg":"taken"})", "taken"},
      {R"({"returnCode":7})", ""},
      {"<html>", "passport_svrerror"},
  };
  const std::string dir = variant({{"passport/bindEmail.json", "{}"}});
  startWorld({dir});
  startToLogin();
  for (const auto& [answer, outcome] : cases) {
    std::ofstream(dir + "/passport/bindEmail.json") << answer;
    std::string got;
    // The hook writes into a local variable of this pass through a reference, so it must not stay
    // installed once the pass is over.
    PassportController::setBindHooks({[&got](const Json&) { got = "result"; }, nullptr});
    closeTips();
    const size_t calls = world->passportCalls("bindEmail").size();
    passport().ppBind("myid", "pw", "a@b.c");
    ASSERT_TRUE(waitFor([&] { return world->passportCalls("bindEmail").size() == calls + 1; }));
    // Until the answer is in and handled.
    ASSERT_TRUE(waitFor([&] { return !platform::HttpClient::shared().pending(); }));
    h.advance(100);
    if (outcome == "result") {
      EXPECT_EQ(got, "result");
    } else if (outcome.empty()) {
      // A refusal that brings no message stays silent: the hook is not run and no text is made up
      // for it.
      EXPECT_TRUE(got.empty());
      EXPECT_EQ(lastText(), "");
    } else {
      const std::string expected = outcome == "passport_svrerror" ? card::config::LanConfig::get(outcome) : outcome;
      EXPECT_EQ(lastText(), expected) << answer;
    }
    // Empty hooks replace the one that refers to got, before got goes out of scope.
    PassportController::setBindHooks({});
  }
}

}  // namespace
