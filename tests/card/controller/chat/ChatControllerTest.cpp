/*
 * Hands server packets directly to the chat controller and compares two records: events, the calls
 * it makes through its hooks, and lines, the texts meant for the chat window. HandlePack_112 takes
 * channel messages, HandlePack_113 private ones and HandlePack_5 errors; the channel, message type
 * and sender together decide what happens. Time is the harness's virtual clock, so delays of
 * minutes pass at once. Only the last test uses a socket, to a server on this machine, and
 * compares the bytes sent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CardMain.h"
#include "card/chat/ChatFrames.h"
#include "card/chat/ChatMarkup.h"
#include "card/config/UrlConfig.h"
#include "card/controller/chat/ChatController.h"
#include "card/model/user/UserInfo.h"
#include "platform/core/Settings.h"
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
using card::chat::ChatErrorPack;
using Json = platform::Json;
using Strings = std::vector<std::string>;

namespace {

// The chat controller with every outside service it reaches recorded as a
// line of text; the lines it hands the window as "kind: text".
class ChatControllerTest : public testsupport::VirtualTest {
 protected:
  // The hooks, the texts and the logged-in user are all in place before init runs at the end.
  void SetUp() override {
    dir_ = testsupport::makeTempDir("chat");
    // Set before the store is reset, so saved logins go into this test's own directory.
    platform::SharedObject::setDatabasePath(dir_ + "/local.db");
    ria::ShareObjManager::resetInstance();
    ChatController::Hooks h;
    h.showWorldBoss = [this] { acted("showWorldBoss"); };
    h.lightFriendBadge = [this] { acted("friend badge"); };
    h.updateBossHp = [this](int64_t hp) { acted("boss hp " + std::to_string(hp)); };
    h.startBossFight = [this] { acted("boss fight"); };
    h.bossDied = [this] { acted("boss died"); };
    h.addPlaceholderThief = [this] { acted("thief"); };
    // Read at each call, so a test can open the faction channel after SetUp.
    h.factionChatOn = [this] { return factionOn; };
    h.factionId = [this] { return factionOn ? 1 : 0; };
    h.factionChannelData121 = [this](const Json& d) { acted("faction 121 " + d.dump()); };
    h.factionChannelData203 = [this](const Json& d) { acted("faction 203 " + d.dump()); };
    h.factionBanner = [this](const Json& d) { acted("banner " + d.dump()); };
    h.factionStoneReward = [this](int32_t n) { acted("stones " + std::to_string(n)); };
    // The totals before a fight. A result of 15 points and 45 stones is therefore announced as a
    // gain of 5 and 5.
    h.factionMilitary = [] { return 10; };
    h.factionStones = [] { return 40; };
    h.corpsSignState = [this](const Json& d) { acted("corps " + d.dump()); };
    h.reloadProfile = [this] { acted("reload profile"); };
    h.showTip = [this](const std::string& text, std::function<void()> tapped) {
      acted("tip " + text);
      lastTipTap = std::move(tapped);
    };
    h.exitApplication = [this] { acted("exit"); };
    // Answers within the call, and only when legionAnswer is set; otherwise the request is
    // recorded and stays unanswered.
    h.request = [this](const std::string& path, std::function<void(const Json&)> done) {
      acted("request " + path);
      if (legionAnswer) done(*legionAnswer);
    };
    // Only map 3 has a name; other ids give an empty one.
    h.mapName = [](int32_t id) { return id == 3 ? std::string("Dune") : std::string(); };
    ChatController::setHooks(h);
    // Keys stand for their texts, but for the one line whose values count.
    ria::BaseController::setLanFunction([](const std::string& key) {
      // These lines need their placeholders, so that the names filled in can be looked for.
      if (key == "legionFightBMResult") return std::string("$0 against $1 at $2 on $3");
      return key == "legionFightResult" ? std::string("$0 beat $1 at $2") : key;
    });
    auto& info = card::user::UserInfo::getInstance();
    info.isLogin = true;
    // The same uid that priv() writes as the receiver.
    info.userInfoVo.Uid = "7";
    info.userInfoVo.NickName = "Al";
    c().init();
  }
  // The hooks hold this fixture's pointer, so they are dropped before anything else is taken down.
  // The singletons, the setting and the debug flag outlive a test and would leak into the next
  // one.
  void TearDown() override {
    ChatController::setHooks({});
    ria::BaseController::setLanFunction(nullptr);
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
    ria::ShareObjManager::resetInstance();
    platform::SharedObject::setDatabasePath("");
    // Set by one test only, but erased each time, since a changed system sender would make the
    // other tests' pushes count as a player's.
    platform::Settings::instance().erase("chat_system_uid");
    card::CardMain::DEBUG_MODE = false;
  }

  ChatController& c() { return ChatController::getInstance(); }
  void acted(const std::string& what) { events.push_back(what); }
  // Flattens the lines to "kind: text", so one comparison covers number, order, kind and text.
  Strings shown() const {
    Strings out;
    for (const auto& l : ChatController::getInstance().lines) out.push_back(l.kind + ": " + l.text);
    return out;
  }
  // Sender "0" is the system unless a test names a player, whose name is then "Bo".
  static ChatChannelPack channel(int32_t type, const std::string& ch, const std::string& text,
                                 const std::string& uid = "0") {
    ChatChannelPack p;
    p.message_type = type;
    p.src_uid = uid;
    p.src_name = uid == "0" ? "System" : "Bo";
    p.channel_name = ch;
    p.message = text;
    return p;
  }
  // The private counterpart of channel(), addressed to the logged-in player.
  static ChatChatPack priv(int32_t type, const std::string& text, const std::string& uid = "0") {
    ChatChatPack p;
    p.message_type = type;
    p.src_uid = uid;
    p.src_name = uid == "0" ? "System" : "Bo";
    p.dst_uid = "7";
    p.message = text;
    return p;
  }

  std::string dir_;
  Strings events;
  // Off by default; messages for Faction channels are then dropped.
  bool factionOn = false;
  // Empty means that the legion request gets no answer.
  std::optional<Json> legionAnswer;
  std::function<void()> lastTipTap;
};

// Every push the server sends, with what it does; and the same words from a
// player (src_uid "8") do nothing but what a player's line does.
TEST_F(ChatControllerTest, EachPushDoesItsWorkOnlyFromTheSystemSender) {
  // What one push must leave behind: recorded calls, window lines, and whether the chat button
  // starts blinking.
  struct Case {
    const char* what;
    // Takes the sender as an argument, so the same push can be sent by the system and by a player.
    std::function<void(ChatController&, const std::string& uid)> send;
    Strings events;
    Strings lines;
    bool blinks;
  };
  // The Legion_5 and Faction_1 rows need both of these; messages for a legion other than the
  // current one, or with the faction closed, are dropped.
  c().currentLegionId = 5;
  factionOn = true;
  // The meaning of a type depends on its channel: 106 only blinks in chat_world but writes a line
  // in Legion_5. Words of type 100 must match in full, so "friends" does nothing, and bossaward
  // passes on the text behind its blank. None of the private pushes blinks.
  const std::vector<Case> cases{
      {"world system line", [](auto& c, auto& u) { c.HandlePack_112(channel(100, "chat_world", "hello", u)); }, {},
       {"recvSystemMessage: hello"}, true},
      {"boss button", [](auto& c, auto& u) { c.HandlePack_112(channel(102, "chat_world", "", u)); }, {"showWorldBoss"},
       {}, false},
      {"boss announcement", [](auto& c, auto& u) { c.HandlePack_112(channel(103, "chat_world", "Ogre_1_2", u)); }, {},
       {"bossSystemMessage: Ogre_1_2"}, false},
      {"boss hp", [](auto& c, auto& u) { c.HandlePack_112(channel(104, "chat_world", "9000", u)); },
       {"showWorldBoss", "boss hp 9000"}, {}, false},
      {"boss awards", [](auto& c, auto& u) { c.HandlePack_112(channel(105, "chat_world", "{}", u)); }, {},
       {"recvBossAward: {}"}, false},
      {"unknown world type blinks only", [](auto& c, auto& u) { c.HandlePack_112(channel(106, "chat_world", "x", u)); },
       {}, {}, true},
      {"legion system line", [](auto& c, auto& u) { c.HandlePack_112(channel(106, "Legion_5", "war", u)); }, {},
       {"recvChannelSystemMessage: war"}, true},
      {"camp system line", [](auto& c, auto& u) { c.HandlePack_112(channel(120, "Faction_1", "go", u)); }, {},
       {"recvFactionChannelSystemMessage: go"}, true},
      {"camp data", [](auto& c, auto& u) { c.HandlePack_112(channel(121, "Faction_1", R"({"a":1})", u)); },
       {R"(faction 121 {"a":1})"}, {}, false},
      {"camp banner", [](auto& c, auto& u) { c.HandlePack_112(channel(122, "Faction_1", "flag", u)); },
       {R"(banner "flag")"}, {}, false},
      {"word friend", [](auto& c, auto& u) { c.HandlePack_113(priv(100, "friend", u)); }, {"friend badge"}, {}, false},
      {"word thieve", [](auto& c, auto& u) { c.HandlePack_113(priv(100, "thieve", u)); }, {"thief"}, {}, false},
      {"word pay", [](auto& c, auto& u) { c.HandlePack_113(priv(100, "pay", u)); },
       {"reload profile", "tip Pay_success"}, {}, false},
      {"word energy", [](auto& c, auto& u) { c.HandlePack_113(priv(100, "energy", u)); }, {"reload profile"}, {}, false},
      {"word boss", [](auto& c, auto& u) { c.HandlePack_113(priv(100, "boss", u)); }, {"boss fight"}, {}, false},
      {"word bossdie", [](auto& c, auto& u) { c.HandlePack_113(priv(100, "bossdie", u)); }, {"boss died"}, {}, false},
      {"word bossaward", [](auto& c, auto& u) { c.HandlePack_113(priv(100, "bossaward {\"x\":1}", u)); }, {},
       {"recvMyAward: {\"x\":1}"}, false},
      {"word joinlegion", [](auto& c, auto& u) { c.HandlePack_113(priv(100, "joinlegion", u)); },
       {"request legion.php?do=GetUserLegion"}, {}, false},
      {"unknown word", [](auto& c, auto& u) { c.HandlePack_113(priv(100, "friends", u)); }, {}, {}, false},
      {"legion system private", [](auto& c, auto& u) { c.HandlePack_113(priv(200, "l", u)); }, {},
       {"recvChannelSystemMessage: l"}, false},
      {"system private", [](auto& c, auto& u) { c.HandlePack_113(priv(201, "s", u)); }, {}, {"recvSystemMessage: s"},
       false},
      {"corps sign-up", [](auto& c, auto& u) { c.HandlePack_113(priv(202, R"({"Type":1})", u)); },
       {R"(corps {"Type":1})"}, {}, false},
      {"faction fight result",
       [](auto& c, auto& u) { c.HandlePack_113(priv(203, R"({"isWin":1,"opponent":"Ed","achievePoint":15,"stone":45})", u)); },
       {R"(faction 203 {"isWin":1,"opponent":"Ed","achievePoint":15,"stone":45})",
        R"(banner {"isWin":1,"opponentName":"Ed","point":5,"stone":5})"},
       {}, false},
      {"faction fight result at the foot of the range",
       [](auto& c, auto& u) {
         // Taking 10 or 40 from the smallest 32-bit number would leave the range, so the gain must
         // stop at -2147483648 instead of turning into a large positive one.
         c.HandlePack_113(priv(203, R"({"isWin":0,"opponent":"Ed","achievePoint":-2147483648,"stone":-2147483648})", u));
       },
       {R"(faction 203 {"isWin":0,"opponent":"Ed","achievePoint":-2147483648,"stone":-2147483648})",
        R"(banner {"isWin":0,"opponentName":"Ed","point":-2147483648,"stone":-2147483648})"},
       {}, false},
      {"stone reward", [](auto& c, auto& u) { c.HandlePack_113(priv(204, R"({"stone":3})", u)); }, {"stones 3"}, {},
       false},
      {"push with broken JSON", [](auto& c, auto& u) { c.HandlePack_113(priv(202, "{oops", u)); }, {}, {}, false},
  };
  for (const char* uid : {"0", "8"}) {
    const bool system = std::string(uid) == "0";
    for (const Case& k : cases) {
      // All rows share one controller, so each starts with empty records and a still button.
      events.clear();
      c().lines.clear();
      c().tipBlinking = false;
      // For "8" nothing at all is expected: these are the system's message types, and a player's
      // own lines come as type 101.
      k.send(c(), uid);
      EXPECT_EQ(events, system ? k.events : Strings{}) << k.what << " from " << uid;
      EXPECT_EQ(shown(), system ? k.lines : Strings{}) << k.what << " from " << uid;
      EXPECT_EQ(c().tipBlinking, system && k.blinks) << k.what << " from " << uid;
    }
  }
}

// Type 101 goes to the world, legion or private tab. Of five messages three arrive: Legion_6 is
// not the current legion 5, and the faction channel is closed.
TEST_F(ChatControllerTest, PlayerLinesGoToTheirTabsAsUntrustedText) {
  c().currentLegionId = 5;
  c().HandlePack_112(channel(101, "chat_world", "<b>hi</b>", "8"));
  c().HandlePack_112(channel(101, "Legion_5", "legion hi", "8"));
  c().HandlePack_112(channel(101, "Legion_6", "other legion", "8"));
  c().HandlePack_112(channel(101, "Faction_1", "camp while closed", "8"));
  c().HandlePack_113(priv(101, "psst", "8"));
  // In order of arrival, with the markup characters unchanged.
  EXPECT_EQ(shown(), (Strings{"recvWorldMessage: <b>hi</b>", "recvChannelMessage: legion hi", "recvPriMessage: psst"}));
  // The flag tells whoever displays the line that its text is not markup.
  for (const auto& l : c().lines) EXPECT_FALSE(l.trusted) << l.text;
  EXPECT_TRUE(c().tipBlinking);
}

TEST_F(ChatControllerTest, TheSystemSenderIsASetting) {
  // Replaces the default "0" instead of adding to it: of the two packets only the one from "sys"
  // starts the fight.
  platform::Settings::instance().set("chat_system_uid", "sys");
  c().HandlePack_113(priv(100, "boss", "0"));
  c().HandlePack_113(priv(100, "boss", "sys"));
  EXPECT_EQ(events, Strings{"boss fight"});
}

TEST_F(ChatControllerTest, LegionWarResultShowsTenMinutesLaterWithEscapedNames) {
  // Type 107 is held back, and neither the line nor the blinking may come early.
  c().HandlePack_112(channel(107, "chat_world", R"({"Id":3,"WinLegionName":"<i>A</i>","LoseLegionName":"B"})"));
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(c().tipBlinking);
  // 599000 ms is one second short of ten minutes; the next 1000 completes them.
  h.advance(599000);
  EXPECT_TRUE(shown().empty());
  h.advance(1000);
  ASSERT_EQ(shown().size(), 1u);
  // The result line itself is markup, so the names inside it have to be escaped.
  EXPECT_NE(shown()[0].find("&lt;i&gt;A&lt;/i&gt;"), std::string::npos) << shown()[0];
  // A legion's name is its founder's words: on one line, never turning the
  // line around, cut like a chat line.
  c().HandlePack_112(channel(108, "chat_world",
                             R"({"Id":3,"AtkName":"A\n[x]\u202E","DefName":")" + std::string(9000, 'd') + R"("})"));
  // Type 108 appears at once, with no waiting.
  ASSERT_EQ(shown().size(), 2u);
  // The line break has become a blank, while the square brackets stay.
  EXPECT_NE(shown()[1].find("A [x]"), std::string::npos) << shown()[1];
  EXPECT_EQ(shown()[1].find('\n'), std::string::npos) << shown()[1];
  EXPECT_EQ(shown()[1].find("\u202E"), std::string::npos) << shown()[1];
  // The name has 9000 letters; a run even one longer than the limit would show that it was not
  // cut.
  EXPECT_EQ(shown()[1].find(std::string(card::chat::markup::kMaxPlayerLineChars + 1, 'd')), std::string::npos);
  // Id 3 was turned into its map name.
  EXPECT_NE(shown()[0].find("Dune"), std::string::npos) << shown()[0];
  EXPECT_TRUE(c().tipBlinking);

  // A flood holds a bounded number of timers.
  for (int i = 0; i < 100; ++i) c().HandlePack_112(channel(107, "chat_world", R"({"Id":1})"));
  // The first result has already been shown, so the count is of these 100 alone, and it stops at
  // the maximum.
  EXPECT_EQ(c().pendingDelayedLines(), ChatController::kMaxDelayedLines);
}

TEST_F(ChatControllerTest, LegionWordsAndQuery) {
  // Has to be set before the push, because the request is answered within it.
  legionAnswer = Json{{"status", 1}, {"data", {{"LegionId", 9}, {"LegionName", "Owls"}}}};
  c().HandlePack_113(priv(100, "joinlegion"));
  // The tip comes after the request, once the answer has named the legion.
  EXPECT_EQ(events, (Strings{"request legion.php?do=GetUserLegion", "tip chat_joinlegion"}));
  EXPECT_EQ(c().currentLegionId, 9);
  events.clear();
  c().HandlePack_113(priv(100, "outlegion"));
  // Leaving sets the id to 0, so the next message for Legion_9 finds no tab.
  EXPECT_EQ(c().currentLegionId, 0);
  c().HandlePack_112(channel(101, "Legion_9", "after leaving", "8"));
  EXPECT_TRUE(shown().empty());
}

TEST_F(ChatControllerTest, DuplicateLoginEndsTheSessionOnce) {
  // Gives the session a saved login, so that its removal can be seen below.
  ria::ShareObjManager::getInstance().savePassportResult(Json{{"uid", "p1"}});
  c().HandlePack_5([] {
    ChatErrorPack e;
    e.error_type = 1;
    return e;
  }());
  c().HandlePack_5([] {
    ChatErrorPack e;
    e.error_type = 1;
    return e;
  }());
  // The line appears for each packet, but the tip, and later the exit, come once.
  EXPECT_EQ(shown(), (Strings{"recvSystemMessage: chat_dup_login", "recvSystemMessage: chat_dup_login"}));
  EXPECT_EQ(events, Strings{"tip chat_dup_login"});
  EXPECT_TRUE(ria::ShareObjManager::getInstance().getPassportResult().is_null()) << "saved login forgotten";
  EXPECT_TRUE(c().nickname.empty());
  // The exit waits five seconds behind the tip, and the second packet does not add another.
  h.advance(5000);
  EXPECT_EQ(events, (Strings{"tip chat_dup_login", "exit"}));
  ChatErrorPack lost;
  lost.error_type = 404;
  c().HandlePack_5(lost);
  ChatErrorPack offline;
  offline.error_type = 3;
  c().HandlePack_5(offline);
  // Error 3 gets a line kind of its own, apart from the system messages.
  EXPECT_EQ(shown().back(), "friendNotOnline: Chat_pri_fail");
}

// Against a chat server on this machine: the profile opens the connection,
// the accepted login greets once and joins the legion, the sends go out by
// tab, the debug phrase is not sent.
TEST_F(ChatControllerTest, ConnectsAfterTheProfileAndSendsByTab) {
  using testsupport::ChatServerFrames;
  testsupport::FakeTcpServer server;
  // Answers the login once as many bytes have come as the expected login frame has; that frame is
  // built here from the same key, uid and name.
  server.whenReceived(card::chat::ChatFrames::login(card::config::UrlConfig::CHATKEY, "7", "Al").size(),
                      ChatServerFrames::loginAnswer(1));
  // Host and port must be set before uinfoHandler, which opens the connection.
  card::config::UrlConfig::CHATHOST = "127.0.0.1";
  card::config::UrlConfig::CHATPORT = server.port();
  // Legion 5 is what makes the controller join Legion_5 after the login.
  legionAnswer = Json{{"status", 1}, {"data", {{"LegionId", 5}, {"LegionName", "Owls"}}}};
  c().uinfoHandler();
  c().uinfoHandler();  // the same nickname keeps the connection
  // Sockets take real time, so this runs until the greeting shows, within a limit.
  ASSERT_TRUE(h.runUntil([&] { return !shown().empty(); }, 30000));
  EXPECT_EQ(shown(), Strings{"recvSystemMessage: chat_welcome"});
  // The last argument is the receiver's uid: 8 for the private line, 0 where the tab itself
  // decides. The faction line is dropped, since that channel is closed.
  c().sendAction(ChatController::MENU_WORLD, "hi", 0);
  c().sendAction(ChatController::MENU_LEGION, "owls", 0);
  c().sendAction(ChatController::MENU_PRI, "psst", 8);
  c().sendAction(ChatController::MENU_FACTION, "no camp", 0);
  c().sendAction(ChatController::MENU_WORLD, "+kiln harp sweat", 0);
  EXPECT_TRUE(card::CardMain::DEBUG_MODE);
  using card::chat::ChatFrames;
  // The login comes first, then heartbeat and channel join, then the three lines in the order they
  // were sent.
  const std::string expected = ChatFrames::login(card::config::UrlConfig::CHATKEY, "7", "Al") +
                               ChatFrames::heartbeat() + ChatFrames::joinChannel("Legion_5") +
                               ChatFrames::channelMessage(101, "chat_world", "hi") +
                               ChatFrames::channelMessage(101, "Legion_5", "owls") +
                               ChatFrames::privateMessage(101, "8", "psst");
  // Waits for the length only; the comparison after it also fails on extra bytes.
  ASSERT_TRUE(h.runUntil([&] { return server.received(0).size() >= expected.size(); }, 30000));
  EXPECT_EQ(server.received(0), expected);
  // The second uinfoHandler call opened nothing.
  EXPECT_EQ(server.connectionCount(), 1u);

  // A reconnection greets no more but joins the legion again.
  server.closeConnection(0);
  // The reconnect timer must be running before the clock is moved, or the five seconds would pass
  // without effect.
  ASSERT_TRUE(h.runUntil([&] { return c().client()->reconnectPending(); }, 30000));
  h.advance(5000);
  // Connection 1 is the new one; only the join is looked for in its bytes.
  ASSERT_TRUE(h.runUntil(
      [&] { return server.received(1).find(ChatFrames::joinChannel("Legion_5")) != std::string::npos; }, 30000));
  EXPECT_EQ(shown(), Strings{"recvSystemMessage: chat_welcome"});

  // A new nickname reconnects under it.
  card::user::UserInfo::getInstance().userInfoVo.NickName = "Ally";
  c().uinfoHandler();
  // The first connection, the reconnection, and the one for the new name.
  ASSERT_TRUE(h.runUntil([&] { return server.connectionCount() == 3; }, 30000));
  // Closed before the server goes out of scope, so that the client does not meet a lost connection
  // and plan another attempt.
  c().close();
}

}  // namespace
