#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/controller/user/AndroidFacebookController.h"
#include "card/controller/user/PassportController.h"
#include "card/util/NativeExtensionForFacebook.h"
#include "platform/ports/FakeNativeExtensions.h"
#include "card/controller/user/UserController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/main/MainView.h"
#include "card/view/user/PassportView.h"
#include "card/view/user/UserView.h"
#include "platform/codec/Md5.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/Settings.h"
#include "platform/display/TextField.h"
#include "platform/storage/SharedObject.h"
#include "ria/utils/managers/CredentialVault.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "card/controller/user/WorldFixture.h"

using card::config::UrlConfig;
using card::user::PassportController;
using Json = platform::Json;

namespace {

class PassportLoginTest : public worldtest::WorldTest {
 protected:
  PassportController& passport() { return PassportController::getInstance(); }
  // The last text the dialog service showed.
  std::string lastText() { return card::dialog::DialogController::getInstance().rememberedText().value_or(""); }
  // In the order the client sent them (its sequence number "v"): requests
  // sent together may arrive in any order.
  std::vector<int> funnelPoints() {
    auto sent = world->gameRequests("user", "LostPoint");
    std::stable_sort(sent.begin(), sent.end(),
                     [](const auto& a, const auto& b) { return std::stol(a.params.at("v")) < std::stol(b.params.at("v")); });
    std::vector<int> points;
    for (const auto& r : sent) points.push_back(std::stoi(r.params.at("LostPoint")));
    return points;
  }
  void quickLogin() {
    startToLogin();
    tapOn(find("btn_udid"));
  }
};

TEST_F(PassportLoginTest, QuickLoginReachesTheGameServerAndTheAfterLoginStartAndSignsInAgainAtTheNextStart) {
  startWorld();
  // The server in force before the login is another one than the passport names.
  UrlConfig::HTTPROOT = world->url("start/");
  const std::string before = UrlConfig::HTTPROOT;
  quickLogin();
  ASSERT_TRUE(waitFor([&] { return lobbyOpen() && card::user::UserInfo::getInstance().userInfoVo.Level == 12; }));

  // The passport call carries the device and no Facebook fields.
  auto calls = world->passportCalls("startGameJson");
  ASSERT_EQ(calls.size(), 1u);
  Json para = Json::parse(calls[0].body)["callPara"];
  EXPECT_EQ(para["gameName"], "DOVE-REDOZID-AV");
  EXPECT_EQ(para["idfa"], "");
  EXPECT_FALSE(para["udid"].get<std::string>().empty());
  for (const char* k : {"userId", "loginType", "accessToken"}) EXPECT_TRUE(para[k].is_null()) << k;

  // The game login: every field, and every passport field again with PP_.
  auto logins = world->gameRequests("login", "PassportLogin");
  ASSERT_EQ(logins.size(), 1u);
  const auto& p = logins[0].params;
  const std::pair<const char*, std::string> expected[] = {
      {"UserName", "dev-7f3a21"},        {"Password", "500123"},    {"key", "world-login-key-0001"},
      {"time", "1767225600"},            {"newguide", "1"},         {"ppgamename", "DOVE-REDOZID-AV"},
      {"Devicetoken", ""},               {"Origin", "googleplayer"}, {"IDFA", ""},
      {"PP_source", "dev-7f3a21"},       {"PP_U_ID", "500123"},     {"PP_key", "world-login-key-0001"},
      {"PP_timestamp", "1767225600"},    {"PP_GS_ID", "7"},         {"PP_GS_DESC", "Local World 7"},
      {"PP_GS_IP", world->url("game/")}, {"PP_LOGIN_TYPE", ""},     {"Udid", para["udid"].get<std::string>()},
  };
  for (const auto& [name, value] : expected) {
    ASSERT_TRUE(p.count(name)) << name;
    EXPECT_EQ(p.at(name), value) << name;
  }
  // The new roots, the server's name and the account.
  EXPECT_EQ(UrlConfig::HTTPROOT, world->url("game/"));
  EXPECT_EQ(UrlConfig::CDNROOT, world->url("game/"));
  EXPECT_EQ(UrlConfig::CHATHOST, "127.0.0.1");
  EXPECT_EQ(UrlConfig::CHATPORT, world->chatPort());
  EXPECT_NE(before, UrlConfig::HTTPROOT);
  EXPECT_EQ(PassportController::ServierName, "Local World 7");
  EXPECT_EQ(PassportController::username.value_or(""), "dev-7f3a21");
  EXPECT_EQ(PassportController::PlayingTipsUrl, world->url("web/tips.html"));
  EXPECT_EQ(passport().getGsId(), 7);
  EXPECT_EQ(passport().loginView(), nullptr);
  // The static data came down before the lobby.
  EXPECT_EQ(world->gameRequests("card", "GetAllCard").size(), 1u);
  EXPECT_EQ(world->gameRequests("mapstage", "GetMapStageALL").size(), 1u);
  EXPECT_TRUE(funnelPoints().empty());

  // The saved result: readable through the store, never in the clear on disk.
  EXPECT_EQ(ria::ShareObjManager::getInstance().getPassportResult()["key"], "world-login-key-0001");
  ria::ShareObjManager::getInstance().flushAll();
  std::ifstream db(dir_ + "/storage/local.db", std::ios::binary);
  std::string raw((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(raw.empty());
  EXPECT_EQ(raw.find("world-login-key-0001"), std::string::npos);

  // The next start signs in with the saved result: no passport call.
  restartClient();
  startToLogin();
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("login", "PassportLogin").size() == 2; }));
  ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }));
  EXPECT_EQ(world->passportCalls("startGameJson").size(), 1u);
  auto events = trackerEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "Login again"), events.end());
  EXPECT_EQ(world->gameRequests("login", "PassportLogin")[1].params.at("key"), "world-login-key-0001");
}

TEST_F(PassportLoginTest, ALoginSavedWithOtherServersIsSetAsideAndTheQuickLoginFindsTheSameAccount) {
  startWorld();
  quickLogin();
  ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }));
  const std::string udid = Json::parse(world->passportCalls("startGameJson").at(0).body)["callPara"]["udid"];

  // The same storage, started against a world of its own: the first one
  // (whose game server the saved login names) is gone.
  startWorld();
  restartClient();
  startToLogin();
  ASSERT_TRUE(settled());
  EXPECT_TRUE(world->gameRequests("login", "PassportLogin").empty());
  EXPECT_TRUE(ria::ShareObjManager::getInstance().getPassportResult().is_null());
  ASSERT_NE(passport().loginView(), nullptr);
  EXPECT_FALSE(lobbyOpen());
  tapOn(find("btn_udid"));
  ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }));
  ASSERT_EQ(world->passportCalls("startGameJson").size(), 1u);
  EXPECT_EQ(Json::parse(world->passportCalls("startGameJson")[0].body)["callPara"]["udid"], udid);
  EXPECT_EQ(UrlConfig::HTTPROOT, world->url("game/"));
}

// The previous version kept a plain MD5 of the server settings beside the
// saved login: under the same settings that login signs in as before, and
// the device keeps the keyed digest from then on.
TEST_F(PassportLoginTest, ALoginSavedByTheEarlierVersionUnderTheSameServersSignsInAsBefore) {
  startWorld();
  quickLogin();
  ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }));
  const std::string servers = PassportController::loginServers();
  ASSERT_FALSE(servers.empty());
  platform::SharedObject& game = platform::SharedObject::getLocal("game");
  ASSERT_TRUE(ria::CredentialVault::isKeyedDigest(game.data()["PASSPORTLOGINSERVERS"]));
  game.data()["PASSPORTLOGINSERVERS"] = platform::Md5::hex(servers);
  ASSERT_TRUE(game.flush().ok());

  restartClient();
  startToLogin();
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("login", "PassportLogin").size() == 2; }));
  ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }));
  EXPECT_EQ(world->passportCalls("startGameJson").size(), 1u) << "no new passport login";
  EXPECT_TRUE(ria::CredentialVault::isKeyedDigest(game.data()["PASSPORTLOGINSERVERS"]));
}

TEST_F(PassportLoginTest, ANewPlayerCreatesTheRoleWatchesTheFilmAndStartsOnce) {
  startWorld({"newplayer"});
  UrlConfig::isShowInvite = false;
  quickLogin();
  ASSERT_TRUE(waitFor([&] { return find("mc_CreateRoleUI") != nullptr; }));
  EXPECT_FALSE(lobbyOpen());
  // The login answer's invite switch shows the invitation field.
  EXPECT_TRUE(UrlConfig::isShowInvite);
  EXPECT_TRUE(find("txt_code")->visible());
  EXPECT_FALSE(find("btn_rand")->visible());
  ASSERT_TRUE(waitFor([&] { return funnelPoints().size() >= 3; }));
  EXPECT_EQ(funnelPoints(), (std::vector<int>{1, 106, 107}));

  auto* nick = dynamic_cast<platform::TextField*>(find("txt_nickName"));
  ASSERT_NE(nick, nullptr);
  EXPECT_EQ(nick->maxChars(), 30);
  nick->setText("Wren");
  tapOn(find("mc_nv"));
  tapOn(find("btn_start"));
  ASSERT_TRUE(waitFor([&] { return !world->gameRequests("user", "EditNickName").empty(); }));
  const auto role = world->gameRequests("user", "EditNickName")[0].params;
  EXPECT_EQ(role.at("NickName"), "Wren");
  EXPECT_EQ(role.at("Sex"), "1");
  EXPECT_EQ(role.at("InviteCode"), "");
  ASSERT_TRUE(waitFor([&] { return video->isPlaying(); }));
  EXPECT_EQ(video->played(), (std::vector<std::string>{"cg.flv"}));
  ASSERT_NE(find("btn_skip"), nullptr);
  EXPECT_EQ(find("mc_CreateRoleUI"), nullptr);
  // A skip and the film's own end start the controllers once.
  tapOn(find("btn_skip"));
  video->fireComplete();
  h.frame();
  EXPECT_EQ(find("btn_skip"), nullptr);
  ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }));
  h.advance(500);
  EXPECT_EQ(world->gameRequests("user", "GetKey").size(), 1u);
  // The funnel's points go out without waiting for an answer: they reach the
  // world in their own time.
  ASSERT_TRUE(waitFor([&] { return funnelPoints().size() >= 6; })) << funnelPoints().size();
  auto points = funnelPoints();
  EXPECT_EQ(std::vector<int>(points.begin() + 3, points.end()), (std::vector<int>{108, 2, 3}));
}

TEST_F(PassportLoginTest, AForbiddenNicknameIsNeverSent) {
  // The chat's own word filter judges the name.
  startWorld({"newplayer"});
  quickLogin();
  ASSERT_TRUE(waitFor([&] { return find("mc_CreateRoleUI") != nullptr; }));
  dynamic_cast<platform::TextField*>(find("txt_nickName"))->setText("BigShitHero");
  tapOn(find("btn_start"));
  h.advance(300);
  EXPECT_EQ(lastText(), card::config::LanConfig::get("hasWrongWord"));
  EXPECT_TRUE(world->gameRequests("user", "EditNickName").empty());
  EXPECT_NE(find("mc_CreateRoleUI"), nullptr);
}

TEST_F(PassportLoginTest, AFailedGameLoginKeepsThePreviousRootsAndTheLoginScreen) {
  startWorld({variant({{"game/login.PassportLogin.json", R"({"status":0,"message":"Server is full"})"}})});
  const std::string root = UrlConfig::HTTPROOT, cdn = UrlConfig::CDNROOT, chat = UrlConfig::CHATHOST;
  const int port = UrlConfig::CHATPORT;
  // The failing server is another one than the one in force.
  UrlConfig::HTTPROOT = "http://127.0.0.1:1/old/";
  quickLogin();
  ASSERT_TRUE(waitFor([&] { return !world->gameRequests("login", "PassportLogin").empty(); }));
  ASSERT_TRUE(waitFor([&] { return lastText() == "Server is full"; }));
  EXPECT_EQ(UrlConfig::HTTPROOT, "http://127.0.0.1:1/old/");
  EXPECT_EQ(UrlConfig::CDNROOT, cdn);
  EXPECT_EQ(UrlConfig::CHATHOST, chat);
  EXPECT_EQ(UrlConfig::CHATPORT, port);
  EXPECT_NE(passport().loginView(), nullptr);
  EXPECT_TRUE(ria::ShareObjManager::getInstance().getPassportResult().is_null());
  (void)root;
}

TEST_F(PassportLoginTest, WebLoginTakesOnlyOneResultFromThePassportsOwnPages) {
  startWorld();
  startToLogin();
  const std::string page = UrlConfig::PASSPORT_WEB;
  const std::string result = R"({"returnCode":"0","returnObjs":{"source":"web-player","U_ID":"77","key":"k","timestamp":"1","GS_IP":")" +
                             world->url("game/") + R"(","GS_CHAT_IP":"127.0.0.1","GS_CHAT_PORT":"1"}})";
  struct Case {
    std::string address;
    bool accepted;
  } cases[] = {
      {page + "?a=1", false},                                                       // no "#"
      {page + "#" + result + "#more", false},                                       // two "#"
      {"http://127.0.0.2:1/pass/pp/start.do#" + result, false},                     // another host
      {"https://" + page.substr(7) + "#" + result, false},                          // another scheme
      {platform::originOf(page) + "@evil.example/pp/start.do#" + result, false},   // another host behind user info
      {page + "#" + platform::percentEncode(result), false},  // reserved escapes stay encoded: not JSON
      {page + "#" + result, true},
  };
  for (const Case& c : cases) {
    // Each from a freshly opened login page.
    passport().webLogin();
    ASSERT_NE(passport().webView(), nullptr);
    EXPECT_NE(web->opened().back().url.find("&gameName=DOVE-REDOZID-AV&client=flash"), std::string::npos);
    const size_t logins = world->gameRequests("login", "PassportLogin").size();
    passport().webLoginFinished(c.address);
    h.advance(50);
    if (c.accepted) {
      ASSERT_TRUE(waitFor([&] { return world->gameRequests("login", "PassportLogin").size() == logins + 1; }));
      EXPECT_EQ(world->gameRequests("login", "PassportLogin").back().params.at("UserName"), "web-player");
      EXPECT_EQ(passport().webView(), nullptr);
    } else {
      h.advance(200);
      EXPECT_EQ(world->gameRequests("login", "PassportLogin").size(), logins) << c.address;
    }
  }
}

TEST_F(PassportLoginTest, TheWebLoginAddressIsPercentEncoded) {
  startWorld();
  startToLogin();
  ria::ShareObjManager::getInstance().saveMac("AA:BB&x=1");
  card::util::UDTool::resetForTests();
  passport().webLogin();
  const std::string opened = web->opened().back().url;
  EXPECT_NE(opened.find("?udid=AA%3ABB%26x%3D1&idfa=&locale=EN"), std::string::npos) << opened;
}

TEST_F(PassportLoginTest, TheActivationPollAsksEveryThreeSecondsQuietlyAndGivesUpAfterFiveMinutes) {
  startWorld({variant({{"passport/startGameJson.json", R"({"returnCode":0})"},
                       {"passport/checkUserActivedWithUdidJson.json", R"({"returnCode":"0","returnMsg":"inactive"})"}})});
  quickLogin();
  ASSERT_TRUE(waitFor([&] { return world->passportCalls("startGameJson").size() == 1 && passport().polling(); }));
  EXPECT_TRUE(card::dialog::DataLoading::isShown("login"));
  h.advance(2900);
  EXPECT_TRUE(world->passportCalls("checkUserActivedWithUdidJson").empty());
  h.advance(200);
  ASSERT_TRUE(waitFor([&] { return world->passportCalls("checkUserActivedWithUdidJson").size() == 1; }));
  Json para = Json::parse(world->passportCalls("checkUserActivedWithUdidJson")[0].body)["callPara"];
  EXPECT_FALSE(para.contains("accessToken"));
  // Round after round until the limit.
  size_t rounds = 1;
  for (;;) {
    ASSERT_TRUE(waitFor([&] { return passport().polling() || !card::dialog::DataLoading::isShown("login"); }));
    if (!passport().polling()) break;
    h.advance(PassportController::kPollDelayMs);
    ASSERT_TRUE(waitFor([&] { return world->passportCalls("checkUserActivedWithUdidJson").size() == rounds + 1; }));
    ++rounds;
    ASSERT_LT(rounds, 200u);
  }
  // 3 s apart plus the frames each answer takes on the way in.
  EXPECT_GE(rounds, 80u);
  EXPECT_LE(rounds, 101u);
  EXPECT_FALSE(card::dialog::DataLoading::isShown("login"));
  EXPECT_EQ(lastText(), card::config::LanConfig::get("passport_activation_timeout"));
  // One log line for the whole poll, none per round.
  ASSERT_TRUE(waitFor([&] { return !world->gameRequests("login", "Log").empty(); }));
  h.advance(100);
  EXPECT_EQ(world->gameRequests("login", "Log").size(), 1u);
  h.advance(10000);
  EXPECT_EQ(world->passportCalls("checkUserActivedWithUdidJson").size(), rounds);
  EXPECT_NE(passport().loginView(), nullptr);
}

TEST_F(PassportLoginTest, FailedPassportAnswersAreReportedByCodeNeverWhole) {
  startWorld({variant({{"passport/startGameJson.json", R"({"returnCode":5,"returnMsg":"no","returnObjs":{"key":"secret-key-9"}})"}})});
  quickLogin();
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("login", "Log").size() == 1; }));
  const std::string msg = world->gameRequests("login", "Log")[0].params.at("Msg");
  EXPECT_NE(msg.find("returnCode=5"), std::string::npos) << msg;
  EXPECT_EQ(msg.find("secret-key-9"), std::string::npos) << msg;
  EXPECT_EQ(lastText(), card::config::LanConfig::get("passport_svrerror"));
  EXPECT_FALSE(card::dialog::DataLoading::isShown("login"));
}

TEST_F(PassportLoginTest, ADeviceWithoutAnIdentifierShowsOnlyFacebookAndAccountLogin) {
  startWorld();
  ria::ShareObjManager::getInstance().saveMac("02:00:00:00:00:00");
  card::util::UDTool::resetForTests();
  startToLogin();
  EXPECT_FALSE(find("btn_udid")->visible());
  EXPECT_FALSE(find("btn_web")->visible());
  EXPECT_TRUE(find("btn_accountLogin")->visible());
  EXPECT_TRUE(find("btn_facebooklLogin")->visible());
  passport().uuidLogin();
  h.advance(100);
  EXPECT_EQ(lastText(), card::config::LanConfig::get("passport_notudid"));
  EXPECT_TRUE(world->passportCalls("startGameJson").empty());
}

TEST(PassportAnswers, ReturnCodeZeroCountsLoosely) {
  const std::pair<Json, bool> cases[] = {
      {Json{{"returnCode", 0}}, true},    {Json{{"returnCode", "0"}}, true}, {Json{{"returnCode", 0.0}}, true},
      {Json{{"returnCode", "00"}}, true}, {Json{{"returnCode", 1}}, false},  {Json{{"returnCode", "x"}}, false},
      {Json::object(), false},            {Json{{"returnCode", nullptr}}, false},
  };
  for (const auto& [answer, ok] : cases) EXPECT_EQ(PassportController::succeeded(answer), ok) << answer.dump();
}

}  // namespace

namespace {

class FacebookLoginTest : public PassportLoginTest {
 protected:
  platform::FakeNativeExtensions* installExtensions() {
    auto fake = std::make_unique<platform::FakeNativeExtensions>();
    auto* raw = fake.get();
    platform::Ports::installNativeExtensions(std::move(fake));
    return raw;
  }
};

TEST_F(FacebookLoginTest, AFacebookLoginSignsInThroughThePassportAndABindGoesToTheSettings) {
  startWorld();
  auto* ext = installExtensions();
  // The device's address, as the utility extension would have given it.
  ria::ShareObjManager::getInstance().saveMac("AA:BB:CC:DD:EE:FF");
  card::util::UDTool::resetForTests();
  startToLogin();
  tapOn(find("btn_facebooklLogin"));
  h.frame();
  // A failed or cancelled login changes nothing.
  ext->fireStatus(card::util::NativeExtensionForFacebook::EXTENSION_ID, "loginFail", "");
  h.frame();
  EXPECT_TRUE(world->passportCalls("startGameJson").empty());
  ext->fireStatus(card::util::NativeExtensionForFacebook::EXTENSION_ID, "loginSuccess", "fb-token-1,fb-user-2");
  ASSERT_TRUE(waitFor([&] { return world->passportCalls("startGameJson").size() == 1; }));
  Json para = Json::parse(world->passportCalls("startGameJson")[0].body)["callPara"];
  EXPECT_EQ(para["userId"], "fb-user-2");
  EXPECT_EQ(para["loginType"], "facebook");
  EXPECT_EQ(para["accessToken"], "fb-token-1");
  ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }));
  auto events = trackerEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "FB connect"), events.end());
  EXPECT_TRUE(card::user::AndroidFacebookController::getInstance().isLogin);

  // With the bind flag the result goes to the settings screen alone.
  std::string bound;
  card::user::AndroidFacebookController::setBindHandler(
      [&bound](const std::string& token, const std::string& user) { bound = token + "|" + user; });
  card::user::AndroidFacebookController::getInstance().login(true);
  ext->fireStatus(card::util::NativeExtensionForFacebook::EXTENSION_ID, "loginSuccess", "t2,u3");
  h.advance(200);
  EXPECT_EQ(bound, "t2|u3");
  EXPECT_EQ(world->passportCalls("startGameJson").size(), 1u);
  card::user::AndroidFacebookController::setBindHandler(nullptr);
}

}  // namespace
