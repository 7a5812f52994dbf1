/*
 * Fits the shared chat window to the cross-server battle. The overrides tell the base class which
 * list, tab button, colour and partner form to use, while each recv method builds one line and
 * adds it to the controller's lists. What the player sends leaves through callMethod. The lists
 * are held by reference, so they must outlive the window.
 */
#include "card/view/chat/TeamServerChatView.h"

#include "card/chat/ChatMarkup.h"
#include "card/config/LanConfig.h"
#include "card/res/chat/ChatMainMc.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"

namespace card::chat {

namespace mk = markup;
using config::LanConfig;

TeamServerChatView::TeamServerChatView(TeamServerChatLists& lists) : lists_(lists) {
  setName("TeamServerChatView");
  // All, both camps, own camp, Private, System, left to right; no legion.
  const int order[] = {MENU_ALL, MENU_ALL_FACTION, MENU_FACTION, MENU_PRI, MENU_SYSTEM};
  // Pairs with order by position: a tab moved in one array must move in the other.
  const char* labels[] = {"Chat_all", "factionName", "myFactionName", "Chat_pri", "Chat_sys"};
  double x = 14;
  for (size_t i = 0; i < 5; ++i) {
    ChatTabButton* b = tabButton(order[i]);
    b->setLabel(_(labels[i]));
    b->setVisible(true);
    b->setX(x);
    x += ChatTabButton::kWidth + 5;
  }
  clip()->getChildByName("btn_gh")->setVisible(false);
  // No tab has the number 0, so MENU_ALL differs from the current tab when setMenu runs.
  current_menu = 0;
  setMenu(MENU_ALL);
}

int TeamServerChatView::camp() const { return hooks().factionId ? hooks().factionId() : 0; }

// MENU_ALL takes the default branch, and so does a number without a tab here, such as MENU_LEGION.
std::vector<std::string>& TeamServerChatView::listOf(int menu) {
  switch (menu) {
    case MENU_PRI: return lists_.arr_msg_pri;
    case MENU_SYSTEM: return lists_.arr_msg_system;
    case MENU_FACTION: return lists_.arr_msg_myServer;
    case MENU_ALL_FACTION: return lists_.arr_msg_bothServer;
    default: return lists_.arr_msg_all;
  }
}

std::vector<std::vector<std::string>*> TeamServerChatView::allLists() {
  return {&lists_.arr_msg_all, &lists_.arr_msg_system, &lists_.arr_msg_pri, &lists_.arr_msg_myServer,
          &lists_.arr_msg_bothServer};
}

const char* TeamServerChatView::tabNameOf(int menu) const {
  switch (menu) {
    case MENU_SYSTEM: return "btn_world";
    case MENU_PRI: return "btn_pri";
    case MENU_ALL: return "btn_all";
    case MENU_FACTION: return "btn_myFaction";
    case MENU_ALL_FACTION: return "btn_faction";
    default: return "";
  }
}

uint32_t TeamServerChatView::inputColour(int menu) const {
  if (menu == MENU_PRI) return COLOR_PRI;
  if (menu == MENU_FACTION || menu == MENU_ALL_FACTION) return campColour(camp());
  return COLOR_WORLD;
}

// Both camp tabs share one key: 6 (MENU_ALL_FACTION) becomes 5 (MENU_FACTION).
int TeamServerChatView::keptKey(int menu) const {
  return menu == MENU_ALL_FACTION ? MENU_FACTION : menu;
}

void TeamServerChatView::sendPrepared(int menu, const std::string& text) {
  // The partner's id goes along for every tab, not just Private, and is empty when no partner is
  // chosen.
  callMethod("send", menu, text, partnerId_);
}

void TeamServerChatView::privateWith(const std::string& id, const std::string& nickname) {
  changeToPri(id, nickname);
}

// With the nicknames gone, a private line that arrives later shows the addressee's id until
// rememberPartner stores a name again.
void TeamServerChatView::clearPartner() {
  ChatView::clearPartner();
  nicks.clear();
}

void TeamServerChatView::resetWindow() {
  clearPartner();
  redraw();
}

void TeamServerChatView::recvSystemNotice(const std::string& text) {
  if (text.empty()) return;
  add(systemNoticeLine(text), {&lists_.arr_msg_all});
}

void TeamServerChatView::recvSystemTagged(const ChatChannelPack& p) {
  add(platform::concat("[", _("Chat_sys"), "]", nameLink(p.src_uid, p.src_name), ": ", playerText(p.message)),
      {&lists_.arr_msg_system, &lists_.arr_msg_all});
}

// Own-camp lines stay in their own tab, while those for both camps also go to All.
void TeamServerChatView::recvOwnCamp(const ChatChannelPack& p) {
  add(campLine(camp(), p, p.message), {&lists_.arr_msg_myServer});
}

void TeamServerChatView::recvBothCamps(const ChatChannelPack& p) {
  add(bothCampsLine(p), {&lists_.arr_msg_bothServer, &lists_.arr_msg_all});
}

void TeamServerChatView::recvCampSystem(const ChatChannelPack& p) {
  add(mk::font(COLOR_SYSTEM, platform::concat("[", _("Chat_sys"), "]", p.message)),
      {&lists_.arr_msg_myServer, &lists_.arr_msg_all});
}

void TeamServerChatView::recvPrivate(const ChatChatPack& p) {
  // Looked up with find, since indexing would store an empty nickname for an unknown id. Without
  // an entry the id itself stands in for the name.
  const auto it = nicks.find(p.dst_uid);
  add(privateLine(p, it == nicks.end() ? p.dst_uid : it->second), {&lists_.arr_msg_all, &lists_.arr_msg_pri});
}

void TeamServerChatView::privateFailed() { add(mk::font(COLOR_PRI, _("Chat_pri_fail")), {&lists_.arr_msg_pri}); }

}  // namespace card::chat
