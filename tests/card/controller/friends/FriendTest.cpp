/*
 * Exercises the friend screens from tap to request and back: taps go to real display objects,
 * FriendController talks to a fake HTTP server, and the tests check the requests sent, the rows,
 * the tips and the player's own figures. A test scripts the server's answers first, then opens a
 * screen and waits until the answer has been handled before it reads any row. Controller, hooks,
 * URL settings and player data are shared by the whole program, so the fixture sets known values
 * before each test. Fight invitations leave through a hook and are recorded instead of sent.
 */
#include <climits>
#include <nlohmann/json.hpp>

#include "../../view/card/CardWidgetFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/friends/FriendController.h"
#include "card/model/friends/FriendModel.h"
#include "card/model/user/UserInfo.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/dialog/DataLoading.h"
#include "card/res/dialog/TipMc.h"
#include "card/view/dialog/TipView.h"
#include "card/view/card/ItemBase.h"
#include "card/view/friends/FriendItem.h"
#include "card/view/friends/FriendViews.h"
#include "platform/display/TextField.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/FakeHttpServer.h"

namespace cardwidget_test {
namespace {

using card::config::LanConfig;
using card::friends::FriendController;
using card::friends::FriendItem;
using card::friends::FriendModel;
using card::friends::FriendVo;
using testsupport::FakeHttpServer;

// A friend entry of the game server; send and surplus as given.
Json entry(int64_t uid, const std::string& nick, int send = 1, int surplus = 0) {
  // A send of 1 means this friend may still be given energy, 0 that it was already given; a
  // surplus of 1 means energy can be taken from the friend. One win and one loss keep the win rate
  // defined.
  return Json{{"Uid", uid},     {"NickName", nick}, {"Level", 10}, {"Rank", 0},        {"Win", 1},
              {"Lose", 1},      {"Avatar", 0},      {"Sex", 0},    {"FEnergySend", send}, {"FEnergySurplus", surplus}};
}

// The key differs by request: "Friends" for the list and for search results, "AddFriends" for
// suggestions, "FriendApplys" for open requests.
std::string listAnswer(const char* key, const Json& entries) {
  return Json{{"status", 1}, {"data", {{key, entries}}}}.dump();
}

class FriendTest : public CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    // The controller's main clip and the dialogs share this one sprite, which is why tipText() can
    // find a tip among its children.
    screen = stage().addNew<platform::Sprite>();
    card::dialog::DialogController::setMainClipSource([this] { return screen; });
    card::dialog::DataLoading::setRes({}, &stage());
    // Cleared as a whole first, so a hook left by another test cannot stay behind next to the two
    // set here.
    FriendController::hooks() = {};
    FriendController::hooks().mainClip = [this] { return screen; };
    FriendController::hooks().sendFightInvite = [this](const std::string& uid, int16_t sex, int32_t avatar,
                                                       const std::string& nick, const std::string& fuid,
                                                       const std::string& fnick) {
      // The six arguments become one string in call order, so a test can compare a whole
      // invitation at once.
      invites.push_back(uid + "|" + std::to_string(sex) + "|" + std::to_string(avatar) + "|" + nick + "|" + fuid + "|" +
                        fnick);
    };
    card::config::UrlConfig::reset();
    card::config::UrlConfig::HTTPROOT = server.url("/");
    card::error::ErrorController::install();
    // Any script without an answer of its own replies with success and empty data, so a side
    // request does not raise an error dialog over the screen under test.
    server.setDefault(FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
    // Requests a former test left without an answer stay counted.
    pendingBefore = ria::HttpLoader::pendingCount();
    // Later checks rest on these figures: the limit of 25 gives the "2/25" count, energy starts at
    // its maximum so that taking one must pass it, and the avatar is text that has to be turned
    // into a number.
    auto& me = card::user::UserInfo::getInstance().userInfoVo;
    me.Uid = "500123";
    me.NickName = "Rowan";
    me.Sex = 1;
    me.Avatar = "7";
    me.Level = 12;
    me.Energy = 50;
    me.EnergyMax = 50;
    me.FriendNumMax = 25;
  }
  void TearDown() override {
    // Answers still on their way land before the server goes.
    h.runUntil([&] { return ria::HttpLoader::pendingCount() <= pendingBefore; });
    FriendController::getInstance().setNullAction();
    h.frame();
    // Both hooks capture this fixture and would dangle once it is destroyed.
    FriendController::hooks() = {};
    card::dialog::DataLoading::resetForTests();
    card::config::UrlConfig::reset();
    CardWidgetTest::TearDown();
  }
  FriendController& controller() { return FriendController::getInstance(); }
  void friends(const Json& entries) {
    // The same answer serves every "do" value sent to this script. Tests that need different
    // answers for each value script the server with a function instead.
    server.answer("/friend.php", FakeHttpServer::Answer::json(listAnswer("Friends", entries)));
  }
  // Waits until a request to the "do" value has been answered and handled.
  bool answered(const std::string& doValue, size_t count = 1) {
    // The server records a request before the client has dealt with the answer, so the count alone
    // would be met too early; the pending count must also fall back to its starting level. The
    // count runs from the start of the test, not from this call: answered("GetFriends", 2) waits
    // for the second load overall.
    return h.runUntil([&] {
      size_t n = 0;
      for (const auto& r : server.requests())
        if (r.param("do") == doValue) ++n;
      return n >= count && ria::HttpLoader::pendingCount() <= pendingBefore;
    });
  }
  card::friends::FriendMainView* openList() {
    controller().init();
    EXPECT_TRUE(answered("GetFriends"));
    // One more frame after the answer lets the screen settle before its rows are read or tapped.
    h.frame();
    return controller().friendMainView.get();
  }
  // The row of Maple, whose energy may be taken, on the energy list.
  FriendItem* energyRow() {
    // Energy requests go to a script of their own and need a scripted answer before the first tap
    // on a row.
    server.answer("/fenergy.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
    friends(Json::array({entry(500201, "Maple", 1, 1)}));
    auto* view = openList();
    if (!view) return nullptr;
    tapOn(view->button("Btn_friendEnergyButton"));
    // Switching to energy mode loads the list a second time, so the row is picked only after that
    // answer. Any failure on the way gives null, which the callers assert against.
    return answered("GetFriends", 2) && !view->rows().empty() ? view->rows().at(0) : nullptr;
  }
  // Returns copies in order of arrival, so at(0) is the first request of that kind.
  std::vector<FakeHttpServer::Request> requestsFor(const std::string& doValue) {
    std::vector<FakeHttpServer::Request> out;
    for (const auto& r : server.requests())
      if (r.param("do") == doValue) out.push_back(r);
    return out;
  }
  void tapOn(platform::DisplayObject* o) {
    // Taps take stage coordinates, so the object's own centre is converted first. An unscaled
    // object of 100 by 40 placed at (300, 200) on the stage is tapped at (350, 220).
    auto p = o->localToGlobal({o->width() / 2, o->height() / 2});
    h.tap(p.x, p.y);
  }
  std::string tipText() {
    // Searches from the topmost child down, so of several tips the one in front is read. An empty
    // string means that no tip is up.
    for (int i = screen->numChildren() - 1; i >= 0; --i)
      if (auto* tip = dynamic_cast<card::dialog::TipView*>(screen->getChildAt(i))) return tip->tip()->message()->text();
    return "";
  }
  platform::Sprite* screen = nullptr;
  FakeHttpServer server;
  std::vector<std::string> invites;
  // Level to which the pending count must return. If one request was already hanging when the test
  // began, a count of 1 counts as done; waiting for 0 would run into the time limit.
  size_t pendingBefore = 0;
};

TEST_F(FriendTest, AFriendListFillsOnlyTheDeclaredFieldsAndCountsFriendsAgainstTheLimit) {
  Json maple = entry(500201, "Maple", 1, 1);
  // Replaces the defaults of entry() and adds the optional fields. "Unknown" stands for a key the
  // record does not declare, which must not upset the parsing.
  maple.update(Json{{"Level", 18},          {"Rank", 42},        {"Win", 29},           {"Lose", 71},
                    {"Sex", 1},             {"LastLogin", "2026-12-26 09:14"}, {"LegionName", "Iron Oaks"},
                    {"Coins", 20400},       {"FriendNum", 12},   {"FriendNumMax", 30}, {"Unknown", "x"}});
  friends(Json::array({maple, entry(500202, "Tarn", 0, 0)}));
  auto* view = openList();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(controller().friendList.size(), 2u);
  const FriendVo& f = *controller().friendList[0];
  EXPECT_EQ(f.Uid, 500201);
  EXPECT_EQ(f.NickName, "Maple");
  EXPECT_EQ(f.Level, 18);
  EXPECT_EQ(f.Rank, 42);
  // 29 wins in 100 fights give 28, not 29: 0.29 has no exact binary form, 0.29 * 100 comes out
  // just under 29, and the fraction is cut off. Integer arithmetic or rounding would change this
  // result.
  EXPECT_EQ(f.winRate(), 28);
  EXPECT_EQ(f.portraitCardId(), 10001);
  EXPECT_EQ(f.LastLogin, "2026-12-26 09:14");
  EXPECT_EQ(f.LegionName, "Iron Oaks");
  EXPECT_EQ(f.Coins, 20400);
  EXPECT_EQ(f.FriendNum, 12);
  EXPECT_EQ(f.FriendNumMax, 30);
  // Counts the friends whose send flag is 0, here Tarn alone.
  EXPECT_EQ(FriendModel::getInstance().sendCounter, 1);
  auto* count = dynamic_cast<platform::TextField*>(view->friendNumItem()->getChildByName("txt_friendNum"));
  ASSERT_NE(count, nullptr);
  // Two entries loaded, against the player's own limit of 25 and not Maple's 30.
  EXPECT_EQ(count->text(), LanConfig::get("好友数量") + "    2/25");
  // Every row of the friend list is blue and, in duel mode, shows only the duel button.
  auto rows = view->rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0]->blue());
  EXPECT_TRUE(rows[0]->inviteButton()->visible());
  EXPECT_FALSE(rows[0]->sendButton()->visible());
}

TEST_F(FriendTest, WinRatesAreCutTowardZeroAndStayAPercentage) {
  // Two wins and one loss make 66.67, cut to 66. No fights at all must give 0 instead of dividing
  // by zero, and negative counts end at 0 too: -1 and 2 would otherwise make -100. The smallest
  // int is written as a subtraction because 2147483648 does not fit an int literal.
  const struct {
    int win, lose, rate;
  } cases[] = {{2, 1, 66}, {29, 71, 28}, {0, 0, 0}, {5, 0, 100}, {0, 3, 0}, {-2147483647 - 1, 2147483647, 0}, {-1, 2, 0}};
  for (const auto& c : cases) {
    FriendVo f;
    f.Win = c.win;
    f.Lose = c.lose;
    EXPECT_EQ(f.winRate(), c.rate) << c.win << "/" << c.lose;
  }
}

TEST_F(FriendTest, TheSendCapHoldsFromTwentyGiftsOnAndGreysEverySendButton) {
  // Twenty-one friends already received energy, one still may: the cap holds
  // at twenty or more, so even that one's button is grey.
  Json list = Json::array();
  for (int i = 0; i < 21; ++i) list.push_back(entry(600000 + i, "Sent" + std::to_string(i), 0));
  list.push_back(entry(700000, "Open", 1));
  friends(list);
  auto* view = openList();
  ASSERT_NE(view, nullptr);
  // The 21 entries with a send flag of 0 are counted; "Open", with 1, is not.
  EXPECT_EQ(FriendModel::getInstance().sendCounter, 21);
  EXPECT_TRUE(FriendModel::getInstance().capHolds());
  for (FriendItem* row : view->rows()) EXPECT_FALSE(row->sendEnabled()) << row->data->NickName;
}

TEST_F(FriendTest, TheTwentiethSendDisablesTheRemainingSendButtonsAtOnce) {
  // Nineteen gifts already made leave the counter one below the cap, so both open friends can
  // still be served. The gift to First is the twentieth and must also grey Second without a new
  // list.
  Json list = Json::array({entry(700001, "First", 1), entry(700002, "Second", 1)});
  for (int i = 0; i < 19; ++i) list.push_back(entry(600000 + i, "Sent" + std::to_string(i), 0));
  // The energy answers come from their own script.
  server.answer("/fenergy.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
  friends(list);
  auto* view = openList();
  ASSERT_NE(view, nullptr);
  tapOn(view->button("Btn_friendEnergyButton"));
  // The first load came from opening the list, the second from the switch to energy mode. Rows are
  // looked up only after it, by name, so the test does not depend on their order.
  ASSERT_TRUE(answered("GetFriends", 2));
  EXPECT_FALSE(view->isInviteStatus);
  FriendItem* first = nullptr;
  FriendItem* second = nullptr;
  for (FriendItem* row : view->rows()) {
    if (row->data->NickName == "First") first = row;
    if (row->data->NickName == "Second") second = row;
  }
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(first->sendButton()->visible());
  EXPECT_TRUE(first->sendEnabled());
  EXPECT_TRUE(second->sendEnabled());
  tapOn(first->sendButton());
  ASSERT_TRUE(answered("SendFEnergy"));
  auto sends = requestsFor("SendFEnergy");
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].param("Fid"), "700001");
  // The row's own record is changed along with its button, so the friend counts as served without
  // another load.
  EXPECT_EQ(first->data->FEnergySend, 0);
  EXPECT_FALSE(first->sendEnabled());
  EXPECT_FALSE(second->sendEnabled()) << "the cap greys the rest";
  EXPECT_EQ(tipText(), LanConfig::replace(LanConfig::get("SentEnergyOk"), "First"));
  // A grey button sends nothing.
  h.tap(480, 320);
  h.frame();
  // The tip has to be gone before the next tap. Otherwise that tap might hit the tip instead of
  // the grey button, and the unchanged request count would prove nothing.
  ASSERT_EQ(tipText(), "");
  tapOn(second->sendButton());
  h.frame();
  EXPECT_EQ(requestsFor("SendFEnergy").size(), 1u);
}

TEST_F(FriendTest, TakingEnergyMayGoAboveTheMaximumAndGreysTheTakeButton) {
  FriendItem* row = energyRow();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->getEnabled());
  tapOn(row->getButton());
  ASSERT_TRUE(answered("GetFEnergy"));
  EXPECT_EQ(requestsFor("GetFEnergy").at(0).param("Fid"), "500201");
  // Energy started at 50 of 50, so 51 shows that the maximum does not cap energy taken from
  // friends.
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.Energy, 51);
  EXPECT_FALSE(row->getEnabled());
  EXPECT_EQ(row->data->FEnergySurplus, 0);
  EXPECT_EQ(tipText(), LanConfig::replace(LanConfig::get("GetEnergyOk"), "Maple"));
}

// Energy at the top of its range stays there when more is taken.
TEST_F(FriendTest, TakingEnergyAtTheTopOfItsRangeKeepsItThere) {
  FriendItem* row = energyRow();
  ASSERT_NE(row, nullptr);
  // Set just before the tap. Adding one here would overflow a signed 32-bit integer, which is
  // undefined in C++, so the gain has to be limited before the addition.
  card::user::UserInfo::getInstance().userInfoVo.Energy = INT32_MAX;
  tapOn(row->getButton());
  ASSERT_TRUE(answered("GetFEnergy"));
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.Energy, INT32_MAX);
}

TEST_F(FriendTest, TheDuelButtonSendsTheInvitationWithThePlayersOwnFigures) {
  friends(Json::array({entry(500201, "Maple")}));
  auto* view = openList();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isInviteStatus);
  FriendItem* row = view->rows().at(0);
  tapOn(row->inviteButton());
  ASSERT_EQ(invites.size(), 1u);
  // The player's uid, sex, avatar and name come first, then the friend's uid and name. The avatar
  // "7" has become the number 7.
  EXPECT_EQ(invites[0], "500123|1|7|Rowan|500201|Maple");
  // An avatar that is no number goes out as 0; the tap on the button opens no detail.
  card::user::UserInfo::getInstance().userInfoVo.Avatar = "7a";
  tapOn(row->inviteButton());
  ASSERT_EQ(invites.size(), 2u);
  // "7a" gives 0 and not 7, so the whole text must be a number; a parser that stops at the first
  // bad character would fail here.
  EXPECT_EQ(invites[1], "500123|1|0|Rowan|500201|Maple");
  EXPECT_FALSE(controller().friendDetailView);
}

TEST_F(FriendTest, ReturnLeavesEnergyModeFirstAndThenClosesTheFriendScreens) {
  friends(Json::array({entry(500201, "Maple")}));
  auto* view = openList();
  ASSERT_NE(view, nullptr);
  tapOn(view->button("Btn_friendEnergyButton"));
  // Each change of mode fetches the list again, hence the rising counts: 2 on entering energy
  // mode, 3 on leaving it.
  ASSERT_TRUE(answered("GetFriends", 2));
  EXPECT_TRUE(view->rows().at(0)->sendButton()->visible());
  EXPECT_FALSE(view->button("Btn_friendEnergyButton")->visible());
  tapOn(view->button("btn_returnBtn"));
  ASSERT_TRUE(answered("GetFriends", 3));
  // The first return only goes back to duel mode and keeps the screen; the second, tapped in duel
  // mode, closes it.
  EXPECT_TRUE(view->isInviteStatus);
  EXPECT_TRUE(controller().friendMainView.shown());
  tapOn(view->button("btn_returnBtn"));
  h.frame();
  EXPECT_FALSE(controller().friendMainView);
  EXPECT_TRUE(controller().friendItems.empty());
  // The cached list shows at once on the next opening.
  controller().init();
  // Nothing is awaited after init(), so the row below comes from the stored list and not from a
  // new answer.
  ASSERT_TRUE(controller().friendMainView.shown());
  EXPECT_EQ(controller().friendMainView.get()->rows().size(), 1u);
}

TEST_F(FriendTest, RequestsAreShownWithTheirFieldsAndAgreeingTheLastBringsTheListBack) {
  Json brook = entry(500301, "Brook");
  brook["ApplyTime"] = "2026-12-26 10:31";
  // The first GetFriendApplys answer holds Brook's request and the later ones are empty, as if the
  // agreement had used it up. Brook is captured by value because the server may still call this
  // function during TearDown, when the test's locals are gone.
  server.answerWith("/friend.php", [brook](const FakeHttpServer::Request& r) {
    static int applyAnswers = 0;
    const std::string d = r.param("do");
    if (d == "GetFriends") return FakeHttpServer::Answer::json(listAnswer("Friends", Json::array()));
    if (d == "GetFriendApplys")
      return FakeHttpServer::Answer::json(
          listAnswer("FriendApplys", applyAnswers++ == 0 ? Json::array({brook}) : Json::array()));
    return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
  });
  card::user::UserInfo::getInstance().userInfoVo.FriendApplyNum = 1;
  auto* list = openList();
  ASSERT_NE(list, nullptr);
  tapOn(list->button("btn_notification"));
  ASSERT_TRUE(answered("GetFriendApplys"));
  ASSERT_TRUE(controller().applyView.shown());
  // The request screen takes the place of the list, so only one of the two is shown at a time.
  EXPECT_FALSE(controller().friendMainView.shown());
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.FriendApplyNum, 0) << "opening clears the badge";
  auto* apply = controller().applyView.get();
  ASSERT_EQ(apply->rows().size(), 1u);
  FriendItem* row = apply->rows()[0];
  EXPECT_EQ(row->data->Uid, 500301);
  EXPECT_EQ(row->data->NickName, "Brook");
  EXPECT_FALSE(row->sendButton()->visible() || row->getButton()->visible() || row->inviteButton()->visible());
  // Agree without a selection sends nothing; with one, the uid and "agree".
  tapOn(apply->button("btn_agree"));
  h.frame();
  EXPECT_TRUE(requestsFor("DealApply").empty());
  tapOn(row);
  EXPECT_TRUE(row->blue());
  tapOn(apply->button("btn_agree"));
  // Agreeing loads the requests again. The empty second answer is what sends the player back to
  // the friend list.
  ASSERT_TRUE(answered("GetFriendApplys", 2));
  // The list may return some frames after the answer. The result is not used because the check on
  // shown() further down reports a failure.
  h.runUntil([&] { return controller().friendMainView.shown(); });
  auto deals = requestsFor("DealApply");
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_EQ(deals[0].param("ApplyUid"), "500301");
  EXPECT_EQ(deals[0].param("type"), "agree");
  // Opening the screen had already brought the number from 1 to 0, so agreeing must not take
  // another one off.
  EXPECT_EQ(card::user::UserInfo::getInstance().userInfoVo.FriendApplyNum, 0) << "not below 0";
  EXPECT_TRUE(controller().friendMainView.shown());
  EXPECT_FALSE(controller().applyView.shown());
  // No request left: the button only shows the tip.
  tapOn(controller().friendMainView.get()->button("btn_notification"));
  ASSERT_TRUE(answered("GetFriendApplys", 3));
  EXPECT_TRUE(controller().friendMainView.shown());
  EXPECT_EQ(tipText(), LanConfig::get("当前无人向您发送好友申请"));
}

TEST_F(FriendTest, SearchShowsSuggestionsAndSendsARequestForTheSelectedPlayer) {
  server.answerWith("/friend.php", [](const FakeHttpServer::Request& r) {
    const std::string d = r.param("do");
    // Suggestions and search results arrive under different keys and carry different players, so
    // each check shows which answer filled the rows.
    if (d == "GetAddFriends")
      return FakeHttpServer::Answer::json(listAnswer("AddFriends", Json::array({entry(500401, "Sable")})));
    if (d == "SearchFriend")
      return FakeHttpServer::Answer::json(listAnswer("Friends", Json::array({entry(500402, "Flint")})));
    return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
  });
  // Opened straight from another screen: the list screen is made hidden, in energy mode.
  controller().getAddListAction();
  ASSERT_TRUE(answered("GetAddFriends"));
  auto* search = controller().friendSearchView.get();
  ASSERT_TRUE(controller().friendSearchView.shown());
  EXPECT_FALSE(controller().friendMainView.shown());
  EXPECT_FALSE(controller().friendMainView.get()->isInviteStatus);
  EXPECT_EQ(search->rows().at(0)->data->NickName, "Sable");
  tapOn(search->button("btn_friendApply"));
  EXPECT_EQ(tipText(), LanConfig::get("请选择要添加的好友"));
  // Takes the tip away so that the tap on the search button reaches it.
  h.tap(480, 320);
  search->input()->setText("Flint");
  tapOn(search->button("btn_search"));
  ASSERT_TRUE(answered("SearchFriend"));
  EXPECT_EQ(requestsFor("SearchFriend").at(0).param("NickName"), "Flint");
  // The search result replaces the suggestions: one row remains, and its uid 500402 is Flint's,
  // not Sable's.
  ASSERT_EQ(search->rows().size(), 1u);
  tapOn(search->rows()[0]);
  tapOn(search->button("btn_friendApply"));
  ASSERT_TRUE(answered("Apply"));
  EXPECT_EQ(requestsFor("Apply").at(0).param("FUid"), "500402");
  EXPECT_EQ(tipText(), LanConfig::get("已发送好友申请"));
}

TEST_F(FriendTest, TheDetailShowsTheFiguresAndOffersTheFightFromLevelEleven) {
  Json tarn = entry(500202, "Tarn");
  tarn.update(Json{{"Rank", 0}, {"Win", 2}, {"Lose", 1}, {"LegionName", ""}, {"Coins", 3100}, {"FriendNum", 4},
                   {"FriendNumMax", 20}});
  friends(Json::array({tarn}));
  // The two levels lie on either side of the limit: at 10 the fight button is hidden, at 11 it
  // shows. The level belongs to the player; the friend stays at level 10 in both rounds.
  for (int level : {10, 11}) {
    card::user::UserInfo::getInstance().userInfoVo.Level = level;
    auto* view = openList();
    ASSERT_NE(view, nullptr);
    tapOn(view->rows().at(0));
    auto* detail = controller().friendDetailView.get();
    ASSERT_NE(detail, nullptr);
    auto* panel = dynamic_cast<platform::DisplayObjectContainer*>(detail->getChildByName("mc_friendDetailUI"));
    auto text = [&](const char* name) { return dynamic_cast<platform::TextField*>(panel->getChildByName(name))->text(); };
    // Rank 0 stands for no rank and is shown as dashes, as the empty legion name is replaced by a
    // fixed text.
    EXPECT_EQ(text("txt_rank"), "--");
    EXPECT_EQ(text("txt_winRate"), "66%");
    EXPECT_EQ(text("txt_level"), "Level  10");
    EXPECT_EQ(text("txt_LegionName"), LanConfig::get("noneLegion"));
    EXPECT_EQ(text("txt_Friends"), LanConfig::replace(LanConfig::get("friendsFriend$0"), "4/20"));
    EXPECT_EQ(panel->getChildByName("btn_interchange")->visible(), level >= 11) << level;
    // The detail has to be closed before the next round, which opens the list and taps the row
    // again.
    tapOn(panel->getChildByName("btn_returnBtn"));
    h.frame();
    EXPECT_FALSE(controller().friendDetailView);
  }
}

TEST_F(FriendTest, AFreeFightFromTheDetailMarksItselfAndPostsTheManualFlag) {
  friends(Json::array({entry(500202, "Tarn")}));
  // Status 0 refuses the fight, so the request goes out but no battle follows and the mark must
  // end up off.
  server.answer("/arena.php", FakeHttpServer::Answer::json(R"({"status":0,"message":"busy"})"));
  auto* view = openList();
  ASSERT_NE(view, nullptr);
  tapOn(view->rows().at(0));
  // Called directly with the friend's uid, so the outcome does not depend on the detail's button.
  controller().freeFightAction(500202);
  ASSERT_TRUE(answered("FreeFight"));
  auto fights = requestsFor("FreeFight");
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].param("Competitor"), "500202");
  EXPECT_EQ(fights[0].param("isManual"), "1");
  EXPECT_EQ(fights[0].param("NoChip"), "1");
  EXPECT_FALSE(FriendController::FRIEND_FREE) << "a refused fight leaves the mark off";
}

}  // namespace
}  // namespace cardwidget_test

namespace cardwidget_test {
namespace {

TEST_F(FriendTest, TheInvitationScreenShowsTheCardAnInvitationEarnsAsAMiddleCard) {
  // The card data must be loaded before the invitation screen opens, since the screen takes both
  // the picture and the name in the rule text from card 121.
  ASSERT_TRUE(card::factory::VoFactory::initCard(Json::parse(R"({"data":{"Cards":[
    {"CardId":121,"CardName":"Herald","Cost":9,"Color":4,"Race":1,"Wait":3,"HpArray":[700],"AttackArray":[210]}]}})"))
                  .ok());
  openList();
  controller().showInviteAction();
  h.frame();
  auto* invite = controller().inviteView.get();
  ASSERT_NE(invite, nullptr);
  ASSERT_NE(invite->inviteCard(), nullptr);
  EXPECT_STREQ(invite->inviteCard()->className(), "CardMiddle");
  // Being on the stage proves that the card is attached to the display and not merely created.
  EXPECT_EQ(invite->inviteCard()->stage(), &stage());
  ASSERT_NE(invite->inviteCard()->cardVo(), nullptr);
  EXPECT_EQ(invite->inviteCard()->cardVo()->CardId, 121);
  const auto* rule = dynamic_cast<platform::TextField*>(invite->findByName("txt_ruleContent"));
  ASSERT_NE(rule, nullptr);
  EXPECT_NE(rule->text().find("Herald"), std::string::npos);
  // The card lies beside the texts, not over them.
  const platform::Rectangle card = invite->inviteCard()->getBounds(&stage());
  for (const char* name : {"txt_ruleContent", "txt_inviteCode", "txt_invitedNum"}) {
    const platform::Rectangle t = invite->findByName(name)->getBounds(&stage());
    // The right edge of a text may touch the card's left edge but not pass it: a text at x 40 and
    // 300 wide needs the card at 340 or further right.
    EXPECT_LE(t.x + t.width, card.x) << name;
  }
}

}  // namespace
}  // namespace cardwidget_test
