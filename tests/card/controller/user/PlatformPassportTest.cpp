/*
 * Follows a login through the platform passport from the kit's data to the game server, and checks
 * the server choice, the scrolling list and several store adapters on the way. The fixture lets
 * one local world play both the platform passport and the game server, so a server record can
 * point back at the world that issued it. A plogin answer decides the path: a known player goes on
 * to mpLogin at once, while a new one first sees the character view, may pick a server there, and
 * then creates a role. Answers that contain the world's address are written after the world has
 * started, because the address is not known earlier.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/controller/app/Application.h"
#include "card/controller/edition/CarrierStoreController.h"
#include "card/controller/edition/EditionServices.h"
#include "card/controller/edition/IosStoreAController.h"
#include "card/controller/edition/ZuvoEnController.h"
#include "card/controller/edition/ZuvoTwController.h"
#include "card/controller/platformServer/PlatformServerController.h"
#include "card/controller/user/MpassportController.h"
#include "card/controller/user/WorldFixture.h"
#include "card/view/platformServer/PlatformServerChoiceView.h"
#include "card/view/platformServer/PlatformServerItem.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "platform/codec/Md5.h"

using card::platformServer::PlatformServerChoiceView;
using card::platformServer::PlatformServerController;
using card::user::MpassportController;
using Json = platform::Json;

namespace {

class PlatformPassportTest : public worldtest::WorldTest {
 protected:
  // The world plays the platform passport too.
  void startPlatformWorld(std::vector<std::pair<std::string, std::string>> files) {
    startWorld({variant(files)});
    // This must follow startWorld, since the address comes from the running world.
    platform::Settings::instance().set(MpassportController::kRootSetting, world->url("game/"));
  }
  void TearDown() override {
    // Settings are shared by the whole process, so the address of this world must not reach the
    // next test.
    platform::Settings::instance().erase(MpassportController::kRootSetting);
    // The hook is shared too, and a test may have installed one that refers to its own local
    // variable. An empty function takes its place before that reference can be used again.
    card::edition::EditionServices::closePurchase() = [](const std::string&) {};
    WorldTest::TearDown();
  }
  // Every record leads to this same world, so tests tell servers apart by id and name, not by
  // where the requests arrive. The name is pasted into the JSON unescaped and must not contain
  // quotes or backslashes. The status is the id modulo 7: server 3 gets 3, and so does server 10.
  std::string server(int id, const std::string& name) {
    return R"({"GS_ID":)" + std::to_string(id) + R"(,"GS_NAME":")" + name + R"(","GS_IP":")" + world->url("game/") +
           R"(","GS_CHAT_IP":"127.0.0.1","GS_CHAT_PORT":"9","GS_STATUS":)" + std::to_string(id % 7) + "}";
  }
};

TEST_F(PlatformPassportTest, AKnownPlayerGoesStraightToTheGameServer) {
  // The empty plogin answer is a placeholder that is overwritten before the login begins.
  startPlatformWorld({{"game/mpassport.plogin.json", "{}"},
                      {"game/login.mpLogin.json", R"({"status":1,"data":{"isSetNick":0}})"}});
  // The server record names this world, which is only known now.
  std::ofstream(dir_ + "/variant1/game/mpassport.plogin.json")
      << R"({"status":1,"data":{"new":false,"uinfo":{"uid":"u7","ticket":"t"},"current":)" + server(3, "North") + "}}";
  startToLogin();
  MpassportController::getInstance().init("ndplat", nullptr);
  // The kit's data is passed on as request parameters: the token here must turn up in plogin
  // beside the platform name given to init.
  MpassportController::getInstance().getServer(Json{{"token", "kit-token"}});
  ASSERT_TRUE(waitFor([&] { return lobbyOpen(); }));
  auto plogin = world->gameRequests("mpassport", "plogin");
  ASSERT_EQ(plogin.size(), 1u);
  EXPECT_EQ(plogin[0].params.at("token"), "kit-token");
  EXPECT_EQ(plogin[0].params.at("plat"), "ndplat");
  EXPECT_EQ(plogin[0].params.at("newguide"), "1");
  auto login = world->gameRequests("login", "mpLogin");
  ASSERT_EQ(login.size(), 1u);
  // The uid comes from the uinfo part of the plogin answer, not from what the kit supplied.
  EXPECT_EQ(login[0].params.at("uid"), "u7");
  EXPECT_EQ(login[0].params.at("Origin"), "googleplayer");
  EXPECT_EQ(card::user::PassportController::ServierName, "North");
  // With new set to false the player is asked nothing, so the login view is gone once the lobby is
  // open.
  EXPECT_EQ(MpassportController::getInstance().loginView(), nullptr);
  EXPECT_EQ(MpassportController::getInstance().getServerInfo()["GS_ID"], 3);
}

TEST_F(PlatformPassportTest, AServerRecordWithUserInformationIsNeverSignedInAt) {
  // This world's own server, but with user information in its address: a
  // record the passport's rules refuse gets no login, with the player's
  // keys, and the client stays where it was.
  startPlatformWorld({{"game/mpassport.plogin.json", "{}"},
                      {"game/login.mpLogin.json", R"({"status":1,"data":{"isSetNick":0}})"}});
  // Starting from a valid record and changing one field makes sure that the address alone is the
  // reason for the refusal.
  Json record = Json::parse(server(3, "North"));
  std::string address = world->url("game/");
  address.insert(address.find("//") + 2, "player:pw@");
  record["GS_IP"] = address;
  std::ofstream(dir_ + "/variant1/game/mpassport.plogin.json")
      << Json{{"status", 1}, {"data", {{"new", false}, {"uinfo", {{"uid", "u7"}}}, {"current", record}}}}.dump();
  startToLogin();
  // The current server root is kept to show that the refused record did not replace it.
  const std::string before = card::config::UrlConfig::HTTPROOT;
  MpassportController::getInstance().init("ndplat", nullptr);
  MpassportController::getInstance().getServer(Json{{"token", "kit-token"}});
  // The checks below are mostly about things that must not happen. They mean something only after
  // the passport has answered and the client has come to rest.
  ASSERT_TRUE(waitFor([&] { return world->gameRequests("mpassport", "plogin").size() == 1 && settled(); }));
  EXPECT_TRUE(world->gameRequests("login", "mpLogin").empty());
  EXPECT_EQ(card::config::UrlConfig::HTTPROOT, before);
  EXPECT_EQ(card::dialog::DialogController::getInstance().rememberedText().value_or(""),
            card::app::Application::langFunc("passport_svrerror"));
  EXPECT_FALSE(lobbyOpen());
}

TEST_F(PlatformPassportTest, ANewPlayerConfirmsOrChangesTheServerThenCreatesTheRole) {
  startPlatformWorld({{"game/login.mpLogin.json", R"({"status":1,"data":{"invite":0}})"}});
  std::ofstream(dir_ + "/variant1/game/mpassport.plogin.json")
      << R"({"status":1,"data":{"new":true,"uinfo":{"uid":"u8"},"current":)" + server(1, "One") + R"(,"list":[)" +
             server(1, "One") + "," + server(2, "Two") + "," + server(3, "Three") + "]}}";
  startToLogin();
  MpassportController::getInstance().init("ndplat", nullptr);
  // This kit gives a userId instead of a token; the uid used later is u8 from the answer, not z1.
  MpassportController::getInstance().getServer(Json{{"userId", "z1"}});
  ASSERT_TRUE(waitFor([&] { return find("mc_createCharacterView") != nullptr; }));
  tapOn(find("btn_selectedServer"));
  auto* choice = PlatformServerController::getInstance().choiceView();
  ASSERT_NE(choice, nullptr);
  // Three servers: two rows, the second without its right half.
  ASSERT_EQ(choice->rows().size(), 2u);
  EXPECT_FALSE(choice->rows()[1]->getChildByName("btn_server2")->visible());
  EXPECT_FALSE(choice->rows()[1]->getChildByName("txt_serverStatus2")->visible());
  // A press beside the buttons chooses nothing.
  platform::Rectangle r = choice->rows()[0]->getBounds(&stage());
  h.tap(r.x + 340, r.y + 20);
  h.frame();
  EXPECT_NE(PlatformServerController::getInstance().choiceView(), nullptr);
  // Servers fill the rows from left to right, two to a row, so the right button of the first row
  // is server 2.
  tapOn(choice->rows()[0]->getChildByName("btn_server2"));
  h.frame();
  EXPECT_EQ(PlatformServerController::getInstance().choiceView(), nullptr);
  ASSERT_TRUE(waitFor([&] { return !world->gameRequests("mpassport", "pselect").empty(); }));
  // Request parameters are read as text, so the numeric id 2 is compared as "2".
  EXPECT_EQ(world->gameRequests("mpassport", "pselect")[0].params.at("GS_ID"), "2");
  EXPECT_EQ(world->gameRequests("mpassport", "pselect")[0].params.at("uid"), "u8");

  tapOn(find("btn_createChar"));
  ASSERT_TRUE(waitFor([&] { return find("mc_CreateRoleUI") != nullptr; }));
  // The chosen server is confirmed with pcheck when the role is created, and the press sends it
  // once.
  EXPECT_EQ(world->gameRequests("mpassport", "pcheck").size(), 1u);
  // The passport proposed server One, so the name Two shows that the player's choice replaced it.
  EXPECT_EQ(card::user::PassportController::ServierName, "Two");
  EXPECT_EQ(find("mc_createCharacterView"), nullptr);
}

TEST_F(PlatformPassportTest, TheServerListScrollsOnItsTouchListAndADragChoosesNothing) {
  startPlatformWorld({{"game/login.mpLogin.json", R"({"status":1,"data":{"invite":0}})"}});
  std::string list;
  // The comma goes before every record but the first, which keeps the list valid JSON.
  for (int i = 1; i <= 10; ++i) list += (i > 1 ? "," : "") + server(i, "Realm " + std::to_string(i));
  std::ofstream(dir_ + "/variant1/game/mpassport.plogin.json")
      << R"({"status":1,"data":{"new":true,"uinfo":{"uid":"u9"},"current":)" + server(1, "Realm 1") +
             R"(,"list":[)" + list + "]}}";
  startToLogin();
  MpassportController::getInstance().init("ndplat", nullptr);
  MpassportController::getInstance().getServer(Json{{"userId", "z2"}});
  ASSERT_TRUE(waitFor([&] { return find("mc_createCharacterView") != nullptr; }));
  tapOn(find("btn_selectedServer"));
  auto* choice = PlatformServerController::getInstance().choiceView();
  ASSERT_NE(choice, nullptr);
  // Ten servers, five rows, all made at once on a 680 by 400 touch list.
  auto* slide = choice->list();
  ASSERT_NE(slide, nullptr);
  EXPECT_EQ(slide->x(), 170);
  EXPECT_EQ(slide->y(), 150);
  EXPECT_EQ(slide->maskRect.width, 680);
  EXPECT_EQ(slide->maskRect.height, 400);
  EXPECT_EQ(choice->rows().size(), 5u);
  auto* thumb = choice->getChildByName("mc_scrollButton");
  // The thumb starts at 118, the top of its track, as the list is not scrolled yet.
  EXPECT_EQ(thumb->y(), 118);

  // A drag that starts on a server button scrolls the list and chooses
  // nothing; the thumb follows the window.
  const platform::Rectangle b = choice->rows()[2]->getChildByName("btn_server1")->getBounds(&stage());
  const double x = b.x + 20, y = b.y + 20;
  stage().mouseMove(x, y);
  stage().mouseDown(x, y);
  // The pointer climbs 150 pixels in ten steps of 15 with a frame after each, so the list sees a
  // movement and not one jump.
  for (int step = 1; step <= 10; ++step) {
    stage().mouseMove(x, y - step * 15);
    h.frame();
  }
  stage().mouseUp(x, y - 150);
  // The list can go on moving after the release. Its position is final once all three flags are
  // down, and comparing the thumb earlier could catch them at different moments.
  ASSERT_TRUE(waitFor([&] { return !slide->isMove && !slide->isSlide && !slide->isAutoRoll; }));
  h.frame();
  // Dragging upwards moves the window down the content, so its offset grows.
  EXPECT_GT(slide->maskRect.y, 0);
  EXPECT_DOUBLE_EQ(thumb->y(), PlatformServerChoiceView::thumbY(slide->maskRect.y, 5));
  EXPECT_NE(PlatformServerController::getInstance().choiceView(), nullptr);
  EXPECT_TRUE(world->gameRequests("mpassport", "pselect").empty());

  // A tap on a button of a row now in view chooses its server.
  // (Bounds leave the list's scrolling out: the row stands higher by it.)
  const platform::Rectangle last = choice->rows()[4]->getChildByName("btn_server2")->getBounds(&stage());
  // The right button of the fifth row is server 10. Its bounds ignore the scrolling, so the offset
  // of the window is subtracted to get the height where it is really drawn.
  h.tap(last.x + last.width / 2, last.y - slide->maskRect.y + last.height / 2);
  h.frame();
  EXPECT_EQ(PlatformServerController::getInstance().choiceView(), nullptr);
  ASSERT_TRUE(waitFor([&] { return !world->gameRequests("mpassport", "pselect").empty(); }));
  EXPECT_EQ(world->gameRequests("mpassport", "pselect")[0].params.at("GS_ID"), "10");
}

TEST(PlatformServerChoice, TheThumbFollowsTheWindow) {
  EXPECT_EQ(PlatformServerChoiceView::thumbY(0, 3), 469);   // 266 of content fit in the window
  EXPECT_EQ(PlatformServerChoiceView::thumbY(0, 10), 118);  // 980 of content
  // Ten rows make 980 of content in a window of 400, which leaves 580 to scroll, while the thumb
  // travels 351, from 118 to 469. At 290, half of the way, it stands at 293.5. When everything
  // fits, as with three rows, it stands at the bottom end even with an offset of 0.
  EXPECT_DOUBLE_EQ(PlatformServerChoiceView::thumbY(290, 10), 118 + 290.0 / 580 * 351);
  EXPECT_EQ(PlatformServerChoiceView::thumbY(580, 10), 469);
}

TEST_F(PlatformPassportTest, AdaptersSignTheirPagesAndHandTheirLoginsOn) {
  startPlatformWorld({{"game/zuvo.AppleDepositEn.json", R"({"status":1,"transaction_id":"tx-9"})"}});
  startToLogin();
  // The signed page: the key is a setting with the built-in default.
  const std::string address = card::edition::ZuvoTwController::purchaseAddress("12", "c1", "u1", "1700000000000");
  // The digest covers the values joined without separators, in this order, with the key last. The
  // server number is signed in its long form: 12 becomes qzr12, as in the address.
  const std::string md5 = platform::Md5::hex(std::string("qzrw") + "qzr12" + "c1" + "u1" + "immq_jird_nfyv_aund" +
                                             "1700000000000" + "5D1E7A0C93B24F68A1C0D9E3B7F25A46");
  EXPECT_NE(address.find("payForward_toPay.shtml?gameCode=qzrw&serverCode=qzr12&creditId=c1&userId=u1"
                         "&payFrom=immq_jird_nfyv_aund&time=1700000000000&md5Str=" +
                         md5 + "&language=tw&remark=dulo"),
            std::string::npos)
      << address;
  // A different key must give a different digest, which shows that the setting is read when the
  // address is built.
  platform::Settings::instance().set(card::edition::ZuvoTwController::kSignKeySetting, "OTHER");
  EXPECT_EQ(card::edition::ZuvoTwController::purchaseAddress("12", "c1", "u1", "1700000000000").find(md5),
            std::string::npos);
  platform::Settings::instance().erase(card::edition::ZuvoTwController::kSignKeySetting);

  // The deposit closes the transaction the answer names.
  std::string closed;
  // The hook stands in for the store and notes which transaction it was told to close.
  card::edition::EditionServices::closePurchase() = [&closed](const std::string& id) { closed = id; };
  card::edition::ZuvoEnController::getInstance().deposit("receipt", "tx-1");
  ASSERT_TRUE(waitFor([&] { return !closed.empty(); }));
  // The deposit was made for tx-1 but the answer names tx-9, and the answer's id is the one that
  // counts.
  EXPECT_EQ(closed, "tx-9");

  // The iOS store's login flag: set by its kit, cleared at every logout.
  auto& storeA = card::edition::IosStoreAController::getInstance();
  storeA.onStatus("loginSuccessFinished", "");
  EXPECT_TRUE(storeA.isLogin);
  card::app::Application::getInstance().logout();
  EXPECT_FALSE(storeA.isLogin);
  // A second logout finds the flag already cleared and must leave it so.
  card::app::Application::getInstance().logout();
  EXPECT_FALSE(storeA.isLogin);

  // The carrier's web login: a result after "#" goes to the platform
  // passport; a page that is not JSON changes nothing.
  auto& carrier = card::edition::CarrierStoreController::getInstance();
  carrier.login();
  ASSERT_NE(carrier.webView(), nullptr);
  // The view has to survive a result it cannot read, so that the player can still finish the login
  // in it.
  carrier.webLoginFinished("http://127.0.0.1:1/done#not json");
  EXPECT_NE(carrier.webView(), nullptr);
  // The part after the hash is percent-decoded before it is parsed: here it is an object whose cid
  // is c5. A readable result closes the view.
  carrier.webLoginFinished("http://127.0.0.1:1/done#%7B%22cid%22%3A%22c5%22%7D");
  EXPECT_EQ(carrier.webView(), nullptr);
  ASSERT_TRUE(waitFor([&] { return !world->gameRequests("mpassport", "plogin").empty(); }));
  // The field of the page's result arrives as a plogin parameter under its own name.
  EXPECT_EQ(world->gameRequests("mpassport", "plogin")[0].params.at("cid"), "c5");
}

}  // namespace
