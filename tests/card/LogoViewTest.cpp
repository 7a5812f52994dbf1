#include <gtest/gtest.h>

#include "card/ShellFixture.h"
#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/user/PassportController.h"
#include "card/view/user/PassportView.h"
#include "card/view/user/UserAgreementView.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

using card::LogoView;
using shelltest::ShellTest;
using Names = std::vector<std::string>;

class LogoViewTest : public ShellTest {
 protected:
  card::user::PassportView* loginScreen() { return card::user::PassportController::getInstance().loginView(); }
  // A new player's first tap on the logo: the terms page, if one came.
  card::user::UserAgreementView* tapToTerms() {
    start();
    waitForLogo();
    h.tap(480, 320);
    h.frame();
    return logo()->termsView();
  }
};

TEST_F(LogoViewTest, TheVersionTextAndTheFades) {
  EXPECT_EQ(LogoView::versionText(), "ver:1.8.0 build:2016-07-04 17:42:06");
  start();
  LogoView* view = logo();
  ASSERT_NE(view, nullptr);
  platform::TextField* version = view->versionField();
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), "ver:1.8.0 build:2016-07-04 17:42:06");
  EXPECT_DOUBLE_EQ(version->x(), 760);
  EXPECT_NEAR(version->y(), 600, 5) << "a smaller text stays on the same middle";
  EXPECT_DOUBLE_EQ(version->width(), 200);
  EXPECT_FALSE(version->mouseEnabled());
  // The whole text fits the field, which ends at the stage's right edge.
  EXPECT_LE(version->textWidth() + 4, version->width()) << "font size " << version->getTextFormat().size.value_or(0);
  EXPECT_LE(version->x() + version->width(), 960);
  EXPECT_GE(version->getTextFormat().size.value_or(0), 8) << "still readable";
  // Background, overlay, logo and text, bottom to top; the logo centred.
  ASSERT_GE(view->numChildren(), 4);
  EXPECT_EQ(view->getChildAt(1), view->overlay());
  EXPECT_EQ(view->getChildAt(2), view->logo());
  EXPECT_EQ(view->getChildAt(3), version);
  EXPECT_DOUBLE_EQ(view->logo()->x() + view->logo()->width() / 2, 480);
  EXPECT_DOUBLE_EQ(view->logo()->y() + view->logo()->height() / 2, 320);

  EXPECT_DOUBLE_EQ(view->overlay()->alpha(), 0);
  EXPECT_DOUBLE_EQ(view->logo()->alpha(), 0);
  h.advance(1000);
  EXPECT_NEAR(view->overlay()->alpha(), 0, 0.05);
  h.advance(1500);
  EXPECT_NEAR(view->overlay()->alpha(), 0.7, 0.01);
  // Half a second into its fade.
  EXPECT_GT(view->logo()->alpha(), 0.1);
  EXPECT_LT(view->logo()->alpha(), 0.9);
  EXPECT_FALSE(view->tapsCount());
  EXPECT_EQ(view->prompt(), nullptr);
  h.advance(1100);
  EXPECT_DOUBLE_EQ(view->logo()->alpha(), 1);
  EXPECT_TRUE(view->tapsCount());
  // The prompt blinks: it stays, fades out, fades in, and so on.
  platform::Bitmap* prompt = view->prompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_DOUBLE_EQ(prompt->y(), 470);
  EXPECT_DOUBLE_EQ(prompt->x() + prompt->width() / 2, 480);
  double low = 1, high = 0;
  for (int i = 0; i < 200; ++i) {
    h.frame();
    low = std::min(low, prompt->alpha());
    high = std::max(high, prompt->alpha());
  }
  EXPECT_LT(low, 0.05);
  EXPECT_GT(high, 0.95);
  EXPECT_EQ(trackerEvents(), (Names{"start", "session", "Open", "Click Game Logo"}));
  EXPECT_EQ(tracker->events()[2].values.at("revenue"), "0");
  EXPECT_EQ(tracker->events()[2].values.at("currency"), "USD");
  EXPECT_EQ(tracker->events()[2].values.count("reference"), 0u);
}

TEST_F(LogoViewTest, ATapBeforeTheLogoHasFadedInDoesNothing) {
  start();
  // 3 s after the logo screen opened.
  h.advance(2980);
  h.tap(480, 320);
  h.frame();
  EXPECT_EQ(logo()->termsView(), nullptr);
  EXPECT_TRUE(web->opened().empty());
  EXPECT_EQ(loginScreen(), nullptr);
  EXPECT_NE(logo(), nullptr);
}

TEST_F(LogoViewTest, ANewPlayerSeesTheTermsUntilAgreeingAndLaterStartsGoStraightOn) {
  card::user::UserAgreementView* terms = tapToTerms();
  ASSERT_NE(terms, nullptr);
  EXPECT_TRUE(terms->visible());
  ASSERT_EQ(web->opened().size(), 1u);
  EXPECT_EQ(web->opened()[0].url, server.url("/terms.html"));
  // The page sits 5 inside the frame.
  platform::Rectangle frame = terms->findByName("mv_layer")->getBounds(&stage());
  EXPECT_DOUBLE_EQ(web->opened()[0].viewPort.x, frame.x + 5);
  EXPECT_DOUBLE_EQ(web->opened()[0].viewPort.width, frame.width - 10);
  EXPECT_EQ(loginScreen(), nullptr);

  // Disagree hides it; the next tap shows it again, the page loaded again.
  tapOn(find("btn_disagree"));
  EXPECT_FALSE(terms->visible());
  EXPECT_FALSE(web->isOpen());
  EXPECT_EQ(ria::ShareObjManager::getInstance().getUserAgreement(), 0);
  h.tap(100, 100);
  h.frame();
  EXPECT_EQ(logo()->termsView(), terms);
  EXPECT_TRUE(terms->visible());
  EXPECT_EQ(web->opened().size(), 2u);
  // A tap on the terms page itself does not reach the logo screen.
  h.tap(480, 250);
  h.frame();
  EXPECT_EQ(web->opened().size(), 2u);

  tapOn(find("btn_agree"));
  EXPECT_EQ(ria::ShareObjManager::getInstance().getUserAgreement(), 1);
  EXPECT_EQ(main()->logoView(), nullptr);
  EXPECT_EQ(find("LogoView"), nullptr);
  EXPECT_FALSE(web->isOpen());
  EXPECT_EQ(card::app::Application::getInstance().mainMc(), main());
  ASSERT_NE(loginScreen(), nullptr);
  EXPECT_EQ(loginScreen()->parent(), main());
  EXPECT_NE(find("mc_northEnLoginPanel"), nullptr);
  EXPECT_EQ(trackerEvents().back(), "Tap the Screen");
  EXPECT_EQ(h.runtime().gcHints(), 1u);

  restart();
  start();
  waitForLogo();
  h.tap(480, 320);
  h.frame();
  EXPECT_EQ(find("UserAgreementView"), nullptr);
  EXPECT_TRUE(web->opened().empty());
  EXPECT_EQ(main()->logoView(), nullptr);
  EXPECT_NE(loginScreen(), nullptr);
}

TEST_F(LogoViewTest, WithoutATermsAddressTheTapGoesStraightOn) {
  platform::Settings::instance().set("agreement_url", "");
  start();
  waitForLogo();
  h.tap(480, 320);
  h.frame();
  EXPECT_TRUE(web->opened().empty());
  EXPECT_NE(loginScreen(), nullptr);
  EXPECT_EQ(ria::ShareObjManager::getInstance().getUserAgreement(), 0);
}

// Started with no server named at all (from the desktop's menu, nothing in
// the session's environment): the built-in addresses are this machine's,
// where nobody's server runs. Every tap says so and how to name one, in
// place of a terms page that cannot load and a login that cannot connect;
// one server named is enough to go on.
TEST_F(LogoViewTest, WithNoServerNamedATapSaysSoInsteadOfTheTermsPage) {
  struct Case {
    const char* what;
    std::vector<const char*> unset;
    bool told;
  };
  const Case cases[] = {
      {"no server at all", {"http_root", "passport_root"}, true},
      {"only the game server", {"passport_root"}, false},
      {"only the passport", {"http_root"}, false},
  };
  auto& settings = platform::Settings::instance();
  const std::string game = settings.get("http_root"), passport = settings.get("passport_root");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != cases) restart();
    settings.set("http_root", game);
    settings.set("passport_root", passport);
    for (const char* name : c.unset) settings.erase(name);
    start();
    waitForLogo();
    for (int tap = 0; tap < 2; ++tap) {
      h.tap(480, 320);
      h.frame();
      auto* tip = find("TipView");
      if (!c.told) {
        EXPECT_EQ(tip, nullptr);
        EXPECT_NE(logo()->termsView(), nullptr);
        break;
      }
      ASSERT_NE(tip, nullptr);
      const std::string said = card::dialog::DialogController::getInstance().rememberedText().value_or("");
      EXPECT_EQ(said, card::config::LanConfig::get("server_not_set"));
      // As a player reads it: a word joiner keeps "--" with "set" on one line.
      std::string read = said;
      for (size_t at; (at = read.find("\u2060")) != std::string::npos;) read.erase(at, 3);
      for (const char* how : {"--set http_root=URL --set passport_root=URL", "CARD_SET_HTTP_ROOT"})
        EXPECT_NE(read.find(how), std::string::npos) << how;
      EXPECT_EQ(logo()->termsView(), nullptr);
      EXPECT_TRUE(web->opened().empty());
      EXPECT_EQ(loginScreen(), nullptr);
      EXPECT_NE(logo(), nullptr) << "the logo screen stays";
      // The tip closes with a tap; the next tap on the logo says it again.
      tapOn(tip);
      h.frame();
      EXPECT_EQ(find("TipView"), nullptr);
    }
  }
}

// Against servers of one's own the edition's terms page is often nowhere.
// A page that fails to load would stay a blank panel over the terms: it is
// taken off the screen and a tip says so, and how to name a terms page,
// and one line is written (without the address, an edition secret); agree
// still goes on. A page that loads, or one that never covered the frame,
// says nothing.
TEST_F(LogoViewTest, ATermsPageThatFailsToLoadIsSaidSoAndAgreeStillGoesOn) {
  std::vector<std::string> logged;
  platform::Log::setSink([&logged](platform::Log::Level level, const std::string& category, const std::string& text) {
    if (level == platform::Log::Level::Error && category == "logo") logged.push_back(text);
  });
  struct SinkBack {
    ~SinkBack() { platform::Log::setSink(nullptr); }
  } sinkBack;
  card::user::UserAgreementView* terms = tapToTerms();
  ASSERT_NE(terms, nullptr);
  ASSERT_TRUE(web->isOpen());
  web->fireLocationChange(server.url("/terms.html"));
  web->fireComplete();
  h.frame();
  EXPECT_EQ(find("TipView"), nullptr);
  EXPECT_TRUE(web->isOpen());
  // A failure of a page no longer over the frame (one the system browser
  // did not take, headless) never left it blank: nothing to say.
  web->fireClose();
  web->fireError("no browser");
  h.frame();
  EXPECT_EQ(find("TipView"), nullptr);
  EXPECT_TRUE(logged.empty());

  // Shown again after a disagree, the page fails this time, as the desktop
  // view reports a port where nothing listens.
  tapOn(find("btn_disagree"));
  h.tap(480, 320);
  h.frame();
  ASSERT_TRUE(terms->visible());
  ASSERT_TRUE(web->isOpen());
  web->fireError("Could not connect: Connection refused");
  h.frame();
  ASSERT_NE(find("TipView"), nullptr) << "nothing said";
  std::string said = card::dialog::DialogController::getInstance().rememberedText().value_or("");
  EXPECT_EQ(said, card::config::LanConfig::get("agreement_unreachable"));
  for (size_t at; (at = said.find("\u2060")) != std::string::npos;) said.erase(at, 3);
  for (const char* how : {"--set agreement_url=URL", "--set agreement_url= ", "CARD_SET_AGREEMENT_URL"})
    EXPECT_NE(said.find(how), std::string::npos) << how;
  EXPECT_FALSE(web->isOpen()) << "the blank page stays over the terms";
  EXPECT_TRUE(terms->visible());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("agreement_url"), std::string::npos) << logged[0];
  EXPECT_EQ(logged[0].find("127.0.0.1"), std::string::npos) << logged[0];

  tapOn(find("TipView"));
  EXPECT_EQ(find("TipView"), nullptr);
  tapOn(find("btn_agree"));
  EXPECT_EQ(ria::ShareObjManager::getInstance().getUserAgreement(), 1);
  EXPECT_NE(loginScreen(), nullptr);
}
