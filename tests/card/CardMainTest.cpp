/*
 * Drives the main clip inside the test process, through the start, the window layout and the way
 * to the background and back. The fixture supplies the stage, a fake device, recorded ad events, a
 * test server and a clock that tests move with advance or frame. Many values checked here live in
 * statics and singletons that outlast a single start, so tests save them, set them by hand or read
 * them before starting.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StageLayout.h"
#include "card/ShellFixture.h"
#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/factionBattle/FactionBattleController.h"
#include "card/controller/teamServerBattle/TeamServerBattleController.h"
#include "card/model/user/UserInfo.h"
#include "card/resource/Sounds.h"
#include "platform/app/DisplayDump.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/net/HttpClient.h"

using card::CardMain;
using card::StageLayout;
using card::config::LanConfig;
using card::config::UrlConfig;
using shelltest::ShellTest;
using Names = std::vector<std::string>;

// Sends the application's two background events by hand. The order matters: deactivation records
// the time and the active sounds, and the following activation works from these records.
class CardMainTest : public ShellTest {
 protected:
  void deactivate() {
    platform::Event e(platform::Event::DEACTIVATE);
    h.runtime().application().dispatchEvent(e);
  }
  void activate() {
    platform::Event e(platform::Event::ACTIVATE);
    h.runtime().application().dispatchEvent(e);
  }
};

TEST_F(CardMainTest, TheFirstStartReportsTheInstallTwiceAndLaterStartsThreeTimes) {
  start();
  EXPECT_EQ(adEvents(), (Names{"generic_install", "generic_install", "Open"}));
  // Reading with at makes a missing userId an error too: the key must be there, with an empty
  // value.
  for (const auto& e : ads->events()) EXPECT_EQ(e.values.at("userId"), "") << e.name;

  restart();
  start();
  // The list holds the latest start only: four entries, not the seven that both starts would add
  // up to.
  EXPECT_EQ(adEvents(), (Names{"generic_install", "generic_install", "generic_install", "Open"}));
  restart();
  start();
  // A third start reports the same as the second, so the number of install events does not keep
  // growing.
  EXPECT_EQ(adEvents(), (Names{"generic_install", "generic_install", "generic_install", "Open"}));
}

TEST_F(CardMainTest, TheLoaderShowsItsSplashForOneSecondThenTheMainClipTakesItsPlace) {
  // The loader is added directly instead of through start, so that the test can look at the splash
  // before the main clip replaces it.
  loader = stage().addNew<card::CardLoader>();
  h.frame();
  platform::Bitmap* splash = loader->splash();
  ASSERT_NE(splash, nullptr);
  // Turning by -90 degrees sends a point (x, y) to (y, -x), which lies above the stage; the y of
  // 640 brings it back down. The portrait corner (640, 960) ends at (960, 0).
  EXPECT_DOUBLE_EQ(splash->rotation(), -90);
  EXPECT_DOUBLE_EQ(splash->y(), 640);
  // Turned, the portrait splash covers the landscape area exactly.
  platform::Rectangle r = splash->getBounds(&stage());
  EXPECT_NEAR(r.x, 0, 0.5);
  EXPECT_NEAR(r.y, 0, 0.5);
  EXPECT_NEAR(r.width, 960, 0.5);
  EXPECT_NEAR(r.height, 640, 0.5);
  EXPECT_EQ(stage().quality(), "best");
  // 900 ms is still within the splash's second; the 150 ms added below make 1050 and pass it. No
  // ad event may be sent before the main clip exists.
  h.advance(900);
  EXPECT_EQ(loader->main(), nullptr);
  EXPECT_TRUE(ads->events().empty());
  h.advance(150);
  ASSERT_NE(loader->main(), nullptr);
  EXPECT_EQ(loader->splash(), nullptr);
  EXPECT_NE(loader->main()->logoView(), nullptr);
  EXPECT_EQ(stage().quality(), "high");
}

TEST_F(CardMainTest, TheOnStageSetUpFixesTheEditionValues) {
  platform::Settings::instance().set("forum_url", "https://forum.test/");
  // These defaults are shared by the whole process, so they are saved here and put back once they
  // have been checked.
  platform::HttpDefaults before = platform::HttpClient::defaults();
  platform::HttpDefaults changed = before;
  // Deliberately different from what the set-up must leave behind, so the checks below cannot pass
  // on values that were already there.
  changed.idleTimeoutMs = 1;
  changed.noCache = false;
  platform::HttpClient::setDefaults(changed);
  // Read before the start because the set-up is expected to append "10" to it. Taking the present
  // value keeps the check right even if an earlier start has already changed this static.
  const std::string stagePath = UrlConfig::GET_ALL_STAGE_DATA_URL;
  start();
  // The settings are shared as well; the address has been copied into UrlConfig by now, so the
  // entry can go before other tests see it.
  platform::Settings::instance().erase("forum_url");

  EXPECT_EQ(LanConfig::FONT_MB, "MicroBlack_EN");
  EXPECT_EQ(LanConfig::FONT_NUM, "141-CAI978_EN");
  EXPECT_EQ(UrlConfig::BBS_URL, "https://forum.test/");
  EXPECT_FALSE(UrlConfig::WWW.empty());
  EXPECT_FALSE(CardMain::IsWeb);
  EXPECT_EQ(platform::HttpClient::defaults().idleTimeoutMs, 15000);
  EXPECT_TRUE(platform::HttpClient::defaults().noCache);
  platform::HttpClient::setDefaults(before);
  EXPECT_EQ(UrlConfig::LOCALIMAGEDIR, "assets/");
  EXPECT_EQ(UrlConfig::platform, "ANDROID");
  EXPECT_EQ(ria::HttpLoader::platform, "ANDROID");
  EXPECT_EQ(UrlConfig::language, "EN");
  EXPECT_EQ(ria::HttpLoader::language, "EN");
  EXPECT_EQ(ria::HttpLoader::ver_client, "1.8.0");
  EXPECT_EQ(ria::HttpLoader::ver_build, "2016-07-04 17:42:06");
  const std::string root = server.url("/pass/");
  EXPECT_EQ(UrlConfig::PASSPORT_WEB, root + "pp/start.do");
  EXPECT_EQ(UrlConfig::PASSPORT_SERVICE, root + "pp/userService.do");
  EXPECT_EQ(UrlConfig::PAYPAL_PASSPORT_WEB, root + "pp/pay.do");
  EXPECT_EQ(UrlConfig::PASSPORT_HTTP, root + "pp/httpService.do");
  EXPECT_EQ(UrlConfig::PPEGAME_ORDERINFO, server.url("/pass"));
  EXPECT_EQ(UrlConfig::GET_ALL_STAGE_DATA_URL, stagePath + "10");
  EXPECT_EQ(stage().scaleMode(), "showAll");
  EXPECT_FALSE(main()->tabChildren());
  // The texts of the edition are in place, and none of the secrets is
  // shown by the settings' description.
  EXPECT_EQ(LanConfig::get("app_back"), "Do you want to leave the game?");
  std::string described = platform::Settings::instance().describe();
  EXPECT_EQ(described.find(server.url("/terms.html")), std::string::npos) << described;
}

TEST(StageLayoutTest, AlignmentAndBorderFollowTheScreensProportions) {
  // The long side divided by the short side decides. Exactly 1.5 gives "T" without a border, more
  // gives "T" with one (1920 / 1080 is about 1.78), less gives "L" with one (1024 / 768 is about
  // 1.33). The last case tests how strict the comparison is: 1282 / 854 is about 1.501 and already
  // needs a border.
  struct Case {
    int w, h;
    const char* align;
    bool border;
  } cases[] = {
      {960, 640, "T", false},  {1440, 960, "T", false}, {640, 960, "T", false},  // exactly 3:2
      {1920, 1080, "T", true}, {1080, 1920, "T", true},                          // 16:9, either way up
      {1024, 768, "L", true},  {2048, 1536, "L", true},                          // 4:3
      {1282, 854, "T", true},                                                    // a hair wider than 3:2
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StageLayout::alignFor(c.w, c.h), c.align) << c.w << "x" << c.h;
    EXPECT_EQ(StageLayout::needsBorder(c.w, c.h), c.border) << c.w << "x" << c.h;
  }
}

TEST(StageLayoutTest, OnlyTheTwoLandscapeRotationsPass) {
  EXPECT_TRUE(StageLayout::acceptsOrientation("rotatedLeft"));
  EXPECT_TRUE(StageLayout::acceptsOrientation("rotatedRight"));
  for (const char* o : {"default", "upsideDown", "unknown", "faceUp", ""})
    EXPECT_FALSE(StageLayout::acceptsOrientation(o)) << o;
}

TEST_F(CardMainTest, AWideWindowGetsTheBorderCentredOnTheGameAreaAndKeptOnTop) {
  // The device's screen does not count on the desktop: the window does.
  device->setScreenSize({960, 640});
  stage().setWindowSize(1920, 1080);
  start();
  EXPECT_EQ(stage().align(), "T");
  platform::Bitmap* border = main()->border();
  ASSERT_NE(border, nullptr);
  ASSERT_NE(border->bitmapData(), nullptr);
  // Half of what the bitmap has beyond the game area hangs over on each side: a bitmap 1200 wide
  // would stand at x = -120.
  EXPECT_DOUBLE_EQ(border->x(), -(border->bitmapData()->width() - 960) / 2.0);
  EXPECT_DOUBLE_EQ(border->y(), -(border->bitmapData()->height() - 640) / 2.0);
  // Opaque around the game area, clear inside it.
  auto* data = border->bitmapData().get();
  // The top byte of a pixel is its alpha: 0xFF is opaque, 0 is clear.
  EXPECT_EQ(data->getPixel32(2, 2) >> 24, 0xFFu);
  EXPECT_EQ(data->getPixel32(data->width() / 2, data->height() / 2) >> 24, 0u);
  platform::Sprite* layer = stage().overlay();
  // A new child is added above the border, and the last index is the topmost. The next frame has
  // to lift the border back over it.
  layer->addNew<platform::Sprite>();
  EXPECT_NE(layer->getChildAt(layer->numChildren() - 1), border);
  h.frame();
  EXPECT_EQ(layer->getChildAt(layer->numChildren() - 1), border);

  restart();
  stage().setWindowSize(1024, 768);
  start();
  EXPECT_EQ(stage().align(), "L");
  EXPECT_NE(main()->border(), nullptr);
  restart();
  // Screen and window now disagree: 1920 by 1080 would need a border, 1440 by 960 is exactly 3:2
  // and needs none. Having no border shows that the window was the one measured.
  device->setScreenSize({1920, 1080});
  stage().setWindowSize(1440, 960);
  start();
  EXPECT_EQ(main()->border(), nullptr);
}

TEST_F(CardMainTest, TheBorderAndAlignmentFollowTheWindowWhenItIsResized) {
  stage().setWindowSize(960, 640);
  start();
  EXPECT_EQ(main()->border(), nullptr);
  struct Step {
    int w, h;
    const char* align;
    bool border;
  } steps[] = {{1920, 1080, "T", true}, {1440, 900, "T", true},  {1024, 768, "L", true},
               {1440, 960, "T", false}, {1920, 1200, "T", true}, {960, 640, "T", false}};
  // The order covers the changes between states: no border to border, one bordered size to
  // another, "T" to "L" and back, and the border's removal. The layout has to follow within one
  // frame of the resize.
  for (const Step& st : steps) {
    stage().setWindowSize(st.w, st.h);
    h.frame();
    EXPECT_EQ(stage().align(), st.align) << st.w << "x" << st.h;
    EXPECT_EQ(main()->border() != nullptr, st.border) << st.w << "x" << st.h;
    // Never more than one border in the overlay layer.
    EXPECT_EQ(stage().overlay()->numChildren(), st.border ? 1 : 0) << st.w << "x" << st.h;
  }
}

TEST_F(CardMainTest, TapsOnTheGameReachItThroughTheBorder) {
  // The height is called h2 because h is the fixture's harness, which the loop body uses.
  for (auto [w, h2] : {std::pair{1920, 1080}, {1440, 900}, {1024, 768}}) {
    stage().setWindowSize(w, h2);
    start();
    ASSERT_NE(main()->border(), nullptr) << w << "x" << h2;
    // Over the logo screen, the border in the overlay layer covers the
    // whole stage; the logo screen is what a tap finds.
    platform::InteractiveObject* target = stage().hitTarget(480, 320);
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target, stage().overlay());
    // The cast brings the target to the common base class, so that the two pointers can be
    // compared.
    EXPECT_NE(static_cast<platform::DisplayObject*>(target), main()->border());
    // The tap counts only once the logo has had its time. The terms it opens are not accepted, so
    // btn_agree comes up again after the restart at the next size.
    waitForLogo();
    h.tap(480, 320);
    h.frame();
    EXPECT_NE(platform::findVisibleByName(stage(), "btn_agree"), nullptr) << w << "x" << h2;
    restart();
  }
}

TEST_F(CardMainTest, BackFromTheBackgroundTheMusicPlaysAgainButNoEffect) {
  start();
  card::resource::Sounds::playMusic(card::resource::Sounds::BATTLE_MUSIC);
  card::resource::Sounds::playSound(card::resource::Sounds::ROUND_BUTTON, 5);
  ASSERT_EQ(ria::SoundManager::getInstance().getActiveSounds().size(), 2u);
  deactivate();
  EXPECT_TRUE(ria::SoundManager::getInstance().getActiveSounds().empty());
  // The list keeps both names, music and effect; the choice of what to play again is made on
  // activation.
  EXPECT_EQ(main()->soundsAtDeactivation().size(), 2u);
  h.advance(2000);
  activate();
  EXPECT_EQ(ria::SoundManager::getInstance().getActiveSounds(), Names{card::resource::Sounds::BATTLE_MUSIC});
  // The list is kept for the next time.
  EXPECT_EQ(main()->soundsAtDeactivation().size(), 2u);
}

TEST_F(CardMainTest, AwayTwelvePointNineSecondsWhileLoggedInShortensTheCountdownsByTwelve) {
  // The answer has to be ready before activation, which sends the profile request.
  server.answer("/game/user.php", testsupport::FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
  start();
  auto& cross = card::teamServerBattle::TeamServerBattleController::getInstance();
  cross.obj = platform::Json{{"actStatus", {{"countDown", 100}}}};
  auto& faction = card::factionBattle::FactionBattleController::getInstance();
  // With 12 seconds taken off, the four values cover the cases: 100 becomes 88, 5 stops at 0
  // instead of going to -7, 12 ends exactly at 0 and 13 leaves 1.
  faction.allMapInfoShowCdTime = 100;
  faction.actionTime = 5;
  faction.moveCdTime = 12;
  faction.collectCdTime = 13;
  card::user::UserInfo::getInstance().isLogin = true;

  deactivate();
  EXPECT_GT(main()->deactivatedAt(), 0);
  // 12.9 seconds count as 12 whole ones; rounding up would give 87 instead of 88 below.
  h.advance(12900);
  activate();
  EXPECT_EQ(cross.countDown(), 88);
  EXPECT_EQ(faction.allMapInfoShowCdTime, 88);
  EXPECT_EQ(faction.actionTime, 0);
  EXPECT_EQ(faction.moveCdTime, 0);
  EXPECT_EQ(faction.collectCdTime, 1);
  // Both times are cleared once the correction is done.
  EXPECT_EQ(main()->deactivatedAt(), 0);
  EXPECT_EQ(main()->activatedAt(), 0);
  // The profile is reloaded.
  ASSERT_TRUE(h.runUntil([&] { return !server.requestsTo("/game/user.php").empty(); }));
  auto req = server.requestsTo("/game/user.php").front();
  EXPECT_NE(req.query.find("do=GetUserinfo"), std::string::npos) << req.query;
  EXPECT_NE(req.query.find("OpenCardChip=1"), std::string::npos) << req.query;
  EXPECT_EQ(req.param("pvpNewVersion"), "1");
}

TEST_F(CardMainTest, BackFromTheBackgroundDuringANewPlayerLessonNothingIsCorrected) {
  start();
  auto& cross = card::teamServerBattle::TeamServerBattleController::getInstance();
  cross.obj = platform::Json{{"actStatus", {{"countDown", 100}}}};
  card::user::UserInfo::getInstance().isLogin = true;
  // Each flag is set alone and cleared again, so every one of them must be enough by itself to
  // prevent the correction.
  for (bool* flag : guideFlags()) {
    *flag = true;
    deactivate();
    const double away = main()->deactivatedAt();
    h.advance(30000);
    activate();
    EXPECT_EQ(cross.countDown(), 100);
    // The skipped correction also leaves the recorded time in place, where a completed one resets
    // it to 0. The next deactivation in the loop records a new one.
    EXPECT_EQ(main()->deactivatedAt(), away);
    *flag = false;
  }
  // Gives a request that was wrongly sent some time to arrive before the server's count is
  // checked.
  h.advance(100);
  EXPECT_EQ(server.requestCount(), 0u);

  // Logged out, nothing is corrected either.
  card::user::UserInfo::getInstance().isLogin = false;
  deactivate();
  h.advance(30000);
  activate();
  EXPECT_EQ(cross.countDown(), 100);
}
