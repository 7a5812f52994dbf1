/*
 * Checks how the dialog controller shows boxes, tips and prompts and what their taps set off.
 * showInfo with a button list gives an InfoView, and without one a TipView, whose tap counts as
 * "OK". Both share one remembered text: a request that repeats it shows nothing, and its handler
 * is kept only if the open dialog has none. Closing a box or tip forgets that text, so it can show
 * again. Prompts work differently: there is one at a time, it sits on the stage, and it switches
 * off the main clip's mouse input until answered.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "card/res/dialog/InfoMc.h"
#include "card/res/dialog/PromptMc.h"
#include "card/res/dialog/TipMc.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/dialog/TipView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace dialogtest {
namespace {

using card::dialog::InfoMc;
using card::dialog::InfoView;
using card::dialog::TipMc;
using card::dialog::TipView;
using Names = std::vector<std::string>;

class DialogBoxes : public DialogFixture {};

TEST_F(DialogBoxes, ButtonListsGiveTheirButtonsInACentredRowAndTheTappedNameUpperCased) {
  struct Case {
    // The names asked for, the buttons expected in upper case, and the space between neighbours,
    // which is 50 for exactly two buttons made and 0 otherwise.
    Names asked;
    Names made;
    double gap;
  };
  const Case cases[] = {
      {{"OK", "Cancel"}, {"OK", "CANCEL"}, 50},
      {{}, {"OK"}, 0},
      {{"ok"}, {"OK"}, 0},
      {{"cancel", "pay", "ok"}, {"CANCEL", "PAY", "OK"}, 0},
      {{"OK", "Later"}, {"OK"}, 0},     // a name without a clip gives no button
      {{"Later", "Never"}, {"OK"}, 0},  // but a box always has a way to close
  };
  for (const Case& c : cases) {
    std::vector<std::string> heard;
    // The rounds reuse one text, so each has to close its box before the next begins; otherwise
    // the next request would be dropped as a repeat.
    dialogs().showInfo("Spend 20 gems?", c.asked, [&](const std::string& b) { heard.push_back(b); });
    auto boxes = viewsIn<InfoView>(main);
    ASSERT_EQ(boxes.size(), 1u);
    InfoView* view = boxes[0];
    InfoMc* box = view->box();
    ASSERT_EQ(view->buttons().size(), c.made.size());

    double sum = 0;
    for (size_t i = 0; i < c.made.size(); ++i) {
      EXPECT_EQ(view->buttons()[i]->name(), c.made[i]);
      EXPECT_EQ(box->getChildByName(c.made[i]), view->buttons()[i]);
      sum += view->buttons()[i]->width();
    }
    const double width = InfoMc::kWidth;
    // Half of the 50 gap is taken off so that a pair is centred together with its gap. Two buttons
    // 100 wide span 250, so the row starts 125 left of the middle: 100 for the buttons and 25 for
    // the gap.
    double x = (width - sum) / 2 - (c.made.size() == 2 ? 25 : 0);
    // Buttons are lined up by their lower edges, 15 above the background's end, so clips of
    // different heights still share a base line.
    const double bottom = box->background()->y() + box->background()->height() - 15;
    for (auto* button : view->buttons()) {
      EXPECT_DOUBLE_EQ(button->x(), x) << button->name();
      EXPECT_DOUBLE_EQ(button->y() + button->height(), bottom) << button->name();
      x += button->width() + c.gap;
    }

    tapOn(view->buttons().back());
    // The handler gets the button's upper-case name, not the spelling asked for: "ok" is reported
    // as "OK".
    EXPECT_EQ(heard, Names{c.made.back()});
    EXPECT_TRUE(viewsIn<InfoView>(main).empty());
  }
}

TEST_F(DialogBoxes, TheBoxIsCentredAndTheMessageGrowsAboutItsMiddle) {
  dialogs().showInfo("Your stamina is full.", Names{"OK"});
  InfoView* view = viewsIn<InfoView>(main).at(0);
  InfoMc* box = view->box();
  // The last child index is the topmost, so the box is drawn over everything else in its parent.
  EXPECT_EQ(main->getChildIndex(view), main->numChildren() - 1);
  // The shared transparent backdrop covers the screen under the box.
  auto* backdrop = dynamic_cast<platform::Bitmap*>(view->getChildAt(0));
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->bitmapData(), InfoView::backdrop());
  EXPECT_EQ(backdrop->bitmapData()->width(), 960);
  EXPECT_EQ(backdrop->bitmapData()->height(), 640);
  // An ARGB value of 0 is fully transparent: the backdrop is there to catch taps and does not
  // darken the screen.
  EXPECT_EQ(backdrop->bitmapData()->getPixel32(10, 10), 0u);

  EXPECT_DOUBLE_EQ(box->width(), InfoMc::kWidth);
  // The box stands 6 to the right of the true centre, while its vertical position has no such
  // offset.
  EXPECT_DOUBLE_EQ(box->x(), (960 - box->width()) / 2 + 6);
  EXPECT_DOUBLE_EQ(box->y(), (640 - box->height()) / 2);
  platform::TextField* message = box->message();
  EXPECT_EQ(message->text(), "Your stamina is full.");
  EXPECT_EQ(message->getTextFormat().bold, std::optional<bool>(true));
  EXPECT_TRUE(message->embedFonts());
  EXPECT_NEAR(message->height(), message->textHeight() + 4, 1e-9);
  // The middle of the message stays fixed, so a longer text spreads equally up and down. The
  // background keeps its normal height as long as the text fits.
  EXPECT_NEAR(message->y() + message->height() / 2, InfoMc::kMessageCentre, 1e-9);
  EXPECT_DOUBLE_EQ(box->background()->height(), InfoMc::kHeight);
}

TEST_F(DialogBoxes, ATallMessageGrowsTheBackgroundAroundIt) {
  std::string text;
  // Twelve repeats make the text too tall for the normal background; the ASSERT below confirms
  // this, since the later sums hold only for a grown box.
  for (int i = 0; i < 12; ++i) text += "The corps battle has begun in your territory. ";
  dialogs().showInfo(text, Names{"OK", "CANCEL"});
  InfoMc* box = viewsIn<InfoView>(main).at(0)->box();
  platform::TextField* message = box->message();
  platform::Sprite* bg = box->background();
  ASSERT_GT(message->height(), InfoMc::kHeight - 46 - 15);
  // The 45 is three margins of 15: above the message, between message and buttons, and below the
  // buttons. A message 300 high gives a background of 391, starting 15 above the text.
  EXPECT_NEAR(bg->height(), message->height() + 46 + 45, 1e-9);
  EXPECT_NEAR(bg->y(), message->y() - 15, 1e-9);
  auto* ok = box->getChildByName("OK");
  EXPECT_NEAR(ok->y(), message->y() + message->height() + 15, 1e-9);
  // Still on the screen.
  platform::Rectangle r = box->getBounds(&stage());
  EXPECT_GE(r.y, -1e-9);
  EXPECT_LE(r.y + r.height, 640 + 1e-9);
}

TEST_F(DialogBoxes, OnlyTheButtonsCloseABoxAndNothingBeneathTakesTaps) {
  // Placed at the very bottom, with a shape under the point (50, 50), so a tap there reaches it
  // unless something above takes it.
  auto* under = main->addChildAt(std::make_unique<platform::Sprite>(), 0);
  under->graphics().beginFill(0xff0000);
  under->graphics().drawRect(0, 0, 100, 100);
  int underClicks = 0;
  under->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++underClicks; });
  int calls = 0;
  dialogs().showInfo("Leave the maze?", Names{"OK", "CANCEL"}, [&](const std::string&) { ++calls; });
  InfoView* view = viewsIn<InfoView>(main).at(0);
  h.tap(50, 50);
  tapOn(view->box()->message());
  EXPECT_EQ(underClicks, 0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(viewsIn<InfoView>(main).size(), 1u);
  tapOn(view->box()->getChildByName("CANCEL"));
  EXPECT_EQ(calls, 1);
  // The same tap now gets through, which shows that the open box was what held it back before.
  h.tap(50, 50);
  EXPECT_EQ(underClicks, 1);
}

TEST_F(DialogBoxes, ABoxGoesOnTheParentGiven) {
  auto* panel = main->addNew<platform::Sprite>();
  // A later sibling that would lie above the panel. The panel must stay at index 0, so raising the
  // box does not reorder the panel's own parent.
  main->addNew<platform::Sprite>();
  dialogs().showInfo("In the panel", Names{"OK"}, nullptr, panel);
  EXPECT_EQ(viewsIn<InfoView>(panel).size(), 1u);
  EXPECT_TRUE(viewsIn<InfoView>(main).empty());
  // Raised within its parent only.
  EXPECT_EQ(main->getChildIndex(panel), 0);
}

class DialogTips : public DialogFixture {};

TEST_F(DialogTips, ABoxWithoutButtonsIsATipWhoseTapAnswersOk) {
  std::vector<std::string> heard;
  // No list at all is not the same as an empty list: std::nullopt gives a tip, while an empty list
  // gives a box with an OK button.
  dialogs().showInfo("Saved.", std::nullopt, [&](const std::string& b) { heard.push_back(b); });
  EXPECT_TRUE(viewsIn<InfoView>(main).empty());
  auto tips = viewsIn<TipView>(main);
  ASSERT_EQ(tips.size(), 1u);
  TipMc* tip = tips[0]->tip();
  EXPECT_DOUBLE_EQ(tip->x(), (960 - tip->width()) / 2);
  EXPECT_DOUBLE_EQ(tip->y(), (640 - tip->height()) / 2);
  EXPECT_EQ(tip->closeHint()->text(), "Tap anywhere to close");
  platform::TextField* message = tip->message();
  EXPECT_EQ(message->text(), "Saved.");
  EXPECT_EQ(message->getTextFormat().bold, std::optional<bool>(true));
  // The message is centred in a band 146 high that starts at 18 and ends at 164. A text 26 high
  // makes a field of 30, which starts at 18 + 58 = 76 and leaves 58 below it.
  EXPECT_NEAR(message->y(), 18 + (146 - (message->textHeight() + 4)) / 2, 1e-9);
  EXPECT_GE(message->y(), 18);
  EXPECT_LE(message->y() + message->height(), 164 + 1e-9);

  h.tap(3, 630);  // far from the tip: the backdrop takes it
  h.frame();
  EXPECT_EQ(heard, Names{"OK"});
  EXPECT_TRUE(viewsIn<TipView>(main).empty());
  // With the tip gone, the same tap must not reach the handler a second time.
  h.tap(3, 630);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(DialogTips, ANicknameTheTextFontLacksIsDrawnInTheDeviceFont) {
  // The escaped bytes form one character that the embedded font does not have. An embedded font
  // would leave it out, so the message field changes to the device font.
  dialogs().showTip(std::string("Friend request from \xE9\xBE\x8D"));
  TipMc* tip = viewsIn<TipView>(main).at(0)->tip();
  EXPECT_FALSE(tip->message()->embedFonts());
  // The change is made per field: the closing hint keeps the embedded font.
  EXPECT_TRUE(tip->closeHint()->embedFonts());
}

TEST_F(DialogTips, ATipWithoutTextShowsNothing) {
  int calls = 0;
  dialogs().showTip(std::nullopt, [&] { ++calls; });
  EXPECT_TRUE(viewsIn<TipView>(main).empty());
  // A missing text must not be remembered either, and the next tip with a real text still shows.
  EXPECT_FALSE(dialogs().rememberedText().has_value());
  dialogs().showTip(std::string("After"), [&] { ++calls; });
  EXPECT_EQ(viewsIn<TipView>(main).size(), 1u);
}

class RepeatedText : public DialogFixture {};

TEST_F(RepeatedText, TheSameTipTwiceGivesOneTipAndShowsAgainOnceClosed) {
  dialogs().showTip(std::string("Not enough gold."));
  // Dropped because its text equals the remembered one and the first tip is still open.
  dialogs().showTip(std::string("Not enough gold."));
  EXPECT_EQ(viewsIn<TipView>(main).size(), 1u);
  h.tap(480, 320);
  h.frame();
  EXPECT_TRUE(viewsIn<TipView>(main).empty());
  EXPECT_FALSE(dialogs().rememberedText().has_value());
  dialogs().showTip(std::string("Not enough gold."));
  EXPECT_EQ(viewsIn<TipView>(main).size(), 1u);
}

TEST_F(RepeatedText, ABoxWithAnOpenTipsTextShowsNothingAndIsDroppedWithItsHandler) {
  std::vector<std::string> order;
  dialogs().showTip(std::string("Connection lost."), [&] { order.push_back("tip"); });
  // Only the text is compared, so a box with buttons counts as a repeat of a tip. The tip already
  // has its own callback, so this handler finds no free place and is lost.
  dialogs().showInfo("Connection lost.", Names{"OK", "CANCEL"}, [&](const std::string& b) { order.push_back(b); });
  EXPECT_TRUE(viewsIn<InfoView>(main).empty());
  EXPECT_TRUE(order.empty());
  h.tap(480, 320);
  h.frame();
  // The dropped box never showed and its handler never runs.
  EXPECT_EQ(order, (Names{"tip"}));
  EXPECT_TRUE(viewsIn<InfoView>(main).empty());
  h.tap(480, 320);
  EXPECT_EQ(order.size(), 1u);
}

TEST_F(RepeatedText, ABoxRaisedTwiceRunsItsActionOnce) {
  // The back key pressed twice, or a purchase tapped twice: the same box
  // with the same action each time.
  int exits = 0, purchases = 0;
  // Adds 1 for OK and 0 for another button, so the count shows how often the action really ran.
  auto leave = [&](const std::string& b) { exits += b == "OK"; };
  dialogs().showInfo("Do you want to leave the game?", Names{"OK", "CANCEL"}, leave);
  dialogs().showInfo("Do you want to leave the game?", Names{"OK", "CANCEL"}, leave);
  auto boxes = viewsIn<InfoView>(main);
  ASSERT_EQ(boxes.size(), 1u);
  tapOn(boxes[0]->box()->getChildByName("OK"));
  h.frame();
  EXPECT_EQ(exits, 1);
  // Three requests leave one box holding the first handler. Had the dropped ones been kept as
  // well, one tap would buy three times.
  for (int i = 0; i < 3; ++i)
    dialogs().showInfo("Buy the pack?", Names{"OK", "CANCEL"}, [&](const std::string& b) { purchases += b == "OK"; });
  boxes = viewsIn<InfoView>(main);
  ASSERT_EQ(boxes.size(), 1u);
  tapOn(boxes[0]->box()->getChildByName("OK"));
  h.frame();
  EXPECT_EQ(purchases, 1);
}

TEST_F(RepeatedText, ADownloadFailureWhoseTextAPlainTipShowsStillRunsItsHandler) {
  // A tip without a callback is up; the download's failure box with the
  // same text is dropped, and its handler takes the tip's empty place.
  int retries = 0, others = 0;
  dialogs().showTip(std::string("Download failed."));
  dialogs().showInfo("Download failed.", std::nullopt, [&](const std::string& b) { retries += b == "OK"; });
  // Comes too late: the handler before it has taken the free place, and a place once filled is not
  // overwritten.
  dialogs().showInfo("Download failed.", std::nullopt, [&](const std::string&) { ++others; });
  EXPECT_EQ(viewsIn<TipView>(main).size(), 1u);
  h.tap(100, 100);
  h.frame();
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(others, 0);
}

TEST_F(RepeatedText, ABoxWithoutAHandlerPassesTheTappedButtonToTheFirstDroppedOne) {
  Names first, second;
  // Has no handler, so the first dropped request supplies it. That handler hears the button really
  // tapped, here "CANCEL", and not a fixed "OK".
  dialogs().showInfo("Buy the pack?", Names{"OK", "CANCEL"});
  dialogs().showInfo("Buy the pack?", Names{"OK", "CANCEL"}, [&](const std::string& b) { first.push_back(b); });
  dialogs().showInfo("Buy the pack?", Names{"OK", "CANCEL"}, [&](const std::string& b) { second.push_back(b); });
  auto boxes = viewsIn<InfoView>(main);
  ASSERT_EQ(boxes.size(), 1u);
  tapOn(boxes[0]->box()->getChildByName("CANCEL"));
  EXPECT_EQ(first, Names{"CANCEL"});
  EXPECT_TRUE(second.empty());
}

TEST_F(RepeatedText, OnlyTheLastTextIsRemembered) {
  dialogs().showInfo("A", Names{"OK"});
  dialogs().showInfo("B", Names{"OK"});
  auto boxes = viewsIn<InfoView>(main);
  ASSERT_EQ(boxes.size(), 2u);
  // B is the remembered text, so this request is dropped and the count stays at two.
  dialogs().showInfo("B", Names{"OK"});
  EXPECT_EQ(viewsIn<InfoView>(main).size(), 2u);
  tapOn(boxes[1]->box()->getChildByName("OK"));  // B closes
  // The first A is still open, but its text was replaced by B and then forgotten when B closed.
  // Nothing is left to compare with, so a second A appears beside it.
  dialogs().showInfo("A", Names{"OK"});
  auto now = viewsIn<InfoView>(main);
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0]->box()->message()->text(), "A");
  EXPECT_EQ(now[1]->box()->message()->text(), "A");
}

TEST_F(RepeatedText, ClosingAnyBoxForgetsTheText) {
  dialogs().showInfo("A", Names{"OK"});
  dialogs().showInfo("B", Names{"OK"});
  auto boxes = viewsIn<InfoView>(main);
  // The remembered text is B, yet closing A clears it too. The next B is therefore not seen as a
  // repeat and joins the one still open.
  tapOn(boxes[0]->box()->getChildByName("OK"));  // A closes while B is up
  dialogs().showInfo("B", Names{"OK"});
  EXPECT_EQ(viewsIn<InfoView>(main).size(), 2u);
}

TEST_F(RepeatedText, ATextWhoseBoxWasDestroyedWithItsParentCanShowAgain) {
  auto* panel = main->addNew<platform::Sprite>();
  int calls = 0;
  dialogs().showInfo("Panel message", Names{"OK"}, nullptr, panel);
  main->removeChild(panel);  // the screen closed and took the box with it
  // No button was tapped to close the first box, so the controller has to notice that it is gone.
  // If the text still counted as open, this box would be dropped and its handler would never run.
  dialogs().showInfo("Panel message", Names{"OK"}, [&](const std::string&) { ++calls; });
  auto boxes = viewsIn<InfoView>(main);
  ASSERT_EQ(boxes.size(), 1u);
  tapOn(boxes[0]->box()->getChildByName("OK"));
  EXPECT_EQ(calls, 1);
}

class DialogPrompt : public DialogFixture {};

TEST_F(DialogPrompt, APromptBlocksTheMainClipUntilAnswered) {
  int oks = 0, cancels = 0;
  dialogs().showPrompt(
      "Surrender this battle?", [&] { ++oks; }, [&] { ++cancels; });
  auto* prompt = dialogs().prompt();
  ASSERT_NE(prompt, nullptr);
  // The prompt hangs on the stage and not in the main clip, so it can still be tapped while the
  // main clip's mouse input is off.
  EXPECT_EQ(prompt->parent(), &stage());
  EXPECT_GT(stage().getChildIndex(prompt), stage().getChildIndex(main));
  // 480 and 320 are the middle of the 960 by 640 stage.
  EXPECT_DOUBLE_EQ(prompt->x(), 480 - prompt->width() / 2);
  EXPECT_DOUBLE_EQ(prompt->y(), 320 - prompt->height() / 2);
  EXPECT_EQ(prompt->info()->text(), "Surrender this battle?");
  EXPECT_FALSE(main->mouseEnabled());
  EXPECT_FALSE(main->mouseChildren());

  // A tap on the text is no answer: neither action runs and the prompt stays up for the OK tap
  // that follows.
  tapOn(prompt->info());
  EXPECT_EQ(oks + cancels, 0);
  tapOn(prompt->getChildByName("btn_ok"));
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
  EXPECT_EQ(dialogs().prompt(), nullptr);
  EXPECT_TRUE(main->mouseEnabled());
  EXPECT_TRUE(main->mouseChildren());

  dialogs().showPrompt(
      "Again?", [&] { ++oks; }, [&] { ++cancels; });
  tapOn(dialogs().prompt()->getChildByName("btn_cancel"));
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 1);
}

TEST_F(DialogPrompt, ASecondPromptReplacesTheFirst) {
  int firstOk = 0;
  dialogs().showPrompt("First", [&] { ++firstOk; });
  dialogs().showPrompt("Second");
  // Lets a frame pass before counting, so the stage is looked at in its settled state.
  h.frame();
  int prompts = 0;
  for (const auto& c : stage().children())
    if (c->name() == "mc_Prompt") ++prompts;
  EXPECT_EQ(prompts, 1);
  tapOn(dialogs().prompt()->getChildByName("btn_ok"));
  // Being replaced is not an answer: the first prompt's action is dropped and does not pass to the
  // second, which closes without one.
  EXPECT_EQ(firstOk, 0);
  EXPECT_EQ(dialogs().prompt(), nullptr);
}

TEST_F(DialogPrompt, AnActionThatPutsUpAPromptKeepsIt) {
  // The second prompt is raised from inside the first one's OK action. Closing the first must not
  // clear what the action put up, or the question would vanish and the main clip would be released
  // too early.
  dialogs().showPrompt("Sell these cards?", [&] { dialogs().showPrompt("Really sell them?"); });
  tapOn(dialogs().prompt()->getChildByName("btn_ok"));
  ASSERT_NE(dialogs().prompt(), nullptr);
  EXPECT_EQ(dialogs().prompt()->info()->text(), "Really sell them?");
  // The main clip stays blocked, because the new prompt is still waiting for its answer.
  EXPECT_FALSE(main->mouseChildren());
}

}  // namespace
}  // namespace dialogtest
