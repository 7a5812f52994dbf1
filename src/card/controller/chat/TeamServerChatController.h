#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "card/chat/ChatClient.h"
#include "card/chat/ChatPackHandler.h"
#include "card/view/chat/TeamServerChatView.h"
#include "platform/core/Json.h"
#include "platform/core/Trackable.h"
#include "ria/controller/Controller.h"

namespace platform {
class DisplayObjectContainer;
}

namespace card::chat {

class ChatTip;

// The chat of the cross-server battle: a second chat connection, to that
// battle's own server, kept while the castle map is open. It carries the
// battle's camp channels and the player's own battle pushes; it is built
// like the home chat, with five tabs, text ids and lists that outlive the
// connection. The home chat stays open meanwhile.
class TeamServerChatController : public ria::Controller<TeamServerChatController>, public ChatPackHandler {
 public:
  using Json = platform::Json;

  static constexpr int MENU_SYSTEM = TeamServerChatView::MENU_SYSTEM;
  static constexpr int MENU_PRI = ChatView::MENU_PRI;
  static constexpr int MENU_ALL = ChatView::MENU_ALL;
  static constexpr int MENU_FACTION = ChatView::MENU_FACTION;
  static constexpr int MENU_ALL_FACTION = ChatView::MENU_ALL_FACTION;
  static constexpr const char* CHANNEL_NAME = "TeamServerBattle_";

  // battleServer of TeamServerBattleController.
  struct BattleServer {
    std::string Domain;
    int Port = 0;
    std::string serverName;
  };
  struct Hooks {
    std::function<std::optional<BattleServer>()> battleServer;
  };
  static void setHooks(Hooks hooks);
  static const ria::ActionTable<TeamServerChatController>& actions();

  // The host of a battle server's root address: an http or https URL, with
  // or without a path or a closing "/"; none for anything else.
  static std::optional<std::string> hostOf(const std::string& domain);

  TeamServerChatController();
  ~TeamServerChatController() override;

  TeamServerChatLists lists;
  std::string nickname;
  bool isDupShow = false;

  TeamServerChatView* chatView() const { return chatView_.get(); }
  ChatTip* chatTip() const { return chatTip_.get(); }
  ChatClient* client() const { return client_.get(); }

  void init();
  void connect();
  void changeParent(platform::DisplayObjectContainer* container = nullptr, int menu = 0, double y = 0);
  void toPriateChat(const std::string& id, const std::string& nick);
  void close();
  void showChatAction();
  void backAction(bool hideIcon = false);
  void sendAction(int menu, const std::string& text, const std::string& toUid);
  void exitAllChannel();
  void dispose();
  // Empties the five lists.
  void clearChatRecords();
  void cardandruneshowAction(int64_t cardId, int64_t runeId, int32_t level = 0, const std::string& skillNew = "",
                             int32_t evolution = 0, int32_t washTime = 0);

  bool handlePack(const std::string& method, const ChatPack* pack) override;
  void HandlePack_5(const ChatErrorPack& pack);
  void HandlePack_101();
  void HandlePack_104(const ChatFriendPack&) {}
  void HandlePack_105(const ChatFriendStatusPack&) {}
  void HandlePack_106(const ChatFriendStatusPack&) {}
  void HandlePack_108(const ChatChannelStatusPack&) {}
  void HandlePack_119(const ChatChannelStatusPack&) {}
  void HandlePack_120(const ChatChannelStatusPack&) {}
  void HandlePack_112(const ChatChannelPack& pack);
  void HandlePack_113(const ChatChatPack& pack);
  void HandlePack_117(const ChatDisablePack& pack);

  bool tipBlinking = false;

 private:
  int camp() const;
  std::string channel(const std::string& suffix) const { return prefix_ + suffix; }
  void blink();
  void ensureWindow();

  std::unique_ptr<ChatClient> client_;
  platform::WeakRef<TeamServerChatView> chatView_;
  platform::WeakRef<ChatTip> chatTip_;
  std::unique_ptr<TeamServerChatView> ownView_;
  std::unique_ptr<ChatTip> ownTip_;
  std::string prefix_ = CHANNEL_NAME;
};

}  // namespace card::chat
