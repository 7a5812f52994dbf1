/*
 * Drives the lobby's main controller and view through whole sessions against a fake game server. A
 * typical case sets the server's answers under the fixture's mutex, logs in, then acts through
 * taps, one-second ticks, reloads or direct calls, and reads the result from the display list, the
 * live user record and the server's request log. Answers arrive asynchronously, so a change made
 * with set() reaches the lobby only after login() or reload() has fetched the profile. The hooks,
 * the background address and the models are static or singletons, so what a case leaves in them
 * has to be undone by the fixture or by the case itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "card/ShellFixture.h"
#include "card/controller/help/HelpController.h"
#include "card/controller/main/LobbyFixture.h"
#include "card/controller/main/MainController.h"
#include "card/controller/maze/MazeController.h"
#include "card/controller/menu/MenuController.h"
#include "card/controller/settings/SettingsController.h"
#include "card/model/arena/ThiefInfo.h"
#include "card/model/cardGroup/CardEditModel.h"
#include "card/model/dungeons/DungeonsModel.h"
#include "card/model/friends/FriendModel.h"
#include "card/model/illustrated/IllustratedModel.h"
#include "card/model/upgrade/UpgradeModel.h"
#include "card/model/user/UserInfo.h"
#include "card/res/main/LobbyClip.h"
#include "card/res/main/MainUIMc.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/bottomBar/BottomBar.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/main/MainView.h"
#include "card/view/settings/SettingsView.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "ria/utils/managers/FileCache.h"
#include "ria/utils/managers/PictureCache.h"
#include "ria/utils/managers/ShareObjManager.h"

using card::main::MainController;
using card::main::MainView;
using testsupport::FakeHttpServer;
using Json = platform::Json;
using Names = std::vector<std::string>;

namespace {

// Adds nothing to LobbyTest and only gives these cases a suite name of their own. GoogleTest
// builds a new fixture object for every case, so profile_, thieves_ and the download counter start
// fresh each time.
class MainControllerTest : public lobbytest::LobbyTest {};

TEST_F(MainControllerTest, TheProfileOpensTheEntrancesInItsOrderAndTheTickLowersAndClosesThem) {
  set([&] {
    // The switches come in mixed forms on purpose: the number 1, an object with isOpen, the string
    // "yes" and true must all count as on.
    profile_["DevoteActStatus"] = {{"maze", 1}};
    profile_["JourneyActStatus"] = {{"isOpen", 1}, {"countDown", 90000}};
    profile_["actStatus"] = {{"forceBattle", 1},     {"collectAction", "yes"},
                             {"PVP", true},          {"CrossServerBattle", 1},
                             {"CrossServerBattleCountDown", 90000}, {"lastingLogin", 2}};
    // 90000 seconds is more than a day, so no countdown can run out while the login is still going
    // on.
    profile_["PVPRemainTime"] = 90000;
  });
  // Each entrance is put in at the top of the list, so the first one opened, the maze's, ends up
  // last and the cross-server battle, opened last, stands first.
  login();
  // Opened together, they stand in the reverse of the profile's order.
  EXPECT_EQ(lobby()->actionEntranceList(),
            (Names{"mc_Action_TEAMSERVER_BATTLE", "mc_Action_PVP", "mc_Action_COLLECT", "mc_Action_FACTION_BATTLE",
                   "mc_Action_GVE", "mc_Action_DWARF_SHOP"}));
  // lastingLogin opens no row in the list; its value 2 shows a separate button together with its
  // shine.
  EXPECT_TRUE(lobby()->btn_ls()->visible());
  EXPECT_TRUE(lobby()->btn_ls()->getChildByName("mc_shine")->visible());

  // The same switches again rebuild nothing; one switched off goes, one
  // switched on comes at the top.
  set([&] {
    profile_["actStatus"]["forceBattle"] = 0;
    profile_["DevoteActStatus"] = {{"maze", 0}};
  });
  reload();
  EXPECT_EQ(lobby()->actionEntranceList(), (Names{"mc_Action_TEAMSERVER_BATTLE", "mc_Action_PVP", "mc_Action_COLLECT",
                                                 "mc_Action_GVE"}));
  set([&] { profile_["actStatus"]["forceBattle"] = 1; });
  reload();
  // Only the front is checked: the rows that stayed on keep their places below, and the returning
  // one does not go back to its old position.
  EXPECT_EQ(lobby()->actionEntranceList().front(), "mc_Action_FACTION_BATTLE");

  // The countdowns in the profile record go down once a second and close
  // their entrances once below 0.
  auto& r = record();
  // The record is changed in place through the reference, which puts each countdown at its edge
  // without waiting for it or loading a new profile.
  r.PVPRemainTime = 0;
  r.JourneyActStatus->countDown = 59;
  r.actStatus["CrossServerBattleCountDown"] = 1;
  tick();
  EXPECT_EQ(r.PVPRemainTime, -1);
  // The tick draws the value before lowering it: the record already holds -1 while the text still
  // shows the 0 it started from. The row is therefore still there after this tick and is gone
  // after the next.
  EXPECT_EQ(timerOf("mc_Action_PVP", "txt_gveTimer"), "00h:00m:00s");
  // Three rows show; the journey button's own timer is drawn all the same.
  auto* gve = dynamic_cast<platform::DisplayObjectContainer*>(lobby()->mc_mainUI()->getChildByName("gve_mainBtn"));
  // The same order of drawing and lowering shows here: the text reads 59 seconds while the record
  // is already at 58.
  EXPECT_EQ(dynamic_cast<platform::TextField*>(gve->getChildByName("txt_gveTimer"))->text(), "00h:00m:59s");
  EXPECT_EQ(r.JourneyActStatus->countDown, 58);
  EXPECT_EQ(r.actStatus["CrossServerBattleCountDown"], 0);
  // This countdown differs from the others: it is held at 0, where its row stays and the text
  // changes to say that the battle is on.
  EXPECT_EQ(timerOf("mc_Action_TEAMSERVER_BATTLE", "txt_teamServerBattleTimer"), "Battle on!");
  tick();
  EXPECT_EQ(r.actStatus["CrossServerBattleCountDown"], 0) << "stops at 0";
  Names left = lobby()->actionEntranceList();
  EXPECT_EQ(std::count(left.begin(), left.end(), "mc_Action_PVP"), 0);
  r.JourneyActStatus->countDown = -1;
  tick();
  left = lobby()->actionEntranceList();
  EXPECT_EQ(std::count(left.begin(), left.end(), "mc_Action_GVE"), 0);
  // A frame 2.5 s after the last tick runs one tick, not two.
  const int64_t before = MainController::getInstance().ticks();
  h.advance(2500);
  EXPECT_EQ(MainController::getInstance().ticks(), before + 2);
}

// The text is chosen at 86400 seconds. Below that it is hours, minutes and seconds, so 3725 gives
// 1 h, 2 min and 5 s. From there on it is the whole days plus one: 86400 and 172799 both hold one
// whole day and give 2, while 172800 gives 3.
TEST_F(MainControllerTest, CountdownsShowTheShortFormInRedUnderADayAndTheLongFormInWhite) {
  struct Case {
    double seconds;
    const char* text;
    uint32_t colour;
  };
  set([&] {
    profile_["actStatus"] = {{"PVP", 1}};
    // The countdown must be running for the arena's row to exist at all, since timerOf() finds
    // nothing to read without it.
    profile_["PVPRemainTime"] = 100;
  });
  login();
  for (const Case& c : {Case{59, "00h:00m:59s", 0xFF0000}, Case{3725, "01h:02m:05s", 0xFF0000},
                        Case{86399, "23h:59m:59s", 0xFF0000}, Case{86400, "Ends in 2 days", 0xFFFFFF},
                        Case{172799, "Ends in 2 days", 0xFFFFFF}, Case{172800, "Ends in 3 days", 0xFFFFFF}}) {
    lobby()->updatePvpTime(c.seconds);
    EXPECT_EQ(timerOf("mc_Action_PVP", "txt_gveTimer"), c.text) << c.seconds;
    // Rows without this timer are skipped. The text check above already fails when no row has one,
    // so the colour check cannot pass by finding nothing.
    for (auto* item : lobby()->actionList()->currentItems) {
      auto* icon = dynamic_cast<platform::DisplayObjectContainer*>(item);
      auto* t = icon ? dynamic_cast<platform::TextField*>(icon->getChildByName("txt_gveTimer")) : nullptr;
      if (t) {
        // A field with no colour set reads as 0, which matches neither red nor white and so fails
        // the case.
        EXPECT_EQ(t->defaultTextFormat().color.value_or(0), c.colour) << c.seconds;
      }
    }
  }
}

// The price is 100 for each purchase already made, held between 100 and 400: none and one both
// cost 100, three cost 300, and nine cost no more than four.
TEST_F(MainControllerTest, TheEnergyPriceFollowsThePurchasesMadeAndAPurchaseTakesThePriceShown) {
  struct Case {
    int bought;
    int price;
  };
  EXPECT_EQ(MainController::energyPrice(0), 100);
  login();
  for (const Case& c : {Case{0, 100}, Case{1, 100}, Case{2, 200}, Case{3, 300}, Case{4, 400}, Case{9, 400}}) {
    // A purchase changes all of these fields, so every round sets them again. Energy starts 5
    // below its maximum so that the 20 bought must go past it.
    auto& r = record();
    r.EnergyBuyCount = c.bought;
    r.Energy = 45;
    r.EnergyMax = 50;
    r.Cash = 250;
    MainController::getInstance().addNumAction();
    h.frame();
    auto* box = dynamic_cast<card::dialog::InfoView*>(stage().findByName("InfoView"));
    ASSERT_NE(box, nullptr);
    EXPECT_NE(allText(*box).find("Buy 20 energy for " + std::to_string(c.price) + " diamonds?"), std::string::npos)
        << allText(*box);
    // Counted before the tap, so that the later comparison shows that OK itself sent a request.
    const size_t sent = server.requestsTo("/game/user.php").size();
    tapOn(box->findByName("OK"));
    ASSERT_TRUE(h.runUntil([&] { return !ria::HttpLoader::pendingCount(); }));
    h.frame();
    EXPECT_GT(server.requestsTo("/game/user.php").size(), sent);
    // The fake server answers the purchase with empty data, so the new count, energy and cash are
    // worked out by the client and not copied from the answer.
    EXPECT_EQ(r.EnergyBuyCount, c.bought + 1);
    EXPECT_EQ(r.Energy, 65) << "above the maximum";
    // Cash stops at 0: after three purchases the price is 300, and 250 - 300 would be -50.
    EXPECT_EQ(r.Cash, std::max(0, 250 - c.price)) << c.bought;
  }
}

TEST_F(MainControllerTest, ThievesKeepTheirButtonWhileOneIsAtLarge) {
  set([&] {
    // The first thief has life left but only 2 seconds before it flees; the second has plenty of
    // time but no life. Each leaves the "at large" state by a different way.
    thieves_ = Json::array({{{"UserThievesId", "1"}, {"ThievesId", 4}, {"FleeTime", 2}, {"HPCurrent", 10}, {"Status", 1}},
                            {{"UserThievesId", "2"}, {"ThievesId", 5}, {"FleeTime", 50}, {"HPCurrent", 0}, {"Status", 0}}});
  });
  login();
  auto& list = card::arena::ThiefInfo::getInstance().ThievesList;
  ASSERT_EQ(list.size(), 2u);
  // The answer has no level field; the list takes Level from ThievesId, here 4.
  EXPECT_EQ(list[0].Level, 4);
  tick();
  auto* button = lobby()->mc_mainUI()->getChildByName("btn_thief");
  EXPECT_EQ(list[1].Status, 2) << "no life left: caught";
  EXPECT_TRUE(button->visible());
  tick();
  tick();
  // Three ticks have passed from a start of 2, so the time stops at 0 and does not go negative.
  // With one thief fled and the other caught, the button goes.
  EXPECT_EQ(list[0].FleeTime, 0);
  EXPECT_FALSE(button->visible());
  // An empty list in the answer leaves the previous one.
  MainController::getInstance().setThievesInfo(Json{{"status", 1}, {"data", {{"Thieves", Json::array()}}}});
  // list is a reference to the model's own list, so an overwrite by the empty answer would show
  // here.
  EXPECT_EQ(list.size(), 2u);
}

TEST_F(MainControllerTest, LevelLocksGreyTheButtonsAndTheirTapsShowTheTip) {
  struct Case {
    // true means locked. The levels sit on both sides of the steps: enhancing is open at 4 but not
    // at 3, the arena is open at 11 and the temple at 21.
    int level;
    bool enhance, arena, temple;
  };
  login();
  // The last row goes back to level 3 to show that locks return when the level drops, and it
  // leaves the arena locked for the tap below.
  for (const Case& c : {Case{3, true, true, true}, Case{4, false, true, true}, Case{11, false, false, true},
                        Case{21, false, false, false}, Case{3, true, true, true}}) {
    set([&] { profile_["Level"] = c.level; });
    reload();
    auto* ui = lobby()->mc_mainUI();
    EXPECT_EQ(MainView::isLocked(*ui->getChildByName("btn_enhance")), c.enhance) << c.level;
    EXPECT_EQ(MainView::isLocked(*ui->getChildByName("btn_arena")), c.arena) << c.level;
    EXPECT_EQ(MainView::isLocked(*ui->getChildByName("btn_temple")), c.temple) << c.level;
  }
  tapOn(lobby()->mc_mainUI()->getChildByName("btn_arena"));
  h.frame();
  auto* box = stage().findByName("TipView");
  ASSERT_NE(box, nullptr);
}

TEST_F(MainControllerTest, TheBackgroundComesFromTheCacheOnlyWhenAddressAndLengthMatch) {
  set([&] { bgAddress_ = server.url("/pictures/bg.png"); });
  login();
  // The counter goes up on the server's side when the answer is made, before the client has
  // decoded anything, so the wait also asks for the picture's width of 40.
  ASSERT_TRUE(h.runUntil([&] { return bgDownloads_ == 1 && lobby()->mainBg()->bitmapData()->width() == 40; }));
  h.frame();
  const Json* record = ria::ShareObjManager::getInstance().loadMainBgInfo();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ((*record)["id"], server.url("/pictures/bg.png"));
  EXPECT_EQ((*record)["size"], bgPng().size()) << "the length of the file that came";

  // The next start: same address, same length: no download.
  MainView::url = server.url("/pictures/bg.png");
  lobby()->loadMainBg(server.url("/pictures/bg.png"));
  h.frame();
  EXPECT_EQ(bgDownloads_, 1);
  EXPECT_EQ(lobby()->mainBg()->bitmapData()->width(), 40);

  // A cut file is fetched again; until then no record matches.
  std::string file = keptBg();
  ASSERT_FALSE(file.empty());
  // One byte less is enough: the address still matches, but the file's length no longer equals the
  // recorded size.
  file.pop_back();
  ASSERT_TRUE(ria::PictureCache::store(MainView::bgFolder(), MainView::BG_FILE, file));
  lobby()->loadMainBg(server.url("/pictures/bg.png"));
  // Read straight after the call, before the answer can be handled: the record is cleared first,
  // so a download that breaks off leaves no record that vouches for the cut file.
  EXPECT_EQ((*ria::ShareObjManager::getInstance().loadMainBgInfo())["id"], "");
  ASSERT_TRUE(h.runUntil([&] { return bgDownloads_ == 2; }));
  // The download count alone is too early, because the file and its record are written only once
  // the client has received the answer. A size other than 0 marks that point.
  ASSERT_TRUE(h.runUntil([&] { return (*ria::ShareObjManager::getInstance().loadMainBgInfo())["size"] != 0; }));
  EXPECT_EQ(keptBg(), bgPng());

  // Another address downloads; a failed download brings back the default.
  MainView::url = server.url("/pictures/missing.png");
  lobby()->loadMainBg(server.url("/pictures/missing.png"));
  ASSERT_TRUE(h.runUntil([&] { return lobby()->mainBg()->bitmapData()->width() == 960; }));
  EXPECT_EQ((*ria::ShareObjManager::getInstance().loadMainBgInfo())["id"], "");
}

// Earlier versions kept the background as raw pixels (here 40 by 30; a
// full-screen one is megabytes), under a record of their length. Such a
// file, where it was or where the kept file now goes, is discarded and the
// picture fetched again; what is kept then is the file that came. A
// download past the cap is ended: the default shows and nothing is kept.
TEST_F(MainControllerTest, ABackgroundKeptAsRawPixelsIsFetchedAgainAndKeptAsTheFileThatCame) {
  auto raw = ria::FileCache::BitmapDataToByteArray(platform::BitmapData(40, 30, false, 0xff336699u));
  ASSERT_TRUE(raw);
  const std::string pixels(raw->begin(), raw->end());
  const std::string address = server.url("/pictures/bg.png");
  const struct {
    const char* what;
    // Puts the raw pixels in place, in one case at the path used earlier and in the other at the
    // path of the kept file.
    std::function<void()> keep;
  } cases[] = {
      {"the earlier version's file",
       [&] {
         platform::Bytes bytes(pixels.begin(), pixels.end());
         ASSERT_TRUE(ria::FileCache::getInstance().save(MainView::EARLIER_BG_FILE, bytes).ok());
       }},
      {"raw pixels as the kept file",
       [&] { ASSERT_TRUE(ria::PictureCache::store(MainView::bgFolder(), MainView::BG_FILE, pixels)); }},
  };
  set([&] { bgAddress_ = address; });
  login();
  ASSERT_TRUE(h.runUntil(
      [&] { return bgDownloads_ == 1 && (*ria::ShareObjManager::getInstance().loadMainBgInfo())["size"] != 0; }));
  int downloads = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Nothing decoded of the kept file is still shown.
    lobby()->loadMainBg(server.url("/pictures/missing.png"));
    // 960 is the width of the default picture. Starting from it means that a width of 40 later on
    // can only come from a new load.
    ASSERT_TRUE(h.runUntil([&] { return lobby()->mainBg()->bitmapData()->width() == 960; }));
    // Both places are emptied so that a case meets only the file it puts there itself, not one
    // left by the login or by the round before.
    ria::PictureCache::remove(MainView::bgFolder(), MainView::BG_FILE);
    std::filesystem::remove_all(ria::FileCache::getInstance().getFilePath(MainView::EARLIER_BG_FILE));
    c.keep();
    // The record agrees with the raw pixels in address and length, so that comparison alone would
    // accept them; the content has to be what turns them down.
    ria::ShareObjManager::getInstance().saveMainBgInfo(address, static_cast<uint32_t>(pixels.size()));

    MainView::url = address;
    lobby()->loadMainBg(address);
    // bgDownloads_ keeps counting over the whole test, so each round waits for one more than the
    // total so far. The missing picture has its own path and does not add to it.
    ASSERT_TRUE(h.runUntil([&] {
      return bgDownloads_ == downloads + 1 && (*ria::ShareObjManager::getInstance().loadMainBgInfo())["size"] != 0;
    }));
    ++downloads;
    EXPECT_EQ(lobby()->mainBg()->bitmapData()->width(), 40);
    EXPECT_EQ(lobby()->mainBg()->bitmapData()->getPixel32(5, 5), 0xff336699u);
    EXPECT_EQ(keptBg(), bgPng()) << "the file that came";
    EXPECT_EQ((*ria::ShareObjManager::getInstance().loadMainBgInfo())["size"], bgPng().size());
    // The folder of kept pictures takes the very path where the single file used to be, so a file
    // left there would keep the folder from being made.
    EXPECT_TRUE(std::filesystem::is_directory(ria::FileCache::getInstance().getFilePath(MainView::EARLIER_BG_FILE)))
        << "no file of pixels is left where the folder stands";
    EXPECT_EQ(ria::PictureCache::folderBytes(MainView::bgFolder()), bgPng().size()) << "one picture, nothing else";
  }

  // The data begins with a whole valid picture and is longer than the cap by exactly that
  // picture's length, so it is refused for its size and not for its format.
  const std::string big = bgPng() + std::string(MainView::bgFolder().maxFileBytes, 'x');
  server.answer("/pictures/big.png", FakeHttpServer::Answer::bytes(big, "image/png"));
  MainView::url = server.url("/pictures/big.png");
  lobby()->loadMainBg(server.url("/pictures/big.png"));
  ASSERT_TRUE(h.runUntil([&] { return lobby()->mainBg()->bitmapData()->width() == 960; }));
  EXPECT_EQ((*ria::ShareObjManager::getInstance().loadMainBgInfo())["id"], "");
  EXPECT_EQ(keptBg(), bgPng()) << "the download past the cap is not kept";
}

// The background's address comes from an answer: one with user
// information, or on a host that is neither the content server's nor the
// social network's, fetches nothing and the picture shown stays.
TEST_F(MainControllerTest, ABackgroundAddressNoPictureMayComeFromFetchesNothing) {
  set([&] { bgAddress_ = server.url("/pictures/bg.png"); });
  login();
  ASSERT_TRUE(h.runUntil([&] { return bgDownloads_ == 1 && lobby()->mainBg()->bitmapData()->width() == 40; }));
  const std::string port = std::to_string(server.port());
  // Both addresses use the fake server's port and a path it does answer, so a request that got
  // through to it would raise the counter. In the first, the part before the @ is user information
  // and not the host.
  for (const std::string& address : {"http://cdn.test@127.0.0.1:" + port + "/pictures/bg.png",
                                     "http://0.0.0.0:" + port + "/pictures/bg.png"}) {
    SCOPED_TRACE(address);
    MainView::url = address;
    lobby()->loadMainBg(address);
    // There is no event to wait for when nothing should happen, so a number of frames gives a
    // wrongly started download the time to show itself.
    for (int i = 0; i < 20; ++i) h.frame();
    EXPECT_EQ(bgDownloads_, 1);
    EXPECT_EQ(lobby()->mainBg()->bitmapData()->width(), 40);
  }
}

TEST_F(MainControllerTest, EntrancesOfFeaturesNotBuiltOpenNothingAndTheMallClearsItsBadge) {
  int opened = 0;
  set([&] { profile_["NewGoods"] = 3; });
  login();
  // After the start-up, which plugs in the features that are built.
  MainController::Hooks hooks;
  // Only the map gets a hook, and setting the struct replaces the hooks from the start-up, so the
  // other entrances have nothing to call. The lambda refers to a local variable; the fixture's
  // TearDown clears the hooks before another case can run it.
  hooks.map = [&] { ++opened; };
  MainController::setHooks(hooks);
  auto& bar = ria::Singleton::getInstance<card::bottomBar::BottomBar>();
  ASSERT_NE(bar.goodsBadge(), nullptr);
  EXPECT_TRUE(bar.goodsBadge()->visible());
  tapOn(lobby()->mc_mainUI()->getChildByName("btn_map"));
  EXPECT_EQ(opened, 1);
  // -1 stands for no entrance and must be ignored like the ones without a hook.
  for (int entrance : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, -1}) MainController::getInstance().showUIAction(entrance);
  // The badge is cleared although no hook opens a mall here: the count goes from 3 to 0 in the
  // record and the bar follows.
  MainController::getInstance().showUIAction(MainView::ENTRANCE_MALL);
  EXPECT_EQ(record().NewGoods, 0);
  EXPECT_FALSE(bar.goodsBadge()->visible());
}

TEST_F(MainControllerTest, BackToTheLobbyPutsTheLobbyAndThenTheBarOnTopWithFiveButtons) {
  login();
  auto* mainClip = card::app::Application::getInstance().mainMc();
  auto cover = std::make_unique<platform::Sprite>();
  // The clip takes ownership of the sprite, which now lies over the lobby; without it the lobby
  // could already be in the right place and the case would prove little.
  mainClip->addChild(std::move(cover));
  MainController::getInstance().backToMainView();
  auto& bar = ria::Singleton::getInstance<card::bottomBar::BottomBar>();
  // Later children are drawn over earlier ones, so the last index is the top: the bar, with the
  // lobby directly below it.
  EXPECT_EQ(mainClip->getChildAt(mainClip->numChildren() - 1), &bar);
  EXPECT_EQ(mainClip->getChildAt(mainClip->numChildren() - 2), lobby());
  EXPECT_EQ(bar.options(), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace

namespace {

TEST_F(MainControllerTest, TheAvatarAnswerTakesTheChosenCardOrTheDefaultOfTheSex) {
  login();
  auto& cards = card::illustrated::IllustratedModel::getInstance().cardIlls;
  auto chosen = std::make_shared<card::card::CardVo>();
  chosen->CardId = 204;
  cards.push_back(chosen);
  record().Sex = 1;
  // Index 0 means the default picture and the cards count from 1, so 1 takes the first card, 204.
  // An index past the end, 7 with a single card, falls back to the default.
  for (auto [idx, avatar] : std::vector<std::pair<int, std::string>>{{0, "10001"}, {1, "204"}, {7, "10001"}}) {
    card::settings::SettingsView::curSelectIconIdx = idx;
    // The answer passed in is empty: the avatar is taken from the index chosen on the settings
    // screen, not from the server.
    MainController::getInstance().updateHeadIcon(Json::object());
    EXPECT_EQ(record().Avatar, avatar) << idx;
  }
  // The index is static and the card list belongs to a singleton, so both are put back by hand for
  // the cases that follow.
  card::settings::SettingsView::curSelectIconIdx = 0;
  cards.clear();
}

// Answers still in flight when the program starts over (a restart of the
// client in a harness) arrive after the controllers and models that asked
// for them are gone: each is dropped, nothing touches what was destroyed.
TEST_F(MainControllerTest, AnswersArrivingAfterARestartAreDropped) {
  login();
  // Every answer is held until the program has started over.
  auto released = std::make_shared<std::atomic<bool>>(false);
  const std::string bg = Json{{"status", 1}, {"data", server.url("/pictures/bg.png")}}.dump();
  // The flag is captured by value as a shared pointer, so a handler still waiting on a server
  // thread keeps it alive even if the test has already ended.
  auto held = [released, bg](const FakeHttpServer::Request& r) {
    // Gives up after 3000 waits of 10 ms, about 30 seconds, so a failed assertion further down
    // cannot leave the server's threads waiting forever.
    for (int i = 0; i < 3000 && !*released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool background = r.query.find("do=GetMainBg") != std::string::npos;
    return FakeHttpServer::Answer::json(background ? bg : R"({"status":1,"data":{"Cash":5}})");
  };
  for (const char* path :
       {"/game/user.php", "/game/arena.php", "/game/activityCode.php", "/game/maze.php", "/game/card.php",
        "/game/friend.php", "/game/dungeon.php", "/game/legion.php", "/game/record.php"})
    server.answerWith(path, held);
  // Forgets the requests of the login, so that the count below covers only those being held.
  server.clearRequests();
  // The lobby's own three (profile, thieves, background), and requests
  // of other controllers and of models that keep their answer's callback.
  card::main::MainController::getInstance().init();
  card::settings::SettingsController::getInstance().nickAction();
  card::settings::SettingsController::getInstance().editHeadIconAction();
  card::menu::MenuController::getInstance().sendGSCodeAction("GIFT");
  card::help::UpdateController::getInstance().showUpdate();
  card::maze::MazeController::getInstance().autoClearAction(1);
  card::cardGroup::CardEditModel::getInstance().getUserCardGroup();
  card::friends::FriendModel::getInstance().getFriendList();
  card::dungeons::DungeonsModel::getInstance().getDungeonsUserInfo();
  card::upgrade::UpgradeModel::getInstance().getLegionInfo();
  const size_t asked = ria::HttpLoader::pendingCount();
  // Three requests from the lobby and one from each of the nine calls after it make 12; fewer
  // would mean that a call sent nothing and its late answer went untested.
  ASSERT_GE(asked, 12u);
  // All of them must have reached the server before the restart, otherwise some would not be in
  // flight when their owners are destroyed.
  const bool sent = h.runUntil([&] { return server.requestCount() >= asked; }, 30000);
  std::string paths;
  for (const auto& r : server.requests()) paths += r.path + "?" + r.query + " ";
  ASSERT_TRUE(sent) << server.requestCount() << " of " << asked << ": " << paths;

  // The order matters: the answers are released only after the restart, since releasing them first
  // would deliver them to controllers that still exist.
  restart();
  *released = true;
  ASSERT_TRUE(h.runUntil([&] { return ria::HttpLoader::pendingCount() == 0; }, 30000));
  // A few more frames let work that an answer put off until a later frame run, so that it would
  // fail inside this test.
  for (int i = 0; i < 10; ++i) h.frame();
  // The held background answer carries a real address, so an empty url shows that its callback did
  // not run to the end.
  EXPECT_TRUE(card::main::MainView::url.empty()) << "a late background answer reached the lobby";
}

}  // namespace
