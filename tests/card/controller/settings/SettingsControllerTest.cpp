/*
 * Takes the settings screen from the menu button to what it leaves behind: stored switches, an
 * avatar, a new nickname, a bound or released account. The fixture plays the game's user service
 * and the passport service from members that tests change through set(); the tests then tap named
 * parts, let the loop settle and read frames, requests and the player's record. What a test
 * prepares must be in place before the step that reads it: cards and profile before
 * openSettings(), or a reload() afterwards. Singletons and stored settings outlive a test, so the
 * fixture resets those used here.
 */
#include <gtest/gtest.h>

#include "card/controller/main/LobbyFixture.h"
#include "card/controller/menu/MenuController.h"
#include "card/controller/settings/SettingsController.h"
#include "card/controller/user/PassportController.h"
#include "card/factory/VoFactory.h"
#include "card/model/illustrated/IllustratedModel.h"
#include "card/res/menu/MenuUIMc.h"
#include "card/res/settings/SettingsUIMc.h"
#include "card/util/UDTool.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/menu/MenuView.h"
#include "card/view/settings/FaceBookConnectView.h"
#include "card/view/settings/SettingsView.h"
#include "platform/core/Settings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/ports/FakeSocialNetwork.h"
#include "platform/ports/Ports.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/managers/SoundManager.h"

using card::settings::SettingsController;
using card::settings::SettingsInfo;
using card::settings::SettingsView;
using Json = platform::Json;
using testsupport::FakeHttpServer;

namespace {

// Loaded to throw the record back to known values without touching the store. isOpenFightEffect is
// not among them and is still expected to be true afterwards.
const Json kDefaults{{"isMusicOpen", true}, {"isAudioOpen", true}, {"isAutoFightOpen", false}};

class SettingsTest : public lobbytest::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // A static of the view: an avatar chosen in one test would otherwise still be selected in the
    // next.
    SettingsView::curSelectIconIdx = 0;
    server.answerWith("/game/user.php", [this](const FakeHttpServer::Request& r) {
      // The answers are built from avatars_ and profile_, which tests change while the server is
      // up, so they are read under the lock.
      std::lock_guard<std::mutex> lock(mutex_);
      if (r.query.find("do=GetAvatarCardIds") != std::string::npos)
        return FakeHttpServer::Answer::json(Json{{"status", 1}, {"data", {{"CardIds", avatars_}}}}.dump());
      if (r.query.find("do=GetChangeNickCash") != std::string::npos)
        return FakeHttpServer::Answer::json(R"({"status":1,"data":{"Cash":50}})");
      // These calls only need to succeed; their effects are checked on the client's record and in
      // the request log.
      if (r.query.find("do=ChangeNick") != std::string::npos || r.query.find("do=EditAvatar") != std::string::npos ||
          r.query.find("do=GetMainBg") != std::string::npos || r.query.find("do=GetKey") != std::string::npos)
        return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
      // Whatever matched nothing above gets the profile as it is now, which is how a reload sees a
      // changed user name.
      return FakeHttpServer::Answer::json(Json{{"status", 1}, {"data", profile_}}.dump());
    });
    server.answerWith("/pass/pp/httpService.do", [this](const FakeHttpServer::Request&) {
      std::lock_guard<std::mutex> lock(mutex_);
      // Sent as raw text, so a test can choose the exact form of the answer, such as a return code
      // given as a number or as a string.
      return FakeHttpServer::Answer::json(bindAnswer_);
    });
  }
  void TearDown() override {
    SettingsController::getInstance().dispose();
    card::menu::MenuController::getInstance().dispose();
    // Lives in the platform settings, not in this fixture, so it would reach later tests if it
    // stayed.
    platform::Settings::instance().erase(SettingsController::GUEST_PASSWORD_SETTING);
    LobbyTest::TearDown();
  }
  // Asked from the controller each time, so it turns null once the screen is closed. Pointers
  // taken earlier must not be used after that.
  SettingsView* screen() { return SettingsController::getInstance().settingsView.get(); }
  platform::DisplayObject* part(const char* name) { return screen()->ui()->getChildByName(name); }
  // The screen must be open and the name must belong to a movie clip. In an open/close pair, frame
  // 1 marks the side in force and frame 2 the other; on the Facebook button, 1 is unbound and 2 is
  // bound.
  int frameOf(const char* name) { return dynamic_cast<platform::MovieClip*>(part(name))->currentFrame(); }
  // A failed assertion in here ends only this helper, not the test that called it.
  void openSettings() {
    login();
    card::menu::MenuController::getInstance().showUI();
    h.frame();
    tapOn(card::menu::MenuController::getInstance().menuView->mc_menuUI()->getChildByName("btn_setting"));
    ASSERT_NE(screen(), nullptr);
  }
  void settle() {
    ASSERT_TRUE(h.runUntil([&] { return !ria::HttpLoader::pendingCount(); }));
    // One more frame after the last answer, so that what it changed is on the screen before a test
    // looks.
    h.frame();
  }
  // Null when no question is open, which the tests use to show that none was asked.
  card::dialog::InfoView* box() { return dynamic_cast<card::dialog::InfoView*>(stage().findByName("InfoView")); }
  // Seven compendium cards of races 1 and 2.
  void sevenCards() {
    Json cards = Json::array();
    // Ids run from 101 to 107. With 1 + i / 4 the first four cards are of race 1 and the last
    // three of race 2.
    for (int i = 0; i < 7; ++i)
      cards.push_back({{"CardId", 101 + i}, {"CardName", "C" + std::to_string(i)}, {"Color", i}, {"Race", 1 + i / 4},
                       {"Wait", 1}});
    ASSERT_TRUE(card::factory::VoFactory::initCard(Json{{"data", {{"Cards", cards}}}}).ok());
    // Emptied after the new cards are in, so that the compendium cannot go on showing an earlier
    // list.
    card::illustrated::IllustratedModel::getInstance().clear();
  }
  size_t sent(const char* what) {
    size_t n = 0;
    // Matches by substring, so callers include "do=": "do=ChangeNick" does not match
    // "do=GetChangeNickCash", while "ChangeNick" alone would count both.
    for (const auto& r : server.requestsTo("/game/user.php"))
      if (r.query.find(what) != std::string::npos) ++n;
    return n;
  }

  // Counts the playing copies instead of answering yes or no, because music started twice has to
  // show up as 2.
  static int music() {
    int n = 0;
    for (const std::string& s : ria::SoundManager::getInstance().getActiveSounds())
      n += s == card::resource::Sounds::STAGE_MUSIC;
    return n;
  }

  Json avatars_ = Json::array();
  std::string bindAnswer_ = R"({"returnCode":0})";
};

TEST_F(SettingsTest, SwitchesRedrawTheirPairsAndAreKeptInTheStoreAcrossARestart) {
  openSettings();
  EXPECT_EQ(frameOf("mc_musicOpen"), 1);
  EXPECT_EQ(frameOf("mc_musicClose"), 2);
  EXPECT_EQ(frameOf("mc_autoFightClose"), 1) << "automatic battles are off by default";
  EXPECT_EQ(frameOf("btn_facebookConnect"), 1);

  // Started by hand so that switching the music off has something to stop.
  ria::SoundManager::getInstance().play(card::resource::Sounds::STAGE_MUSIC, ria::SoundManager::LOOP_ENDLESS);
  tapOn(part("mc_musicClose"));
  EXPECT_EQ(music(), 0) << "music off stops every sound";
  tapOn(part("mc_audioClose"));
  tapOn(part("mc_autoFightOpen"));
  EXPECT_EQ(frameOf("mc_musicOpen"), 2);
  EXPECT_EQ(frameOf("mc_musicClose"), 1);
  EXPECT_EQ(frameOf("mc_autoFightOpen"), 1);
  tapOn(part("mc_musicOpen"));
  // The second tap comes when the music is already on and must leave the running copy alone.
  tapOn(part("mc_musicOpen"));
  EXPECT_EQ(music(), 1) << "no second copy of the music";
  // The stored switches are now the reverse of kDefaults: music and audio off, automatic battles
  // on. Each value read back below can therefore only have come from the store.
  tapOn(part("mc_musicClose"));

  // A new process: the store read from disk afresh, the record at its defaults.
  ria::ShareObjManager::resetInstance();
  SettingsInfo& info = SettingsInfo::getInstance();
  info.load(kDefaults);
  // Shows that the record really is at its defaults before init() reads the store.
  EXPECT_TRUE(info.isMusicOpen);
  SettingsController::getInstance().init();
  EXPECT_FALSE(info.isMusicOpen);
  EXPECT_FALSE(info.isAudioOpen);
  EXPECT_TRUE(info.isAutoFightOpen);
  EXPECT_TRUE(info.isOpenFightEffect);

  // Logout forgets the login, never the settings.
  ria::ShareObjManager::getInstance().clearUserLoginInfo();
  // Back to the defaults once more, so the value after init() again has to come from the store.
  info.load(kDefaults);
  SettingsController::getInstance().init();
  EXPECT_FALSE(info.isMusicOpen);
}

TEST_F(SettingsTest, TheAvatarGridShowsUnlockedCardsOnceAndBackSendsTheChoice) {
  sevenCards();
  set([&] { avatars_ = Json::array({102, "102", 105, 999}); });
  openSettings();
  tapOn(part("btn_editHeadIcon"));
  settle();
  // The number 102 and the string "102" become one entry. 999 belongs to no card; it stays in this
  // list but adds no cell to the grid.
  EXPECT_EQ(SettingsInfo::getInstance().headIconList, (std::vector<std::string>{"102", "105", "999"}));
  ASSERT_TRUE(screen()->gridShown());
  // Eight cells in rows of four. Cell 0 is the default avatar and cell n shows card n - 1 of the
  // list, so row 1, place 1 is cell 5, the fifth card, 105.
  const auto& rows = screen()->headIconBitmap();
  ASSERT_EQ(rows.size(), 2u) << "the default avatar and seven cards";
  EXPECT_EQ(rows[0].size(), 4u);
  EXPECT_EQ(rows[1].size(), 4u);
  EXPECT_FALSE(rows[0][0].locked);
  EXPECT_TRUE(rows[0][1].locked) << "card 101 is not unlocked";
  EXPECT_FALSE(rows[0][2].locked) << "card 102";
  EXPECT_FALSE(rows[1][1].locked) << "card 105";

  auto* grid = screen()->headIconGrid();
  ASSERT_NE(grid, nullptr);
  ASSERT_GE(grid->currentItems.size(), 2u);
  auto* first = dynamic_cast<card::settings::HeadIconBar*>(grid->currentItems[0]);
  ASSERT_NE(first, nullptr);
  tapOn(first->picture(1));
  EXPECT_EQ(SettingsView::curSelectIconIdx, 0) << "a silhouette changes nothing";
  tapOn(first->picture(2));
  EXPECT_EQ(SettingsView::curSelectIconIdx, 2);
  // The same bitmap object, not merely an equal picture.
  EXPECT_EQ(screen()->headIcon()->bitmapData(), first->picture(2)->bitmapData());

  // With the grid open, this button closes the grid and sends the choice; only the next tap leaves
  // the screen.
  tapOn(part("btn_Return"));
  settle();
  EXPECT_FALSE(screen()->gridShown());
  auto edits = server.requestsTo("/game/user.php");
  // Ends up with the body of the last avatar request, or stays empty if none was sent, in which
  // case the search below fails.
  std::string body;
  for (const auto& r : edits)
    if (r.query.find("do=EditAvatar") != std::string::npos) body = r.body;
  // What goes out is the card's id, 102, and not the grid index 2.
  EXPECT_NE(body.find("Avatar=102"), std::string::npos) << body;
  EXPECT_EQ(record().Avatar, "102");

  tapOn(part("btn_Return"));
  EXPECT_EQ(screen(), nullptr) << "back without the grid closes the screen";
  EXPECT_NE(card::menu::MenuController::getInstance().menuView.get(), nullptr) << "the menu stays beneath";
}

TEST_F(SettingsTest, ANicknameChangeAsksTheFormsPriceAndTakesExactlyIt) {
  openSettings();
  tapOn(part("btn_nick"));
  // The form shows the price the server names, so that answer has to be in before the text is
  // read.
  settle();
  auto* form = screen()->nickForm();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->visible());
  auto text = [&](const char* n) { return dynamic_cast<platform::TextField*>(form->findByName(n)); };
  EXPECT_EQ(text("txt_oldnick")->text(), "Wren");
  EXPECT_EQ(text("txt_tip")->text(), "Changing your name costs 50 diamonds.");

  tapOn(form->findByName("btn_ok"));
  EXPECT_EQ(box(), nullptr) << "an empty name does nothing";
  text("txt_nick")->setText("Fen");
  tapOn(form->findByName("btn_ok"));
  ASSERT_NE(box(), nullptr);
  tapOn(box()->findByName("CANCEL"));
  EXPECT_EQ(sent("do=ChangeNick"), 0u);
  // The name typed before the CANCEL is still in the form, so OK asks again without new input.
  tapOn(form->findByName("btn_ok"));
  ASSERT_NE(box(), nullptr);
  tapOn(box()->findByName("OK"));
  settle();
  EXPECT_EQ(sent("do=ChangeNick"), 1u);
  auto* tip = stage().findByName("TipView");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(record().Cash, 250) << "nothing taken before the tip is tapped";
  tapOn(tip);
  // The 50 shown in the form comes off the 250 here: the tap on the tip completes the change,
  // together with the new name and the closing of the form.
  EXPECT_EQ(record().Cash, 200);
  EXPECT_EQ(record().NickName, "Fen");
  EXPECT_FALSE(form->visible());
}

TEST_F(SettingsTest, AGuestIsAskedBeforeBindingAndARegisteredAccountTypesItsPassword) {
  // The port takes ownership below; this plain pointer is kept to play the network's side of the
  // login.
  auto* social = new platform::FakeSocialNetwork();
  platform::Ports::installSocial(std::unique_ptr<platform::SocialNetwork>(social));
  platform::Settings::instance().set(SettingsController::GUEST_PASSWORD_SETTING, "guestpw");
  set([&] { profile_["UserName"] = card::util::UDTool::UDID(); });
  // The profile's user name equals the device id, which makes this account a guest. It is set
  // before the login that fetches the profile.
  openSettings();

  tapOn(part("btn_facebookConnect"));
  ASSERT_NE(box(), nullptr) << "a guest is asked first";
  tapOn(box()->findByName("CANCEL"));
  h.frame();
  EXPECT_EQ(social->loginCount(), 0);
  tapOn(part("btn_facebookConnect"));
  ASSERT_NE(box(), nullptr);
  tapOn(box()->findByName("OK"));
  h.frame();
  ASSERT_EQ(social->loginCount(), 1);
  // The double does not answer a login by itself; the test supplies the user id and token when it
  // wants the login to succeed.
  social->fireLogin("fb-7", "tok-7");
  ASSERT_TRUE(h.runUntil([&] { return stage().findByName("TipView") != nullptr; }));
  h.frame();
  // A guest has no password to type, so the call carries the one kept in the settings. An empty
  // unBind means that the account is being bound.
  const Json call = Json::parse(server.requestsTo("/pass/pp/httpService.do")[0].body);
  EXPECT_EQ(call["serviceName"], "thirdPartyBind");
  EXPECT_EQ(call["callPara"]["userPassword"], "guestpw");
  EXPECT_EQ(call["callPara"]["userId"], "fb-7");
  EXPECT_EQ(call["callPara"]["unBind"], "");
  EXPECT_EQ(stage().findByName("FaceBookConnectView"), nullptr) << "a guest sees no password form";
  EXPECT_NE(card::user::PassportController::getInstance().LOGIN_TYPE.find("{facebook}"), std::string::npos);
  EXPECT_EQ(frameOf("btn_facebookConnect"), 2);
  EXPECT_FALSE(platform::Settings::instance().describe().find("guestpw") != std::string::npos)
      << "the placeholder is a secret";
  ASSERT_NE(stage().findByName("TipView"), nullptr);
  tapOn(stage().findByName("TipView"));

  // A registered account releasing its binding: the form, then the release
  // forgets the saved login.
  set([&] { profile_["UserName"] = "wren_account"; });
  // Fetches the changed profile, so the user name no longer matches the device id and the account
  // counts as registered.
  reload();
  // Puts a saved login in place, so that its removal by the release can be seen.
  ria::ShareObjManager::getInstance().savePassportResult(Json{{"uid", "31"}});
  tapOn(part("btn_facebookConnect"));
  EXPECT_EQ(box(), nullptr);
  // The count runs on from the first half, so 2 means one more login, this time without a question
  // before it.
  ASSERT_EQ(social->loginCount(), 2);
  social->fireLogin("fb-7", "tok-8");
  h.advance(100);
  auto* view = SettingsController::getInstance().faceBookConnectView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->parent(), nullptr) << "a registered account sees the form";
  // The direction comes from the binding made in the first half: a bound account is offered the
  // release.
  EXPECT_EQ(view->isBind, "unBind");
  dynamic_cast<platform::TextField*>(view->findByName("input_pass"))->setText("secret1");
  set([&] { bindAnswer_ = R"({"returnCode":3,"returnMsg":"Wrong password."})"; });
  tapOn(view->findByName("btn_confirm"));
  ASSERT_TRUE(h.runUntil([&] { return stage().findByName("TipView") != nullptr; }));
  h.frame();
  // One bind from the guest and one refused release.
  ASSERT_EQ(server.requestsTo("/pass/pp/httpService.do").size(), 2u);
  tapOn(stage().findByName("TipView"));
  EXPECT_NE(view->parent(), nullptr) << "a refusal keeps the form for another try";
  // A refused release must not cost the player the saved login either.
  EXPECT_FALSE(ria::ShareObjManager::getInstance().getPassportResult().is_null());
  set([&] { bindAnswer_ = R"({"returnCode":"0"})"; });
  // The return code is now the string "0", where the guest's bind got the number 0; both count as
  // success. The password is not typed again, so the third request shows that the form kept it.
  tapOn(view->findByName("btn_confirm"));
  ASSERT_TRUE(h.runUntil([&] { return view->parent() == nullptr; }));
  h.frame();
  EXPECT_EQ(Json::parse(server.requestsTo("/pass/pp/httpService.do")[2].body)["callPara"]["userPassword"], "secret1");
  EXPECT_EQ(view->parent(), nullptr);
  EXPECT_TRUE(ria::ShareObjManager::getInstance().getPassportResult().is_null());
  EXPECT_EQ(card::user::PassportController::getInstance().LOGIN_TYPE.find("facebook"), std::string::npos);
  EXPECT_EQ(frameOf("btn_facebookConnect"), 1);
}

TEST_F(SettingsTest, AFailedFacebookLoginShowsItsTipAndSendsNothing) {
  auto* social = new platform::FakeSocialNetwork();
  platform::Ports::installSocial(std::unique_ptr<platform::SocialNetwork>(social));
  openSettings();
  tapOn(part("btn_facebookConnect"));
  h.frame();
  social->fireLoginFailed("cancelled");
  h.advance(100);
  auto* tip = stage().findByName("TipView");
  ASSERT_NE(tip, nullptr);
  // The binding is built from the user id of a successful login, so without one the passport
  // service is never called.
  EXPECT_TRUE(server.requestsTo("/pass/pp/httpService.do").empty());
}

}  // namespace
