#pragma once
#include <map>
#include <string>
#include <vector>

#include "card/view/chat/ChatView.h"

namespace card::chat {

// The message lists of the cross-server chat. They belong to its
// controller, so they outlive the window's reset and any connection.
struct TeamServerChatLists {
  std::vector<std::string> arr_msg_all, arr_msg_system, arr_msg_pri, arr_msg_myServer, arr_msg_bothServer;
};

// The cross-server battle's chat window: the main chat window with five
// tabs (All, both camps, own camp, Private, System), text ids, the lists of
// its controller and a user menu that offers only private chat.
class TeamServerChatView : public ChatView {
 public:
  static constexpr int MENU_SYSTEM = MENU_WORLD;

  explicit TeamServerChatView(TeamServerChatLists& lists);
  const char* className() const override { return "TeamServerChatView"; }

  // The private target's id ("" none) and the nicknames of one's own
  // echoed private lines.
  const std::string& targetId() const { return partnerId_; }
  std::map<std::string, std::string> nicks;

  void recvSystemNotice(const std::string& text);
  void recvSystemTagged(const ChatChannelPack& pack);
  void recvOwnCamp(const ChatChannelPack& pack);
  void recvBothCamps(const ChatChannelPack& pack);
  void recvCampSystem(const ChatChannelPack& pack);
  void recvPrivate(const ChatChatPack& pack);
  void privateFailed();
  // Clears the target and the nicknames; the lists stay.
  void resetWindow();

 protected:
  std::vector<std::string>& listOf(int menu) override;
  std::vector<std::vector<std::string>*> allLists() override;
  const char* tabNameOf(int menu) const override;
  uint32_t inputColour(int menu) const override;
  int keptKey(int menu) const override;
  bool hasPartner() const override { return !partnerId_.empty(); }
  void rememberPartner() override { nicks[partnerId_] = pri_tonickname; }
  void sendPrepared(int menu, const std::string& text) override;
  bool menuOffersFriendAndFight() const override { return false; }
  void privateWith(const std::string& id, const std::string& nickname) override;
  bool teamMazeLinks() const override { return false; }
  void clearPartner() override;

 private:
  int camp() const;
  TeamServerChatLists& lists_;
};

}  // namespace card::chat
