/*
 * Turns chat packets into chat lines, tips, profile changes and calls to other features, and sends
 * the player's own text out. uinfoHandler opens the ChatClient once the profile has a nickname;
 * packets enter through handlePack, which runs the handler of that name. A line goes through
 * keepLine into the bounded record, through forward to the window, and through blink to the tip.
 * The last part relays live duels, over the chat connection or the fighting socket, depending on
 * the fight type. Hooks stand for other features; an empty one falls back to a default or is
 * skipped.
 */
#include "card/controller/chat/ChatController.h"

#include <algorithm>

#include "CardMain.h"
#include "card/chat/ChatMarkup.h"
#include "card/chat/ChatSettings.h"
#include "card/config/LanConfig.h"
#include "card/config/UrlConfig.h"
#include "card/controller/app/Application.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/fight/FightController.h"
#include "card/controller/main/MainController.h"
#include "card/factory/VoFactory.h"
#include "card/model/fight/FightInfo.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/chat/ChatTip.h"
#include "card/view/chat/ChatView.h"
#include "card/view/chat/ChatWindowPlace.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/main/MainView.h"
#include "platform/core/Concat.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/core/Within32.h"
#include "platform/time/Timer.h"
#include "ria/utils/HookRegistry.h"
#include "ria/utils/loader/HttpLoader.h"
#include "ria/utils/managers/ShareObjManager.h"

namespace card::chat {

namespace {

constexpr const char* kLog = "chat";

// The one set of hooks, built on first use. The static registration below passes this accessor, so
// it does not depend on initialisation order.
ChatController::Hooks& hooks() {
  static ChatController::Hooks h;
  return h;
}

// Calling an empty std::function throws, so hooks without a fallback are run through this, which
// skips them.
template <class F, class... A>
void call(const F& f, A&&... a) {
  if (f) f(std::forward<A>(a)...);
}

platform::Json parseJson(const std::string& text) { return platform::parseJson(text); }

}  // namespace

namespace {
using ListedHooks = ChatController::Hooks;
// The entries marked OR_DEFAULT are those for which the code below has its own way of doing the
// work when the hook is empty.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "ChatController", &hooks,
    {
        RIA_HOOK(ListedHooks, showWorldBoss),
        RIA_HOOK(ListedHooks, lightFriendBadge),
        RIA_HOOK(ListedHooks, updateBossHp),
        RIA_HOOK(ListedHooks, startBossFight),
        RIA_HOOK(ListedHooks, bossDied),
        RIA_HOOK(ListedHooks, addPlaceholderThief),
        RIA_HOOK(ListedHooks, factionChatOn),
        RIA_HOOK(ListedHooks, factionId),
        RIA_HOOK(ListedHooks, factionChannelData121),
        RIA_HOOK(ListedHooks, factionChannelData203),
        RIA_HOOK(ListedHooks, factionBanner),
        RIA_HOOK(ListedHooks, factionStoneReward),
        RIA_HOOK(ListedHooks, factionMilitary),
        RIA_HOOK(ListedHooks, factionStones),
        RIA_HOOK(ListedHooks, corpsSignState),
        RIA_HOOK_OR_DEFAULT(ListedHooks, reloadProfile),
        RIA_HOOK_OR_DEFAULT(ListedHooks, showTip),
        RIA_HOOK_OR_DEFAULT(ListedHooks, exitApplication),
        RIA_HOOK_OR_DEFAULT(ListedHooks, request),
        RIA_HOOK(ListedHooks, mapName),
        RIA_HOOK_OR_DEFAULT(ListedHooks, lobbyView),
        RIA_HOOK_OR_DEFAULT(ListedHooks, post),
        RIA_HOOK_OR_DEFAULT(ListedHooks, startFight),
        RIA_HOOK_OR_DEFAULT(ListedHooks, showCardDetail),
        RIA_HOOK(ListedHooks, pvpFightPack),
        RIA_HOOK(ListedHooks, fightingSocket),
        RIA_HOOK(ListedHooks, showDealLoading),
        RIA_HOOK(ListedHooks, startFightExitTimer),
        RIA_HOOK(ListedHooks, fightScreenOpen),
    });
}  // namespace

// Replaces the whole set: a hook left empty in h clears the one set before.
void ChatController::setHooks(Hooks h) { hooks() = std::move(h); }
const ChatController::Hooks& ChatController::services() { return hooks(); }

void ChatController::showTipText(const std::string& text, std::function<void()> tapped) {
  if (hooks().showTip) {
    hooks().showTip(text, std::move(tapped));
  } else {
    dialog::DialogController::getInstance().showTip(text, std::move(tapped));
  }
}

void ChatController::duplicateLogin(platform::Trackable& owner, bool& dupShown,
                                    const std::function<void(const std::string&)>& addNotice,
                                    const std::function<void()>& closeForGood) {
  addNotice(getInstance()._("chat_dup_login"));
  // A repeated packet adds another notice line but no second tip or timer. The flag stays set
  // until the tip is tapped.
  if (dupShown) return;
  dupShown = true;
  closeForGood();
  ria::ShareObjManager::getInstance().clearUserLoginInfo();
  // Captures nothing, so both the tip and the timer can run it after the owner is gone.
  auto exitApp = [] {
    if (hooks().exitApplication) {
      hooks().exitApplication();
    } else {
      app::Application::quit(0);
    }
  };
  // The flag is its owner's; the tip may be tapped after the owner is gone.
  platform::WeakRef<platform::Trackable> home(&owner);
  bool* shown = &dupShown;
  showTipText(getInstance()._("chat_dup_login"), [home, shown, exitApp] {
    // The raw pointer leads into the owner, so it may be written only while the weak reference
    // still finds that owner.
    if (home.get()) *shown = false;
    exitApp();
  });
  // The application exits even if the tip is never tapped; a tap only makes it happen sooner.
  platform::setTimeout(exitApp, kDupLoginExitMs);
}

// True means that the word was known, even if nothing had to change. reservedWord relies on this
// to stop there.
bool ChatController::profileWord(const std::string& word) {
  auto& info = user::UserInfo::getInstance();
  if (word == "friend") {
    // The word carries no number, so the count is only raised from 0 to 1, enough to show that
    // something waits; a count of 3 stays 3.
    if (info.isLogin && info.userInfoVo.FriendApplyNum == 0) info.setUserInfo(Json{{"FriendApplyNum", 1}});
    call(hooks().lightFriendBadge);
  } else if (word == "box") {
    if (info.isLogin && info.userInfoVo.SalaryCount == 0) info.setUserInfo(Json{{"SalaryCount", 1}});
  } else if (word == "energy") {
    // No amount comes with this word either, so the whole profile is loaded again.
    if (hooks().reloadProfile) {
      hooks().reloadProfile();
    } else {
      info.getUserInfo();
    }
  } else {
    return false;
  }
  return true;
}

ChatController::ChatController() = default;

ChatController::~ChatController() {
  // The waiting legion-war timers capture this controller as a raw pointer, so they must not fire
  // after it is gone.
  for (uint64_t id : delayed_) platform::clearTimeout(id);
}

// The connection's packets by handler name.
static const ChatPackTable<ChatController>& packs() {
  using Self = ChatController;
  // A handler has to be listed here for handlePack to reach it by name.
  static const ChatPackTable<ChatController> table{
      CHAT_PACK(HandlePack_5),   CHAT_PACK(HandlePack_101), CHAT_PACK(HandlePack_104), CHAT_PACK(HandlePack_105),
      CHAT_PACK(HandlePack_106), CHAT_PACK(HandlePack_108), CHAT_PACK(HandlePack_112), CHAT_PACK(HandlePack_113),
      CHAT_PACK(HandlePack_117), CHAT_PACK(HandlePack_119), CHAT_PACK(HandlePack_120), CHAT_PACK(HandlePack_PvpFight),
  };
  return table;
}

bool ChatController::handlePack(const std::string& method, const ChatPack* pack) {
  return packs().run(*this, method, pack);
}

const ria::ActionTable<ChatController>& ChatController::actions() {
  static const ria::ActionTable<ChatController> table{
      RIA_OP(sendAction),     RIA_OP(showChatAction),        RIA_OP(backAction),
      RIA_OP(freefightAction), RIA_OP(cardandruneshowAction),
  };
  return table;
}

void ChatController::init() {
  initialised_ = true;
  lines.clear();
  // init may run again: a window that still exists is kept and only reset below, while the lines
  // are cleared each time.
  if (!chatView_) {
    ownView_ = std::make_unique<ChatView>();
    ownView_->setContainer(this);
    chatView_ = ownView_.get();
    ownTip_ = std::make_unique<ChatTip>();
    ownTip_->setContainer(this);
    chatTip_ = ownTip_.get();
    // showChat of the tip is this controller's showChatAction.
  }
  platform::DisplayObjectContainer* lobby = nullptr;
  if (hooks().lobbyView) {
    lobby = hooks().lobbyView();
  } else if (auto* view = main::MainController::getInstance().mainView.get()) {
    lobby = view;
  }
  // ownView_ is empty once the window is on the display, so a repeated init does not move it
  // again. The tip needs no test of its own, because it is made and handed over together with the
  // window.
  if (lobby && ownView_) {
    lobby->addChild(std::move(ownView_));
    lobby->addChild(std::move(ownTip_));
  }
  if (auto* v = chatView_.get()) v->reset();
  // Chat starts closed, with no tip blinking, whatever state an earlier run left behind.
  backAction();
  selectedMenu = MENU_ALL;
  // No connection is opened here: uinfoHandler does that when a profile change brings a nickname.
  user::UserInfo::getInstance().addDataHandler(user::UserInfo::USER_DATA_CHANGE, this,
                                               [this](const platform::Json&) { uinfoHandler(); });
}

void ChatController::showChatAction() {
  windowVisible = true;
  tipBlinking = false;
  if (auto* v = chatView_.get()) v->show();
}

void ChatController::backAction(bool hideTip) {
  windowVisible = false;
  tipBlinking = false;
  if (auto* v = chatView_.get()) {
    v->closeUserMenu();
    v->setVisible(false);
  }
  if (auto* t = chatTip_.get()) t->showChatTip(false, hideTip);
}

void ChatController::changeParent(platform::DisplayObjectContainer* container, int tab, double y) {
  // A null container means the lobby.
  if (!container) {
    if (hooks().lobbyView) {
      container = hooks().lobbyView();
    } else {
      container = main::MainController::getInstance().mainView.get();
    }
  }
  placeChatWindow(container, ownView_, ownTip_, chatView_.get(), chatTip_.get());
  // The window arrives closed in its new place, even if it was open in the old one; the player has
  // to open it again.
  backAction();
  if (auto* v = chatView_.get()) v->setY(y);
  if (auto* t = chatTip_.get()) t->setY(y);
  // Only the legion and faction tabs are selected on a move. With another value the tab chosen
  // before stays.
  if (tab == MENU_LEGION || tab == MENU_FACTION) {
    selectedMenu = tab;
    if (auto* v = chatView_.get()) v->setMenu(tab);
  }
}

void ChatController::setChatChannelVisible(int tab, bool visible) {
  if (auto* v = chatView_.get()) v->setChatChannelVisible(tab, visible);
}

void ChatController::toPriateChat(int64_t uid, const std::string& nickname) {
  selectedMenu = MENU_PRI;
  // The partner is set before the window opens, so it comes up already on the private tab.
  if (auto* v = chatView_.get()) v->changeToPri(uid, nickname);
  showChatAction();
}

void ChatController::freefightAction(int64_t uid) {
  dialog::DataLoading::show();
  chatFight = true;
  // Set before the request goes out, because the fight type is shared state that must be right
  // when the answer starts the battle.
  fight::FightInfo::getInstance().type = fight::FightInfo::FIGHT_TYPE_FREE;
  const Json fields{{"Competitor", uid},
                    {"isManual", settings::SettingsInfo::getInstance().isAutoFightOpen ? 0 : 1},
                    {"NoChip", 1}};
  // Captures nothing, so the answer can arrive after this controller is gone.
  auto done = [](const Json& answer) {
    if (hooks().startFight) {
      hooks().startFight(answer);
    } else {
      fight::FightController::getInstance().initFightData(answer);
    }
  };
  if (hooks().post) {
    hooks().post(START_FREE_FIGHT_URL, fields, done);
  } else {
    ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + START_FREE_FIGHT_URL, done, fields);
  }
}

// Shows one card or rune from the ids of a chat link. A card id wins when both are given; with
// both 0, or an id the factory does not know, nothing opens. A level of 0 or below leaves the
// record's own level in place.
void ChatController::cardandruneshowAction(int64_t cardId, int64_t runeId, int32_t level, const std::string& skillNew,
                                           int32_t evolution, int32_t washTime) {
  auto& factory = factory::VoFactory::getInstance();
  std::any record;
  Json detail;
  if (cardId != 0) {
    auto card = factory.getCardVo(cardId);
    if (!card) return;
    if (level > 0) card->Level = level;
    card->SkillNew = skillNew;
    card->Evolution = evolution;
    card->WashTime = washTime;
    // Only an Evolution of exactly 1 takes the evolved cost; any other value keeps the normal one.
    // It has to be settled before detail is built, which copies Cost.
    if (card->Evolution == 1) card->Cost = card->EvoCost;
    detail = Json{{"CardId", card->CardId}, {"Level", card->Level},         {"SkillNew", card->SkillNew},
                  {"Evolution", card->Evolution}, {"WashTime", card->WashTime}, {"Cost", card->Cost}};
    record = card;
  } else if (runeId != 0) {
    auto found = factory::VoFactory::getRuneVo(runeId);
    if (!found) return;
    // A copy is changed, so the level from the link does not reach the record that the factory
    // returned.
    auto rune = std::make_shared<card::RuneVo>(*found);
    if (level > 0) rune->Level = level;
    detail = Json{{"RuneId", rune->RuneId}, {"Level", rune->Level}};
    record = rune;
  } else {
    return;
  }
  // The hook gets the plain fields in detail, while the built-in view below gets the record
  // itself.
  if (hooks().showCardDetail) {
    hooks().showCardDetail(detail);
    return;
  }
  platform::DisplayObjectContainer* main = app::Application::getInstance().mainMc();
  if (!main) return;
  card::ItemSkillView::getInstance().setItemVo(record, true);
  card::ItemSkillView::addTo(*main);
}

void ChatController::close() {
  if (client_) client_->close();
  // An empty nickname lets uinfoHandler connect again at the next profile change, even for the
  // same player. Clearing isShowTip brings the welcome line back on that connection.
  nickname.clear();
  isShowTip = false;
  tipBlinking = false;
}

void ChatController::uinfoHandler() {
  const auto& vo = user::UserInfo::getInstance().userInfoVo;
  // Runs on every profile change, and nickname remembers the name last connected with. A change of
  // level or energy therefore stops here; only a first name or a new one opens a connection,
  // closing the old one.
  if (vo.NickName.empty() || vo.NickName == nickname) return;
  if (client_) client_->close();
  client_ = std::make_unique<ChatClient>(vo.Uid, vo.NickName, config::UrlConfig::CHATKEY,
                                         config::UrlConfig::CHATHOST, config::UrlConfig::CHATPORT, this);
  client_->connect();
  nickname = vo.NickName;
  if (auto* v = chatView_.get()) v->uid = vo.Uid;
}

void ChatController::sendAction(int tab, const std::string& text, int64_t partnerUid) {
  // Also guards the two debug commands below: without a connection they do nothing.
  if (!client_ || !client_->isConnected()) return;
  const std::string phrase = ChatSettings::debugPhrase();
  // The test for an empty phrase matters: without it a message of just "+" or "-" would equal the
  // command and never be sent.
  if (!phrase.empty() && text == "+" + phrase) {
    CardMain::DEBUG_MODE = true;
    return;
  }
  if (!phrase.empty() && text == "-" + phrase) {
    CardMain::DEBUG_MODE = false;
    return;
  }
  // Without the hook the camp is 0, and then the two faction tabs send nothing.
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
      // All camps share this channel, so the sender's camp is added to the text: "hi" from camp 2
      // goes out as "hi|2".
      if (camp > 0) client_->sendChannelMessage(text + "|" + std::to_string(camp), "Faction_All");
      break;
    default: break;
  }
}

void ChatController::joinLegion(int32_t legionId) {
  if (legionId <= 0) return;
  // Kept even without a client, because HandlePack_112 compares channel names with this id. The
  // channel itself is joined when a later legion answer comes over a live connection.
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
  // The camp is read at this moment, so the hook must still return the camp being left when this
  // is called.
  const int camp = hooks().factionId ? hooks().factionId() : 0;
  if (client_) client_->exitChannel(ChannelFactionPre + std::to_string(camp));
  selectedMenu = MENU_ALL;
  if (auto* v = chatView_.get()) v->setMenu(MENU_ALL);
  if (client_) client_->exitChannel("Faction_All");
  if (auto* v = chatView_.get()) v->setMenu(MENU_ALL);
}

// Everything that acts as the server's word depends on this comparison; HandlePack_112 and
// HandlePack_113 use it for every type other than a player's.
bool ChatController::fromSystem(const std::string& uid) const { return uid == ChatSettings::systemUid(); }

void ChatController::blink() {
  // The flag is read again from the window, which counts as visible only while it is also on the
  // stage. Without a window the last value stands.
  if (auto* v = chatView_.get()) windowVisible = v->visible() && v->stage();
  if (windowVisible) return;
  tipBlinking = true;
  if (auto* t = chatTip_.get()) t->showChatTip(true);
}

// The kind names the window's builder and alone decides how the line is drawn; trusted is only
// kept with the line in the record.
void ChatController::addLine(std::string kind, const std::string& uid, const std::string& name,
                             const std::string& text, bool trusted, bool blinks) {
  keepLine(ChatLine{std::move(kind), uid, name, text, trusted});
  // Reads the line back from the record, so trimming in keepLine has to leave the newest line in
  // place.
  forward(lines.back(), nullptr);
  if (blinks) blink();
}

// The record of lines is bounded like the window's lists, by lines and by
// characters, so a long session (or a flood of the longest lines) does not
// grow it for ever.
void ChatController::keepLine(ChatLine line) {
  lines.push_back(std::move(line));
  // A line weighs the bytes of its uid, name and text together; its kind is not counted.
  ChatView::keepWithinBounds(lines, [](const ChatLine& l) { return l.uid.size() + l.name.size() + l.text.size(); });
}

// Hands a line to the window's builder of its kind.
void ChatController::forward(const ChatLine& line, const ChatChatPack* privateLine) {
  ChatView* v = chatView_.get();
  if (!v) return;
  const std::string& k = line.kind;
  if (k == "recvPriMessage") {
    // The original packet can carry more than a ChatLine keeps, so it is the starting point when
    // there is one; the line's own values are then written over it.
    ChatChatPack p;
    if (privateLine) p = *privateLine;
    p.src_uid = line.uid;
    p.src_name = line.name;
    p.message = line.text;
    v->recvPriMessage(p);
    return;
  }
  // Only uid, name and message are filled in. The channel name and type keep their defaults, as
  // the builder called already stands for them.
  ChatChannelPack p;
  p.src_uid = line.uid;
  p.src_name = line.name;
  p.message = line.text;
  // A kind that matches no name here stays in the record but is not drawn.
  if (k == "recvWorldMessage") v->recvWorldMessage(p);
  else if (k == "recvChannelMessage") v->recvChannelMessage(p);
  else if (k == "recvFactionChannelMessage") v->recvFactionChannelMessage(p);
  else if (k == "recvAllFactionChannelMessage") v->recvAllFactionChannelMessage(p);
  else if (k == "recvFactionChannelSystemMessage") v->recvFactionChannelSystemMessage(p);
  else if (k == "recvSystemMessage") v->recvSystemMessage(line.text);
  else if (k == "recvChannelSystemMessage") v->recvChannelSystemMessage(line.text);
  else if (k == "bossSystemMessage") v->bossSystemMessage(line.text);
  else if (k == "recvMyAward") v->recvMyAward(line.text);
  else if (k == "recvBossAward") v->recvBossAward(line.text);
  else if (k == "friendNotOnline") v->friendNotOnline();
  else if (k == "friendOnline") v->friendOnline(line.uid, line.name);
}

void ChatController::HandlePack_5(const ChatErrorPack& pack) {
  if (pack.error_type == ChatErrorPack::DUP_LOGIN) {
    duplicateLogin(
        *this, isDupShow, [this](const std::string& text) { addLine("recvSystemMessage", "", "", text, true, false); },
        [this] {
          if (client_) client_->close();
          nickname.clear();
        });
  } else if (pack.error_type == ChatErrorPack::NOT_ONLINE) {
    // The notice answers the player's own message, so it does not blink. Error types other than
    // these two are ignored.
    addLine("friendNotOnline", "", "", _("Chat_pri_fail"), true, false);
  }
}

void ChatController::HandlePack_101() {
  // The welcome appears once until close clears isShowTip, however often this packet comes. The
  // legion is asked for each time, because its answer joins the legion channel on the current
  // connection.
  if (!isShowTip) addLine("recvSystemMessage", "", "", _("chat_welcome"), true, false);
  isShowTip = true;
  legionQuery(false);
}

void ChatController::legionQuery(bool fromPush) {
  // The answer may come after the controller is gone (a logout between).
  platform::WeakRef<ChatController> weak(this);
  auto done = [weak, fromPush](const Json& answer) {
    ChatController* self = weak.get();
    if (!self) return;
    self->legionAnswer(answer, fromPush);
  };
  if (hooks().request) {
    hooks().request(kLegionQuery, done);
  } else {
    ria::HttpLoader::httpJson(config::UrlConfig::HTTPROOT + kLegionQuery, done);
  }
}

void ChatController::legionAnswer(const Json& answer, bool fromPush) {
  const Json& data = platform::member(answer, "data");
  // An answer without a LegionId changes nothing. One with LegionId 0 is stored, which turns off
  // the legion tab's sending and the legion branch of HandlePack_112.
  if (!data.is_object() || !data.contains("LegionId")) return;
  currentLegionName = platform::toText(platform::member(data, "LegionName"));
  currentLegionId = platform::toInt32(platform::member(data, "LegionId"));
  if (fromPush) showTipText(config::LanConfig::replace(_("chat_joinlegion"), currentLegionName));
  if (currentLegionId > 0) joinLegion(currentLegionId);
}

void ChatController::HandlePack_104(const ChatFriendPack& pack) {
  for (const std::string& uid : pack.arr_friend) {
    auto it = friends.find(uid);
    // Marks friends online without a line, so those already there are not announced one by one.
    // Uids outside the friends map are skipped, so that map has to be filled beforehand.
    if (it != friends.end()) it->second = true;
  }
}

void ChatController::HandlePack_105(const ChatFriendStatusPack& pack) {
  auto it = friends.find(pack.friendid);
  // Only the change from offline to online is announced; a repeat for a friend already marked
  // stays silent.
  if (it == friends.end() || it->second) return;
  it->second = true;
  addLine("friendOnline", pack.friendid, "", "", true, true);
}

void ChatController::HandlePack_106(const ChatFriendStatusPack& pack) {
  auto it = friends.find(pack.friendid);
  // Clearing the mark lets the friend's next arrival be announced again.
  if (it != friends.end()) it->second = false;
}

// Two pushes share this method: the war's result, whose line is held back, and the war's
// announcement, whose line appears at once.
void ChatController::legionWarLine(const std::string& json, bool delayedLine) {
  const Json d = parseJson(json);
  if (!d.is_object()) return;
  const int32_t mapId = platform::toInt32(platform::member(d, "Id"));
  const std::string map = hooks().mapName ? hooks().mapName(mapId) : std::string();
  // Legion names are players' own words, held to the rules of a name.
  const std::string prefix = platform::concat("[", _("Chat_sys"), "]");
  auto name = [&](const char* key) { return markup::playerName(platform::toText(platform::member(d, key)), prefix); };
  std::string text;
  if (delayedLine) {
    text = config::LanConfig::replace(_("legionFightResult"), name("WinLegionName"), name("LoseLegionName"), map);
    // The line waits ten minutes on its own; a bounded number may wait, so
    // a flood of pushes cannot pile up timers.
    if (delayed_.size() >= kMaxDelayedLines) {
      platform::Log::warn(kLog, "too many delayed legion-war lines; one dropped");
      return;
    }
    // The callback needs its own timer id, which is known only once setTimeout has returned; the
    // shared cell hands it over.
    auto holder = std::make_shared<uint64_t>(0);
    *holder = platform::setTimeout(
        [this, text, holder] {
          // Taking the id out keeps delayed_ to the timers still waiting, which is what the limit
          // above counts and what the destructor clears.
          delayed_.erase(std::remove(delayed_.begin(), delayed_.end(), *holder), delayed_.end());
          addLine("recvSystemMessage", "", "", text, true, true);
        },
        kLegionResultDelayMs);
    delayed_.push_back(*holder);
  } else {
    // The line is shown as the server's, so the date from the push is escaped like any outside
    // text before it goes in.
    text = config::LanConfig::replace(_("legionFightBMResult"), name("AtkName"), name("DefName"), map,
                                      markup::escape(platform::toText(platform::member(d, "Date"))));
    addLine("recvSystemMessage", "", "", text, true, true);
  }
}

// The channel is looked at first and then the type. The world channel and the player's own legion
// channel return for every type, so the faction part sees only what is left.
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
      case 104: {
        // The push is checked before either hook runs, so a malformed one does not even open the
        // boss. A message of 1500 shows the boss and then sets its health to 1500; one of 12.5 is
        // logged and ignored.
        const std::optional<int64_t> hp = bossHpOf(p.message);
        if (!hp) {
          platform::Log::debug(kLog, "a boss HP push that is not a whole number; ignored");
          return;
        }
        call(hooks().showWorldBoss);
        call(hooks().updateBossHp, *hp);
        return;
      }
      case 105: addLine("recvBossAward", p.src_uid, p.src_name, p.message, true, false); return;
      case 107: legionWarLine(p.message, true); return;
      case 108: legionWarLine(p.message, false); return;
      // An unknown type still makes the tip blink on the world channel, though no line is added;
      // on the legion and faction channels it is ignored.
      default: blink(); return;
    }
  }
  // Compared with the current legion only, so a late packet from a legion already left matches
  // nothing here.
  if (currentLegionId > 0 && ch == ChannelLegionPre + std::to_string(currentLegionId)) {
    switch (type) {
      case MESSAGE_TYPE_SYSTEM: addLine("recvSystemMessage", p.src_uid, p.src_name, p.message, true, true); return;
      case MESSAGE_TYPE_PLAYER: addLine("recvChannelMessage", p.src_uid, p.src_name, p.message, false, true); return;
      case 106: addLine("recvChannelSystemMessage", p.src_uid, p.src_name, p.message, true, true); return;
      default: return;
    }
  }
  // Without the hook faction chat counts as off, and its packets are dropped.
  const bool factionOn = hooks().factionChatOn && hooks().factionChatOn();
  if (!factionOn) return;
  const int camp = hooks().factionId ? hooks().factionId() : 0;
  if (ch == "Faction_All") {
    // Lines of the channel shared by all camps do not blink the tip, unlike those of the player's
    // own camp.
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
      // The banner hook receives a plain string here but an object from case 203 of
      // HandlePack_113, so it has to accept both.
      case 122: call(hooks().factionBanner, Json(p.message)); return;
      default: return;
    }
  }
}

void ChatController::HandlePack_113(const ChatChatPack& p) {
  if (p.message_type == MESSAGE_TYPE_PLAYER) {
    // Not sent through addLine, because the window should get the whole packet and not just the
    // fields that a line keeps.
    keepLine(ChatLine{"recvPriMessage", p.src_uid, p.src_name, p.message, false});
    forward(lines.back(), &p);
    blink();
    return;
  }
  // From here on only the system account is listened to, since these types change the profile, the
  // legion or the faction.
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
      // Both totals are read before any hook runs, so whatever factionChannelData203 does to them
      // cannot disturb the differences below.
      const int32_t military = hooks().factionMilitary ? hooks().factionMilitary() : 0;
      const int32_t stones = hooks().factionStones ? hooks().factionStones() : 0;
      Json entry = Json::object();
      entry["isWin"] = platform::member(d, "isWin");
      entry["opponentName"] = platform::member(d, "opponent");
      // The push carries new totals while the banner shows the gain: 120 points against 100 held
      // gives 20. A missing hook counts as 0 held, and then the full total appears.
      entry["point"] = platform::minus32(platform::toInt32(platform::member(d, "achievePoint")), military);
      entry["stone"] = platform::minus32(platform::toInt32(platform::member(d, "stone")), stones);
      call(hooks().factionChannelData203, d);
      call(hooks().factionBanner, entry);
      return;
    }
    case 204: {
      if (!factionOn) return;
      const Json d = parseJson(p.message);
      // Here the stone value is handed on as it came, with no difference taken.
      if (d.is_object()) call(hooks().factionStoneReward, platform::toInt32(platform::member(d, "stone")));
      return;
    }
    default: return;
  }
}

// Accepts digits only, so a sign, a space or a decimal point gives no value. "1500" grows as 1,
// 15, 150, 1500. The length counts leading zeros too: "007" is 7, but nineteen zeros are refused.
std::optional<int64_t> ChatController::bossHpOf(const std::string& message) {
  // At most 18 digits, so that the value always fits.
  if (message.empty() || message.size() > 18) return std::nullopt;
  int64_t hp = 0;
  for (char c : message) {
    if (c < '0' || c > '9') return std::nullopt;
    hp = hp * 10 + (c - '0');
  }
  return hp;
}

// Words must match exactly, apart from the award, and unknown ones are ignored. Those that only
// touch the profile are settled by profileWord first.
void ChatController::reservedWord(const std::string& word) {
  if (profileWord(word)) return;
  auto reload = [] {
    if (hooks().reloadProfile) {
      hooks().reloadProfile();
    } else {
      user::UserInfo::getInstance().getUserInfo();
    }
  };
  if (word == "thieve") {
    call(hooks().addPlaceholderThief);
  } else if (word == "pay") {
    reload();
    showTipText(_("Pay_success"));
  } else if (word == "boss") {
    call(hooks().startBossFight);
  } else if (word == "bossdie") {
    call(hooks().bossDied);
  } else if (word.rfind("bossaward ", 0) == 0) {
    // The prefix with its space is 10 characters long, so "bossaward 500" leaves "500" as the
    // line. Without the space the word matches nothing.
    addLine("recvMyAward", "", "", word.substr(10), true, false);
  } else if (word == "joinlegion") {
    legionQuery(true);
  } else if (word == "outlegion") {
    // The tip is built before exitLegion, so it does not depend on what leaving does to the name.
    // The word exitlegion leaves in the same way, but without a tip.
    showTipText(config::LanConfig::replace(_("chat_exitlegion"), currentLegionName));
    exitLegion();
  } else if (word == "exitlegion") {
    exitLegion();
  }
}

void ChatController::HandlePack_117(const ChatDisablePack&) {
  // The player is moved back to the general tab before the notice is added, and the notice does
  // not blink.
  selectedMenu = MENU_ALL;
  if (auto* v = chatView_.get()) v->setMenu(MENU_ALL);
  addLine("recvSystemMessage", "", "", _("Chat_disable"), true, false);
}

// ---- the duel relay ----

namespace {

int fightType() { return fight::FightInfo::getInstance().type; }
// These ids go only to the fightingSocket hook; duels on the chat connection use the client's own
// methods instead.
constexpr int16_t kSocketPlayStatus = 5007;
constexpr int16_t kSocketOnlineStatus = 5011;
constexpr int16_t kSocketMessage = 5013;

}  // namespace

// True both before the first connection, when there is no client, and after one is lost.
bool ChatController::chatDown() { return !client_ || !client_->isConnected(); }

void ChatController::sendFightInvite(const std::string& uid, int sex, int avatar, const std::string& nickname,
                                     const std::string& partnerUid, const std::string& partnerNickname) {
  // Invitations are dropped silently when chat is down, as are the next two calls. The calls made
  // during a battle show a notice instead.
  if (chatDown()) return;
  client_->sendFightInvite(uid, static_cast<int16_t>(sex), avatar, nickname, partnerUid, partnerNickname);
}

void ChatController::dealFightInvite(const std::string& inviterUid, int answer) {
  if (chatDown()) return;
  client_->dealFightInvite(inviterUid, answer);
}

void ChatController::fightSynchronization(const std::string& firstUid, const std::string& battleId) {
  if (chatDown()) return;
  client_->fightSynchronization(firstUid, battleId);
}

// The "fighting" socket's write, or the notice when it is down.
static bool viaFighting(ChatController& self, int16_t id, const std::vector<int32_t>& ints, const std::string& text) {
  // A missing hook and a failed write end the same way, with the notice and false, so the caller
  // learns that nothing was sent.
  if (hooks().fightingSocket && hooks().fightingSocket(id, ints, text)) return true;
  self.updateClientStatus();
  return false;
}

// The fight type picks one of three ways: the chat connection, only a loading display with nothing
// sent, or the fighting socket. That socket gets the round alone, so round 4 goes out as the
// single number 4 and the uid is not used.
bool ChatController::playStatusSynchronization(const std::string& uid, int round) {
  const int type = fightType();
  if (type == fight::FightInfo::FIGHT_TYPE_MANUAL) {
    if (chatDown()) {
      updateClientStatus();
      return false;
    }
    client_->playStatusSynchronization(uid, round);
    return true;
  }
  if (type == fight::FightInfo::FIGHT_TYPE_MANUAL_TYPE3) {
    call(hooks().showDealLoading, 1);
    return true;
  }
  return viaFighting(*this, kSocketPlayStatus, {round}, "");
}

bool ChatController::dealStatusSynchronization(const std::string& uid) {
  // True here means that nothing failed, not that something was sent: other fight types have no
  // such message. pvpFightOver follows the same rule.
  if (fightType() != fight::FightInfo::FIGHT_TYPE_MANUAL) return true;
  if (chatDown()) {
    updateClientStatus();
    return false;
  }
  client_->dealStatusSynchronization(uid);
  return true;
}

bool ChatController::pvpFightOver(const std::string& uid) {
  if (fightType() != fight::FightInfo::FIGHT_TYPE_MANUAL) return true;
  if (chatDown()) {
    updateClientStatus();
    return false;
  }
  client_->pvpFightOver(uid);
  return true;
}

bool ChatController::pvpSendMsg(const std::string& uid, const std::string& text) {
  if (fightType() == fight::FightInfo::FIGHT_TYPE_MANUAL) {
    if (chatDown()) {
      updateClientStatus();
      return false;
    }
    client_->pvpSendMsg(uid, text);
    return true;
  }
  // The fighting socket takes the text without a uid, and the empty list shows that no numbers go
  // with it.
  return viaFighting(*this, kSocketMessage, {}, text);
}

bool ChatController::pvpOnLineStatusUpdate(const std::string& uid, int status) {
  if (fightType() == fight::FightInfo::FIGHT_TYPE_MANUAL) {
    if (chatDown()) {
      updateClientStatus();
      return false;
    }
    // The chat connection carries the status in 16 bits, so the value has to fit there; the
    // fighting socket below takes all 32.
    client_->pvpOnLineStatusUpdate(uid, static_cast<int16_t>(status));
    return true;
  }
  return viaFighting(*this, kSocketOnlineStatus, {status}, "");
}

bool ChatController::pvpCommentStatusUpdate(const std::string&, int) { return true; }

void ChatController::updateClientStatus() {
  // Each failed send during a battle comes here, and the flag keeps the notices from piling up. It
  // is cleared when the tip is tapped, after which the next failure shows one again.
  if (flag) return;
  flag = true;
  // The tip can outlast this controller, so it holds a weak reference and not the pointer.
  platform::WeakRef<ChatController> weak(this);
  showTipText(_("mf_responseInviteError0"), [weak] {
    if (auto* self = weak.get()) self->flag = false;
  });
}

void ChatController::startExitTimer() {
  // Without the fightScreenOpen hook no battle counts as open and the timer is not started.
  const bool open = hooks().fightScreenOpen && hooks().fightScreenOpen();
  if (open && fight::FightInfo::isLiveType(fightType())) call(hooks().startFightExitTimer);
}

void ChatController::manualClose() {
  if (fightType() == fight::FightInfo::FIGHT_TYPE_MANUAL) {
    if (client_) client_->manualClose();
    return;
  }
  // The "fighting" socket is closed by its owner, the peak war's
  // connection; a closed write there is all this facade can do.
  platform::Log::debug(kLog, "no fighting socket to close");
}

void ChatController::HandlePack_PvpFight(const ChatPack& pack) {
  if (hooks().pvpFightPack) {
    // The whole packet is passed on undecoded; its type is read here only for the log.
    hooks().pvpFightPack(pack);
  } else {
    platform::Log::debug(kLog, "duel packet " + std::to_string(pack.type) + " with no live battle to take it");
  }
}

}  // namespace card::chat
