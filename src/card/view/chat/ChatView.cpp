/*
 * Turns chat packets and server notices into marked-up lines, shows them in tabs and sends what
 * the player types. The receiving methods build a line and pass it to add, which stores it in one
 * or more channel lists and marks the window pending. layOut later brings the text field in step
 * with the current tab's list, at the end of a frame or in show, and only while the window is
 * visible. setMenu switches tabs and keeps their unsent text. Taps on links go through linkClicked
 * to the user menu, callMethod or the hooks, one static set shared by all views.
 */
#include "card/view/chat/ChatView.h"

#include <algorithm>
#include <cmath>

#include "card/chat/ChatMarkup.h"
#include "card/config/LanConfig.h"
#include "card/res/chat/ChatMainMc.h"
#include "card/util/BitmapClip.h"
#include "card/util/slide/TouchVerticalScroll.h"
#include "platform/core/Concat.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextField.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Timer.h"
#include "ria/utils/HookRegistry.h"

namespace card::chat {

namespace {

constexpr const char* kLog = "chat";

using config::LanConfig;
namespace mk = markup;

// The names must match the tab children of ChatMainMc, since tabButton finds each tab by this
// name.
const char* tabName(int menu) {
  switch (menu) {
    case ChatView::MENU_WORLD: return "btn_world";
    case ChatView::MENU_PRI: return "btn_pri";
    case ChatView::MENU_LEGION: return "btn_gh";
    case ChatView::MENU_ALL: return "btn_all";
    case ChatView::MENU_FACTION: return "btn_myFaction";
    case ChatView::MENU_ALL_FACTION: return "btn_faction";
    default: return "";
  }
}

const char* tabLabelKey(int menu) {
  switch (menu) {
    case ChatView::MENU_WORLD: return "Chat_world";
    case ChatView::MENU_PRI: return "Chat_pri";
    case ChatView::MENU_LEGION: return "Chat_gonghui";
    case ChatView::MENU_ALL: return "Chat_all";
    case ChatView::MENU_FACTION: return "myFactionName";
    case ChatView::MENU_ALL_FACTION: return "factionName";
    default: return "";
  }
}

// At most 18 digits are converted, so std::stoll cannot overflow int64_t. Text that is not a
// number, or is longer, gives 0, which the callers treat as no id.
int64_t toId(const std::string& text) { return mk::isDigits(text) && text.size() < 19 ? std::stoll(text) : 0; }

// The caption is taken to be the button's first child; a null button, an empty one or one whose
// first child is no text field is left as it is.
void setButtonCaption(platform::DisplayObjectContainer* button, const std::string& text) {
  if (!button || button->numChildren() == 0) return;
  if (auto* t = dynamic_cast<platform::TextField*>(button->getChildAt(0))) t->setText(text);
}

}  // namespace

namespace {
using ListedHooks = ChatView::Hooks;
// Only the initialisation matters: it registers the hooks by name at program start, and the
// constant itself is not read. The code below tests each hook before calling it, so a hook left
// unset costs a feature and does not throw.
[[maybe_unused]] const bool kHooksListed = ria::HookRegistry::add<ListedHooks>(
    "ChatView", &ChatView::hooks,
    {
        RIA_HOOK(ListedHooks, factionId),
        RIA_HOOK(ListedHooks, bossNew),
        RIA_HOOK(ListedHooks, cardName),
        RIA_HOOK(ListedHooks, runeName),
        RIA_HOOK(ListedHooks, cardByName),
        RIA_HOOK(ListedHooks, runeByName),
        RIA_HOOK(ListedHooks, addFriend),
        RIA_HOOK(ListedHooks, teamMazeInvite),
        RIA_HOOK_OR_DEFAULT(ListedHooks, menuLayer),
    });
}  // namespace

// A function-local static is built on first use, so the registration above can refer to this
// function whatever the order in which static objects are initialised.
ChatView::Hooks& ChatView::hooks() {
  static Hooks h;
  return h;
}
// Replaces the whole set: a hook left empty in h is empty afterwards, even if it was set before.
void ChatView::setHooks(Hooks h) { hooks() = std::move(h); }

ChatView::ChatView() {
  setName("ChatView");
  clip_ = addChild(std::make_unique<ChatMainMc>());
  clip_->setPosition(ChatMainMc::kX, ChatMainMc::kY);
  area_ = static_cast<platform::Sprite*>(clip_->getChildByName("mc_messageArea"));
  message_ = static_cast<platform::TextField*>(area_->getChildByName("txt_message"));
  input_ = static_cast<platform::TextField*>(clip_->getChildByName("txt_send"));
  pre_ = static_cast<platform::TextField*>(clip_->getChildByName("txt_pre"));

  // Relies on the menu constants being consecutive from MENU_WORLD to MENU_ALL_FACTION and on each
  // having a tab in the clip, because the button is used here without a null check.
  for (int menu = MENU_WORLD; menu <= MENU_ALL_FACTION; ++menu) {
    ChatTabButton* b = tabButton(menu);
    b->setLabel(_(tabLabelKey(menu)));
    b->addEventListener(platform::MouseEvent::CLICK, [this, menu](platform::Event&) { setMenu(menu); });
  }
  // Both camp tabs start hidden, until setChatChannelVisible turns them on.
  setChatChannelVisible(MENU_FACTION, false);
  setChatChannelVisible(MENU_ALL_FACTION, false);
  auto* send = static_cast<platform::Sprite*>(clip_->getChildByName("btn_send"));
  setButtonCaption(send, _("Chat_send"));
  send->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { sendClicked(); });
  clip_->getChildByName("btn_back")->addEventListener(platform::MouseEvent::CLICK,
                                                      [this](platform::Event&) { callMethod("back"); });
  input_->addEventListener(platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& e) {
    auto& key = static_cast<platform::KeyboardEvent&>(e);
    if (key.keyCode == platform::KeyboardEvent::ENTER) sendClicked();
  });
  // The event carries stage coordinates, while the character lookup in onMessageClick needs the
  // text field's own.
  message_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    auto& m = static_cast<platform::MouseEvent&>(e);
    const platform::Point local = message_->globalToLocal({m.stageX, m.stageY});
    onMessageClick(local.x, local.y);
  });

  scroller_ = std::make_unique<util::TouchVerticalScroll>(area_);
  scroller_->addEventListener(util::ScrollEvent::SCROLL, [this](platform::Event& e) {
    const double position = static_cast<util::ScrollEvent&>(e).position;
    firstLine_ = std::clamp(static_cast<int>(std::ceil(-position / kLineUnits)), 1, std::max(1, lastFirstLine()));
    message_->setScrollV(firstLine_);
  });

  menu_ = makeMenu();
  // Lines that came in the frame are laid out once, after everything else
  // of the frame ran.
  addEventListener("exitFrame", [this](platform::Event&) {
    if (pending_ && shown()) layOut();
  });
  // Comes last because setMenu uses the tabs, the input and the prefix field found above. It also
  // marks the window pending, so the first layout follows once the window is visible.
  setMenu(MENU_ALL);
}

ChatView::~ChatView() = default;

// Builds the menu for a tapped player, without showing it. Its one listener serves all the buttons
// and reads menuUid_ and menuNick_ at the time of the tap, so the same menu can be used for one
// player after another.
std::unique_ptr<ChatMenuMc> ChatView::makeMenu() {
  auto menu = std::make_unique<ChatMenuMc>();
  static_cast<platform::TextField*>(menu->getChildByName("txt_close"))->setText(_("dialog_sclose"));
  setButtonCaption(static_cast<platform::Sprite*>(menu->getChildByName("btn_addfriend")), _("Chat_addfriend"));
  setButtonCaption(static_cast<platform::Sprite*>(menu->getChildByName("btn_private")), _("Chat_private"));
  setButtonCaption(static_cast<platform::Sprite*>(menu->getChildByName("btn_fight")), _("Chat_fight"));
  menu->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
    std::string hit;
    // Climbs from the tapped object to the menu, because the target may be a caption inside a
    // button. A tap that meets no "btn_" name leaves hit empty and just closes the menu.
    for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != shownMenu_.get(); o = o->parent())
      if (o->name().rfind("btn_", 0) == 0) hit = o->name();
    const std::string who = menuUid_;
    // These are the two buttons openUserMenu darkens; a tap on them is ignored and leaves the menu
    // open.
    if ((hit == "btn_fight" || hit == "btn_addfriend") && !menuOffersFriendAndFight()) return;
    if (hit == "btn_fight") {
      callMethod("freefight", toId(who));
      return;
    }
    if (hit == "btn_addfriend") {
      if (hooks().addFriend) {
        hooks().addFriend(who);
      } else {
        platform::Log::debug(kLog, "no friends screen to send the friend request to");
      }
    } else if (hit == "btn_private") {
      privateWith(who, menuNick_);
    }
    closeUserMenu();
  });

  return menu;
}


// Gives null when the clip has no tab button under that name, so callers handling an arbitrary
// menu value must check.
ChatTabButton* ChatView::tabButton(int menu) const {
  return dynamic_cast<ChatTabButton*>(clip_->getChildByName(tabNameOf(menu)));
}

const char* ChatView::tabNameOf(int menu) const { return tabName(menu); }

// Clearing and trimming both run over this set. A new channel list has to be added here as well as
// in listOf, or it would neither be emptied by reset nor kept within bounds.
std::vector<std::vector<std::string>*> ChatView::allLists() {
  return {&arr_msg_all, &arr_msg_world, &arr_msg_pri, &arr_msg_legion, &arr_msg_Faction, &arr_msg_allFaction};
}

// Without a factionId hook the camp is 0, which campColour treats like the second camp.
uint32_t ChatView::inputColour(int menu) const {
  const int camp = hooks().factionId ? hooks().factionId() : 0;
  if (menu == MENU_PRI) return COLOR_PRI;
  if (menu == MENU_LEGION) return COLOR_LEGION;
  if (menu == MENU_FACTION || menu == MENU_ALL_FACTION) return campColour(camp);
  return COLOR_WORLD;
}

int ChatView::keptKey(int menu) const {
  // The two camp tabs share one input.
  return menu == MENU_ALL_FACTION ? MENU_FACTION : menu;
}

void ChatView::sendPrepared(int menu, const std::string& text) { callMethod("send", menu, text, pri_touid); }

void ChatView::privateWith(const std::string& id, const std::string& nickname) { changeToPri(toId(id), nickname); }

// The partner is held twice, as the number pri_touid and as the text partnerId_, so both are
// cleared together.
void ChatView::clearPartner() {
  pri_touid = 0;
  pri_tonickname.clear();
  pri_nicks.clear();
  partnerId_.clear();
}

// The highest first line the field can scroll to, which is the position where the newest line is
// in view.
int ChatView::lastFirstLine() const { return message_->maxScrollV(); }

std::vector<std::string>& ChatView::listOf(int menu) {
  switch (menu) {
    case MENU_WORLD: return arr_msg_world;
    case MENU_PRI: return arr_msg_pri;
    case MENU_LEGION: return arr_msg_legion;
    case MENU_FACTION: return arr_msg_Faction;
    case MENU_ALL_FACTION: return arr_msg_allFaction;
    default: return arr_msg_all;
  }
}

// The text typed but not yet sent on a tab; setMenu stores it on leaving and puts it back on
// return.
std::string& ChatView::keptInput(int menu) { return kept_[keptKey(menu)]; }

// With the lists empty, the next layOut finds nothing in common with the field and empties that
// too.
void ChatView::reset() {
  for (auto* l : allLists()) l->clear();
  clearPartner();
  redraw();
}

// Each list gets its own copy of the line, so a channel's tab and the tab of all channels are
// trimmed independently. Nothing is drawn here; redraw only marks the window pending.
void ChatView::add(const std::string& line, std::initializer_list<std::vector<std::string>*> lists) {
  // Every kind of line, the server's as it came too, is held to a chat
  // line's length here, where all of them enter both windows.
  const std::string kept = mk::boundedLine(line);
  for (auto* l : lists) l->push_back(kept);
  redraw();
}

void ChatView::keepWithinBounds() {
  // Length is counted in bytes of the stored line, markup included, not in visible characters.
  for (auto* l : allLists()) keepWithinBounds(*l, [](const std::string& line) { return line.size(); });
}

void ChatView::redraw() {
  // The lists are bounded at once, shown or not, so that a window nobody
  // opens holds no more than one that is read.
  keepWithinBounds();
  pending_ = true;
}

// The view's own flag is not enough: one hidden parent hides the window too, so the whole chain up
// to the stage is checked.
bool ChatView::shown() const {
  if (!stage()) return false;
  for (const platform::DisplayObject* o = this; o; o = o->parent())
    if (!o->visible()) return false;
  return true;
}

// Changes only the difference between the field and the list instead of setting all the text
// again. fieldLines_ mirrors the lines in the field and fieldChars_ the characters each takes up
// there; the three must change together, or later removals would cut at the wrong place.
void ChatView::layOut() {
  pending_ = false;
  const std::vector<std::string>& list = listOf(current_menu);
  const bool atEnd = message_->scrollV() >= lastFirstLine() - 5;
  const int kept = message_->scrollV();
  // The area's lines the list still starts with: the oldest went, the
  // newest came. Nothing in common (another tab, an emptied list) starts
  // the area afresh.
  const size_t held = fieldLines_.size();
  // Looks for the fewest lines to drop from the front so that the rest matches the start of the
  // list. For a field of a, b, c and a list of b, c, d, dropping one works, and only d is appended
  // below. When the field is longer than the list, the search starts at the surplus, which also
  // keeps std::equal from reading past the list's end.
  size_t gone = held > list.size() ? held - list.size() : 0;
  while (gone < held &&
         !std::equal(fieldLines_.begin() + static_cast<std::ptrdiff_t>(gone), fieldLines_.end(), list.begin()))
    ++gone;
  if (gone == held) {
    message_->setHtmlText("");
    fieldLines_.clear();
    fieldChars_.clear();
  } else if (gone > 0) {
    // The lines that went, and the line break before the first one left.
    int chars = 1;
    // Lines after the first count the break before them. With counts 5, 8 and 7 and two lines
    // gone, 1 + 5 + 8 = 14 characters are removed, and the third line, now the first and without
    // its break, counts 6.
    for (size_t i = 0; i < gone; ++i) chars += fieldChars_[i];
    message_->replaceText(0, chars, "");
    fieldChars_[gone] -= 1;
    fieldLines_.erase(fieldLines_.begin(), fieldLines_.begin() + static_cast<std::ptrdiff_t>(gone));
    fieldChars_.erase(fieldChars_.begin(), fieldChars_.begin() + static_cast<std::ptrdiff_t>(gone));
  }
  // Each new line read on its own: markup one line leaves open does not
  // reach the lines after it.
  for (size_t i = fieldLines_.size(); i < list.size(); ++i) {
    // Measured from the field's length because markup in the line takes up no characters there.
    const int before = message_->length();
    message_->appendHtmlText(fieldLines_.empty() ? list[i] : "\n" + list[i]);
    fieldLines_.push_back(list[i]);
    fieldChars_.push_back(message_->length() - before);
  }
  // A reader further up keeps the same line number, lowered only if the text has become shorter
  // than that.
  firstLine_ = atEnd ? lastFirstLine() : std::min(kept, lastFirstLine());
  message_->setScrollV(firstLine_);
  applyScroller();
}

// Tells the scroller the visible height, the full height and the position, all in line units. It
// must follow each change of the text or of firstLine_ made outside the scroller, or the next drag
// would start from an old position.
void ChatView::applyScroller() {
  scroller_->setParam(kVisibleLines * kLineUnits, (lastFirstLine() + kVisibleLines) * kLineUnits,
                      -firstLine_ * kLineUnits);
}

void ChatView::scrollToLine(int line) {
  firstLine_ = std::clamp(line, 1, std::max(1, lastFirstLine()));
  message_->setScrollV(firstLine_);
  applyScroller();
}

// A player's words stay on their own line, in their line's colours: only
// the server's lines carry the system's colour and its "[System]".
std::string ChatView::playerText(const std::string& message) const {
  return mk::filterPlayerLine(message, platform::concat("[", _("Chat_sys"), "]"));
}

std::string ChatView::nameLink(const std::string& uid, const std::string& name) const {
  return mk::userLink(uid, name, platform::concat("[", _("Chat_sys"), "]"));
}

// Only camp 1 gets the first label; other values, 0 for an unknown camp included, get the second.
// campColour divides them the same way, so label and colour agree.
std::string ChatView::campLabel(int camp) const { return _(camp == 1 ? "Faction1" : "Faction2"); }

uint32_t ChatView::campColour(int camp) { return camp == 1 ? COLOR_FACTION1 : COLOR_FACTION2; }

void ChatView::recvWorldMessage(const ChatChannelPack& p) {
  add(platform::concat("[", _("Chat_world"), "]", nameLink(p.src_uid, p.src_name), ": ", playerText(p.message)),
      {&arr_msg_world, &arr_msg_all});
}

void ChatView::recvChannelMessage(const ChatChannelPack& p) {
  add(mk::font(COLOR_LEGION, platform::concat("[", _("Chat_gonghui"), "]", nameLink(p.src_uid, p.src_name), ": ",
                                              playerText(p.message))),
      {&arr_msg_legion, &arr_msg_all});
}

// The message is passed apart from the pack because bothCampsLine has to cut the camp number off
// first.
std::string ChatView::campLine(int camp, const ChatChannelPack& p, const std::string& message) const {
  return mk::font(campColour(camp), platform::concat("[", campLabel(camp), "]", nameLink(p.src_uid, p.src_name),
                                                     ": ", playerText(message)));
}

std::string ChatView::bothCampsLine(const ChatChannelPack& p) const {
  // The sender's camp follows the last "|"; the text keeps any bars of its own.
  const size_t bar = p.message.rfind('|');
  const std::string text = bar == std::string::npos ? p.message : p.message.substr(0, bar);
  const int camp = bar == std::string::npos ? 0 : static_cast<int>(platform::toInt32(p.message.substr(bar + 1)));
  return campLine(camp, p, text);
}

std::string ChatView::privateLine(const ChatChatPack& p, const std::string& addresseeNick) const {
  const std::string text = playerText(p.message);
  std::string line;
  // A message of the player's own names the addressee, one from somebody else names the sender.
  // While uid is still empty, each message counts as received.
  if (!uid.empty() && p.src_uid == uid) {
    line = platform::concat("[", _("Chat_pri"), "]",
                            LanConfig::replace(_("Chat_pri_tip"), nameLink(p.dst_uid, addresseeNick)), text);
  } else {
    line = platform::concat("[", _("Chat_pri"), "]", nameLink(p.src_uid, p.src_name), _("Chat_pri_tip2"), text);
  }
  return mk::font(COLOR_PRI, line);
}

// Written out by hand because this line also sets a font face. The text goes in as markup and is
// not escaped, which is what lets friendOnline pass a name link in it.
std::string ChatView::systemNoticeLine(const std::string& text) const {
  return "<font color=\"" + mk::colour(COLOR_SYSTEM) + "\" face=\"" + mk::escape(LanConfig::FONT_MB) + "\">[" +
         _("Chat_sys") + "]" + text + "</font>";
}

// Goes to the camp's own tab only, while lines for both camps also appear among all messages.
void ChatView::recvFactionChannelMessage(const ChatChannelPack& p) {
  add(campLine(hooks().factionId ? hooks().factionId() : 0, p, p.message), {&arr_msg_Faction});
}

void ChatView::recvAllFactionChannelMessage(const ChatChannelPack& p) {
  add(bothCampsLine(p), {&arr_msg_allFaction, &arr_msg_all});
}

void ChatView::recvFactionChannelSystemMessage(const ChatChannelPack& p) {
  add(mk::font(COLOR_SYSTEM, platform::concat("[", _("Chat_sys"), "]", p.message)), {&arr_msg_Faction, &arr_msg_all});
}

void ChatView::recvPriMessage(const ChatChatPack& p) {
  // The addressee's nickname is looked up by id; if it is not known, the id itself is shown as the
  // name.
  const auto it = pri_nicks.find(toId(p.dst_uid));
  add(privateLine(p, it == pri_nicks.end() ? p.dst_uid : it->second), {&arr_msg_all, &arr_msg_pri});
}

void ChatView::recvSystemMessage(const std::string& text) {
  if (text.empty()) return;
  add(systemNoticeLine(text), {&arr_msg_all});
}

void ChatView::recvChannelSystemMessage(const std::string& text) {
  add(mk::font(COLOR_SYSTEM, platform::concat("[", _("Chat_sys"), "]", text)), {&arr_msg_legion, &arr_msg_all});
}

// Expects a text followed by two card ids, split at the first two underscores: "abc_12_34" gives
// "abc", 12 and 34. If an underscore is missing or either card has no known name, no line is
// added.
void ChatView::bossSystemMessage(const std::string& text) {
  const size_t a = text.find('_');
  if (a == std::string::npos) return;
  const size_t b = text.find('_', a + 1);
  if (b == std::string::npos) return;
  const int64_t first = toId(text.substr(a + 1, b - a - 1));
  const int64_t second = toId(text.substr(b + 1));
  const std::string n1 = hooks().cardName && first ? hooks().cardName(first) : "";
  const std::string n2 = hooks().cardName && second ? hooks().cardName(second) : "";
  if (n1.empty() || n2.empty()) return;
  add(mk::font(COLOR_SYSTEM, LanConfig::replace(_("bossComing"), text.substr(0, a), mk::cardLink(first, n1, false),
                                                mk::cardLink(second, n2, false))),
      {&arr_msg_all});
}

void ChatView::recvMyAward(const std::string& text) {
  std::string json = text;
  // The prefix is optional and, with its space, 10 characters long.
  if (json.rfind("bossaward ", 0) == 0) json = json.substr(10);
  const platform::Json d = platform::parseJson(json);
  const platform::Json& my = platform::member(d, "MyAwards");
  if (!my.is_object()) return;
  add(mk::font(COLOR_SYSTEM, LanConfig::replace(_("bossWardMy"), platform::toText(platform::member(my, "Ranks")),
                                                platform::toText(platform::member(my, "Honor")))),
      {&arr_msg_all});
}

// Type 4 is looked up as a card and other types as a rune, so callers must pass only types that
// carry one of the two.
std::string ChatView::itemLink(int32_t type, int64_t id) const {
  const bool card = type == 4;
  const std::string name = card ? (hooks().cardName ? hooks().cardName(id) : "")
                                : (hooks().runeName ? hooks().runeName(id) : "");
  // An award of an unknown card or rune still shows its row, with the id.
  if (name.empty()) return platform::concat("[", std::to_string(id), "]");
  return card ? mk::cardLink(id, name) : mk::runeLink(id, name);
}

// Builds one message of several lines: a heading, a row for each ranked award and then the last
// award. Rows that come back empty are skipped, so an unknown award type leaves no blank line, and
// the heading is shown even when there are no rows.
void ChatView::recvBossAward(const std::string& json) {
  const platform::Json d = platform::parseJson(json);
  if (!d.is_object()) return;
  const bool bossNew = hooks().bossNew && hooks().bossNew();
  auto row = [&](const platform::Json& a, bool last) -> std::string {
    if (!a.is_object()) return "";
    const int32_t type = platform::toInt32(platform::member(a, "AwardType"));
    const std::string user =
        nameLink(platform::toText(platform::member(a, "Uid")), platform::toText(platform::member(a, "NickName")));
    const std::string value = mk::escape(platform::toText(platform::member(a, "AwardValue")));
    const std::string honor = mk::escape(platform::toText(platform::member(a, "Honor")));
    // The same field is read twice, as escaped text to show as an amount and as a number to look
    // up a card or rune.
    const int64_t id = platform::toInt(platform::member(a, "AwardValue"));
    switch (type) {
      case 1: return LanConfig::replace(_(last ? "bossAwardEnd1" : "bossAwardCoinLine"), user, value, honor);
      case 2: return LanConfig::replace(_(last ? "bossAwardEnd2" : "bossAwardMoneyLine"), user, value, honor);
      case 3: return LanConfig::replace(_(last ? "bossAwardEnd3" : "bossAwardNoteLine"), user, value, honor);
      case 4:
      case 5: return LanConfig::replace(_(last ? "bossAwardEnd" : "bossAwardLine"), user, itemLink(type, id), honor);
      case 7: {
        // These rows appear only when the bossNew hook is set and returns true. A card without a
        // known name is shown by its raw value.
        if (!bossNew) return "";
        const std::string name = hooks().cardName ? hooks().cardName(id) : "";
        return LanConfig::replace(_("bossAwardCardClip"), user, mk::escape(name.empty() ? value : name),
                                  mk::escape(platform::toText(platform::member(a, "AwardAmount"))));
      }
      default: return "";
    }
  };
  std::string text = _("bossAwardBegin");
  const platform::Json& ranks = platform::member(d, "RankAwards");
  if (ranks.is_array())
    for (const auto& a : ranks)
      if (std::string r = row(a, false); !r.empty()) text += "\n" + r;
  // The last award may come as a single object or as an array, and both use the closing wording.
  const platform::Json& last = platform::member(d, "LastAwards");
  if (last.is_object()) {
    if (std::string r = row(last, true); !r.empty()) text += "\n" + r;
  } else if (last.is_array()) {
    for (const auto& a : last)
      if (std::string r = row(a, true); !r.empty()) text += "\n" + r;
  }
  add(mk::font(COLOR_SYSTEM, text), {&arr_msg_all});
}

void ChatView::friendNotOnline() { add(mk::font(COLOR_PRI, _("Chat_pri_fail")), {&arr_msg_pri}); }

void ChatView::friendOnline(const std::string& friendUid, const std::string& nickname) {
  recvSystemMessage("您的好友" + nameLink(friendUid, nickname) + "上线");
}

// Stores the old tab's input before loading the new one's, and sets current_menu only afterwards,
// so the text is filed under the tab it was typed in. Choosing the current tab again therefore
// keeps its text. The input's place and width are reset first because the private tab may have
// changed them.
void ChatView::setMenu(int menu) {
  pre_->setVisible(false);
  input_->setX(ChatMainMc::kInputX);
  input_->setWidth(ChatMainMc::kInputWidth);
  if (current_menu != 0) {
    keptInput(current_menu) = input_->text();
    if (auto* b = tabButton(current_menu)) b->setPressed(false);
  }
  input_->setText(keptInput(menu));
  input_->setTextColor(inputColour(menu));
  if (auto* b = tabButton(menu)) b->setPressed(true);
  if (menu == MENU_PRI && hasPartner()) {
    // Cut by characters and not by bytes, which could split a letter in UTF-8: "Marcus" becomes
    // "[Mar...]", while a nickname of three letters is shown whole.
    const std::u32string nick = platform::utf8::decode(pri_tonickname);
    const std::string shown = nick.size() > 3 ? platform::concat("[", platform::utf8::encode(nick.substr(0, 3)), "...]")
                                              : platform::concat("[", pri_tonickname, "]");
    pre_->setText(LanConfig::replace(_("Chat_pri_input"), shown));
    pre_->setVisible(true);
    // Read after the text is set. With a prefix 80 wide the input moves right by 86 and narrows by
    // 86, so its right edge stays in place.
    const double w = pre_->width() + 6;
    input_->setX(ChatMainMc::kInputX + w);
    input_->setWidth(ChatMainMc::kInputWidth - w);
  }
  current_menu = menu;
  redraw();
}

void ChatView::setChatChannelVisible(int menu, bool visible) {
  if (auto* b = tabButton(menu)) b->setVisible(visible);
}

// A chat with oneself is refused, and the current tab stays. The partner is set before setMenu,
// which shows the nickname in front of the input.
void ChatView::changeToPri(int64_t partner, const std::string& nickname) {
  if (!uid.empty() && std::to_string(partner) == uid) return;
  pri_touid = partner;
  pri_tonickname = nickname;
  partnerId_ = partner ? std::to_string(partner) : "";
  setMenu(MENU_PRI);
}

// Keeps the id as it came: one that toId cannot convert leaves pri_touid at 0 but is still held in
// partnerId_.
void ChatView::changeToPri(const std::string& id, const std::string& nickname) {
  if (!uid.empty() && id == uid) return;
  partnerId_ = id;
  pri_touid = toId(id);
  pri_tonickname = nickname;
  setMenu(MENU_PRI);
}

void ChatView::show() {
  if (auto* p = parent()) p->addChild(this);
  setVisible(true);
  // What came while the window was hidden is laid out now, once.
  if (pending_ && shown()) layOut();
  // Opening always jumps to the newest line, unlike layOut, which respects the reader's place. It
  // has to follow layOut, since new lines move the end.
  scrollToLine(lastFirstLine());
}

void ChatView::sendClicked() {
  const std::string typed = mk::trim(input_->text());
  if (typed.empty()) return;
  input_->setText("");
  if (current_menu == MENU_PRI) {
    if (!hasPartner()) return;
    rememberPartner();
  }
  // Makes the lookup that prepareSend uses to turn a typed name into a card or rune. An id of 0
  // means no such name. The captured references lead to the static hooks, not to locals, so they
  // outlive this lambda.
  auto lookup = [](const std::function<int64_t(const std::string&)>& byName,
                   const std::function<std::string(int64_t)>& name) -> mk::NameLookup {
    return [&byName, &name](const std::string& key) -> std::optional<mk::NamedItem> {
      const int64_t id = byName ? byName(key) : 0;
      if (id == 0) return std::nullopt;
      return mk::NamedItem{id, name ? name(id) : key};
    };
  };
  const std::string text = mk::prepareSend(typed, lookup(hooks().cardByName, hooks().cardName),
                                           lookup(hooks().runeByName, hooks().runeName));
  // Moves to the end first, so that layOut finds the view there and follows when the next line
  // arrives.
  scrollToLine(lastFirstLine());
  sendPrepared(current_menu, text);
}

void ChatView::onMessageClick(double x, double y) {
  const int index = message_->getCharIndexAtPoint(x, y);
  if (index < 0) return;
  // Links are part of the text format, so the format of the one tapped character tells whether it
  // lies in a link. Only "event:" links are handled, and the 6 characters of that prefix are cut
  // off.
  const platform::TextFormat f = message_->getTextFormat(index, index + 1);
  if (!f.url || f.url->rfind("event:", 0) != 0) return;
  linkClicked(f.url->substr(6));
}

void ChatView::linkClicked(const std::string& event) {
  const mk::Link link = mk::parseLink(event);
  switch (link.kind) {
    case mk::Link::Kind::User:
      if (link.uid != uid) openUserMenu(link.uid, link.nickname);
      return;
    case mk::Link::Kind::Card:
    case mk::Link::Kind::Rune: {
      // The detail opens on the next turn, after the tap has finished.
      platform::WeakRef<ChatView> self(this);
      const bool card = link.kind == mk::Link::Kind::Card;
      platform::setTimeout(
          [self, card, link] {
            if (auto* v = self.get()) {
              if (card) {
                v->callMethod("cardandruneshow", link.id, int64_t{0}, link.level, link.skillNew, link.evolution,
                              link.washTime);
              } else {
                v->callMethod("cardandruneshow", int64_t{0}, link.id, link.level);
              }
            }
          },
          0);
      return;
    }
    case mk::Link::Kind::TeamMaze:
      if (!teamMazeLinks()) return;
      if (hooks().teamMazeInvite) {
        hooks().teamMazeInvite(link.payload);
      } else {
        platform::Log::debug(kLog, "no team maze to take the invitation");
      }
      return;
    default: return;
  }
}

// menu_ owns the menu until its first showing, when ownership passes to the layer and shownMenu_
// only refers to it. If the layer has destroyed the menu since, shownMenu_ gives null and a new
// one is built.
void ChatView::openUserMenu(const std::string& who, const std::string& nickname) {
  menuUid_ = who;
  menuNick_ = nickname;
  platform::DisplayObjectContainer* layer = hooks().menuLayer ? hooks().menuLayer() : parent();
  if (!layer) layer = this;
  ChatMenuMc* menu = shownMenu_.get();
  if (!menu) {
    if (!menu_) menu_ = makeMenu();
    menu = layer->addChild(std::move(menu_));
    shownMenu_ = menu;
  } else {
    // Adds the existing menu again because the layer may be a different one this time.
    layer->addChild(menu);
  }
  // Centres the menu on the point 480, 320 of its layer.
  menu->setPosition(480 - ChatMenuMc::kWidth / 2, 320 - ChatMenuMc::kHeight / 2);
  if (!menuOffersFriendAndFight()) {
    for (const char* b : {"btn_addfriend", "btn_fight"})
      if (auto* o = menu->getChildByName(b)) util::BitmapClip::setBlackFilters(*o);
  }
  menu->setVisible(true);
}

// The menu is only hidden and stays in its layer, ready for the next openUserMenu.
void ChatView::closeUserMenu() {
  if (auto* m = shownMenu_.get()) m->setVisible(false);
  menuUid_.clear();
  menuNick_.clear();
}

}  // namespace card::chat
