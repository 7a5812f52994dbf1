#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/chat/ChatClient.h"
#include "card/chat/ChatPackHandler.h"
#include "card/vo/chat/ChatLine.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::chat {

class ChatView;
class ChatTip;

// The home chat: opens the chat connection whenever the profile names a
// new nickname, joins the legion and faction channels, sends what the
// player types, and is the connection's handler. Every packet the server
// pushes becomes a line for the chat window or a call into the feature it
// concerns. A push acts only when the chat server itself sent it (the
// system sender); the same words from a player are a player's line or
// nothing.
class ChatController : public ria::Controller<ChatController>, public ChatPackHandler {
 public:
  using Json = platform::Json;

  // Tabs of the chat window.
  static constexpr int MENU_WORLD = 1;
  static constexpr int MENU_PRI = 2;
  static constexpr int MENU_LEGION = 3;
  static constexpr int MENU_ALL = 4;
  static constexpr int MENU_FACTION = 5;
  static constexpr int MENU_ALL_FACTION = 6;

  static constexpr const char* ChannelLegionPre = "Legion_";
  static constexpr const char* ChannelFactionPre = "Faction_";
  static constexpr const char* kLegionQuery = "legion.php?do=GetUserLegion";
  static constexpr double kDupLoginExitMs = 5000;
  static constexpr double kLegionResultDelayMs = 600000;

  // What the chat reaches of features it does not own. Empty hooks do
  // nothing but those with a default named here.
  struct Hooks {
    // MainController.showWorldBoss, setFriendNew(true).
    std::function<void()> showWorldBoss;
    std::function<void()> lightFriendBadge;
    // WorldBossController.updateHp, startFight, bossDied.
    std::function<void(int64_t hp)> updateBossHp;
    std::function<void()> startBossFight;
    std::function<void()> bossDied;
    // Appends the placeholder thief to ThiefInfo.ThievesList.
    std::function<void()> addPlaceholderThief;
    // The faction battle: its chat flag, own camp (0 none), the 121 and 203
    // records, the banner queue, the stone reward.
    std::function<bool()> factionChatOn;
    std::function<int()> factionId;
    std::function<void(const Json& data)> factionChannelData121;
    std::function<void(const Json& data)> factionChannelData203;
    std::function<void(const Json& entry)> factionBanner;
    std::function<void(int32_t stones)> factionStoneReward;
    std::function<int32_t()> factionMilitary;
    std::function<int32_t()> factionStones;
    // CorpsBattleController.updateSignState.
    std::function<void(const Json& data)> corpsSignState;
    // The profile's reload (default: UserInfo.getUserInfo).
    std::function<void()> reloadProfile;
    // A one-tap tip (default: DialogController.showTip).
    std::function<void(const std::string& text, std::function<void()> tapped)> showTip;
    // Ends the application (default: the application's exit).
    std::function<void()> exitApplication;
    // The game server's answer to a request (default: HttpLoader.httpJson
    // under HTTPROOT).
    std::function<void(const std::string& path, std::function<void(const Json& answer)> done)> request;
    // The map's name by id for the legion-war lines ("" when unknown).
    std::function<std::string(int32_t mapId)> mapName;
    // Where the window and tip live (default: the lobby view).
    std::function<platform::DisplayObjectContainer*()> lobbyView;
    // Posts a request with fields (default: HttpLoader.httpJson under
    // HTTPROOT).
    std::function<void(const std::string& path, const Json& fields, std::function<void(const Json& answer)> done)> post;
    // The battle of a free fight's answer (default: FightController.initFightData).
    std::function<void(const Json& answer)> startFight;
    // The card and rune detail popup: a copy of the card's record, or of the
    // rune's (default: ItemSkillView on the main clip).
    std::function<void(const Json& card)> showCardDetail;
    // Duel relay: the battle layer's duel packets, the "fighting" socket's
    // writers (false when that socket is down), the battle screen's waiting
    // indicator and exit countdown.
    std::function<void(const ChatPack& pack)> pvpFightPack;
    std::function<bool(int16_t id, const std::vector<int32_t>& ints, const std::string& text)> fightingSocket;
    std::function<void(int kind)> showDealLoading;
    std::function<void()> startFightExitTimer;
    std::function<bool()> fightScreenOpen;
  };
  static void setHooks(Hooks hooks);
  static const Hooks& services();
  // Wires the hooks to the features of this client.
  static void installServices();

  // What both chat connections do alike. The duplicate login (error 1):
  // the "chat_dup_login" notice, then the first time the connection closed
  // for good, the saved login forgotten and the application ended by the
  // tip or 5,000 ms later. addNotice adds the line; closeForGood ends the
  // connection; dupShown is a flag of owner.
  static void duplicateLogin(platform::Trackable& owner, bool& dupShown, const std::function<void(const std::string&)>& addNotice,
                             const std::function<void()>& closeForGood);
  // The profile words "friend", "box" and "energy"; false for any other.
  static bool profileWord(const std::string& word);
  static void showTipText(const std::string& text, std::function<void()> tapped = nullptr);
  // The boss's HP that a push of type 104 carries: a whole number of 0 or
  // more written in digits; anything else is none, and the push is ignored.
  static std::optional<int64_t> bossHpOf(const std::string& message);

  static const ria::ActionTable<ChatController>& actions();
  static inline std::string START_FREE_FIGHT_URL = "arena.php?do=FreeFight";

  ChatController();
  ~ChatController() override;

  // The window and its tip, made at the first init.
  ChatView* chatView() const { return chatView_.get(); }
  ChatTip* chatTip() const { return chatTip_.get(); }
  // The duel relay's not-connected notice is on screen.
  bool flag = false;

  // The player's name on the chat server (oldNick), empty while not known.
  std::string nickname;
  bool isShowTip = false;
  bool isDupShow = false;
  int32_t currentLegionId = 0;
  std::string currentLegionName;
  bool chatFight = false;
  // The lines handed to the chat window, in order (the newest, at most
  // as many as a window list holds).
  std::vector<ChatLine> lines;
  // The window is shown (no blinking then) and the tip's state.
  bool windowVisible = false;
  bool tipBlinking = false;
  int selectedMenu = MENU_ALL;
  // Friend presence by uid (filled only by the friend list, which nothing
  // sends in this edition).
  std::map<std::string, bool> friends;

  // Subscribes to "userDataChange" of the profile and empties the lines.
  void init();
  // Closes the chat connection for good and forgets the nickname.
  void close();
  bool isInitialised() const { return initialised_; }

  ChatClient* client() const { return client_.get(); }
  // On every profile change: a new nickname opens a new connection.
  void uinfoHandler();

  void sendAction(int tab, const std::string& text, int64_t partnerUid);
  void showChatAction();
  void backAction(bool hideTip = false);
  void freefightAction(int64_t uid);
  void cardandruneshowAction(int64_t cardId, int64_t runeId, int32_t level = 0, const std::string& skillNew = "",
                             int32_t evolution = 0, int32_t washTime = 0);
  void changeParent(platform::DisplayObjectContainer* container = nullptr, int tab = 0, double y = 0);
  void setChatChannelVisible(int tab, bool visible);
  void toPriateChat(int64_t uid, const std::string& nickname);

  // The duel relay: each send goes by the current fight type to the chat
  // connection (friend duel) or the "fighting" socket (peak war).
  void sendFightInvite(const std::string& uid, int sex, int avatar, const std::string& nickname,
                       const std::string& partnerUid, const std::string& partnerNickname);
  void dealFightInvite(const std::string& inviterUid, int answer);
  void fightSynchronization(const std::string& firstUid, const std::string& battleId);
  bool playStatusSynchronization(const std::string& uid, int round);
  bool dealStatusSynchronization(const std::string& uid);
  bool pvpFightOver(const std::string& uid);
  bool pvpSendMsg(const std::string& uid, const std::string& text);
  bool pvpOnLineStatusUpdate(const std::string& uid, int status);
  bool pvpCommentStatusUpdate(const std::string& uid, int status);
  void updateClientStatus();
  void startExitTimer();
  void manualClose();
  void HandlePack_PvpFight(const ChatPack& pack);
  void joinLegion(int32_t legionId);
  void exitLegion() { currentLegionId = 0; }
  void joinFaction();
  void exitFaction();

  bool handlePack(const std::string& method, const ChatPack* pack) override;
  void HandlePack_5(const ChatErrorPack& pack);
  void HandlePack_101();
  void HandlePack_104(const ChatFriendPack& pack);
  void HandlePack_105(const ChatFriendStatusPack& pack);
  void HandlePack_106(const ChatFriendStatusPack& pack);
  void HandlePack_108(const ChatChannelStatusPack&) {}
  void HandlePack_119(const ChatChannelStatusPack&) {}
  void HandlePack_120(const ChatChannelStatusPack&) {}
  void HandlePack_112(const ChatChannelPack& pack);
  void HandlePack_113(const ChatChatPack& pack);
  void HandlePack_117(const ChatDisablePack& pack);

  // Delayed legion-war lines waiting for their time.
  size_t pendingDelayedLines() const { return delayed_.size(); }
  static constexpr size_t kMaxDelayedLines = 32;

 private:
  bool fromSystem(const std::string& uid) const;
  void addLine(std::string kind, const std::string& uid, const std::string& name, const std::string& text,
               bool trusted, bool blink);
  void blink();
  void reservedWord(const std::string& word);
  void legionQuery(bool fromPush);
  void legionAnswer(const Json& answer, bool fromPush);
  void legionWarLine(const std::string& json, bool delayed);

  void keepLine(ChatLine line);
  void forward(const ChatLine& line, const ChatChatPack* privateLine);
  bool chatDown();

  std::unique_ptr<ChatClient> client_;
  platform::WeakRef<ChatView> chatView_;
  platform::WeakRef<ChatTip> chatTip_;
  // The window and tip while no lobby holds them.
  std::unique_ptr<ChatView> ownView_;
  std::unique_ptr<ChatTip> ownTip_;
  bool initialised_ = false;
  std::vector<uint64_t> delayed_;
};

}  // namespace card::chat
