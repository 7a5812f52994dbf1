/*
 * Checks what the home and cross-server chat controllers send, show and store, with hooks in place
 * of the game around them and a fake TCP server as the chat server. The fixture's hooks write the
 * effects they see as short strings into one list, so a test compares both what happened and in
 * what order. A duel send goes to the chat connection or to the fighting socket hook, depending on
 * the fight type held in FightInfo. Incoming traffic is tested by handing packets straight to the
 * cross-server handlers. The controllers, FightInfo and UserInfo are reached through getInstance,
 * so state carries over between calls within a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "card/chat/ChatFrames.h"
#include "card/config/UrlConfig.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/chat/TeamServerChatController.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/user/UserInfo.h"
#include "platform/core/Settings.h"
#include "ria/view/ViewComponent.h"
#include "platform/storage/SharedObject.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "support/ChatServerFrames.h"
#include "support/FakeTcpServer.h"
#include "support/Fixtures.h"
#include "support/Harness.h"

using card::chat::ChatChannelPack;
using card::chat::ChatChatPack;
using card::chat::ChatController;
using card::chat::ChatFrames;
using card::chat::TeamServerChatController;
using card::fight::FightInfo;
using testsupport::ChatServerFrames;
using Json = platform::Json;
using Strings = std::vector<std::string>;

namespace {

class ChatRelayTest : public testsupport::VirtualTest {
 protected:
  // The database path is set before the share-object manager is reset, so a manager made from here
  // on works in this test's own directory and not with data left by an earlier test.
  void SetUp() override {
    dir_ = testsupport::makeTempDir("chatrelay");
    platform::SharedObject::setDatabasePath(dir_ + "/local.db");
    ria::ShareObjManager::resetInstance();
    ChatController::Hooks hk;
    // Keeps the tap callback instead of running it, so the test decides when the player dismisses
    // the notice.
    hk.showTip = [this](const std::string& text, std::function<void()> tapped) {
      events.push_back("tip " + text);
      tap = std::move(tapped);
    };
    hk.showDealLoading = [this](int kind) { events.push_back("waiting " + std::to_string(kind)); };
    // Answers false and records nothing while the socket is down. Otherwise the id, the numbers
    // and a non-empty text are joined with spaces: id 5007 with {3} and no text becomes "fighting
    // 5007 3".
    hk.fightingSocket = [this](int16_t id, const std::vector<int32_t>& ints, const std::string& text) {
      if (!fightingUp) return false;
      std::string e = "fighting " + std::to_string(id);
      for (int32_t i : ints) e += " " + std::to_string(i);
      if (!text.empty()) e += " " + text;
      events.push_back(e);
      return true;
    };
    hk.factionId = [this] { return camp; };
    // The stock before a battle result. A push that reports 15 points and 30 stones must therefore
    // reach the banner as gains of 5 and 10.
    hk.factionMilitary = [] { return 10; };
    hk.factionStones = [] { return 20; };
    hk.factionBanner = [this](const Json& d) { events.push_back("banner " + d.dump()); };
    hk.factionChannelData203 = [this](const Json& d) { events.push_back("203 " + d.dump()); };
    hk.lightFriendBadge = [this] { events.push_back("friend badge"); };
    hk.request = [](const std::string&, std::function<void(const Json&)>) {};
    ChatController::setHooks(hk);
    // Language lookups return their own key, so the tests expect keys such as
    // mf_responseInviteError0 and do not depend on translated text.
    auto same = [](const std::string& key) { return key; };
    ria::BaseController::setLanFunction(same);
    ria::ViewComponent::setLanFunction(same);
    auto& info = card::user::UserInfo::getInstance();
    info.isLogin = true;
    // The login frames built in the tests repeat this id and nickname, so a change here has to be
    // made there too.
    info.userInfoVo.Uid = "7";
    info.userInfoVo.NickName = "Al";
  }
  // The hooks capture this fixture, so they are replaced before it is destroyed; a controller
  // calling an old one later would write into a dead object. Destroying the singletons keeps open
  // notices, chat lines and the fight type out of the next test.
  void TearDown() override {
    ChatController::setHooks({});
    TeamServerChatController::setHooks({});
    ria::BaseController::setLanFunction(nullptr);
    ria::ViewComponent::setLanFunction(nullptr);
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
    ria::ShareObjManager::resetInstance();
    platform::SharedObject::setDatabasePath("");
  }
  ChatController& c() { return ChatController::getInstance(); }
  // Brings the home chat up to a logged-in connection. The fake server answers once it has
  // received as many bytes as the login frame has, so the answer is arranged before connecting.
  // Host and port are also set before init, since the server's port is only known at run time.
  void connectHome(testsupport::FakeTcpServer& server) {
    server.whenReceived(ChatFrames::login(card::config::UrlConfig::CHATKEY, "7", "Al").size(),
                        ChatServerFrames::loginAnswer(1));
    card::config::UrlConfig::CHATHOST = "127.0.0.1";
    card::config::UrlConfig::CHATPORT = server.port();
    c().init();
    c().uinfoHandler();
    ASSERT_TRUE(h.runUntil([&] { return c().client()->isConnected(); }, 30000));
  }

  std::string dir_;
  Strings events;
  // Empty until a notice has been shown.
  std::function<void()> tap;
  bool fightingUp = false;
  // Picks the own-camp channel as well: 2 leads to TeamServerBattle_2.
  int camp = 2;
};

// Each send by fight type: what goes out where, what it returns, and the
// one notice when the needed connection is down.
TEST_F(ChatRelayTest, SendsGoByFightTypeAndADownConnectionGivesOneNotice) {
  // The rows run in order on the same controller and are not independent. The second expects no
  // notice only because the one raised by the first is still open.
  struct Case {
    const char* what;
    int type;
    bool fightingUp;
    std::function<bool(ChatController&)> send;
    bool result;
    Strings events;
  };
  const std::vector<Case> cases{
      {"friend duel surrender, chat down", FightInfo::FIGHT_TYPE_MANUAL, false,
       [](auto& c) { return c.pvpOnLineStatusUpdate("7", 5); }, false, {"tip mf_responseInviteError0"}},
      {"again before the tap: no second notice", FightInfo::FIGHT_TYPE_MANUAL, false,
       [](auto& c) { return c.pvpOnLineStatusUpdate("7", 5); }, false, {}},
      {"spectator comment goes on fighting", FightInfo::FIGHT_TYPE_MANUAL_TYPE3, true,
       [](auto& c) { return c.pvpSendMsg("7", "gg"); }, true, {"fighting 5013 gg"}},
      {"spectated play status sends nothing", FightInfo::FIGHT_TYPE_MANUAL_TYPE3, true,
       [](auto& c) { return c.playStatusSynchronization("7", 3); }, true, {"waiting 1"}},
      {"peak war play status", FightInfo::FIGHT_TYPE_MANUAL_TYPE1, true,
       [](auto& c) { return c.playStatusSynchronization("7", 3); }, true, {"fighting 5007 3"}},
      {"peak war hand-over", FightInfo::FIGHT_TYPE_MANUAL_TYPE2, true,
       [](auto& c) { return c.pvpOnLineStatusUpdate("7", 3); }, true, {"fighting 5011 3"}},
      {"peak war over: true, no packet", FightInfo::FIGHT_TYPE_MANUAL_TYPE1, false,
       [](auto& c) { return c.pvpFightOver("7"); }, true, {}},
      {"peak war deal status: true, no packet", FightInfo::FIGHT_TYPE_MANUAL_TYPE1, false,
       [](auto& c) { return c.dealStatusSynchronization("7"); }, true, {}},
      {"comment status: always true", FightInfo::FIGHT_TYPE_MANUAL, false,
       [](auto& c) { return c.pvpCommentStatusUpdate("7", 1); }, true, {}},
  };
  for (const Case& k : cases) {
    events.clear();
    // Both are set before the send, because the controller picks the connection by fight type at
    // that moment.
    fightingUp = k.fightingUp;
    FightInfo::getInstance().type = k.type;
    EXPECT_EQ(k.send(c()), k.result) << k.what;
    EXPECT_EQ(events, k.events) << k.what;
  }
  // Calling an empty std::function throws, so the test stops here if no row raised a notice.
  ASSERT_TRUE(tap);
  tap();
  events.clear();
  fightingUp = false;
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL_TYPE1;
  EXPECT_FALSE(c().pvpSendMsg("7", "x"));
  EXPECT_EQ(events, Strings{"tip mf_responseInviteError0"}) << "after the tap a new notice may show";
  c().sendFightInvite("7", 1, 2, "Al", "8", "Bo");  // not connected: nothing, no notice
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ChatRelayTest, AFriendDuelWritesItsPacketsOnTheChatConnection) {
  testsupport::FakeTcpServer server;
  connectHome(server);
  const size_t start = ChatFrames::login(card::config::UrlConfig::CHATKEY, "7", "Al").size();
  FightInfo::getInstance().type = FightInfo::FIGHT_TYPE_MANUAL;
  // The controller takes both numbers before the sender's name, while ChatFrames::fightInvite
  // takes the name first; the expected frame below is built in that other order.
  c().sendFightInvite("7", 1, 2, "Al", "8", "Bo");
  c().dealFightInvite("8", 1);
  c().fightSynchronization("7", "b1");
  EXPECT_TRUE(c().playStatusSynchronization("7", 4));
  EXPECT_TRUE(c().dealStatusSynchronization("7"));
  EXPECT_TRUE(c().pvpSendMsg("7", "hi"));
  EXPECT_TRUE(c().pvpOnLineStatusUpdate("7", 4));
  EXPECT_TRUE(c().pvpFightOver("7"));
  // Searching for the joined frames as one string proves order and completeness together: a
  // missing, swapped or interleaved packet breaks the match.
  const std::string expected = ChatFrames::fightInvite("7", "Al", 1, 2, "8", "Bo") + ChatFrames::dealFightInvite("8", 1) +
                               ChatFrames::fightSynchronization("7", "b1") +
                               ChatFrames::playStatusSynchronization("7", 4) +
                               ChatFrames::dealStatusSynchronization("7") + ChatFrames::pvpSendMsg("7", "hi") +
                               ChatFrames::pvpOnLineStatusUpdate("7", 4) + ChatFrames::pvpFightOver("7");
  ASSERT_TRUE(h.runUntil([&] { return server.received(0).find(expected) != std::string::npos; }, 30000))
      << "all eight duel packets in order";
  // No notice, no waiting display and nothing on the fighting socket: a friend duel uses the chat
  // connection alone.
  EXPECT_TRUE(events.empty());
  c().close();
  (void)start;
}

TEST(TeamServerChatHost, TheHostIsReadFromTheAddress) {
  struct Case {
    const char* domain;
    std::optional<std::string> host;
  };
  const std::vector<Case> cases{
      {"http://battle.example/", "battle.example"},
      {"http://battle.example", "battle.example"},
      {"https://battle.example/", "battle.example"},
      {"HTTPS://b-2.example:8080/root/", "b-2.example"},
      {"http://10.0.0.5/tsb/", "10.0.0.5"},
      {"ftp://battle.example/", std::nullopt},
      {"battle.example/", std::nullopt},
      {"http:///", std::nullopt},
      {"http://user@evil/", std::nullopt},
  };
  for (const Case& k : cases) EXPECT_EQ(TeamServerChatController::hostOf(k.domain), k.host) << k.domain;
}

// The cross-server chat against a chat server on this machine: its login
// id, its three channels, its pushes and its lists that outlive it.
TEST_F(ChatRelayTest, TheCrossServerChatJoinsItsChannelsAndKeepsItsLines) {
  testsupport::FakeTcpServer server;
  // The login id is the server name, a bar and the user id, so user 7 of S1 logs in as "S1|7".
  const std::string login = ChatFrames::login(card::config::UrlConfig::CHATKEY, "S1|7", "Al");
  server.whenReceived(login.size(), ChatServerFrames::loginAnswer(1));
  TeamServerChatController::Hooks th;
  const int port = server.port();
  th.battleServer = [port] {
    return TeamServerChatController::BattleServer{"http://127.0.0.1/", port, "S1"};
  };
  TeamServerChatController::setHooks(th);
  auto& t = TeamServerChatController::getInstance();
  t.init();
  t.connect();
  t.connect();  // the same nickname keeps the connection
  ASSERT_NE(t.client(), nullptr);
  EXPECT_EQ(t.client()->host(), "127.0.0.1");
  EXPECT_FALSE(t.client()->home()) << "no team-maze frames from another server";
  // Own camp first, then both camps, then system; the own-camp name ends in the factionId hook's
  // 2.
  const std::string joins = ChatFrames::joinChannel("TeamServerBattle_2") +
                            ChatFrames::joinChannel("TeamServerBattle_bothSide") +
                            ChatFrames::joinChannel("TeamServerBattle_system");
  ASSERT_TRUE(h.runUntil([&] { return server.received(0).find(joins) != std::string::npos; }, 30000));
  EXPECT_EQ(server.received(0).substr(0, login.size()), login);

  // Builds a packet as the server would deliver it. Uid "0" marks the system as sender; another
  // uid makes it a player's line.
  auto channel = [](int type, const std::string& ch, const std::string& msg, const std::string& uid = "0") {
    ChatChannelPack p;
    p.message_type = type;
    p.src_uid = uid;
    p.src_name = uid == "0" ? "System" : "Bo";
    p.channel_name = "TeamServerBattle_" + ch;
    p.message = msg;
    return p;
  };
  t.HandlePack_112(channel(100, "system", "notice"));
  EXPECT_EQ(t.lists.arr_msg_all.size(), 1u);
  EXPECT_TRUE(t.lists.arr_msg_system.empty()) << "a plain notice is on All alone";
  // Cleared first so that the next check depends on the both-camps packet alone.
  t.tipBlinking = false;
  // The part after the last bar is the sender's camp, and earlier bars belong to the text: "a|b|2"
  // shows as "a|b" from Faction2.
  t.HandlePack_112(channel(101, "bothSide", "a|b|2", "S2|9"));
  EXPECT_FALSE(t.tipBlinking) << "both-camps chat does not blink";
  EXPECT_NE(t.lists.arr_msg_bothServer.back().find("#0099cc\">[Faction2]"), std::string::npos);
  EXPECT_NE(t.lists.arr_msg_bothServer.back().find(": a|b</font>"), std::string::npos);
  EXPECT_NE(t.lists.arr_msg_bothServer.back().find("event:user_S2|9##Bo"), std::string::npos);
  t.HandlePack_112(channel(101, "2", "ours", "S2|9"));
  EXPECT_TRUE(t.tipBlinking) << "own-camp chat blinks";
  t.HandlePack_112(channel(100, "2", "forged", "S2|9"));
  // The count of 1 is the "ours" line just before; the forged packet added none.
  EXPECT_EQ(t.lists.arr_msg_myServer.size(), 1u) << "a player's packet of a server type does nothing";

  ChatChatPack push;
  push.message_type = 100;
  push.src_uid = "S2|9";
  push.message = "friend";
  t.HandlePack_113(push);
  EXPECT_TRUE(events.empty()) << "a forged word does nothing";
  push.src_uid = "0";
  push.message = "pay";
  t.HandlePack_113(push);
  EXPECT_TRUE(events.empty()) << "words other than the profile's are ignored here";
  // Now both the sender and the word are accepted. The badge is lit through the hook given to
  // ChatController, as the cross-server hooks here supply only the battle server.
  push.message = "friend";
  t.HandlePack_113(push);
  EXPECT_EQ(events, Strings{"friend badge"});

  // A lost connection and dispose keep the lists; a 205 empties them.
  t.dispose();
  EXPECT_EQ(t.client(), nullptr);
  EXPECT_TRUE(t.nickname.empty());
  EXPECT_FALSE(t.lists.arr_msg_all.empty());
  events.clear();
  // The sender is still "0" from above. This push is handled although dispose has already dropped
  // the client.
  push.message_type = 205;
  push.message = R"({"isWin":1,"opponent":"Ed","achievePoint":15,"stone":30})";
  t.HandlePack_113(push);
  // The untouched data goes out first, then the banner with the gains: 15 - 10 = 5 points and 30 -
  // 20 = 10 stones. The dumped text is compared, so key order counts.
  EXPECT_EQ(events, (Strings{R"(203 {"isWin":1,"opponent":"Ed","achievePoint":15,"stone":30})",
                             R"(banner {"isWin":1,"opponentName":"Ed","point":5,"stone":10})"}));
  EXPECT_TRUE(t.lists.arr_msg_all.empty());
}

}  // namespace
