/*
 * Walks the social controller's Facebook flows through a web view double: the gift and help
 * dialogs, the login, the bar above the page, the lists of gifts and requests, and friends'
 * pictures. The controller builds an address and opens the view; the tests then play the page by
 * firing location changes, and the controller tells from the address reached whether a dialog is
 * done, abandoned or still running. What follows is read from the tips on screen and from the
 * requests the fake game server recorded. Address roots and hooks are static, so set-up fills them
 * and tear-down clears them.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "../../view/card/CardWidgetFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/social/SocialController.h"
#include "card/model/user/UserInfo.h"
#include "card/res/dialog/TipMc.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/dialog/TipView.h"
#include "card/view/social/SnsViews.h"
#include "platform/codec/UrlCode.h"
#include "platform/core/Settings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"
#include "platform/ports/FakeWebView.h"
#include "platform/ports/Ports.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/FileCache.h"
#include "support/FakeHttpServer.h"
#include "support/Fixtures.h"

namespace cardwidget_test {
namespace {

using card::config::LanConfig;
using card::social::SnsFriendInfoBar;
using card::social::SnsView;
using card::social::SocialController;
using testsupport::FakeHttpServer;

constexpr const char* kRoot = "https://partner.test/";

class SocialTest : public CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    dir_ = testsupport::makeTempDir("social");
    std::filesystem::create_directories(dir_ + "/storage");
    platform::Settings::instance().set("storage_dir", dir_ + "/storage");
    // Fixed values for the roots and the app id let the tests compare whole addresses, character
    // by character.
    platform::Settings::instance().set("facebook_partner_root", kRoot);
    platform::Settings::instance().set("facebook_web_host", "https://fb.test/");
    platform::Settings::instance().set("facebook_app_id", "111222333444555");
    auto web = std::make_unique<platform::FakeWebView>();
    view = web.get();
    platform::Ports::installWebView(std::move(web));
    screen = stage().addNew<platform::Sprite>();
    card::dialog::DialogController::setMainClipSource([this] { return screen; });
    card::dialog::DataLoading::setRes({}, &stage());
    // Emptied first, so that no hook set by an earlier test stays beside the one set here.
    SocialController::hooks() = {};
    SocialController::hooks().mainClip = [this] { return screen; };
    card::config::UrlConfig::reset();
    card::config::UrlConfig::HTTPROOT = server.url("/");
    card::error::ErrorController::install();
    server.setDefault(FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
    // Requests open before the test began; answered() and TearDown() compare with this number
    // instead of 0.
    pendingBefore = ria::HttpLoader::pendingCount();
    card::user::UserInfo::getInstance().userInfoVo.Uid = "500123";
    // The start value for the gift test, where a reward of 2 has to bring it to 12.
    card::user::UserInfo::getInstance().userInfoVo.Energy = 10;
    card::user::UserInfo::getInstance().userInfoVo.EnergyMax = 50;
  }
  void TearDown() override {
    // Answers still on their way land before the server goes.
    h.runUntil([&] { return ria::HttpLoader::pendingCount() <= pendingBefore; });
    // The controller lets go of its view and bar while the web view double and the stage still
    // exist.
    SocialController::getInstance().dispose();
    h.frame();
    SocialController::hooks() = {};
    // This takes the double away, so the view pointer must not be used any more.
    platform::Ports::installWebView(nullptr);
    card::dialog::DataLoading::resetForTests();
    card::config::UrlConfig::reset();
    for (const char* k : {"storage_dir", "facebook_partner_root", "facebook_web_host", "facebook_app_id"})
      platform::Settings::instance().erase(k);
    CardWidgetTest::TearDown();
    if (!HasFailure()) testsupport::removeTree(dir_);
  }
  SocialController& social() { return SocialController::getInstance(); }
  // Returns copies, so the result stays valid while the server goes on recording requests.
  std::vector<FakeHttpServer::Request> requestsFor(const std::string& doValue) {
    std::vector<FakeHttpServer::Request> out;
    for (const auto& r : server.requests())
      if (r.param("do") == doValue) out.push_back(r);
    return out;
  }
  // Waits for the requests and also for their answers to be handled, so the controller's state can
  // be read straight afterwards. The count covers the whole test: a second list request is awaited
  // with 2, not 1.
  bool answered(const std::string& doValue, size_t count = 1) {
    return h.runUntil([&] { return requestsFor(doValue).size() >= count && ria::HttpLoader::pendingCount() <= pendingBefore; });
  }
  // The page reaches an address and finishes loading.
  void load(const std::string& url) {
    // The address changes before the page completes, and the frame after both lets the controller
    // act on what it saw.
    view->fireLocationChange(url);
    view->fireComplete();
    h.frame();
  }
  // Searches from the topmost child down, so the newest tip is found first; an empty string means
  // that no tip is shown.
  std::string tipText() {
    for (int i = screen->numChildren() - 1; i >= 0; --i)
      if (auto* tip = dynamic_cast<card::dialog::TipView*>(screen->getChildAt(i))) return tip->tip()->message()->text();
    return "";
  }
  // What gameHost() makes of the fake server's root: no scheme and no closing slash. The port is
  // asked for because it is not fixed in the test.
  std::string host() const { return "127.0.0.1:" + std::to_string(server.port()); }
  std::string dir_;
  platform::FakeWebView* view = nullptr;
  platform::Sprite* screen = nullptr;
  FakeHttpServer server;
  size_t pendingBefore = 0;
};

TEST_F(SocialTest, TheGameHostComesFromTheParsedRootAndEveryFilledValueIsEncoded) {
  const struct {
    const char* root;
    const char* host;
  } cases[] = {{"http://game.example.com/", "game.example.com"},
               {"https://game.example.com:8443/s1/", "game.example.com:8443/s1"},
               {"http://10.0.0.7:81/", "10.0.0.7:81"},
               {"not an address", ""}};
  for (const auto& c : cases) {
    card::config::UrlConfig::HTTPROOT = c.root;
    EXPECT_EQ(SocialController::gameHost(), c.host) << c.root;
  }
  card::config::UrlConfig::HTTPROOT = "https://game.example.com:8443/s1/";
  // Put in as it is, this id would end the params value at the & and add a parameter x of its own
  // to the redirect.
  card::user::UserInfo::getInstance().userInfoVo.Uid = "5&x=1";
  // $0 is the player's id and $1 the game host. The & turns into %26, the = into %3D, the colon
  // into %3A and the slash into %2F.
  EXPECT_EQ(SocialController::fillRedirect("r?params=$0_$1"), "r?params=5%26x%3D1_game.example.com%3A8443%2Fs1");
}

TEST_F(SocialTest, TheGiftDialogCountsAsDoneOnlyWhenItsRedirectCarriesTheRequest) {
  social().sendCapacityAction();
  ASSERT_EQ(view->opened().size(), 1u);
  // The parts after sendType are joined by underscores: the kind of dialog, here 1, then the
  // player's id, then the encoded host.
  const std::string redirect = std::string(kRoot) + "facebook/fbRequest.php?sendType=1_500123_" +
                               platform::percentEncode(host());
  // The redirect is encoded once more as a whole, so the %3A already in its host part travels as
  // %253A and comes back as %3A after one decoding.
  EXPECT_EQ(view->opened()[0].url, "https://fb.test/dialog/apprequests?app_id=111222333444555&message=" +
                                       platform::percentEncode(LanConfig::get("sendCapacityTips")) +
                                       "&redirect_uri=" + platform::percentEncode(redirect));
  // The page starts right below the bar, which would otherwise be covered by the web view.
  EXPECT_EQ(view->opened()[0].viewPort.y, SocialController::kBarHeight);
  ASSERT_NE(social().facebookTopBar(), nullptr);
  // Facebook's own pages and a look-alike partner address change nothing.
  load("https://fb.test/dialog/apprequests?app_id=111222333444555");
  // "sendType=10" begins with the same characters as "sendType=1", so comparing just the start of
  // the address would take this page for the gift dialog's end.
  load(std::string(kRoot) + "facebook/fbRequest.php?sendType=10_500123");
  EXPECT_TRUE(social().webViewOpen());
  EXPECT_EQ(tipText(), "");
  // Done: the redirect names the request sent; closing the tip asks for the gifts.
  load(redirect + "&request=9187&to%5B0%5D=4410");
  // The request parameter in the redirect marks the dialog as sent: view and bar go, and the
  // success tip appears.
  EXPECT_FALSE(social().webViewOpen());
  EXPECT_EQ(social().facebookTopBar(), nullptr);
  EXPECT_EQ(view->closeCount(), 1);
  EXPECT_EQ(tipText(), LanConfig::get("sendCapacitySucceed"));
  // A tap in the middle of the stage closes the tip, and only that sends the request for the gift
  // list.
  h.tap(480, 320);
  ASSERT_TRUE(answered("GetCapacityList"));
}

TEST_F(SocialTest, AGiftDialogLeftWithoutSendingClosesAndShowsNothing) {
  // Two ways to come back without a sent request: with the network's error parameters, and with
  // the bare redirect. Both reach the dialog's own address, so the view closes, but no tip may
  // claim a success.
  for (const char* ending : {"&error_code=4201&error_message=User+canceled+the+Dialog+flow", ""}) {
    social().sendCapacityAction();
    load(std::string(kRoot) + "facebook/fbRequest.php?sendType=1_500123_" + platform::percentEncode(host()) + ending);
    EXPECT_FALSE(social().webViewOpen()) << ending;
    EXPECT_EQ(tipText(), "") << ending;
  }
  // Gives a list request put off to the next frame the chance to go out before it is ruled out.
  h.frame();
  EXPECT_TRUE(requestsFor("GetCapacityList").empty());
  // The help dialog behaves the same; done, it shows its own tip and nothing after.
  social().requestHelpToFriends();
  load(std::string(kRoot) + "facebook/fbRequest.php?sendType=2_500123_" + platform::percentEncode(host()) +
       "&request=77");
  EXPECT_EQ(tipText(), LanConfig::get("requestHelpSucceed"));
}

TEST_F(SocialTest, TheLoginRedirectOpensTheHelpRequestsAndTheBarsCloseLeavesQuietly) {
  // Stands ready from the start, so the missing list request after the bar's close is the
  // controller's doing and not the server's.
  server.answer("/facebook.php", FakeHttpServer::Answer::json(
                                     R"({"status":1,"data":{"friendsHelpList":[
      {"RequestFBUid":"1001","nickName":"Ana","Picture":""},{"RequestFBUid":"1002","nickName":"Bo","Picture":""}]}})"));
  // The answer filter's Facebook login type.
  card::error::ErrorController::getInstance().filterFunction(server.url("/user.php?do=X"),
                                                             Json::parse(R"({"status":0,"type":1315})"));
  // The filter alone opened the login: an answer with status 0 and type 1315 is enough, without a
  // call to loginFacebook().
  ASSERT_EQ(view->opened().size(), 1u);
  // As with the gift dialog, the host is encoded once for the params value and once more with the
  // whole redirect.
  EXPECT_EQ(view->opened()[0].url,
            "https://fb.test/dialog/oauth?client_id=111222333444555&redirect_uri=" +
                platform::percentEncode(std::string(kRoot) + "facebook/fbLogin.php?params=500123_" +
                                        platform::percentEncode(host())));
  // Closed with the bar before the partner page: nothing follows.
  auto* bar = social().facebookTopBar();
  ASSERT_NE(bar, nullptr);
  auto* close = bar->getChildByName("btn_close");
  auto p = close->localToGlobal({10, 10});
  h.tap(p.x, p.y);
  EXPECT_FALSE(social().webViewOpen());
  h.frame();
  // Closing by the bar must not be mistaken for a finished login, which would ask for the help
  // requests at this point.
  EXPECT_TRUE(requestsFor("GetFriendsHelpList").empty());

  social().loginFacebook();
  load(std::string(kRoot) + "facebook/fbLogin.php?params=500123_x&code=abc");
  // The partner's login page, reached with a code, sets off the request for the help list; its
  // answer then opens the view checked below.
  ASSERT_TRUE(answered("GetFriendsHelpList"));
  ASSERT_NE(social().socialActionView(), nullptr);
  SnsView* sns = social().socialActionView()->snsView;
  // The view opens in the state for help requests, and the two entries of the answer give both the
  // 2 in the text and the two rows.
  EXPECT_EQ(sns->status, SnsView::STATUS_REQUEST_SAVING);
  EXPECT_EQ(sns->info()->text(), LanConfig::replace(LanConfig::get("helpNums"), 2));
  EXPECT_EQ(sns->list()->currentItems.size(), 2u);
  EXPECT_EQ(tipText(), LanConfig::get("receiveHelpRequest"));
}

TEST_F(SocialTest, TheBarsBackAndForwardFollowThePagesHistoryAndWalkIt) {
  social().loginFacebook();
  auto* bar = social().facebookTopBar();
  ASSERT_NE(bar, nullptr);
  // One digit per button, 1 for visible, in the order back, back unavailable, forward, forward
  // unavailable. So "1001" means that the page can go back but not forward.
  auto shown = [&] {
    std::string s;
    for (const char* name : {"btn_left1", "btn_left2", "btn_right1", "btn_right2"})
      s += bar->getChildByName(name)->visible() ? "1" : "0";
    return s;
  };
  auto tapBar = [&](const char* name) {
    auto p = bar->getChildByName(name)->localToGlobal({10, 10});
    h.tap(p.x, p.y);
  };
  // A new bar looks unavailable both ways; each frame follows the view.
  EXPECT_EQ(shown(), "0101");
  load("https://fb.test/dialog/oauth");
  // The buttons follow the view's history only when update() runs, so it is called before each
  // reading.
  social().update();
  EXPECT_EQ(shown(), "0101") << "one page, no history";
  load("https://fb.test/login.php");
  social().update();
  EXPECT_EQ(shown(), "1001") << "a page to go back to";
  tapBar("btn_left1");
  h.frame();
  // Back on the first of two pages nothing lies behind and one page lies ahead, which turns the
  // reading into "0110".
  EXPECT_EQ(view->location(), "https://fb.test/dialog/oauth");
  social().update();
  EXPECT_EQ(shown(), "0110") << "now one ahead";
  // The unavailable look does nothing.
  tapBar("btn_left2");
  h.frame();
  EXPECT_EQ(view->location(), "https://fb.test/dialog/oauth");
  tapBar("btn_right1");
  h.frame();
  EXPECT_EQ(view->location(), "https://fb.test/login.php");
  social().update();
  EXPECT_EQ(shown(), "1001");
}

TEST_F(SocialTest, TakingTickedGiftsSendsTheirIdsAndAddsTheEnergy) {
  // Both calls share one path and are told apart by their do parameter: taking gifts returns a
  // reward of 2 energy, and the rest get the list of three gifts.
  server.answerWith("/facebook.php", [](const FakeHttpServer::Request& r) {
    if (r.param("do") == "ReceiveCapacity")
      return FakeHttpServer::Answer::json(R"({"status":1,"data":{"reward":{"Energy":2},"maxPresentNum":5}})");
    return FakeHttpServer::Answer::json(R"({"status":1,"data":{"currentPresentNum":1,"maxPresentNum":5,
      "capacityList":[{"Id":3,"nickName":"Ana"},{"Id":5,"nickName":"Bo"},{"Id":8,"nickName":"Cy"}]}})");
  });
  social().reqCapacityListAction();
  ASSERT_TRUE(answered("GetCapacityList"));
  auto& gifts = social().receiveCapacityList;
  ASSERT_EQ(gifts.size(), 3u);
  // Nothing ticked: nothing sent.
  social().receiveCapacityAction();
  h.frame();
  // An empty selection stops in the controller, so the server is not asked to hand over nothing.
  EXPECT_TRUE(requestsFor("ReceiveCapacity").empty());
  // Select all with the first unticked ticks all; with it ticked clears all.
  gifts[1]["isSelected"] = true;
  social().allSelectAction(SnsView::STATUS_CAPACITY_CONTROL);
  // The server's entries come without isSelected, so a missing key is read as unticked.
  for (const auto& g : social().receiveCapacityList) EXPECT_TRUE(g.value("isSelected", false));
  social().allSelectAction(SnsView::STATUS_CAPACITY_CONTROL);
  for (const auto& g : social().receiveCapacityList) EXPECT_FALSE(g.value("isSelected", false));
  // Ticks by tapping the rows' frames.
  auto rows = social().socialActionView()->snsView->list()->currentItems;
  ASSERT_EQ(rows.size(), 3u);
  // Rows 0 and 2 hold the gifts with the ids 3 and 8; the middle one, id 5, stays unticked and
  // must be missing from the request.
  for (int i : {0, 2}) {
    auto* row = dynamic_cast<SnsFriendInfoBar*>(rows[i]);
    auto* frame = dynamic_cast<platform::DisplayObjectContainer*>(row->getChildByName("mc_SnsFriendInfoBar"))
                      ->getChildByName("mc_selectFrame");
    auto p = frame->localToGlobal({25, 25});
    h.tap(p.x, p.y);
  }
  social().receiveCapacityAction();
  ASSERT_TRUE(answered("ReceiveCapacity"));
  // Each id is followed by a comma, the last one too, so 3 and 8 become "3,8,".
  EXPECT_EQ(requestsFor("ReceiveCapacity").at(0).param("presentIds"), "3,8,");
  // The 10 from SetUp() plus the reward's 2.
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.Energy, 12);
  EXPECT_EQ(tipText(), LanConfig::replace(LanConfig::get("receiveCapacitySucceed"), 2, 5));
  h.tap(480, 320);
  // The count is 2 because the first list request is still on record; closing the tip loads the
  // list again, now without the client guessing what was taken.
  ASSERT_TRUE(answered("GetCapacityList", 2));
}

// A friend's picture comes only over http or https, without user
// information, from the content server or the social network: any other
// address keeps the default picture and is never fetched.
TEST_F(SocialTest, FriendPicturesComeOnlyFromTheContentServerOrTheSocialNetwork) {
  // Four pixels wide, so it can be told from the default picture, which is 70 wide.
  platform::BitmapData red(4, 4, false, 0xFFFF0000);
  server.answer("/pic/c.png", FakeHttpServer::Answer::bytes(red.encodePng(), "image/png"));
  // Names the content server. Its path is /cdn/ while the picture lies under /pic/, so it is the
  // host that has to match, not the folder.
  card::config::UrlConfig::CDNROOT = server.url("/cdn/");
  const std::string port = std::to_string(server.port());
  for (const std::string& address :
       {"http://0.0.0.0:" + port + "/pic/c.png", "http://fb.test@127.0.0.1:" + port + "/pic/c.png",
        std::string("file:///etc/hosts")}) {
    SnsFriendInfoBar row;
    Json entry{{"nickName", "Ana"}, {"Picture", address}};
    row.update(&entry);
    EXPECT_FALSE(row.downloading()) << address;
    EXPECT_EQ(row.picture()->bitmapData()->width(), 70) << address;
  }
  // Twenty frames give a download that should not have started the time to reach the server.
  for (int i = 0; i < 20; ++i) h.frame();
  EXPECT_TRUE(server.requestsTo("/pic/c.png").empty());
  {
    SnsFriendInfoBar row;
    Json entry{{"nickName", "Ana"}, {"Picture", server.url("/pic/c.png")}};
    row.update(&entry);
    // The download ends on a later frame, so the picture is compared only after that.
    ASSERT_TRUE(h.runUntil([&] { return !row.downloading(); }));
    EXPECT_EQ(row.picture()->bitmapData()->width(), 4) << "the content server's own";
  }
  // The addresses one by one: the shared check of pictures answers name
  // (PageHostsTest).
}

TEST_F(SocialTest, FriendPicturesAreCachedUnderAHashOfTheWholeAddress) {
  card::config::UrlConfig::CDNROOT = server.url("/");
  platform::BitmapData red(4, 4, false, 0xFFFF0000);
  server.answer("/pic/a/photo.png", FakeHttpServer::Answer::bytes(red.encodePng(), "image/png"));
  server.answer("/pic/b/photo.png", FakeHttpServer::Answer::bytes(red.encodePng(), "image/png"));
  const std::string a = server.url("/pic/a/photo.png");
  const std::string b = server.url("/pic/b/photo.png");
  // The same last part, two names; neither leaves the folder.
  EXPECT_NE(SnsFriendInfoBar::cacheName(a), SnsFriendInfoBar::cacheName(b));
  // A position of 0 means that the name starts with the icon folder; with the address hashed and
  // not copied, its dots cannot lead out of that folder.
  EXPECT_EQ(SnsFriendInfoBar::cacheName("../../x").rfind(SnsFriendInfoBar::kIconFolder, 0), 0u);
  EXPECT_EQ(SnsFriendInfoBar::cacheName("../../x").find(".."), std::string::npos);
  {
    SnsFriendInfoBar row;
    Json entry{{"nickName", "Ana"}, {"Picture", a}};
    row.update(&entry);
    ASSERT_TRUE(h.runUntil([&] { return !row.downloading(); }));
    EXPECT_EQ(row.picture()->bitmapData()->width(), 4);
  }
  // By the time the row stops downloading, the file is in the cache under the name made from its
  // address.
  EXPECT_TRUE(ria::FileCache::getInstance().exists(SnsFriendInfoBar::cacheName(a)));
  // Taken before the second row is filled, so that the difference shows whether that row asked the
  // server.
  const size_t before = server.requestCount();
  SnsFriendInfoBar again;
  Json entry{{"nickName", "Ana"}, {"Picture", a}};
  again.update(&entry);
  // Holds right after update(), without a frame in between: a cached picture starts no download at
  // all.
  EXPECT_FALSE(again.downloading()) << "served from the cache";
  EXPECT_EQ(server.requestCount(), before);
  // An empty address starts no download.
  Json none{{"nickName", "Bo"}, {"Picture", ""}};
  again.update(&none);
  EXPECT_FALSE(again.downloading());
}

}  // namespace
}  // namespace cardwidget_test
