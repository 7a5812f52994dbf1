#include "card/controller/chat/ChatController.h"

#include <algorithm>

#include "CardMain.h"
#include "card/chat/ChatSettings.h"
#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/model/user/UserInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/time/Timer.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::chat {

namespace {

constexpr const char* kLog = "chat";

ChatController::Hooks& hooks() {
  static ChatController::Hooks h;
  return h;
}

template <class F, class... A>
void call(const F& f, A&&... a) {
  if (f) f(std::forward<A>(a)...);
}

std::string escapeMarkup(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

platform::Json parseJson(const std::string& text) { return platform::Json::parse(text, nullptr, false); }

}  // namespace

void ChatController::setHooks(Hooks h) { hooks() = std::move(h); }

ChatController::ChatController() = default;

ChatController::~ChatController() {
  for (uint64_t id : delayed_) platform::clearTimeout(id);
}

// The connection's packets by handler name.
static const ChatPackTable<ChatController>& packs() {
  using Self = ChatController;
  static const ChatPackTable<ChatController> table{
      CHAT_PACK(HandlePack_5),   CHAT_PACK(HandlePack_101), CHAT_PACK(HandlePack_104), CHAT_PACK(HandlePack_105),
      CHAT_PACK(HandlePack_106), CHAT_PACK(HandlePack_108), CHAT_PACK(HandlePack_112), CHAT_PACK(HandlePack_113),
      CHAT_PACK(HandlePack_117), CHAT_PACK(HandlePack_119), CHAT_PACK(HandlePack_120),
  };
  return table;
}

bool ChatController::handlePack(const std::string& method, const ChatPack* pack) {
  return packs().run(*this, method, pack);
}

void ChatController::init() {
  initialised_ = true;
  lines.clear();
  windowVisible = false;
  tipBlinking = false;
  selectedMenu = MENU_ALL;
  user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this,
                                               [this](const platform::Json&) { uinfoHandler(); });
}

void ChatController::close() {
  if (client_) client_->close();
  nickname.clear();
  isShowTip = false;
  tipBlinking = false;
}

void ChatController::uinfoHandler() {
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  if (vo.NickName.empty() || vo.NickName == nickname) return;
  if (client_) client_->close();
  client_ = std::make_unique<ChatClient>(vo.Uid, vo.NickName, config::UrlConfig::CHATKEY,
                                         config::UrlConfig::CHATHOST, config::UrlConfig::CHATPORT, this);
  client_->connect();
  nickname = vo.NickName;
}

void ChatController::sendAction(int tab, const std::string& text, int64_t partnerUid) {
  if (!client_ || !client_->isConnected()) return;
  const std::string phrase = ChatSettings::debugPhrase();
  if (!phrase.empty() && text == "+" + phrase) {
    CardMain::DEBUG_MODE = true;
    return;
  }
  if (!phrase.empty() && text == "-" + phrase) {
    CardMain::DEBUG_MODE = false;
    return;
  }
  const int camp = hooks().factionId ? hooks().factionId() : 0;
  switch (tab) {
    case MENU_WORLD:
    case MENU_ALL: client_->sendChannelMessage(text); break;
    case MENU_PRI: client_->sendPriMessage(text, partnerUid); break;
    case MENU_LEGION:
      if (currentLegionId > 0) client_->sendChannelMessage(text, ChannelLegionPre + std::to_string(currentLegionId));
      break;
    case MENU_FACTION:
      if (camp > 0) client_->sendChannelMessage(text, ChannelFactionPre + std::to_string(camp));
      break;
    case MENU_ALL_FACTION:
      if (camp > 0) client_->sendChannelMessage(text + "|" + std::to_string(camp), "Faction_All");
      break;
    default: break;
  }
}

void ChatController::joinLegion(int32_t legionId) {
  if (legionId <= 0) return;
  currentLegionId = legionId;
  if (client_) client_->joinChannel(ChannelLegionPre + std::to_string(legionId));
}

void ChatController::joinFaction() {
  const int camp = hooks().factionId ? hooks().factionId() : 0;
  if (!client_) return;
  client_->joinChannel(ChannelFactionPre + std::to_string(camp));
  client_->joinChannel("Faction_All");
}

void ChatController::exitFaction() {
  const int camp = hooks().factionId ? hooks().factionId() : 0;
  if (client_) client_->exitChannel(ChannelFactionPre + std::to_string(camp));
  selectedMenu = MENU_ALL;
  if (client_) client_->exitChannel("Faction_All");
  selectedMenu = MENU_ALL;
}

bool ChatController::fromSystem(const std::string& uid) const { return uid == ChatSettings::systemUid(); }

void ChatController::blink() {
  if (!windowVisible) tipBlinking = true;
}

void ChatController::addLine(std::string kind, const std::string& uid, const std::string& name,
                             const std::string& text, bool trusted, bool blinks) {
  lines.push_back(ChatLine{std::move(kind), uid, name, text, trusted});
  if (blinks) blink();
}

void ChatController::HandlePack_5(const ChatErrorPack& pack) {
  if (pack.error_type == ChatErrorPack::DUP_LOGIN) {
    addLine("recvSystemMessage", "", "", _("chat_dup_login"), true, false);
    if (isDupShow) return;
    isDupShow = true;
    if (client_) client_->close();
    nickname.clear();
    ria::ShareObjManager::getInstance().clearUserLoginInfo();
    auto exitApp = [] {
      if (hooks().exitApplication) {
        hooks().exitApplication();
      } else {
        app::Application::quit(0);
      }
    };
    auto tapped = [this, exitApp] {
      isDupShow = false;
      exitApp();
    };
    if (hooks().showTip) {
      hooks().showTip(_("chat_dup_login"), tapped);
    } else {
      dialog::DialogController::getInstance().showTip(_("chat_dup_login"), tapped);
    }
    platform::setTimeout(exitApp, kDupLoginExitMs);
  } else if (pack.error_type == ChatErrorPack::NOT_ONLINE) {
    addLine("friendNotOnline", "", "", _("Chat_pri_fail"), true, false);
  }
}

void ChatController::HandlePack_101() {
  if (!isShowTip) addLine("recvSystemMessage", "", "", _("chat_welcome"), true, false);
  isShowTip = true;
  legionQuery(false);
}

void ChatController::legionQuery(bool fromPush) {
  auto done = [this, fromPush](const Json& answer) {
    const Json& data = platform::member(answer, "data");
    if (!data.is_object() || !data.contains("LegionId")) return;
    currentLegionName = platform::toText(platform::member(data, "LegionName"));
    currentLegionId = platform::toInt32(platform::member(data, "LegionId"));
    if (fromPush) {
      const std::string tip = config::LanConfig::replace(_("chat_joinlegion"), currentLegionName);
      if (hooks().showTip) {
        hooks().showTip(tip, nullptr);
      } else {
        dialog::DialogController::getInstance().showTip(tip);
      }
    }
    if (currentLegionId > 0) joinLegion(currentLegionId);
  };
  if (hooks().request) {
    hooks().request(kLegionQuery, done);
  } else {
    ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + kLegionQuery, done);
  }
}

void ChatController::HandlePack_104(const ChatFriendPack& pack) {
  for (const std::string& uid : pack.arr_friend) {
    auto it = friends.find(uid);
    if (it != friends.end()) it->second = true;
  }
}

void ChatController::HandlePack_105(const ChatFriendStatusPack& pack) {
  auto it = friends.find(pack.friendid);
  if (it == friends.end() || it->second) return;
  it->second = true;
  addLine("friendOnline", pack.friendid, "", "", true, true);
}

void ChatController::HandlePack_106(const ChatFriendStatusPack& pack) {
  auto it = friends.find(pack.friendid);
  if (it != friends.end()) it->second = false;
}

void ChatController::legionWarLine(const std::string& json, bool delayedLine) {
  const Json d = parseJson(json);
  if (!d.is_object()) return;
  const int32_t mapId = platform::toInt32(platform::member(d, "Id"));
  const std::string map = hooks().mapName ? hooks().mapName(mapId) : std::string();
  std::string text;
  if (delayedLine) {
    text = config::LanConfig::replace(_("legionFightResult"),
                                      escapeMarkup(platform::toText(platform::member(d, "WinLegionName"))),
                                      escapeMarkup(platform::toText(platform::member(d, "LoseLegionName"))), map);
    // The line waits ten minutes on its own; a bounded number may wait, so
    // a flood of pushes cannot pile up timers.
    if (delayed_.size() >= kMaxDelayedLines) {
      platform::Log::warn(kLog, "too many delayed legion-war lines; one dropped");
      return;
    }
    auto holder = std::make_shared<uint64_t>(0);
    *holder = platform::setTimeout(
        [this, text, holder] {
          delayed_.erase(std::remove(delayed_.begin(), delayed_.end(), *holder), delayed_.end());
          addLine("recvSystemMessage", "", "", text, true, true);
        },
        kLegionResultDelayMs);
    delayed_.push_back(*holder);
  } else {
    text = config::LanConfig::replace(_("legionFightBMResult"),
                                      escapeMarkup(platform::toText(platform::member(d, "AtkName"))),
                                      escapeMarkup(platform::toText(platform::member(d, "DefName"))), map,
                                      escapeMarkup(platform::toText(platform::member(d, "Date"))));
    addLine("recvSystemMessage", "", "", text, true, true);
  }
}

void ChatController::HandlePack_112(const ChatChannelPack& p) {
  const int32_t type = p.message_type;
  const bool player = type == MESSAGE_TYPE_PLAYER;
  // Everything but a player's line is the server's: from anyone else it is
  // dropped, whatever it says.
  if (!player && !fromSystem(p.src_uid)) return;
  const std::string& ch = p.channel_name;
  if (ch == ChatClient::CHANNEL_WORLD) {
    switch (type) {
      case MESSAGE_TYPE_SYSTEM: addLine("recvSystemMessage", p.src_uid, p.src_name, p.message, true, true); return;
      case MESSAGE_TYPE_PLAYER: addLine("recvWorldMessage", p.src_uid, p.src_name, p.message, false, true); return;
      case 102: call(hooks().showWorldBoss); return;
      case 103: addLine("bossSystemMessage", p.src_uid, p.src_name, p.message, true, false); return;
      case 104:
        call(hooks().showWorldBoss);
        call(hooks().updateBossHp, platform::toInt(Json(p.message)));
        return;
      case 105: addLine("recvBossAward", p.src_uid, p.src_name, p.message, true, false); return;
      case 107: legionWarLine(p.message, true); return;
      case 108: legionWarLine(p.message, false); return;
      default: blink(); return;
    }
  }
  if (currentLegionId > 0 && ch == ChannelLegionPre + std::to_string(currentLegionId)) {
    switch (type) {
      case MESSAGE_TYPE_SYSTEM: addLine("recvSystemMessage", p.src_uid, p.src_name, p.message, true, true); return;
      case MESSAGE_TYPE_PLAYER: addLine("recvChannelMessage", p.src_uid, p.src_name, p.message, false, true); return;
      case 106: addLine("recvChannelSystemMessage", p.src_uid, p.src_name, p.message, true, true); return;
      default: return;
    }
  }
  const bool factionOn = hooks().factionChatOn && hooks().factionChatOn();
  if (!factionOn) return;
  const int camp = hooks().factionId ? hooks().factionId() : 0;
  if (ch == "Faction_All") {
    if (player) addLine("recvAllFactionChannelMessage", p.src_uid, p.src_name, p.message, false, false);
    return;
  }
  if (camp > 0 && ch == ChannelFactionPre + std::to_string(camp)) {
    switch (type) {
      case MESSAGE_TYPE_PLAYER:
        addLine("recvFactionChannelMessage", p.src_uid, p.src_name, p.message, false, true);
        return;
      case 120:
        addLine("recvFactionChannelSystemMessage", p.src_uid, p.src_name, p.message, true, true);
        return;
      case 121: {
        const Json d = parseJson(p.message);
        if (d.is_object()) call(hooks().factionChannelData121, d);
        return;
      }
      case 122: call(hooks().factionBanner, Json(p.message)); return;
      default: return;
    }
  }
}

void ChatController::HandlePack_113(const ChatChatPack& p) {
  if (p.message_type == MESSAGE_TYPE_PLAYER) {
    addLine("recvPriMessage", p.src_uid, p.src_name, p.message, false, true);
    return;
  }
  if (!fromSystem(p.src_uid)) return;
  const bool factionOn = hooks().factionChatOn && hooks().factionChatOn();
  switch (p.message_type) {
    case MESSAGE_TYPE_SYSTEM: reservedWord(p.message); return;
    case 200: addLine("recvChannelSystemMessage", p.src_uid, p.src_name, p.message, true, false); return;
    case 201: addLine("recvSystemMessage", p.src_uid, p.src_name, p.message, true, false); return;
    case 202: {
      const Json d = parseJson(p.message);
      if (d.is_object()) call(hooks().corpsSignState, d);
      return;
    }
    case 203: {
      if (!factionOn) return;
      const Json d = parseJson(p.message);
      if (!d.is_object()) return;
      const int32_t military = hooks().factionMilitary ? hooks().factionMilitary() : 0;
      const int32_t stones = hooks().factionStones ? hooks().factionStones() : 0;
      Json entry = Json::object();
      entry["isWin"] = platform::member(d, "isWin");
      entry["opponentName"] = platform::member(d, "opponent");
      entry["point"] = platform::toInt32(platform::member(d, "achievePoint")) - military;
      entry["stone"] = platform::toInt32(platform::member(d, "stone")) - stones;
      call(hooks().factionChannelData203, d);
      call(hooks().factionBanner, entry);
      return;
    }
    case 204: {
      if (!factionOn) return;
      const Json d = parseJson(p.message);
      if (d.is_object()) call(hooks().factionStoneReward, platform::toInt32(platform::member(d, "stone")));
      return;
    }
    default: return;
  }
}

void ChatController::reservedWord(const std::string& word) {
  auto& info = user::UserInfo::getInstance();
  auto reload = [] {
    if (hooks().reloadProfile) {
      hooks().reloadProfile();
    } else {
      user::UserInfo::getInstance().getUserInfo();
    }
  };
  auto tip = [](const std::string& text) {
    if (hooks().showTip) {
      hooks().showTip(text, nullptr);
    } else {
      dialog::DialogController::getInstance().showTip(text);
    }
  };
  if (word == "friend") {
    if (info.isLogin && info.userInfoVo.FriendApplyNum == 0) info.setUserInfo(Json{{"FriendApplyNum", 1}});
    call(hooks().lightFriendBadge);
  } else if (word == "box") {
    if (info.isLogin && info.userInfoVo.SalaryCount == 0) info.setUserInfo(Json{{"SalaryCount", 1}});
  } else if (word == "thieve") {
    call(hooks().addPlaceholderThief);
  } else if (word == "pay") {
    reload();
    tip(_("Pay_success"));
  } else if (word == "energy") {
    reload();
  } else if (word == "boss") {
    call(hooks().startBossFight);
  } else if (word == "bossdie") {
    call(hooks().bossDied);
  } else if (word.rfind("bossaward ", 0) == 0) {
    addLine("recvMyAward", "", "", word.substr(10), true, false);
  } else if (word == "joinlegion") {
    legionQuery(true);
  } else if (word == "outlegion") {
    tip(config::LanConfig::replace(_("chat_exitlegion"), currentLegionName));
    exitLegion();
  } else if (word == "exitlegion") {
    exitLegion();
  }
}

void ChatController::HandlePack_117(const ChatDisablePack&) {
  selectedMenu = MENU_ALL;
  addLine("recvSystemMessage", "", "", _("Chat_disable"), true, false);
}

}  // namespace card::chat
