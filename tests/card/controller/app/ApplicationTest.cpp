/*
 * Drives the game application from start-up to the login, through the after-login start and out
 * again by logout, against a fake HTTP server. The usual order is startToLogin(), then
 * dataOnDevice() so that the static data counts as loaded, then login(), which calls
 * initControllers() and waits for the profile answer. The key answer comes before the profile
 * request and decides whether the start goes on and whether a signing function is installed.
 * Controllers, views and settings are reached through singletons, and frames are stepped by hand,
 * so the frame loop can be checked one frame at a time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/ShellFixture.h"
#include "card/controller/app/FrameLoop.h"
#include "card/controller/app/SigningKey.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/chat/TeamServerChatController.h"
#include "card/controller/guide/FightGuideController.h"
#include "card/controller/local/LocalController.h"
#include "card/controller/main/MainController.h"
#include "card/controller/shop/GooglePlayBillingV3Controller.h"
#include "card/controller/sign/SignController.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/user/AndroidFacebookController.h"
#include "card/controller/user/PassportController.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/dialog/TipView.h"
#include "card/view/main/MainView.h"
#include "card/view/update/UpdateView.h"
#include "card/view/user/PassportView.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"

using card::app::Application;
using card::app::FrameLoop;
using shelltest::ShellTest;
using testsupport::FakeHttpServer;
using Json = platform::Json;
using Names = std::vector<std::string>;

namespace {

// A back button of the editor-drawn kind.
class ReturnButton : public platform::Sprite {
 public:
  // The class name is all that sets this sprite apart from a plain one. It has no button mode, so
  // a close sound for it can't come from the rule for ordinary buttons.
  const char* className() const override { return "btn_returnBtn"; }
};

// Serves the two kinds of user.php request the start makes, the key and the profile, and adds
// helpers that look at the main clip, the stage and the recorded requests.
class ApplicationTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The outer status 1 marks a good answer, while the inner status 0 offers no signing module.
    // By default the start therefore goes on without a signing function.
    keyAnswer = Json{{"status", 1}, {"data", {{"status", 0}}}};
    // The handler builds the key answer when the request arrives, so a test may still change it
    // with setKeyAnswer() after SetUp. A user.php request without do=GetKey gets the same profile,
    // and later checks rely on its figures: 1500 coins, energy 30 of 50, Uid 777.
    server.answerWith("/game/user.php", [this](const FakeHttpServer::Request& r) {
      if (r.query.find("do=GetKey") != std::string::npos) return FakeHttpServer::Answer::json(keyText());
      return FakeHttpServer::Answer::json(
          R"({"status":1,"data":{"Uid":"777","Coins":1500,"Cash":40,"Energy":30,"EnergyMax":50}})");
    });
  }
  // Serialises under the same lock setKeyAnswer() takes, so a request gets either the old answer
  // or the new one whole, even if the server calls the handler on another thread.
  std::string keyText() {
    std::lock_guard<std::mutex> lock(keyMutex_);
    return keyAnswer.dump();
  }
  void setKeyAnswer(Json answer) {
    std::lock_guard<std::mutex> lock(keyMutex_);
    keyAnswer = std::move(answer);
  }
  // Counts the recorded user.php requests whose query contains the text, wherever it stands in the
  // query. The record grows over a test, so a caller waiting for a new request must compare with
  // an earlier count.
  size_t requestsOf(const char* what) {
    size_t n = 0;
    for (const auto& r : server.requestsTo("/game/user.php"))
      if (r.query.find(what) != std::string::npos) ++n;
    return n;
  }
  Application& app() { return Application::getInstance(); }
  // The static data counts as read from the files (the static-data layer
  // has tests of its own; one case below runs it for real).
  void dataOnDevice() {
    // The first function reports whether the tables could be loaded. Answering true skips the
    // download, so the second function, which would run it, can stay null. Call this before
    // initControllers().
    Application::setStaticData({[] { return true; }, nullptr, nullptr, nullptr});
  }
  // The login has succeeded: the after-login start, until the profile
  // answer is in.
  void login() {
    // Taken before the start so that a second login in the same test waits for its own profile
    // request: with one already recorded, the wait ends at two.
    size_t profiles = requestsOf("do=GetUserinfo");
    app().initControllers();
    // A failed ASSERT leaves only this helper, and the calling test runs on. Waiting for no
    // pending request as well makes sure the answer has arrived, not just that the request was
    // sent.
    ASSERT_TRUE(
        h.runUntil([&] { return requestsOf("do=GetUserinfo") > profiles && !ria::HttpLoader::pendingCount(); }));
    h.frame();
  }
  card::bottomBar::BottomBar& bar() { return ria::Singleton::getInstance<card::bottomBar::BottomBar>(); }
  // Looks at direct children of the main clip only and compares the class name exactly, so a
  // nested view isn't counted.
  int childrenOfType(const char* kind) {
    int n = 0;
    for (const auto& c : main()->children())
      if (std::string(c->className()) == kind) ++n;
    return n;
  }
  // Finds the message boxes among the stage's direct children, in child order. The pointers don't
  // own the boxes, so callers fetch the list again after a tap that may close one.
  std::vector<card::dialog::InfoView*> boxes() {
    std::vector<card::dialog::InfoView*> out;
    for (const auto& c : stage().children())
      if (auto* v = dynamic_cast<card::dialog::InfoView*>(c.get())) out.push_back(v);
    return out;
  }
  // Sends a full press and release, then runs a frame so that a box opened or closed by the key
  // has settled before the caller looks.
  void pressBack() {
    stage().keyDown(platform::KeyboardEvent::BACK);
    stage().keyUp(platform::KeyboardEvent::BACK);
    h.frame();
  }

  // Guarded by keyMutex_; go through setKeyAnswer() once the server can be asked.
  Json keyAnswer;
  std::mutex keyMutex_;
};

// The order matters to the failure test as well as the name check: "update of ArenaController" is
// the 11th of the 37 steps, and that test cuts the list there.
const Names kLoopOrder = {
    "update of MainController",
    "update of WorldBossController",
    "update of SocialController",
    "update of DeployController",
    "update of EditMainController",
    "update of FriendController",
    "updateHandler of StageController",
    "update of UpgradeController",
    "update of AchievementController",
    "update of FightRecordController",
    "update of ArenaController",
    "updateMoveMent of BottomBar",
    "update of MuseController",
    "update of MazeController",
    "update of ShopController",
    "update of IllustratedController",
    "update of ActionController",
    "update of SettingsController",
    "update of VideoController",
    "update of CardFightController",
    "update of EvolutionController",
    "update of WorldBossRewardController",
    "update of MeritoriousController",
    "update of LegionController",
    "memory hint",
    "update of AndroidRecharge",
    "update of CorpsBattleController",
    "update of ScrollInfoController",
    "update of DwarfShopController",
    "update of CardTreatingController",
    "update of DungeonsController",
    "update of PvpController",
    "update of FactionBattleController",
    "update of CardCollectController",
    "update of TeamServerBattleController",
    "update of TeamMazeMapController",
    "update of PeakednessController",
};

}  // namespace

TEST_F(ApplicationTest, InitInstallsTheTextLookupTheLogAddressAndTheLogin) {
  startToLogin();
  ASSERT_TRUE(app().isStarted());
  EXPECT_EQ(app().mainMc(), main());
  EXPECT_EQ(Application::langFunc("no_such_key"), "TODO" + std::string("no_such_key"));
  card::config::LanConfig::LAN["empty_text"] = "";
  EXPECT_EQ(Application::langFunc("empty_text"), "");
  EXPECT_EQ(app()._("app_back"), "Do you want to leave the game?");
  EXPECT_EQ(card::shop::GooglePlayBillingV3Controller::getInstance().productIds(),
            (Names{"com.quellan.vodero.ea.crystal320", "com.quellan.vodero.ea.crystal650",
                   "com.quellan.vodero.ea.crystal1100", "com.quellan.vodero.ea.crystal2200",
                   "com.quellan.vodero.ea.crystal6000", "com.quellan.vodero.ea.paypalcash320"}));

  // The error log goes to the game-server root of the moment init ran,
  // whatever the login makes of the root later.
  card::config::UrlConfig::HTTPROOT = server.url("/elsewhere/");
  // The root now points to /elsewhere/, so a request arriving at /game/login.php shows that the
  // log address was fixed earlier and isn't worked out again for each line.
  ria::HttpLoader::log("Passport", "a line");
  ASSERT_TRUE(h.runUntil([&] { return !server.requestsTo("/game/login.php").empty(); }));
  EXPECT_NE(server.requestsTo("/game/login.php")[0].query.find("do=Log"), std::string::npos);

  // An answer that is no JSON comes back as an error answer with the text
  // of "http_json", which the filter shows.
  server.answer("/elsewhere/bad.php", FakeHttpServer::Answer::text("<html>"));
  ria::HttpLoader::httpJson(server.url("/elsewhere/bad.php"), [](const Json&) {});
  ASSERT_TRUE(h.runUntil([&] { return ria::HttpLoader::pendingCount() == 0; }));
  h.frame();
  EXPECT_EQ(card::dialog::DialogController::getInstance().rememberedText(),
            std::optional<std::string>(card::config::LanConfig::get("http_json")));
}

TEST_F(ApplicationTest, AFailureNoHandlerCatchesStopsThatHandlerAndTheProgramGoesOn) {
  startToLogin();
  std::vector<std::string> logged;
  // The sink holds a reference to the local list, so it is taken out again before the test ends.
  platform::Log::setSink([&](platform::Log::Level, const std::string& category, const std::string& message) {
    if (category == "app") logged.push_back(message);
  });
  int after = 0;
  // The throwing handler is registered first, so the count of the second shows that dispatch
  // carries on past a failure rather than having finished before it.
  main()->addEventListener("poke", [](platform::Event&) { throw std::runtime_error("broken handler"); });
  main()->addEventListener("poke", [&](platform::Event&) { ++after; });
  main()->dispatchEvent("poke");
  platform::Log::setSink(nullptr);
  EXPECT_EQ(after, 1);
#ifndef NDEBUG
  // The log line is checked only in builds without NDEBUG; that the second handler runs is checked
  // in both kinds.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("broken handler"), std::string::npos);
#endif
}

TEST_F(ApplicationTest, TapsPlayTheCloseSoundOnBackButtonsAndTheRoundSoundOnOtherButtons) {
  ReturnButton back;
  platform::Sprite button;
  button.setButtonMode(true);
  platform::Sprite picture;
  platform::TextField text;
  platform::SimpleButton simple;
  // The cases cover the choice in turn: the back button's class name gives the close sound, button
  // mode or a SimpleButton gives the round one, and a plain sprite, a text field or null gives no
  // sound at all.
  EXPECT_EQ(Application::clickSoundFor(&back), std::optional<std::string>(card::resource::Sounds::CLOSE_VIEW));
  EXPECT_EQ(Application::clickSoundFor(&button), std::optional<std::string>(card::resource::Sounds::ROUND_BUTTON));
  EXPECT_EQ(Application::clickSoundFor(&simple), std::optional<std::string>(card::resource::Sounds::ROUND_BUTTON));
  EXPECT_EQ(Application::clickSoundFor(&picture), std::nullopt);
  EXPECT_EQ(Application::clickSoundFor(&text), std::nullopt);
  EXPECT_EQ(Application::clickSoundFor(nullptr), std::nullopt);

  startToLogin();
  auto* b = main()->addNew<platform::Sprite>();
  b->setButtonMode(true);
  // The filled 40 by 40 square gives the otherwise empty sprite an area that a tap can hit.
  b->graphics().beginFill(0xFF0000);
  b->graphics().drawRect(0, 0, 40, 40);
  b->setPosition(5, 5);
  int reached = 0;
  b->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++reached; });
  tapOn(b);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(ria::SoundManager::getInstance().getActiveSounds(), Names{card::resource::Sounds::ROUND_BUTTON});
  // Clears the first tap's sound, so the check after the second tap sees only what that tap
  // started.
  ria::SoundManager::getInstance().stopAll();
  // With the effects switched off nothing plays.
  card::settings::SettingsInfo::getInstance().isAudioOpen = false;
  tapOn(b);
  EXPECT_TRUE(ria::SoundManager::getInstance().getActiveSounds().empty());
}

TEST_F(ApplicationTest, TheBackKeyAsksOnceWhetherToLeaveAndOnlyOkEndsTheProgram) {
  std::vector<int> exits;
  // Records the exit code in place of ending the process, which would take the test run down with
  // it.
  Application::setExitHandler([&](int code) { exits.push_back(code); });
  startToLogin();
  // Three presses must leave one box: a press while the question is showing adds no other.
  for (int i = 0; i < 3; ++i) pressBack();
  ASSERT_EQ(boxes().size(), 1u);
  auto* message = dynamic_cast<platform::TextField*>(boxes()[0]->findByName("txt_message"));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(), "Do you want to leave the game?");
  // The key went no further than the application.
  int heard = 0;
  // The question is still open during this press, so the check covers the key being held back in
  // that state too.
  main()->addEventListener(platform::KeyboardEvent::KEY_DOWN, [&](platform::Event&) { ++heard; });
  pressBack();
  EXPECT_EQ(heard, 0);

  tapOn(boxes()[0]->findByName("CANCEL"));
  h.frame();
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(exits.empty());
  // Asking again after CANCEL shows that the guard against a second box is lifted once the first
  // is closed.
  pressBack();
  ASSERT_EQ(boxes().size(), 1u);
  tapOn(boxes()[0]->findByName("OK"));
  // Exactly one exit with code 0 is recorded, which also shows that the CANCEL path added none.
  EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(ApplicationTest, TheAfterLoginStartBringsUpTheLobbyTheBarTheLoopAndTheMusic) {
  startToLogin();
  dataOnDevice();
  // Saved before the login because the after-login start reads the stored settings; the check on
  // isAutoFightOpen below depends on this order.
  ria::ShareObjManager::getInstance().saveSettingsInfo(Json{{"isAutoFightOpen", true}});
  login();
  EXPECT_EQ(ria::HttpLoader::att, std::optional<std::string>("1"));
  EXPECT_EQ(requestsOf("do=GetKey"), 1u);
  EXPECT_FALSE(ria::HttpLoader::func) << "no module was offered";
  EXPECT_EQ(adEvents().back(), "Update");
  EXPECT_TRUE(card::settings::SettingsInfo::getInstance().isAutoFightOpen);

  auto* lobby = card::main::MainController::getInstance().mainView.get();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->parent(), main());
  EXPECT_FALSE(lobby->findByName("btn_thief")->visible());
  EXPECT_FALSE(lobby->findByName("btn_dwarfShop")->visible());
  EXPECT_EQ(dynamic_cast<platform::TextField*>(lobby->findByName("txt_gold"))->text(), "1500");
  EXPECT_TRUE(card::user::UserInfo::getInstance().isLogin);
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.Uid, "777");
  EXPECT_EQ(card::sign::SignController::getInstance().profileChanges(), 1);
  EXPECT_TRUE(card::chat::ChatController::getInstance().isInitialised());

  EXPECT_EQ(bar().parent(), main());
  EXPECT_DOUBLE_EQ(bar().x(), 0);
  EXPECT_DOUBLE_EQ(bar().y(), 510);
  EXPECT_EQ(bar().options(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(app().loopStarted());
  EXPECT_EQ(ria::SoundManager::getInstance().getActiveSounds(), Names{card::resource::Sounds::STAGE_MUSIC});
  EXPECT_FALSE(card::dialog::DataLoading::isShown("InitLocaleStaticData"));

  // The energy figure runs towards the profile's energy, a unit a frame.
  auto* counter = dynamic_cast<platform::TextField*>(bar().findByName("txt_moveAbility"));
  ASSERT_NE(counter, nullptr);
  // At one unit a frame, 40 frames cover the profile's energy of 30 even from zero, with some left
  // over to show that the counter stops at "30/50" instead of running past it.
  for (int i = 0; i < 40; ++i) h.frame();
  EXPECT_EQ(counter->text(), "30/50");
  EXPECT_FALSE(bar().isAnimating());
}

TEST_F(ApplicationTest, TheLoopRunsItsStepsInOrderAndAFailingStepSkipsOnlyTheRestOfThatFrame) {
  startToLogin();
  dataOnDevice();
  login();
  FrameLoop& loop = app().frameLoop();
  EXPECT_EQ(loop.names(), kLoopOrder);

  std::vector<std::string> ran;
  bool failOnce = true;
  // Wraps each step so that it notes its name before running. The first replace() hands back the
  // real step while putting null in its place, and the second installs the wrapper under the same
  // name, so the order is kept.
  for (const std::string& name : loop.names()) {
    std::function<void()> inner = loop.replace(name, nullptr);
    loop.replace(name, [&ran, &failOnce, name, inner] {
      ran.push_back(name);
      // Fails in the first frame only. The name is noted before the throw, so the failing step
      // itself counts among those that ran.
      if (name == "update of ArenaController" && failOnce) {
        failOnce = false;
        throw std::runtime_error("arena broke");
      }
      inner();
    });
  }
  std::vector<std::string> logged;
  platform::Log::setSink([&](platform::Log::Level, const std::string& category, const std::string& message) {
    if (category == "app") logged.push_back(message);
  });
  h.frame();
  // Eleven names reach up to and including the ArenaController step; the 26 after it are skipped
  // in this frame. The next frame must run all 37 again.
  Names firstFrame(kLoopOrder.begin(), kLoopOrder.begin() + 11);
  EXPECT_EQ(ran, firstFrame);
  ran.clear();
  h.frame();
  platform::Log::setSink(nullptr);
  EXPECT_EQ(ran, kLoopOrder);
#ifndef NDEBUG
  // Two frames ran but one step failed once, so one line is expected.
  EXPECT_EQ(logged.size(), 1u);
#endif
}

TEST_F(ApplicationTest, TheCollectionHintComesOnAboutOneFrameInTwenty) {
  startToLogin();
  dataOnDevice();
  login();
  // Seeded after the login, so the draws made while starting up don't shift the sequence and the
  // count is repeatable.
  platform::seedRandom(20160704);
  const uint64_t before = h.runtime().gcHints();
  for (int i = 0; i < 2000; ++i) h.frame();
  const uint64_t hints = h.runtime().gcHints() - before;
  // One in twenty of 2000 frames is 100 hints on average. The spread is about 10, so the limits of
  // 60 and 140 lie roughly four spreads away on either side.
  EXPECT_GT(hints, 60u);
  EXPECT_LT(hints, 140u);
}

TEST_F(ApplicationTest, AnOfferedSigningModuleIsTakenAsDataAndItsKeyIsBuiltFromTheSettings) {
  platform::Settings::instance().set("sign_module_key", "MODULE");
  // Two key children as x,y pairs. The first gives 10.5 rounded to 11, then 20.4 rounded to 20
  // followed by index 0, hence "11|200|"; the second gives 3, then 4 and index 1, hence "3|41|".
  platform::Settings::instance().set("sign_key_clip", "10.5,20.4;3,4");
  // The inner status 1 is what offers a module; the class and function names given here are the
  // ones the application must report back.
  setKeyAnswer(Json{{"status", 1},
                    {"data", {{"status", 1}, {"filename", "KeyEntry"}, {"func", "getKey"}, {"filecontent", "AAAA"}}}});
  startToLogin();
  dataOnDevice();
  login();
  EXPECT_EQ(app().moduleClassName(), "KeyEntry");
  EXPECT_EQ(app().moduleFunctionName(), "getKey");
  ASSERT_TRUE(ria::HttpLoader::func);
  // Rounded x, "|", rounded y and the child's index, "|", for each key child.
  EXPECT_EQ(Application::getKey(), "11|200|3|41|");
  // The signing text joins three parts with "$": the module key from the settings, the key from
  // AndroidANE and the clip text from getKey().
  EXPECT_EQ(ria::HttpLoader::func(), "MODULE$" + card::util::AndroidANE::getInstance().getKey() + "$11|200|3|41|");
  EXPECT_NE(card::main::MainController::getInstance().mainView.get(), nullptr);

  // The logout takes the key away until the next login.
  app().logout();
  EXPECT_FALSE(ria::HttpLoader::func);
  login();
  // The server still offers the module, so the second login installs the function again after the
  // logout cleared it.
  EXPECT_TRUE(ria::HttpLoader::func);
}

TEST(SigningKeyTest, TheKeyClipTextFollowsTheChildrenByNameAndIndex) {
  platform::Sprite clip;
  // Takes index 0 without being a key, so the indices in the result are places among all children
  // and not among the keys alone.
  clip.addNew<platform::Sprite>()->setName("decoration");
  auto* k1 = clip.addNew<platform::Sprite>();
  k1->setName("btn_key1");
  // Halves round upwards: -2.5 becomes -2, not -3, while 7.49 becomes 7. With child index 1 this
  // key reads "-2|71|".
  k1->setPosition(-2.5, 7.49);
  auto* k0 = clip.addNew<platform::Sprite>();
  k0->setName("btn_key0");
  k0->setPosition(100.5, 0.5);
  clip.addNew<platform::Sprite>()->setName("btn_key3");  // after a gap: not read
  // Keys are read by the number in their name, not by child order. So btn_key0 comes first with
  // 101, then 1 and its index 2, giving "101|12|", and btn_key1 follows. Reading ends at the
  // missing btn_key2.
  EXPECT_EQ(card::app::SigningKey::keyClipText(clip), "101|12|-2|71|");
  platform::Sprite empty;
  EXPECT_EQ(card::app::SigningKey::keyClipText(empty), "");
}

TEST_F(ApplicationTest, AKeyAnswerTheFilterTakesStopsTheStartThere) {
  setKeyAnswer(Json{{"status", 0}, {"type", 1313}, {"message", "nope"}});
  startToLogin();
  dataOnDevice();
  // Called directly because login() waits for a profile request, which must never be sent here.
  app().initControllers();
  ASSERT_TRUE(h.runUntil([&] { return requestsOf("do=GetKey") == 1 && !ria::HttpLoader::pendingCount(); }));
  // Gives a start that wrongly went on the time to show itself before the checks that nothing
  // happened.
  h.advance(100);
  EXPECT_EQ(card::main::MainController::getInstance().mainView.get(), nullptr);
  EXPECT_FALSE(app().loopStarted());
  EXPECT_EQ(requestsOf("do=GetUserinfo"), 0u);
}

TEST_F(ApplicationTest, MissingStaticDataIsDownloadedBeforeTheControllersStart) {
  startToLogin();
  std::function<void()> whenDone;
  int loads = 0;
  // The load function reports that no data is there, so the application must turn to the second
  // function. That one only keeps the callback, which lets the test hold the download open and
  // finish it when it chooses.
  Application::setStaticData({[&] {
                                ++loads;
                                return false;
                              },
                              [&](std::function<void()> done) { whenDone = std::move(done); }, nullptr, nullptr});
  app().initControllers();
  ASSERT_TRUE(h.runUntil([&] { return static_cast<bool>(whenDone); }));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(card::main::MainController::getInstance().mainView.get(), nullptr);
  // The controllers start within this call: the lobby and the loop are checked straight after it,
  // with no frame in between.
  whenDone();
  EXPECT_NE(card::main::MainController::getInstance().mainView.get(), nullptr);
  EXPECT_TRUE(app().loopStarted());
}

TEST_F(ApplicationTest, LogoutResetsThePlayersStateAndASecondLoginAddsNoSecondLoopOrBar) {
  startToLogin();
  dataOnDevice();
  login();
  card::chat::ChatController::getInstance().nickname = "Fox";
  card::guide::FightGuideController::getInstance().step = 4;
  card::stage::StageController::curSelectMapIdx = 3;
  card::user::AndroidFacebookController::getInstance().isLogin = true;
  card::arena::ThiefInfo::getInstance().ThievesList.emplace_back();
  card::chat::TeamServerChatController::getInstance().lists.arr_msg_all.push_back("hello");
  // Kept across the logout and read again afterwards, so the lobby view has to outlive it; the
  // logout hides the button but leaves the view in place.
  auto* thief = card::main::MainController::getInstance().mainView.get()->findByName("btn_thief");
  thief->setVisible(true);
  // Set by hand because the default key answer offers no module; without it the check after the
  // logout would pass with nothing to clear.
  ria::HttpLoader::func = [] { return std::string("k"); };

  app().logout();
  EXPECT_EQ(card::chat::ChatController::getInstance().nickname, "");
  EXPECT_EQ(card::guide::FightGuideController::getInstance().step, 0);
  EXPECT_EQ(card::stage::StageController::curSelectMapIdx, 0);
  EXPECT_FALSE(card::user::UserInfo::getInstance().isLogin);
  EXPECT_FALSE(card::user::UserInfo::getInstance().reloading());
  EXPECT_TRUE(ria::SoundManager::getInstance().getActiveSounds().empty());
  EXPECT_EQ(card::shop::GooglePlayBillingV3Controller::getInstance().releaseCount(), 1);
  EXPECT_FALSE(card::user::AndroidFacebookController::getInstance().isLogin);
  EXPECT_FALSE(thief->visible());
  EXPECT_TRUE(card::arena::ThiefInfo::getInstance().ThievesList.empty());
  EXPECT_TRUE(card::chat::TeamServerChatController::getInstance().lists.arr_msg_all.empty());
  EXPECT_FALSE(ria::HttpLoader::func);

  // The loop keeps running while the login is shown.
  int lobbySteps = 0;
  FrameLoop& loop = app().frameLoop();
  std::function<void()> inner = loop.replace("update of MainController", nullptr);
  loop.replace("update of MainController", [&lobbySteps, inner] {
    ++lobbySteps;
    inner();
  });
  h.frame();
  EXPECT_EQ(lobbySteps, 1);

  login();
  // login() has run frames of its own, so the count starts afresh. One step in the single frame
  // below then means one loop; a second loop would make it two.
  lobbySteps = 0;
  h.frame();
  EXPECT_EQ(lobbySteps, 1);
  EXPECT_EQ(childrenOfType("BottomBar"), 1);
  EXPECT_DOUBLE_EQ(bar().y(), 510);
  EXPECT_EQ(childrenOfType("MainView"), 1);
}

TEST_F(ApplicationTest, TheFirstLoginDownloadsTheStaticDataAndTheNextReadsItsFiles) {
  auto table = [](Json data) { return FakeHttpServer::Answer::json(Json{{"status", 1}, {"data", data}}.dump()); };
  // One address serves two tables, told apart by the query: GetAllCard gets the cards, anything
  // else the skills. The static data functions aren't replaced in this test, so the real download
  // runs.
  server.answerWith("/game/card.php", [table](const FakeHttpServer::Request& r) {
    if (r.query.find("GetAllCard") != std::string::npos)
      return table(Json{{"Cards", {{{"CardId", "1"}, {"CardName", "Wolf"}}}}});
    return table(Json{{"Skills", {{{"SkillId", "12"}, {"Name", "Bite"}}}}});
  });
  server.answer("/game/rune.php", table(Json{{"Runes", {{{"RuneId", 2}, {"RuneName", "Stone"}}}}}));
  server.answer(
      "/game/mapstage.php",
      table(Json::array({{{"MapStageId", "1"}, {"MapStageDetails", {{{"MapStageDetailId", "1"}, {"Rank", 0}}}}}})));
  startToLogin();
  app().initControllers();
  // The download runs under the data-update screen.
  ASSERT_TRUE(h.runUntil([&] { return card::local::LocalController::getInstance().view.get() != nullptr; }));
  ASSERT_TRUE(h.runUntil([&] { return card::main::MainController::getInstance().mainView.get() != nullptr; }, 30000));
  EXPECT_EQ(card::local::LocalController::getInstance().view.get(), nullptr);
  EXPECT_TRUE(app().loopStarted());
  // Waits for requests still under way, so that the count taken next is final and can be compared
  // after the second login.
  ASSERT_TRUE(h.runUntil([&] { return !ria::HttpLoader::pendingCount(); }));
  const size_t tables = server.requestsTo("/game/rune.php").size();
  EXPECT_EQ(tables, 1u);

  app().logout();
  // The second login must find the tables stored by the first; an unchanged request count for
  // rune.php shows that nothing was fetched again.
  login();
  EXPECT_EQ(server.requestsTo("/game/rune.php").size(), tables) << "the files were read instead";
}

TEST_F(ApplicationTest, AFailedDownloadReturnsToTheLoginWithoutStartingTheControllers) {
  struct Case {
    const char* what;
    FakeHttpServer::Answer tables;
  } cases[] = {
      {"tables the server refuses", FakeHttpServer::Answer::json(R"({"status":0,"message":"busy"})")},
      // The network error's tip of the answer filter shows the notice's
      // very text; it must not stay out of reach under the update screen.
      {"no server at all", FakeHttpServer::Answer::text("not found", 404)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All the table addresses fail together, so whichever is asked for first, the download can't
    // succeed.
    for (const char* path : {"/game/card.php", "/game/rune.php", "/game/mapstage.php"}) server.answer(path, c.tables);
    startToLogin();
    app().initControllers();
    // Searches the stage anew at each call and gives null while no tip is shown, so it serves both
    // as the wait's condition and to fetch the tip to tap.
    auto notice = [&]() -> card::dialog::TipView* {
      for (const auto& child : stage().children())
        if (auto* tip = dynamic_cast<card::dialog::TipView*>(child.get())) return tip;
      return nullptr;
    };
    ASSERT_TRUE(h.runUntil([&] { return notice() != nullptr && !ria::HttpLoader::pendingCount(); }, 30000));
    h.frame();
    ASSERT_NE(card::local::LocalController::getInstance().view.get(), nullptr);
    // Above the update screen.
    EXPECT_GT(stage().getChildIndex(notice()),
              stage().getChildIndex(card::local::LocalController::getInstance().view.get()));
    // Tapping the notice is what closes the update screen; until then both stay on the stage.
    tapOn(notice());
    h.frame();
    EXPECT_EQ(card::local::LocalController::getInstance().view.get(), nullptr);
    EXPECT_EQ(card::main::MainController::getInstance().mainView.get(), nullptr);
    EXPECT_FALSE(app().loopStarted());
    EXPECT_NE(card::user::PassportController::getInstance().loginView(), nullptr);
    // Gives the next case a fresh application, since each pass begins again with startToLogin().
    restart();
  }
}
