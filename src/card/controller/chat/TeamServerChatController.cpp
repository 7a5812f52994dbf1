/*
 * Logs in to the battle's own chat server, joins three channels that share one prefix, and sorts
 * the packets that come back into the chat view, the blinking tip and the faction battle's hooks.
 * connect() starts the login, HandlePack_101 joins the channels, and handlePack finds a packet's
 * handler by its method name. ensureWindow makes the window and tip, which then belong to the
 * display tree and are reached through weak references that may be empty. nickname marks the login
 * in force; clearing it lets connect() run again.
 */
#include "card/controller/chat/TeamServerChatController.h"

#include <cctype>

#include "card/chat/ChatSettings.h"
#include "card/config/LanConfig.h"
#include "card/config/TransportRules.h"
#include "card/config/UrlConfig.h"
#include "card/controller/chat/ChatController.h"
#include "card/controller/main/MainController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/chat/ChatTip.h"
#include "card/view/chat/ChatWindowPlace.h"
#include "card/view/main/MainView.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "ria/utils/HookRegistry.h"

namespace card::chat {

namespace {

constexpr const char* kLog = "chat";

// Built on first use, so setHooks can reach it during static initialisation, whatever order the
// files are initialised in.
TeamServerChatController::Hooks& hooks() {
  static TeamServerChatController::Hooks h;
  return h;
}

const ChatController::Hooks& services() { return ChatController::services(); }

platform::DisplayObjectContainer* lobbyView() {
  if (services().lobbyView) return services().lobbyView();
  return main::MainController::getInstance().mainView.get();
}

platform::Json parseJson(const std::string& text) { return platform::parseJson(text); }

}  // namespace

namespace {
using ListedHooks = TeamServerChatController::Hooks;
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "TeamServerChatController", &hooks,
    {
        RIA_HOOK(ListedHooks, battleServer),
    });
}  // namespace

void TeamServerChatController::setHooks(Hooks h) { hooks() = std::move(h); }

const ria::ActionTable<TeamServerChatController>& TeamServerChatController::actions() {
  static const ria::ActionTable<TeamServerChatController> table{
      RIA_OP(sendAction),
      RIA_OP(showChatAction),
      RIA_OP(backAction),
      RIA_OP(cardandruneshowAction),
  };
  return table;
}

// Built once and shared. A new handler has to be listed here, or handlePack never finds it; the
// listed handlers with empty bodies in the header take their packets and do nothing.
static const ChatPackTable<TeamServerChatController>& packs() {
  using Self = TeamServerChatController;
  static const ChatPackTable<TeamServerChatController> table{
      CHAT_PACK(HandlePack_5),   CHAT_PACK(HandlePack_101), CHAT_PACK(HandlePack_104), CHAT_PACK(HandlePack_105),
      CHAT_PACK(HandlePack_106), CHAT_PACK(HandlePack_108), CHAT_PACK(HandlePack_112), CHAT_PACK(HandlePack_113),
      CHAT_PACK(HandlePack_117), CHAT_PACK(HandlePack_119), CHAT_PACK(HandlePack_120),
  };
  return table;
}

// Both are defined here because the header only forward-declares ChatTip, and a unique_ptr to it
// needs the full type to destroy it.
TeamServerChatController::TeamServerChatController() = default;
TeamServerChatController::~TeamServerChatController() = default;

bool TeamServerChatController::handlePack(const std::string& method, const ChatPack* pack) {
  return packs().run(*this, method, pack);
}

std::optional<std::string> TeamServerChatController::hostOf(const std::string& domain) {
  std::string lower;
  for (char c : domain) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t start = 0;
  if (lower.rfind("http://", 0) == 0) {
    start = 7;
  } else if (lower.rfind("https://", 0) == 0) {
    start = 8;
  } else {
    return std::nullopt;
  }
  const size_t end = domain.find_first_of("/:?#", start);
  std::string host = domain.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (host.empty() || host.find('@') != std::string::npos) return std::nullopt;
  for (char c : host)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) return std::nullopt;
  return host;
}

int TeamServerChatController::camp() const { return services().factionId ? services().factionId() : 0; }

// Does nothing while the view lives. Once it has been destroyed, a new pair is made on the same
// lists, so earlier lines remain. Without a lobby the pair stays in ownView_ and ownTip_, which
// keep it alive until changeParent passes them to placeChatWindow.
void TeamServerChatController::ensureWindow() {
  if (chatView_) return;
  ownView_ = std::make_unique<TeamServerChatView>(lists);
  ownView_->setContainer(this);
  chatView_ = ownView_.get();
  ownTip_ = std::make_unique<ChatTip>();
  ownTip_->setContainer(this);
  chatTip_ = ownTip_.get();
  if (auto* lobby = lobbyView()) {
    lobby->addChild(std::move(ownView_));
    lobby->addChild(std::move(ownTip_));
  }
}

void TeamServerChatController::init() {
  ensureWindow();
  if (auto* v = chatView_.get()) {
    v->setVisible(true);
    v->resetWindow();
  }
  backAction();
}

// A nickname that already matches means the login is done, so repeated calls change nothing and a
// renamed player logs in anew. The failed checks return before nickname is set, so a later call
// tries again, and before the old client is closed, so that one stays.
void TeamServerChatController::connect() {
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  if (vo.NickName == nickname) return;
  const std::optional<BattleServer> server = hooks().battleServer ? hooks().battleServer() : std::nullopt;
  if (!server) {
    platform::Log::warn(kLog, "no cross-server battle server to chat on");
    return;
  }
  // The host comes from reading Domain as an address, not from cutting
  // characters off it: a scheme or closing "/" of another length cannot
  // shift it.
  const std::optional<std::string> host = hostOf(server->Domain);
  if (!host) {
    platform::Log::warn(kLog, "the cross-server battle's address is not an http or https address");
    return;
  }
  // The chat key goes to this host: it is held to the game server's rule.
  if (std::string why; !config::TransportRules::namedServerAllowed(server->Domain, why)) {
    platform::Log::warn(kLog, "the cross-server chat's host was refused: " + why);
    if (auto* v = chatView_.get()) v->recvSystemNotice(_("teamServerBattleNoServer"));
    return;
  }
  if (client_) client_->close();
  const std::string loginId = server->serverName + "|" + vo.Uid;
  if (auto* v = chatView_.get()) v->uid = loginId;
  prefix_ = CHANNEL_NAME;
  client_ = std::make_unique<ChatClient>(loginId, vo.NickName, config::UrlConfig::CHATKEY, *host, server->Port, this);
  client_->setHome(false);
  client_->connect();
  nickname = vo.NickName;
}

// Leaves the window closed at height y in the new container, the lobby by default. The owning
// pointers are passed along because a pair made without a lobby is still held there. A menu other
// than MENU_FACTION selects no tab.
void TeamServerChatController::changeParent(platform::DisplayObjectContainer* container, int menu, double y) {
  ensureWindow();
  if (!container) container = lobbyView();
  placeChatWindow(container, ownView_, ownTip_, chatView_.get(), chatTip_.get());
  backAction();
  if (auto* v = chatView_.get()) v->setY(y);
  if (auto* t = chatTip_.get()) t->setY(y);
  if (menu == MENU_FACTION)
    if (auto* v = chatView_.get()) v->setMenu(MENU_FACTION);
}

void TeamServerChatController::toPriateChat(const std::string& id, const std::string& nick) {
  if (auto* v = chatView_.get()) v->changeToPri(id, nick);
  showChatAction();
}

// The lists are left alone, so their lines outlast the connection. Clearing nickname lets
// connect() log in again under the same name.
void TeamServerChatController::close() {
  if (client_) client_->close();
  client_.reset();
  nickname.clear();
}

void TeamServerChatController::showChatAction() {
  tipBlinking = false;
  if (auto* v = chatView_.get()) v->show();
}

void TeamServerChatController::backAction(bool hideIcon) {
  tipBlinking = false;
  if (auto* v = chatView_.get()) {
    v->closeUserMenu();
    v->setVisible(false);
  }
  if (auto* t = chatTip_.get()) t->showChatTip(false, hideIcon);
}

// The camp must be above 0 for channel messages but not for private ones. In the shared channel it
// is appended to the text: "hi" from camp 2 goes out as "hi|2", which tells the readers the
// sender's side.
void TeamServerChatController::sendAction(int menu, const std::string& text, const std::string& toUid) {
  if (!client_ || !client_->isConnected()) return;
  const int c = camp();
  switch (menu) {
    case MENU_SYSTEM: ChatController::showTipText(_("canNotChatInSystemChannel")); break;
    case MENU_PRI: client_->sendTeamServerPriMessage(text, toUid); break;
    case MENU_FACTION:
      if (c > 0) client_->sendChannelMessage(text, channel(std::to_string(c)));
      break;
    case MENU_ALL:
    case MENU_ALL_FACTION:
      if (c > 0) client_->sendChannelMessage(text + "|" + std::to_string(c), channel("bothSide"));
      break;
    default: break;
  }
}

// The camp is read again here, so it must still be the one HandlePack_101 joined with for the
// channel names to match. The tab is reset even without a client.
void TeamServerChatController::exitAllChannel() {
  if (client_) {
    client_->exitChannel(channel(std::to_string(camp())));
    client_->exitChannel(channel("bothSide"));
    client_->exitChannel(channel("system"));
  }
  if (auto* v = chatView_.get()) v->setMenu(MENU_ALL);
}

// The channels are left before close(), which destroys the client that has to send the exits.
void TeamServerChatController::dispose() {
  backAction();
  if (client_) exitAllChannel();
  close();
}

void TeamServerChatController::clearChatRecords() {
  lists.arr_msg_all.clear();
  lists.arr_msg_system.clear();
  lists.arr_msg_pri.clear();
  lists.arr_msg_myServer.clear();
  lists.arr_msg_bothServer.clear();
}

void TeamServerChatController::cardandruneshowAction(int64_t cardId, int64_t runeId, int32_t level,
                                                     const std::string& skillNew, int32_t evolution,
                                                     int32_t washTime) {
  ChatController::getInstance().cardandruneshowAction(cardId, runeId, level, skillNew, evolution, washTime);
}

// The tip blinks unless the window is both visible and on the stage; a visible window whose
// container is off the stage does not count as seen.
void TeamServerChatController::blink() {
  auto* v = chatView_.get();
  if (v && v->visible() && v->stage()) return;
  tipBlinking = true;
  if (auto* t = chatTip_.get()) t->showChatTip(true);
}

// A duplicate login closes the client but keeps the object, and clears nickname so that a later
// connect() is not stopped by its own check.
void TeamServerChatController::HandlePack_5(const ChatErrorPack& pack) {
  if (pack.error_type == ChatErrorPack::DUP_LOGIN) {
    ChatController::duplicateLogin(
        *this, isDupShow,
        [this](const std::string& text) {
          if (auto* v = chatView_.get()) v->recvSystemNotice(text);
        },
        [this] {
          if (client_) client_->close();
          nickname.clear();
        });
  } else if (pack.error_type == ChatErrorPack::NOT_ONLINE) {
    if (auto* v = chatView_.get()) v->privateFailed();
  }
}

// For camp 2 the names are TeamServerBattle_2, TeamServerBattle_bothSide and
// TeamServerBattle_system. HandlePack_112 builds the same names from the current camp, so a camp
// that changes after this needs a new join.
void TeamServerChatController::HandlePack_101() {
  if (!client_) return;
  client_->joinChannel(channel(std::to_string(camp())));
  client_->joinChannel(channel("bothSide"));
  client_->joinChannel(channel("system"));
}

// Sorts by sender, then channel, then type; what fits no branch is dropped. Only system and
// own-camp lines set blinks, so talk in the shared channel and the pushes 121 and 122 leave the
// tip alone.
void TeamServerChatController::HandlePack_112(const ChatChannelPack& p) {
  TeamServerChatView* v = chatView_.get();
  const int32_t type = p.message_type;
  const bool player = type == MESSAGE_TYPE_PLAYER;
  // As on the home connection, only the chat server's own sender speaks for
  // the server; anyone else's packets are player lines or nothing.
  const bool fromServer = p.src_uid == ChatSettings::systemUid();
  if (!player && !fromServer) return;
  bool blinks = false;
  if (p.channel_name == channel("system")) {
    if (type == MESSAGE_TYPE_SYSTEM) {
      if (v) v->recvSystemNotice(p.message);
      blinks = true;
    } else if (player) {
      if (v) v->recvSystemTagged(p);
      blinks = true;
    }
  } else if (p.channel_name == channel("bothSide")) {
    if (player) {
      if (v) v->recvBothCamps(p);
    } else if (type == 123) {
      if (v) v->recvSystemTagged(p);
    }
  } else if (p.channel_name == channel(std::to_string(camp()))) {
    switch (type) {
      case MESSAGE_TYPE_PLAYER:
        if (v) v->recvOwnCamp(p);
        blinks = true;
        break;
      case 120:
        if (v) v->recvCampSystem(p);
        blinks = true;
        break;
      case 121: {
        const Json d = parseJson(p.message);
        if (d.is_object() && services().factionChannelData121) services().factionChannelData121(d);
        break;
      }
      case 122:
        // The message goes in as a plain JSON string, while type 205 below passes an object, so
        // the banner's receiver must take both kinds.
        if (services().factionBanner) services().factionBanner(Json(p.message));
        break;
      default: break;
    }
  }
  if (blinks) blink();
}

// Player lines are handled before the sender check because they come from other players; every
// other type must come from the chat server's own sender.
void TeamServerChatController::HandlePack_113(const ChatChatPack& p) {
  TeamServerChatView* v = chatView_.get();
  if (p.message_type == MESSAGE_TYPE_PLAYER) {
    if (v) v->recvPrivate(p);
    blink();
    return;
  }
  if (p.src_uid != ChatSettings::systemUid()) return;
  switch (p.message_type) {
    case MESSAGE_TYPE_SYSTEM:
      // Only the profile's words mean something on this connection.
      ChatController::profileWord(p.message);
      return;
    case 201:
      if (v) v->recvSystemNotice(p.message);
      return;
    case 204: {
      const Json d = parseJson(p.message);
      if (d.is_object() && services().factionStoneReward)
        services().factionStoneReward(platform::toInt32(platform::member(d, "stone")));
      return;
    }
    case 205: {
      const Json d = parseJson(p.message);
      if (!d.is_object()) return;
      // The held figures are read before factionChannelData203 gets the push, because the banner
      // entry carries differences. With achievePoint 150 and military 120 its point is 30; an
      // unset hook counts as 0.
      const int32_t military = services().factionMilitary ? services().factionMilitary() : 0;
      const int32_t stones = services().factionStones ? services().factionStones() : 0;
      Json entry = Json::object();
      entry["isWin"] = platform::member(d, "isWin");
      entry["opponentName"] = platform::member(d, "opponent");
      entry["point"] = platform::minus32(platform::toInt32(platform::member(d, "achievePoint")), military);
      entry["stone"] = platform::minus32(platform::toInt32(platform::member(d, "stone")), stones);
      if (services().factionChannelData203) services().factionChannelData203(d);
      if (services().factionBanner) services().factionBanner(entry);
      clearChatRecords();
      return;
    }
    default: return;
  }
}

void TeamServerChatController::HandlePack_117(const ChatDisablePack&) {
  if (auto* v = chatView_.get()) {
    v->setMenu(MENU_ALL);
    v->recvSystemNotice(_("Chat_disable"));
  }
}

}  // namespace card::chat
