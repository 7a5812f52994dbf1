#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "card/chat/ChatPacks.h"
#include "platform/core/Json.h"
#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
class Sprite;
}  // namespace platform

namespace card::util {
class TouchVerticalScroll;
}

namespace card::chat {

class ChatMainMc;
class ChatMenuMc;
class ChatTabButton;

// The chat window: six tabs over one area of formatted lines, the input
// with its send button, and the back button. It keeps the lines of each
// tab, builds every kind of line the controller hands it, turns what the
// player types into what is sent, and answers taps on the links inside the
// lines. A player's text is filtered before it becomes part of a line.
class ChatView : public ria::ViewComponent {
 public:
  static constexpr int MENU_WORLD = 1;
  static constexpr int MENU_PRI = 2;
  static constexpr int MENU_LEGION = 3;
  static constexpr int MENU_ALL = 4;
  static constexpr int MENU_FACTION = 5;
  static constexpr int MENU_ALL_FACTION = 6;

  static constexpr uint32_t COLOR_WORLD = 0xFFFFFF;
  static constexpr uint32_t COLOR_SYSTEM = 0xFFFF00;
  static constexpr uint32_t COLOR_LEGION = 0x12FF00;
  static constexpr uint32_t COLOR_PRI = 0xFF00FF;
  static constexpr uint32_t COLOR_FACTION1 = 0xCC0000;
  static constexpr uint32_t COLOR_FACTION2 = 0x0099CC;

  // A list that reaches kCap lines loses its kDrop oldest at the redraw.
  static constexpr size_t kCap = 200;
  static constexpr size_t kDrop = 50;
  // And a list whose lines take more than kMaxListChars (counted as the
  // bytes of their markup) loses its oldest until they fit, the newest
  // always kept: lines of the whole length a chat string allows fill the
  // lists far sooner than 200 ordinary ones, and each kept line is laid
  // out when its tab is shown.
  static constexpr size_t kMaxListChars = 64 * 1024;
  // Applies both bounds to a list of lines, size telling the characters of
  // one.
  template <class Line, class Size>
  static void keepWithinBounds(std::vector<Line>& lines, Size&& size) {
    if (lines.size() >= kCap) lines.erase(lines.begin(), lines.begin() + kDrop);
    size_t chars = 0;
    size_t from = lines.size();
    while (from > 0 && chars + size(lines[from - 1]) <= kMaxListChars) chars += size(lines[--from]);
    // The newest line stays, whatever its length.
    from = std::min(from, lines.empty() ? 0 : lines.size() - 1);
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(from));
  }
  static constexpr int kVisibleLines = 8;
  static constexpr double kLineUnits = 15;

  // What the window reaches of features it does not own.
  struct Hooks {
    // The player's own camp in the faction battle (0 none).
    std::function<int()> factionId;
    // The profile's BossNew is 1 (card-chip award rows are shown).
    std::function<bool()> bossNew;
    // Card and rune names by id ("" when unknown) and ids by lower-case
    // name (0 when none).
    std::function<std::string(int64_t id)> cardName;
    std::function<std::string(int64_t id)> runeName;
    std::function<int64_t(const std::string& lowerName)> cardByName;
    std::function<int64_t(const std::string& lowerName)> runeByName;
    // FriendController.addFriendAction and TeamMazeController.getChatInvite.
    std::function<void(const std::string& uid)> addFriend;
    std::function<void(const std::string& payload)> teamMazeInvite;
    // Where the user menu goes (default: the window's own parent).
    std::function<platform::DisplayObjectContainer*()> menuLayer;
  };
  static void setHooks(Hooks hooks);
  static Hooks& hooks();

  ChatView();
  ~ChatView() override;
  ChatView(const ChatView&) = delete;
  ChatView& operator=(const ChatView&) = delete;
  const char* className() const override { return "ChatView"; }

  // The six lists, in order of arrival.
  std::vector<std::string> arr_msg_all, arr_msg_world, arr_msg_pri, arr_msg_legion, arr_msg_Faction,
      arr_msg_allFaction;
  int current_menu = 0;
  int64_t pri_touid = 0;
  std::string pri_tonickname;
  std::map<int64_t, std::string> pri_nicks;
  std::string uid;
  // 1-based first line shown.
  int firstLine() const { return firstLine_; }
  int lastFirstLine() const;

  void reset();
  void recvWorldMessage(const ChatChannelPack& pack);
  void recvChannelMessage(const ChatChannelPack& pack);
  void recvFactionChannelMessage(const ChatChannelPack& pack);
  void recvAllFactionChannelMessage(const ChatChannelPack& pack);
  void recvFactionChannelSystemMessage(const ChatChannelPack& pack);
  void recvPriMessage(const ChatChatPack& pack);
  void recvSystemMessage(const std::string& text);
  void recvChannelSystemMessage(const std::string& text);
  void bossSystemMessage(const std::string& text);
  void recvMyAward(const std::string& text);
  void recvBossAward(const std::string& json);
  void friendNotOnline();
  // The friend-online line: "您的好友", the friend's link, "上线".
  void friendOnline(const std::string& friendUid, const std::string& nickname);

  virtual void setMenu(int menu);
  void setChatChannelVisible(int menu, bool visible);
  void changeToPri(int64_t uid, const std::string& nickname);
  // The partner by id as text (the cross-server chat's ids are texts).
  void changeToPri(const std::string& id, const std::string& nickname);
  void show();
  // Whether the window is on the stage with it and every container above
  // it visible: lines are laid out only then.
  bool shown() const;

  // The send button, as a tap on it.
  void sendClicked();
  // A tap on a link of the line area (the text after "event:").
  void linkClicked(const std::string& event);
  // Scrolls the line area so that line (1-based) is the first shown.
  void scrollToLine(int line);

  platform::TextField* messageField() const { return message_; }
  platform::TextField* inputField() const { return input_; }
  platform::TextField* preLabel() const { return pre_; }
  ChatTabButton* tabButton(int menu) const;
  ChatMenuMc* userMenu() const { return menu_.get(); }
  const std::string& menuUid() const { return menuUid_; }
  const std::string& menuNickname() const { return menuNick_; }
  void closeUserMenu();

 protected:
  // What differs in the cross-server window: which lists there are, which
  // button a tab is, the input's colour, the partner's id form, the menu.
  virtual std::vector<std::string>& listOf(int menu);
  virtual std::vector<std::vector<std::string>*> allLists();
  virtual const char* tabNameOf(int menu) const;
  virtual uint32_t inputColour(int menu) const;
  virtual int keptKey(int menu) const;
  virtual bool hasPartner() const { return pri_touid != 0; }
  virtual void rememberPartner() { pri_nicks[pri_touid] = pri_tonickname; }
  virtual void sendPrepared(int menu, const std::string& text);
  // The user menu's add-friend and fight buttons answer.
  virtual bool menuOffersFriendAndFight() const { return true; }
  virtual void privateWith(const std::string& id, const std::string& nickname);
  virtual bool teamMazeLinks() const { return true; }
  virtual void clearPartner();

  void add(const std::string& line, std::initializer_list<std::vector<std::string>*> lists);
  // Line builders both windows share.
  std::string campLine(int camp, const ChatChannelPack& pack, const std::string& message) const;
  std::string bothCampsLine(const ChatChannelPack& pack) const;
  std::string privateLine(const ChatChatPack& pack, const std::string& addresseeNick) const;
  std::string systemNoticeLine(const std::string& text) const;
  // Asks for the line area to show the selected tab's list: at the end of
  // the frame, once however many lines came, and only while the window is
  // shown (else when it is shown again).
  void redraw();
  void applyScroller();
  std::string playerText(const std::string& message) const;
  // The user link of a name another player chose, held to the rules of a
  // player's text (markup::userLink).
  std::string nameLink(const std::string& uid, const std::string& name) const;
  std::string campLabel(int camp) const;
  static uint32_t campColour(int camp);
  std::string itemLink(int32_t type, int64_t id) const;
  std::string& keptInput(int menu);
  std::unique_ptr<ChatMenuMc> makeMenu();
  void openUserMenu(const std::string& uid, const std::string& nickname);
  void onMessageClick(double localX, double localY);
  ChatMainMc* clip() const { return clip_; }
  // The partner's id as text, "" for none.
  std::string partnerId_;

 private:
  // Each list within kCap lines and kMaxListChars.
  void keepWithinBounds();
  // The redraw itself: the line area takes the selected list, laying out
  // only the lines it did not hold yet.
  void layOut();
  // The lines the line area holds, and the characters each took in it.
  std::vector<std::string> fieldLines_;
  std::vector<int> fieldChars_;
  bool pending_ = false;

  ChatMainMc* clip_ = nullptr;
  platform::TextField* message_ = nullptr;
  platform::TextField* input_ = nullptr;
  platform::TextField* pre_ = nullptr;
  platform::Sprite* area_ = nullptr;
  std::unique_ptr<util::TouchVerticalScroll> scroller_;
  std::map<int, std::string> kept_;
  int firstLine_ = 1;
  std::unique_ptr<ChatMenuMc> menu_;
  platform::WeakRef<ChatMenuMc> shownMenu_;
  std::string menuUid_;
  std::string menuNick_;
};

}  // namespace card::chat
