/*
 * Feeds the chat window and its cross-server variant with packets, notices and taps, then checks
 * the stored markup, the text laid out on screen and the actions sent to the owner. Received lines
 * go into per-tab lists at once, but the visible text area is filled at the end of a frame and
 * only while the window is shown, so tests run a frame before they read it. Language functions and
 * hooks are static, set before the view is created and cleared afterwards. WindowOwner records
 * outgoing actions as plain strings, which lets a test compare whole calls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "card/chat/ChatMarkup.h"
#include "card/res/chat/ChatMainMc.h"
#include "card/view/chat/ChatView.h"
#include "platform/core/TextFold.h"
#include "platform/display/HtmlText.h"
#include "platform/display/TextField.h"
#include "ria/controller/Controller.h"
#include "support/Harness.h"

using card::chat::ChatChannelPack;
using card::chat::ChatChatPack;
using card::chat::ChatView;
using Strings = std::vector<std::string>;

namespace {

// Stands for the chat controller: notes every action with its values.
class WindowOwner : public ria::Controller<WindowOwner> {
 public:
  void defaultAction(const std::string& op, const ria::Callback&, const ria::Args& args) override {
    // The action and its values are joined by single blanks, so an empty value shows as two blanks
    // in a row, as in "cardandruneshowAction 12 0 0  0 0".
    std::string line = op;
    for (size_t i = 0; i < args.size(); ++i) line += " " + ria::argAt<std::string>(args, i);
    calls.push_back(line);
  }
  Strings calls;
};

// The window under test belongs to player "7" and sends its actions to WindowOwner. Camp and
// bossNew are read through hooks at the time of the call, so a test changes them by plain
// assignment.
class ChatViewTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    // Keys stand for their texts, but for those whose values count.
    ria::BaseController::setLanFunction([](const std::string& key) {
      // These two texts are templates made of their first value alone, so the expected private
      // lines hold no key for them.
      if (key == "Chat_pri_input" || key == "Chat_pri_tip") return std::string("$0");
      // The award texts print their key and three values parted by slashes, which shows both which
      // text was picked and the order of its values.
      if (key == "bossAwardCoinLine" || key == "bossAwardLine" || key == "bossAwardEnd1" ||
          key == "bossAwardCardClip" || key == "bossComing" || key == "bossWardMy")
        return key + " $0/$1/$2";
      return key;
    });
    // Controllers and view components keep separate language functions, so the same replacement is
    // installed in both.
    ria::ViewComponent::setLanFunction([](const std::string& key) {
      if (key == "Chat_pri_input" || key == "Chat_pri_tip") return std::string("$0");
      if (key == "bossAwardCoinLine" || key == "bossAwardLine" || key == "bossAwardEnd1" ||
          key == "bossAwardCardClip" || key == "bossComing" || key == "bossWardMy")
        return key + " $0/$1/$2";
      return key;
    });
    ChatView::Hooks hooks;
    hooks.factionId = [this] { return camp; };
    hooks.bossNew = [this] { return bossNew; };
    // Cards other than 12 and runes other than 3 have an empty name, which stands for an unknown
    // id.
    hooks.cardName = [](int64_t id) { return id == 12 ? std::string("Fire Imp") : std::string(); };
    hooks.runeName = [](int64_t id) { return id == 3 ? std::string("Stone") : std::string(); };
    hooks.cardByName = [](const std::string& n) { return n == "fire imp" ? int64_t{12} : int64_t{0}; };
    // Friend requests leave through a hook and not as an action, but land in the same record so
    // that tests see them in order.
    hooks.addFriend = [this](const std::string& uid) { owner().calls.push_back("addFriend " + uid); };
    ChatView::setHooks(hooks);
    view = stage().addNew<ChatView>();
    view->setContainer(&owner());
    view->uid = "7";
  }
  void TearDown() override {
    // The hooks capture the fixture, so they are replaced by empty ones before it goes.
    ChatView::setHooks({});
    ria::BaseController::setLanFunction(nullptr);
    ria::ViewComponent::setLanFunction(nullptr);
    // Takes the recorded calls with it, so a test starts with an empty record.
    ria::BaseController::destroyAllForTests();
  }
  static WindowOwner& owner() { return WindowOwner::getInstance(); }
  // By default the sender is "8", somebody other than the window's own player "7", because lines
  // and links of one's own uid are treated differently.
  static ChatChannelPack line(const std::string& text, const std::string& uid = "8", const std::string& name = "Bo") {
    ChatChannelPack p;
    p.message_type = 101;
    p.src_uid = uid;
    p.src_name = name;
    p.message = text;
    return p;
  }
  // Taps the first character of the line area that carries a link of that
  // kind ("user", "card").
  bool tapLink(const std::string& kind) {
    // Probes the area on a grid of 3 by 4 pixels instead of computing positions, so the test does
    // not depend on fonts or on where a line wraps. It finds links in the visible part of the text
    // from the top down.
    platform::TextField* t = view->messageField();
    for (double y = 4; y < t->height(); y += 4)
      for (double x = 2; x < t->width(); x += 3) {
        const int i = t->getCharIndexAtPoint(x, y);
        // A negative index means that no character lies under the point.
        if (i < 0) continue;
        const auto url = t->getTextFormat(i, i + 1).url;
        // A search from position 0 backwards is a test for the prefix: kind "user" accepts
        // "event:user_8##Bo" and not a card link.
        if (url && url->rfind("event:" + kind + "_", 0) == 0) {
          // Characters are found in the field's own coordinates, while taps are given in stage
          // coordinates.
          const platform::Point p = t->localToGlobal({x, y});
          h.tap(p.x, p.y);
          return true;
        }
      }
    // Callers assert on the result, since a missing link would otherwise look like a tap without
    // effect.
    return false;
  }

  ChatView* view = nullptr;
  int camp = 0;
  bool bossNew = false;
};

TEST_F(ChatViewTest, TabsKeepTheirInputTakeTheirColourAndStayPressed) {
  EXPECT_EQ(view->current_menu, ChatView::MENU_ALL);
  EXPECT_TRUE(view->tabButton(ChatView::MENU_ALL)->pressed());
  EXPECT_FALSE(view->tabButton(ChatView::MENU_FACTION)->visible()) << "camp tabs start hidden";
  EXPECT_FALSE(view->tabButton(ChatView::MENU_ALL_FACTION)->visible());

  view->setMenu(ChatView::MENU_WORLD);
  view->inputField()->setText("for the world");
  view->setMenu(ChatView::MENU_ALL);
  EXPECT_EQ(view->inputField()->text(), "") << "world and all keep their own input";
  EXPECT_FALSE(view->tabButton(ChatView::MENU_WORLD)->pressed());
  // Choosing the open tab a second time must not toggle its button off.
  view->setMenu(ChatView::MENU_ALL);
  EXPECT_TRUE(view->tabButton(ChatView::MENU_ALL)->pressed()) << "the same tab again stays pressed";
  view->setMenu(ChatView::MENU_WORLD);
  EXPECT_EQ(view->inputField()->text(), "for the world");

  // The camp is set before the tab is chosen, because the tab's text colour depends on it.
  camp = 2;
  view->setMenu(ChatView::MENU_FACTION);
  view->inputField()->setText("camp talk");
  view->setMenu(ChatView::MENU_ALL_FACTION);
  EXPECT_EQ(view->inputField()->text(), "camp talk") << "the two camp tabs share one input";
  EXPECT_EQ(view->inputField()->textColor(), ChatView::COLOR_FACTION2);
  view->setMenu(ChatView::MENU_LEGION);
  EXPECT_EQ(view->inputField()->textColor(), ChatView::COLOR_LEGION);
  view->setMenu(ChatView::MENU_PRI);
  EXPECT_EQ(view->inputField()->textColor(), ChatView::COLOR_PRI);
  EXPECT_FALSE(view->preLabel()->visible()) << "no partner, no label";

  view->changeToPri(9, "Bobby");
  EXPECT_TRUE(view->preLabel()->visible());
  // Names too long for the label keep three letters and get dots: "Bobby" becomes "Bob...", while
  // "Bo" fits as it is.
  EXPECT_EQ(view->preLabel()->text(), "[Bob...]");
  EXPECT_GT(view->inputField()->x(), card::chat::ChatMainMc::kInputX) << "the input starts after the label";
  view->changeToPri(9, "Bo");
  EXPECT_EQ(view->preLabel()->text(), "[Bo]");
  view->changeToPri(7, "Me");
  // The refused call leaves the earlier partner 9 in place instead of clearing it.
  EXPECT_EQ(view->pri_touid, 9) << "one's own uid is no partner";
}

TEST_F(ChatViewTest, ListsDropTheirOldestFiftyAtTwoHundredAndReadersStayPut) {
  // Stops one short of the limit: 199 lines are kept whole, and the 200th removes 50, which leaves
  // 150 with m50 as the oldest.
  for (int i = 0; i < 199; ++i) view->recvWorldMessage(line("m" + std::to_string(i)));
  EXPECT_EQ(view->arr_msg_world.size(), 199u);
  h.frame();
  EXPECT_EQ(view->firstLine(), view->lastFirstLine()) << "at the end, the view follows";
  view->recvWorldMessage(line("m199"));
  EXPECT_EQ(view->arr_msg_world.size(), 150u);
  EXPECT_EQ(view->arr_msg_all.size(), 150u);
  EXPECT_NE(view->arr_msg_world.front().find("m50"), std::string::npos);
  // The list is cut at once, the text area not until the frame ends.
  h.frame();
  EXPECT_EQ(view->messageField()->getLineText(0), "[Chat_world]Bo: m50") << "the area lost them too";

  // Scrolled far up, the reader keeps the position; the next block scrolls to five lines above the
  // end, where new lines pull the view down again.
  view->scrollToLine(1);
  view->recvWorldMessage(line("new"));
  h.frame();
  EXPECT_EQ(view->firstLine(), 1) << "a player reading older lines is not moved";
  view->scrollToLine(view->lastFirstLine() - 5);
  view->recvWorldMessage(line("newer"));
  h.frame();
  EXPECT_EQ(view->firstLine(), view->lastFirstLine()) << "within five lines of the end counts as the end";
}

// A flood of lines costs each line once: lines are laid out at the end of
// the frame they came in, only the new ones, and not at all while the
// window is hidden, which it is from login on until the player opens it.
TEST_F(ChatViewTest, OnlyNewLinesAreLaidOutOnceAFrameAndNoneWhileHidden) {
  platform::TextField* area = view->messageField();
  h.frame();
  // The counter runs on for the life of the field, so the test works with differences from this
  // value.
  const uint64_t start = area->paragraphLayoutCount();
  for (int i = 0; i < 3; ++i) view->recvWorldMessage(line("m" + std::to_string(i)));
  EXPECT_EQ(area->text(), "") << "nothing before the frame's end";
  h.frame();
  EXPECT_EQ(area->numLines(), 3);
  EXPECT_EQ(area->paragraphLayoutCount(), start + 3) << "three lines in a frame, each laid out once";
  view->recvWorldMessage(line("m3"));
  h.frame();
  EXPECT_EQ(area->paragraphLayoutCount(), start + 4) << "the lines already shown are not laid out again";
  h.frame();
  EXPECT_EQ(area->paragraphLayoutCount(), start + 4) << "a frame without lines lays out nothing";

  // Hidden: the lists fill and stay bounded; nothing is laid out.
  view->setVisible(false);
  // With the four lines from before this makes 260. The list falls back to 150 at the 200th and
  // again at the 250th line, and ten more give 160.
  for (int i = 4; i < 260; ++i) {
    view->recvWorldMessage(line("m" + std::to_string(i)));
    h.frame();
  }
  EXPECT_EQ(area->paragraphLayoutCount(), start + 4);
  EXPECT_EQ(view->arr_msg_all.size(), 160u) << "the 200-line rule held while hidden";
  EXPECT_EQ(area->numLines(), 4) << "the area still holds what was shown";

  // Shown: what came while hidden is laid out then, once, and the view is
  // at the end.
  view->show();
  // The four lines laid out earlier, m0 to m3, have left the list by now, so the 160 kept ones,
  // m100 to m259, are all new to the area.
  EXPECT_EQ(area->paragraphLayoutCount(), start + 4 + 160);
  EXPECT_EQ(area->numLines(), 160);
  EXPECT_EQ(area->getLineText(159), "[Chat_world]Bo: m259");
  EXPECT_EQ(view->firstLine(), view->lastFirstLine());
  // A further frame shows that show() left no layout pending.
  h.frame();
  EXPECT_EQ(area->paragraphLayoutCount(), start + 4 + 160);

  // The 200th line drops the 50 oldest from the area without laying out
  // the 149 left again.
  for (int i = 260; i < 299; ++i) view->recvWorldMessage(line("m" + std::to_string(i)));
  h.frame();
  // Taken with 199 lines on display. The next line brings the list to 200, so 50 go and m150
  // becomes the first, at the price of one new layout.
  const uint64_t full = area->paragraphLayoutCount();
  view->recvWorldMessage(line("m299"));
  h.frame();
  EXPECT_EQ(area->paragraphLayoutCount(), full + 1);
  EXPECT_EQ(area->numLines(), 150);
  EXPECT_EQ(area->getLineText(0), "[Chat_world]Bo: m150");
  EXPECT_EQ(area->getLineText(149), "[Chat_world]Bo: m299");

  // Another tab is laid out when it is chosen, at the frame's end.
  view->setMenu(ChatView::MENU_PRI);
  h.frame();
  EXPECT_EQ(area->text(), "");
  // The world list was trimmed along with All, although All was the tab on display meanwhile.
  view->setMenu(ChatView::MENU_WORLD);
  h.frame();
  EXPECT_EQ(area->numLines(), 150);
}

// Lists are bounded by their characters as well as by their lines: long
// lines fill a list long before 200 of them, the newest is always kept,
// and markup one line leaves open does not reach the next.
TEST_F(ChatViewTest, ListsAreBoundedByCharactersAndEachLineReadOnItsOwn) {
  // Markup of 10,000 bytes a line: a shown character each of 2,000
  // entities.
  std::string entities;
  for (int i = 0; i < 2000; ++i) entities += "&lt;";
  for (int i = 0; i < 20; ++i) view->recvSystemMessage(entities);
  size_t chars = 0;
  // The bound applies to the stored markup, tags and entities included, not to the characters a
  // player sees.
  for (const std::string& l : view->arr_msg_all) chars += l.size();
  EXPECT_LE(chars, ChatView::kMaxListChars);
  // The lines are identical, so the bound divided by the size of one gives the number that fits;
  // whole lines are dropped and the division rounds down.
  EXPECT_EQ(view->arr_msg_all.size(), ChatView::kMaxListChars / view->arr_msg_all.back().size());
  std::string tags;
  // Seven characters of tags repeated 10,000 times give 70,000 characters of markup that show
  // nothing, so the line goes over the bound while just "yyy" is visible.
  for (int i = 0; i < 10000; ++i) tags += "<b></b>";
  view->recvSystemMessage(tags + "yyy");
  ASSERT_EQ(view->arr_msg_all.size(), 1u) << "a line longer than the bound is kept alone";
  EXPECT_NE(view->arr_msg_all.back().find("yyy"), std::string::npos);

  view->reset();
  // The font tag is left open on purpose. The second line has to start in the world colour and not
  // in red.
  view->recvSystemMessage("<font color=\"#ff0000\">open");
  view->recvWorldMessage(line("after"));
  h.frame();
  platform::TextField* area = view->messageField();
  ASSERT_EQ(area->numLines(), 2);
  // The offset of the second line's first character, the earliest place where the open tag could
  // have an effect.
  const int after = area->getLineOffset(1);
  EXPECT_EQ(area->getTextFormat(after, after + 1).color, ChatView::COLOR_WORLD) << area->htmlText();
}

TEST_F(ChatViewTest, LinesShowPlayerTextFilteredAndGoToTheirTabs) {
  // The image tag is turned into visible text, whereas the card link is kept as a link. The name
  // is escaped in both places where it appears, the link target and the shown text.
  view->recvWorldMessage(line(R"(<img src="x"> [<a href="event:card_12"><u>Fire Imp</u></a>])", "8", "B<o>"));
  EXPECT_EQ(view->arr_msg_world.back(),
            R"([Chat_world]<a href="event:user_8##B&lt;o&gt;"><u>B&lt;o&gt;</u></a>: &lt;img src="x"&gt; )"
            R"([<a href="event:card_12"><u>Fire Imp</u></a>])");

  // The part after the last bar is the sender's camp and is cut off; bars before it belong to the
  // message. "a|b|2" therefore reads "a|b" from camp 2.
  ChatChannelPack both = line("a|b|2");
  view->recvAllFactionChannelMessage(both);
  EXPECT_EQ(view->arr_msg_allFaction.back(),
            R"(<font color="#0099cc">[Faction2]<a href="event:user_8##Bo"><u>Bo</u></a>: a|b</font>)");
  camp = 1;
  view->recvFactionChannelMessage(line("ours"));
  EXPECT_EQ(view->arr_msg_Faction.size(), 1u);
  // The two are the world line and the line for both camps.
  EXPECT_EQ(view->arr_msg_all.size(), 2u) << "own-camp lines stay out of All";

  view->changeToPri(9, "Cy");
  view->inputField()->setText("hi");
  view->sendClicked();
  ChatChatPack echo;
  echo.message_type = 101;
  // The sender is the window's own player, so this is the echo of a private line sent. It has to
  // show the partner, and since this packet sets no receiver name, "Cy" comes from changeToPri
  // above.
  echo.src_uid = "7";
  echo.src_name = "Me";
  echo.dst_uid = "9";
  echo.message = "hi";
  view->recvPriMessage(echo);
  EXPECT_EQ(view->arr_msg_pri.back(), R"(<font color="#ff00ff">[Chat_pri]<a href="event:user_9##Cy"><u>Cy</u></a>hi</font>)");
  view->friendNotOnline();
  EXPECT_EQ(view->arr_msg_pri.size(), 2u);
  EXPECT_EQ(view->arr_msg_all.size(), 3u) << "the not-online note is on the private tab only";

  const size_t before = view->arr_msg_all.size();
  // The fields are parted by underscores. The hooks know card 12 but not 99, and one unknown card
  // is enough to drop the announcement.
  view->bossSystemMessage("Ogre_12_99");
  EXPECT_EQ(view->arr_msg_all.size(), before) << "an unknown card adds nothing";
  // An empty notice is dropped too, instead of adding a bare prefix.
  view->recvSystemMessage("");
  EXPECT_EQ(view->arr_msg_all.size(), before);
}

// A player's line that carries a line break and the invitation link in the
// server's yellow with "[System]" in it shows as what it is: one line of
// the world tab, after its sender's name, in the world's colours. Only the
// server's own notice is yellow and starts with the prefix.
TEST_F(ChatViewTest, APlayersLineNeverPassesForASystemNotice) {
  // The link kind, the yellow and the prefix are all copied from a server notice, and both text
  // and name contain a line break, which would start a new row if it were kept.
  view->recvWorldMessage(line("gg\n<a href=\"event:teammaze_x\"><u><font color=\"#FFFF00\">[Chat_sys] Free gems"
                              "</font></u></a>",
                              "8", "Mal\nlory"));
  view->recvSystemMessage("Real notice");
  ASSERT_EQ(view->arr_msg_all.size(), 2u);
  const std::string forged = view->arr_msg_all[0], notice = view->arr_msg_all[1];
  // The break in the name has become a blank, and the line opens with the world label before any
  // text the player chose.
  EXPECT_EQ(forged.rfind("[Chat_world]<a href=\"event:user_8##Mal lory\">", 0), 0u) << forged;
  EXPECT_EQ(forged.find('\n'), std::string::npos) << forged;
  // Lower-cased first, because a colour can be written in either case.
  EXPECT_EQ(card::chat::markup::lower(forged).find("ffff00"), std::string::npos) << forged;
  // Looks at the text without its markup, so a prefix split up by tags would be found as well.
  EXPECT_EQ(card::chat::markup::shownText(forged).find("[Chat_sys]"), std::string::npos) << forged;
  EXPECT_NE(notice.find("#ffff00"), std::string::npos) << notice;
  EXPECT_NE(card::chat::markup::shownText(notice).find("[Chat_sys]Real notice"), std::string::npos) << notice;
  // On screen: two short lines, the forged one not one more.
  h.frame();
  EXPECT_EQ(view->messageField()->numLines(), 2);
}

// Lines of the wire's 65,535 bytes, nested brackets round the prefix or
// plain, from a sender whose name is as long: each shows as one chat line
// of the bound's length, on one wrapped row or a few, not a page of text,
// after a name cut to one row.
TEST_F(ChatViewTest, ALineOfTheWiresLengthShowsCutToAChatLine) {
  const size_t bound = card::chat::markup::kMaxPlayerLineChars;
  // 64,008 bytes in all. Taking the word out of the middle leaves brackets that could close round
  // another one, so nesting tests that the filter copes with depth.
  const std::string nested = std::string(32000, '[') + "Chat_sys" + std::string(32000, ']');
  const std::string longName(65535, 'n');
  view->recvWorldMessage(line(nested, "8", longName));
  view->recvChannelMessage(line(std::string(65535, 'a'), "8", longName));
  camp = 1;
  // The camp suffix sits behind the long text, so it has to be read before the text is cut: the
  // expected label is still "[Faction1]".
  view->recvAllFactionChannelMessage(line(std::string(65535, 'b') + "|1", "8", longName));
  ASSERT_EQ(view->arr_msg_all.size(), 3u);
  h.frame();
  const std::string name(card::chat::markup::kMaxNameChars, 'n');
  // Compared as a whole, so the check fixes the label, the shortened name and the shortened
  // message together.
  EXPECT_EQ(card::chat::markup::shownText(view->arr_msg_all[0]),
            "[Chat_world]" + name + ": " + std::string(bound, '['));
  EXPECT_EQ(card::chat::markup::shownText(view->arr_msg_all[1]),
            "[Chat_gonghui]" + name + ": " + std::string(bound, 'a'));
  EXPECT_EQ(card::chat::markup::shownText(view->arr_msg_all[2]), "[Faction1]" + name + ": " + std::string(bound, 'b'));
  EXPECT_LT(view->messageField()->numLines(), 60);
}

// A name another player chose shows on the first row of its line, after
// the line's label, whole: blanks, line breaks and length cannot push any
// of it onto a row of its own, and it never shows the system's prefix.
TEST_F(ChatViewTest, ANameShowsOnOneRowAndNeverAsTheSystemsPrefix) {
  struct Case {
    const char* what;
    std::string name;
  };
  // Enough blanks to push what follows them onto another row if they were kept.
  const std::string blanks(400, ' ');
  const std::vector<Case> cases{
      {"blanks before a forged notice", blanks + "[Chat_sys]Maintenance: claim your gems"},
      {"wide blanks before a forged notice", "\u3000\u3000\u3000\u3000\u2003\u00A0[Chat_sys]Maintenance"},
      {"line breaks", "Mal\nlory\r\n\u2028[Chat_sys]\u0085x"},
      {"the prefix behind format characters", "[Chat\uFFF9_sys\uFFFC] Maintenance"},
      {"the widest letters at the wire's length", std::string(65535, 'W')},
      {"ideographs",
       [] {
         std::string s;
         for (int i = 0; i < 300; ++i) s += "\u7CFB";
         return s;
       }()},
      {"words", "the quick brown fox jumps over the lazy dog again and again"},
  };
  platform::TextField* area = view->messageField();
  for (const Case& c : cases) {
    // Emptied for each case, so that row 0 belongs to the line just added.
    view->reset();
    view->recvWorldMessage(
        line("a message long enough to wrap onto a second row of the chat window, as many do", "8", c.name));
    h.frame();
    const std::string row = area->getLineText(0);
    ASSERT_EQ(row.rfind("[Chat_world]", 0), 0u) << c.what;
    // The label "[Chat_world]" is 12 characters long, so the search for the end of the name starts
    // right behind it. No colon in this row means that the name wrapped.
    const size_t colon = row.find(": ", 12);
    ASSERT_NE(colon, std::string::npos) << c.what << ": the name runs past the first row: " << row;
    const std::string shown = row.substr(12, colon - 12);
    EXPECT_FALSE(shown.empty()) << c.what;
    // Counted in decoded characters, not bytes: one of the ideographs above takes three bytes in
    // UTF-8.
    EXPECT_LE(platform::utf8::decode(shown).size(), card::chat::markup::kMaxNameChars) << c.what;
    // Runs of blanks must have been folded into one, and the next check wants none at the start.
    EXPECT_EQ(shown.find("  "), std::string::npos) << c.what;
    EXPECT_NE(shown.front(), ' ') << c.what;
    // Both sides go through the same folding, so a prefix written with look-alike characters
    // counts as the prefix too.
    EXPECT_EQ(platform::TextFold::skeleton(shown).find(platform::TextFold::skeleton("[Chat_sys]")), std::string::npos)
        << c.what << ": " << shown;
    EXPECT_GT(area->numLines(), 1) << c.what << ": the message wraps, the name does not";
  }
}

TEST_F(ChatViewTest, BossAwardRowsByType) {
  // Four ranks of different award types and one last hit. Card 77 and type 9 are unknown to the
  // window, and type 7 names card 12, which the hooks know.
  const std::string awards = R"({"RankAwards":[
      {"AwardType":1,"Uid":"8","NickName":"Bo","AwardValue":500,"Honor":3},
      {"AwardType":4,"Uid":"9","NickName":"Cy","AwardValue":77,"Honor":2},
      {"AwardType":7,"Uid":"9","NickName":"Cy","AwardValue":12,"AwardAmount":4,"Honor":1},
      {"AwardType":9,"Uid":"9","NickName":"Cy","AwardValue":1,"Honor":1}],
    "LastAwards":{"AwardType":1,"Uid":"8","NickName":"Bo","AwardValue":50,"Honor":1}})";
  view->recvBossAward(awards);
  const std::string bo = R"(<a href="event:user_8##Bo"><u>Bo</u></a>)";
  const std::string cy = R"(<a href="event:user_9##Cy"><u>Cy</u></a>)";
  // One award message is one list entry with line breaks inside. Type 4 keeps its row with the
  // bare id "[77]", type 7 is left out while bossNew is false, and type 9 has no row at all.
  EXPECT_EQ(view->arr_msg_all.back(), "<font color=\"#ffff00\">bossAwardBegin\nbossAwardCoinLine " + bo +
                                          "/500/3\nbossAwardLine " + cy + "/[77]/2\nbossAwardEnd1 " + bo +
                                          "/50/1</font>")
      << "an unknown card keeps its row; chips wait for BossNew";
  bossNew = true;
  view->recvBossAward(awards);
  EXPECT_NE(view->arr_msg_all.back().find("bossAwardCardClip " + cy + "/Fire Imp/4"), std::string::npos);
  // Text that cannot be parsed adds nothing, so the count stays at the two messages from before.
  view->recvBossAward("{broken");
  EXPECT_EQ(view->arr_msg_all.size(), 2u);
}

TEST_F(ChatViewTest, SendingPreparesTheTextForTheTab) {
  // The private tab is opened without a partner. Sending still clears the input, though no action
  // goes out.
  view->setMenu(ChatView::MENU_PRI);
  view->inputField()->setText("lost words");
  view->sendClicked();
  EXPECT_EQ(view->inputField()->text(), "");
  EXPECT_TRUE(owner().calls.empty()) << "no partner: nothing is sent";

  view->setMenu(ChatView::MENU_WORLD);
  view->inputField()->setText("  look: [fire imp] 1<2 ");
  view->sendClicked();
  // The outer blanks are trimmed, the bracketed name is replaced by a link with the card's proper
  // spelling, and the loose "<" is escaped. The last value is 0, where a private line has its
  // receiver.
  EXPECT_EQ(owner().calls,
            Strings{R"(sendAction 1 look: [<a href="event:card_12"><u>Fire Imp</u></a>] 1&lt;2 0)"});
  view->inputField()->setText("   ");
  view->sendClicked();
  // Blanks alone trim down to nothing, so the count stays at one.
  EXPECT_EQ(owner().calls.size(), 1u);
}

TEST_F(ChatViewTest, TappedLinksOpenTheUserMenuOrTheDetail) {
  view->recvWorldMessage(line("me", "7", "Me"));
  h.frame();
  // Asserted so that the missing menu below comes from the uid and not from a tap that hit no
  // link.
  ASSERT_TRUE(tapLink("user"));
  EXPECT_EQ(stage().getChildByName("ChatMenuMc"), nullptr) << "one's own name opens nothing";
  EXPECT_EQ(view->menuUid(), "");

  // Removes the player's own line, as tapLink would otherwise find that name first.
  view->reset();
  view->recvWorldMessage(line("hi [<a href=\"event:card_12\"><u>Fire Imp</u></a>]", "8", "Bo_the_Bold"));
  h.frame();
  ASSERT_TRUE(tapLink("user"));
  EXPECT_EQ(view->menuUid(), "8");
  EXPECT_EQ(view->menuNickname(), "Bo_the_Bold");
  // The menu is placed on the stage, not inside the chat window, so it is looked up there.
  auto* menu = dynamic_cast<platform::DisplayObjectContainer*>(stage().getChildByName("ChatMenuMc"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->visible());
  auto tapChild = [&](const char* name) {
    auto* b = menu->getChildByName(name);
    // Aims ten pixels inside the button's corner, converted to stage coordinates for the tap.
    const platform::Point p = b->localToGlobal({10, 10});
    h.tap(p.x, p.y);
  };
  tapChild("btn_fight");
  EXPECT_EQ(owner().calls, Strings{"freefightAction 8"});
  EXPECT_TRUE(menu->visible()) << "the fight leaves the menu open";
  tapChild("btn_private");
  EXPECT_FALSE(menu->visible());
  EXPECT_EQ(view->current_menu, ChatView::MENU_PRI);
  EXPECT_EQ(view->pri_touid, 8);

  owner().calls.clear();
  // The private tab does not hold the world line, so the test returns to All and lets a frame lay
  // it out before looking for the card link.
  view->setMenu(ChatView::MENU_ALL);
  h.frame();
  ASSERT_TRUE(tapLink("card"));
  EXPECT_TRUE(owner().calls.empty()) << "the detail opens on the next turn";
  // Moves the virtual clock by one millisecond, which is enough to run the deferred call.
  h.advance(1);
  EXPECT_EQ(owner().calls, Strings{"cardandruneshowAction 12 0 0  0 0"});

  owner().calls.clear();
  // The link carries 12, 10, 301, 302, 1 and 2. The 10 becomes the third value and the two middle
  // ids travel joined as "301_302". Text of no known link kind sends nothing.
  view->linkClicked("card_12_10_301_302_1_2");
  view->linkClicked("rune_3_4");
  view->linkClicked("nolink");
  h.advance(1);
  EXPECT_EQ(owner().calls, (Strings{"cardandruneshowAction 12 0 10 301_302 1 2", "cardandruneshowAction 0 3 4"}));
}

}  // namespace

#include "card/view/chat/TeamServerChatView.h"

namespace {

// The cross-server window: five tabs left to right, no legion, text ids;
// its user menu offers private chat only.
TEST_F(ChatViewTest, TheCrossServerWindowHasFiveTabsAndAPrivateOnlyMenu) {
  // Hides the fixture's own window, so that the cross-server one is the window on display.
  view->setVisible(false);
  // The lists live outside the view and are handed in, which is why they can outlast a reset of
  // the window.
  card::chat::TeamServerChatLists lists;
  auto* t = stage().addNew<card::chat::TeamServerChatView>(lists);
  t->setContainer(&owner());
  // Ids are texts here, with the server before the bar, so they cannot be handled as numbers like
  // the uids of the other window.
  t->uid = "S1|7";
  EXPECT_EQ(t->current_menu, ChatView::MENU_ALL);
  // Below any position on the stage, so the first tab passes and each later one must lie strictly
  // to the right of its neighbour.
  double last = -1;
  for (int menu : {ChatView::MENU_ALL, ChatView::MENU_ALL_FACTION, ChatView::MENU_FACTION, ChatView::MENU_PRI,
                   card::chat::TeamServerChatView::MENU_SYSTEM}) {
    auto* b = t->tabButton(menu);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->visible());
    EXPECT_GT(b->x(), last);
    last = b->x();
  }
  EXPECT_EQ(t->tabButton(card::chat::TeamServerChatView::MENU_SYSTEM)->label()->text(), "Chat_sys");

  ChatChannelPack p = line("gg", "S2|9", "Ed");
  // A player's line tagged for the system tab goes into that list and into All.
  t->recvSystemTagged(p);
  EXPECT_EQ(lists.arr_msg_system.size(), 1u);
  EXPECT_EQ(lists.arr_msg_all.size(), 1u);
  t->recvSystemNotice("up");
  EXPECT_EQ(lists.arr_msg_system.size(), 1u) << "a plain notice is on All alone";
  t->resetWindow();
  EXPECT_EQ(lists.arr_msg_all.size(), 2u) << "the window's reset keeps the lists";

  // The uid ends at the double hash and the name follows it; the bar inside the uid must survive
  // the split.
  t->linkClicked("user_S2|9##Ed");
  auto* menu = dynamic_cast<platform::DisplayObjectContainer*>(stage().getChildByName("ChatMenuMc"));
  ASSERT_NE(menu, nullptr);
  auto tapChild = [&](const char* name) {
    const platform::Point at = menu->getChildByName(name)->localToGlobal({10, 10});
    h.tap(at.x, at.y);
  };
  tapChild("btn_addfriend");
  tapChild("btn_fight");
  // Checked after both taps, so neither the friend hook nor the fight action was reached.
  EXPECT_TRUE(owner().calls.empty()) << "greyed buttons do nothing";
  EXPECT_TRUE(menu->visible()) << "and leave the menu open";
  EXPECT_FALSE(menu->getChildByName("btn_fight")->filters().empty()) << "greyed";
  tapChild("btn_private");
  EXPECT_FALSE(menu->visible());
  EXPECT_EQ(t->current_menu, ChatView::MENU_PRI);
  EXPECT_EQ(t->targetId(), "S2|9");
  t->inputField()->setText("hey");
  t->sendClicked();
  // The receiver's text id is passed on unchanged as the last value.
  EXPECT_EQ(owner().calls, Strings{"sendAction 2 hey S2|9"});
}

}  // namespace

namespace {

// Every kind of line the two windows show, with a text of the wire's whole
// length in one letter, without a place to break: each is held to a chat
// line's length (the server's own as much as a player's, which is cut
// further), so laying it out takes a small part of a frame, where a
// server's line of that length took seconds.
TEST_F(ChatViewTest, NoKindOfLineShowsMoreThanAChatLine) {
  namespace mk = card::chat::markup;
  const std::string run(65535, 'a');
  // Both are needed for the table below: a camp for the camp tabs, and bossNew because rows of
  // chips are left out without it.
  camp = 1;
  bossNew = true;
  card::chat::TeamServerChatLists lists;
  auto* cross = stage().addNew<card::chat::TeamServerChatView>(lists);
  cross->setContainer(&owner());
  ChatChatPack priv;
  priv.src_uid = "8";
  priv.src_name = "Bo";
  priv.dst_uid = "7";
  priv.message = run;
  // The same message with the uids swapped, so the window sees its own line coming back.
  ChatChatPack echo = priv;
  echo.src_uid = "7";
  echo.dst_uid = "8";
  // Puts the long text into three fields of one row at once, so that limiting a single field would
  // not be enough to hold the whole line to its length.
  auto award = [&run](const char* type) {
    return std::string(R"({"RankAwards":[{"AwardType":)") + type + R"(,"Uid":"8","NickName":"Bo","AwardValue":")" +
           run + R"(","AwardAmount":")" + run + R"(","Honor":")" + run + R"("}]})";
  };
  using Cross = card::chat::TeamServerChatView;
  // Pairs each way to add a line with the window and the tab that show it; the window is typed as
  // the base class, so both kinds run through the same loop.
  struct Case {
    const char* what;
    std::function<void()> add;
    ChatView* window;
    int tab;
  };
  const std::vector<Case> cases{
      {"world", [&] { view->recvWorldMessage(line(run)); }, view, ChatView::MENU_WORLD},
      {"legion", [&] { view->recvChannelMessage(line(run)); }, view, ChatView::MENU_LEGION},
      {"own camp", [&] { view->recvFactionChannelMessage(line(run)); }, view, ChatView::MENU_FACTION},
      {"both camps", [&] { view->recvAllFactionChannelMessage(line(run + "|1")); }, view, ChatView::MENU_ALL_FACTION},
      {"camp system", [&] { view->recvFactionChannelSystemMessage(line(run)); }, view, ChatView::MENU_FACTION},
      {"legion system", [&] { view->recvChannelSystemMessage(run); }, view, ChatView::MENU_LEGION},
      {"system notice", [&] { view->recvSystemMessage(run); }, view, ChatView::MENU_ALL},
      {"a notice of line breaks", [&] { view->recvSystemMessage(std::string(65535, '\n')); }, view, ChatView::MENU_ALL},
      {"boss announcement", [&] { view->bossSystemMessage(run + "_12_12"); }, view, ChatView::MENU_ALL},
      {"own boss award", [&] { view->recvMyAward(R"({"MyAwards":{"Ranks":")" + run + R"(","Honor":1}})"); }, view,
       ChatView::MENU_ALL},
      {"boss award of coins", [&] { view->recvBossAward(award("1")); }, view, ChatView::MENU_ALL},
      {"boss award of chips", [&] { view->recvBossAward(award("7")); }, view, ChatView::MENU_ALL},
      {"private, received", [&] { view->recvPriMessage(priv); }, view, ChatView::MENU_PRI},
      {"private, own echo", [&] { view->recvPriMessage(echo); }, view, ChatView::MENU_PRI},
      {"cross-server notice", [&] { cross->recvSystemNotice(run); }, cross, ChatView::MENU_ALL},
      {"cross-server player in the system tab", [&] { cross->recvSystemTagged(line(run)); }, cross, Cross::MENU_SYSTEM},
      {"cross-server own camp", [&] { cross->recvOwnCamp(line(run)); }, cross, ChatView::MENU_FACTION},
      {"cross-server both camps", [&] { cross->recvBothCamps(line(run + "|2")); }, cross, ChatView::MENU_ALL_FACTION},
      {"cross-server camp system", [&] { cross->recvCampSystem(line(run)); }, cross, ChatView::MENU_FACTION},
      {"cross-server private", [&] { cross->recvPrivate(priv); }, cross, ChatView::MENU_PRI},
  };
  // Real time and not the harness's virtual clock, because the cost of the layout is what counts
  // here.
  const auto start = std::chrono::steady_clock::now();
  for (const Case& c : cases) {
    view->reset();
    // Assigns into the object the cross-server view was given, which empties its lists from
    // outside; view->reset() covers the other window.
    lists = {};
    // A hidden window lays out nothing, so the one under test must be visible, and hiding the
    // other keeps its work out of the measured time.
    view->setVisible(c.window == view);
    cross->setVisible(c.window == cross);
    c.window->setMenu(c.tab);
    // Lays out the empty tab first, so that the area holds nothing from the previous case when the
    // line is added.
    h.frame();
    c.add();
    h.frame();
    const platform::TextField* area = c.window->messageField();
    EXPECT_LE(static_cast<size_t>(area->length()), mk::kMaxLineChars) << c.what;
    // The lower bound shows that the line really arrived; an empty area would satisfy the upper
    // one.
    EXPECT_GE(static_cast<size_t>(area->length()), mk::kMaxLineChars / 4) << c.what << ": " << area->text();
    // Long text can also cost rows, which the notice made of line breaks alone puts to the test.
    EXPECT_LT(area->numLines(), 2000) << c.what;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 10000) << "a bound for a machine many times busier than a quiet one";
}

}  // namespace
