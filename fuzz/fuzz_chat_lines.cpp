// Arbitrary chat-server streams after the frame decoder, as the home chat
// and the cross-server chat take them: every frame goes through the chat
// client's dispatcher to ChatController (and, when the first byte says so,
// to TeamServerChatController on a second client), so other players' lines,
// the server's pushes with JSON in their text and the window's line
// builders all meet arbitrary fields. Then every link in the lines the
// windows hold is tapped (a player's menu, a card or rune, a team-maze
// invitation), and the ten minutes of the delayed legion-war lines pass.
// When the first byte says so the home window is open on the stage, so
// that its lines are laid out at the frame's end. No crash, no hang; the
// lines and every list stay within their caps, the delayed lines within
// theirs, no line shows more than a chat line's characters, an open
// window's line area holds every line of its tab, and a frame from anyone
// but the chat server's own sender never reaches a feature.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "card/chat/ChatClient.h"
#include "card/chat/ChatDecoder.h"
#include "card/chat/ChatMarkup.h"
#include "card/chat/ChatPacks.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/chat/TeamServerChatController.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/factory/VoFactory.h"
#include "card/model/user/UserInfo.h"
#include "card/view/chat/ChatView.h"
#include "card/view/chat/TeamServerChatView.h"
#include "platform/app/Runtime.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/SocketFrameDecoder.h"

namespace {

using card::chat::ChatController;
using card::chat::ChatView;
using card::chat::TeamServerChatController;
using platform::Json;

void check(bool ok) {
  if (!ok) std::abort();
}

// What the chat server alone may set going: every feature hook counts here.
size_t serverActs = 0;
size_t detailShown = 0;
bool factionOn = false;

struct World {
  platform::Runtime runtime{std::make_unique<platform::VirtualClock>(1.5e12)};
  platform::Stage stage;
  platform::Sprite& lobby = *stage.addNew<platform::Sprite>();
  World() {
    auto& info = card::user::UserInfo::getInstance();
    info.isLogin = true;
    info.userInfoVo.Uid = "7";
    info.userInfoVo.NickName = "Al";
    ChatController::Hooks h;
    auto acts = [] { ++serverActs; };
    h.showWorldBoss = acts;
    h.lightFriendBadge = acts;
    h.updateBossHp = [](int64_t) { ++serverActs; };
    h.startBossFight = acts;
    h.bossDied = acts;
    h.addPlaceholderThief = acts;
    h.factionChatOn = [] { return factionOn; };
    h.factionId = [] { return factionOn ? 1 : 0; };
    h.factionChannelData121 = [](const Json&) { ++serverActs; };
    h.factionChannelData203 = [](const Json&) { ++serverActs; };
    h.factionBanner = [](const Json&) { ++serverActs; };
    h.factionStoneReward = [](int32_t) { ++serverActs; };
    h.factionMilitary = [] { return 10; };
    h.factionStones = [] { return 40; };
    h.corpsSignState = [](const Json&) { ++serverActs; };
    h.reloadProfile = acts;
    h.showTip = [](const std::string&, std::function<void()>) { ++serverActs; };
    h.exitApplication = [] {};
    // The legion query answers at once, so that the legion channel is known.
    h.request = [](const std::string&, std::function<void(const Json&)> done) {
      ++serverActs;
      done(Json::parse(R"({"status":1,"data":{"LegionId":5,"LegionName":"Oak"}})"));
    };
    h.mapName = [](int32_t id) { return id == 3 ? std::string("Dune") : std::string(); };
    h.lobbyView = [this] { return &lobby; };
    h.post = [](const std::string&, const Json&, std::function<void(const Json&)>) {};
    h.startFight = [](const Json&) {};
    h.showCardDetail = [](const Json&) { ++detailShown; };
    h.pvpFightPack = [](const card::chat::ChatPack&) {};
    ChatController::setHooks(h);
    ChatView::Hooks v;
    v.factionId = [] { return factionOn ? 1 : 0; };
    v.bossNew = [] { return true; };
    v.cardName = [](int64_t id) { return id == 1 ? std::string("Wolf") : std::string(); };
    v.runeName = [](int64_t id) { return id == 1 ? std::string("Ember") : std::string(); };
    v.cardByName = [](const std::string& n) { return n == "wolf" ? int64_t{1} : int64_t{0}; };
    v.runeByName = [](const std::string& n) { return n == "ember" ? int64_t{1} : int64_t{0}; };
    v.addFriend = [](const std::string&) {};
    // As the team maze's services wire it.
    v.teamMazeInvite = [](const std::string& payload) {
      card::teamMaze::TeamMazeController::getInstance().getChatInvite(payload);
    };
    ChatView::setHooks(v);
    TeamServerChatController::Hooks t;
    t.battleServer = [] {
      return std::optional<TeamServerChatController::BattleServer>({"http://cross.example", 1, "s1"});
    };
    TeamServerChatController::setHooks(t);
    card::factory::VoFactory::initCard(
        Json::parse(R"({"data":{"Cards":[{"CardId":1,"CardName":"Wolf","Race":1,"Cost":3,"EvoCost":4}]}})"));
    card::factory::VoFactory::initRune(Json::parse(R"({"data":{"Runes":[{"RuneId":1,"RuneName":"Ember"}]}})"));
    ChatController::getInstance().init();
    TeamServerChatController::getInstance().init();
  }
};

// The sender of a line frame, as the decoder reads it; "" for other frames.
std::string senderOf(int16_t id, const platform::ByteArray& body) {
  if (id != 112 && id != 113) return "";
  auto pack = card::chat::ChatDecoder::decode(id, body);
  if (auto* p = dynamic_cast<card::chat::ChatChannelPack*>(pack.get())) return p->src_uid;
  if (auto* p = dynamic_cast<card::chat::ChatChatPack*>(pack.get())) return p->src_uid;
  return "";
}

// The links ("event:...") in the lines of one list, the newest first.
void collectLinks(const std::vector<std::string>& lines, std::vector<std::string>& out) {
  for (auto it = lines.rbegin(); it != lines.rend() && out.size() < 16; ++it) {
    size_t at = 0;
    while (out.size() < 16 && (at = it->find("event:", at)) != std::string::npos) {
      at += 6;
      const size_t end = it->find('"', at);
      out.push_back(it->substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
  }
}

// No line shows more than a chat line's characters, whoever sent it.
void checkLines(const std::vector<std::string>& lines) {
  check(lines.size() <= ChatView::kCap);
  for (const std::string& line : lines) {
    size_t chars = 0;
    for (const auto& span : platform::HtmlText::parse(line, platform::TextFormat{})) chars += span.text.size();
    check(chars <= card::chat::markup::kMaxLineChars);
  }
}

void checkLists(ChatView& view) {
  for (auto* list : {&view.arr_msg_all, &view.arr_msg_world, &view.arr_msg_pri, &view.arr_msg_legion,
                     &view.arr_msg_Faction, &view.arr_msg_allFaction})
    checkLines(*list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size < 1) return 0;
  // The first byte: bit 0 the faction battle's chat is on, bit 1 the
  // cross-server chat hears the stream too, bit 2 the player is in legion 5,
  // bit 3 the home window is open.
  const uint8_t mode = data[0];
  factionOn = mode & 1;
  ChatController& home = ChatController::getInstance();
  TeamServerChatController& cross = TeamServerChatController::getInstance();
  home.currentLegionId = (mode & 4) ? 5 : 0;
  // Friend 3 is known and offline, so that its coming online is a line.
  home.friends = {{"3", false}};
  if (mode & 8) home.showChatAction();
  card::chat::ChatClient homeClient("7", "Al", "k", "127.0.0.1", 1, &home);
  card::chat::ChatClient crossClient("s1|7", "Al", "k", "127.0.0.1", 1, &cross);
  crossClient.setHome(false);

  ria::SocketFrameDecoder reader;
  reader.append(data + 1, size - 1);
  for (int frames = 0; frames < 64; ++frames) {
    ria::SocketFrameDecoder::Result r = reader.next();
    if (r.status != ria::SocketFrameDecoder::Status::Frame) break;
    const std::string sender = senderOf(r.frame.type, r.frame.message);
    const bool stranger = (r.frame.type == 112 || r.frame.type == 113) && sender != "0";
    const size_t before = serverActs;
    // A profile change (the server's "friend" word) looks for a new
    // nickname; the one on the server is the profile's, so no connection
    // is opened, as in a session already logged in to chat.
    home.nickname = "Al";
    homeClient.dispatch(r.frame.type, r.frame.len, r.frame.message);
    if (mode & 2) crossClient.dispatch(r.frame.type, r.frame.len, r.frame.message);
    if (stranger) check(serverActs == before);
    check(home.lines.size() <= ChatView::kCap);
    check(home.pendingDelayedLines() <= ChatController::kMaxDelayedLines);
    check(home.client() == nullptr);
  }

  // Every link the windows show, tapped; the card details open a turn later.
  std::vector<std::string> links;
  if (ChatView* v = home.chatView()) {
    checkLists(*v);
    collectLinks(v->arr_msg_all, links);
    for (const std::string& l : links) v->linkClicked(l);
  }
  if (ChatView* v = cross.chatView()) {
    for (auto* list : {&cross.lists.arr_msg_all, &cross.lists.arr_msg_system, &cross.lists.arr_msg_pri,
                       &cross.lists.arr_msg_myServer, &cross.lists.arr_msg_bothServer})
      checkLines(*list);
    links.clear();
    collectLinks(cross.lists.arr_msg_all, links);
    for (const std::string& l : links) v->linkClicked(l);
  }
  world.runtime.advance(world.runtime.frameIntervalMs());
  if (ChatView* v = home.chatView(); v && v->shown() && v->current_menu == ChatView::MENU_ALL) {
    // Laid out at the frame's end: a row at least for each line of the tab.
    check(static_cast<size_t>(v->messageField()->numLines()) >= v->arr_msg_all.size());
  }

  // The delayed legion-war lines come ten minutes later: a slow frame rate
  // lets that time pass in a few steps.
  if (home.pendingDelayedLines() > 0) {
    world.runtime.setFrameRate(0.001);
    world.runtime.advance(ChatController::kLegionResultDelayMs + 1000);
    world.runtime.setFrameRate(60);
    check(home.pendingDelayedLines() == 0);
    check(home.lines.size() <= ChatView::kCap);
  }

  // Afresh for the next input.
  home.lines.clear();
  home.friends.clear();
  home.isShowTip = false;
  home.isDupShow = false;
  home.backAction();
  cross.isDupShow = false;
  if (ChatView* v = home.chatView()) v->reset();
  cross.clearChatRecords();
  ria::HttpLoader::release();
  return 0;
}
