#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "card/controller/dialog/DialogController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/story/DialogPanel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/HtmlText.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Singleton.h"
#include "support/Harness.h"

namespace {

using card::story::DialogPanel;
using platform::Json;

Json line(const std::string& side, const std::string& icon, const std::string& npc, const std::string& text) {
  return Json{{"Orientations", side}, {"Icon", icon}, {"NPC", npc}, {"Dialogue", text}};
}

// The panel on a virtual clock, shown on a main clip of the stage, with its
// own home slot as an owner keeps it.
class DialogPanelTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    main_ = stage().addNew<platform::Sprite>();
    card::dialog::DialogController::setMainClipSource([this] { return main_; });
    auto& vo = card::user::UserInfo::getInstance().userInfoVo;
    vo.NickName = "Rowan";
    vo.Sex = 0;
    home_ = std::make_unique<DialogPanel>();
    home_->setHome(&home_);
    panel_ = home_.get();
  }
  void TearDown() override {
    panel_->dispose();
    home_.reset();
    h.advance(50);
    card::dialog::DialogController::setMainClipSource(nullptr);
    ria::BaseController::destroyAllForTests();
    ria::Singleton::destroyAllForTests();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) panel_->update();
  }
  std::string shown() const { return panel_->chat()->text(); }
  bool plate(const char* name) const { return panel_->findByName(name)->visible(); }

  platform::Sprite* main_ = nullptr;
  std::unique_ptr<DialogPanel> home_;
  DialogPanel* panel_ = nullptr;
};

TEST_F(DialogPanelTest, EntriesTypeOneCharacterAFrameInPagesOfTwoLines) {
  const std::string longText =
      "Far beyond the river the old road climbs into the mountains where the snow never melts and the wind "
      "never rests, and there the last castle of the kingdom still stands against the dark.";
  int ended = 0;
  panel_->setDialogs(
      Json::array({line("1", "0_3", "player_name", "Hello there."), line("2", "1_4", "Elder", longText)}),
      [&] { ++ended; });
  panel_->show();
  EXPECT_EQ(panel_->parent(), main_);
  EXPECT_FALSE(stage().mouseChildren()) << "every tap lands on the stage while the story shows";

  // Entry 1, on the left: the nickname on the left plate, the own portrait
  // by sex, mirrored.
  EXPECT_TRUE(plate("mc_leftSideTalker"));
  EXPECT_FALSE(plate("mc_rightSideTalker"));
  EXPECT_EQ(static_cast<platform::TextField*>(
                static_cast<platform::Sprite*>(panel_->findByName("mc_leftSideTalker"))->getChildByName("txt_name"))
                ->text(),
            "Rowan");
  EXPECT_EQ(panel_->headKey(DialogPanel::SIDE_LEFT), "m_0_3");
  EXPECT_LT(panel_->getHeadIcon(0)->scaleX(), 0);
  frames(1);
  EXPECT_EQ(shown(), "") << "the first frame of an entry shows nothing";
  frames(5);
  EXPECT_EQ(shown(), "Hello");
  h.tap(100, 100);  // completes the page at once
  EXPECT_EQ(shown(), "Hello there.");
  EXPECT_TRUE(panel_->pause);

  // Entry 2, on the right, in pages of two lines that break after a space.
  h.tap(100, 100);
  EXPECT_EQ(panel_->dialogIdx, 1);
  EXPECT_TRUE(plate("mc_rightSideTalker"));
  EXPECT_FALSE(plate("mc_leftSideTalker"));
  EXPECT_EQ(panel_->headKey(DialogPanel::SIDE_RIGHT), "1_4");
  const auto& ends = panel_->dialogArray[1].pageEnds;
  ASSERT_GE(ends.size(), 2u) << "the long entry takes more than one page";
  std::string pages;
  for (int page = 0; page < static_cast<int>(ends.size()); ++page) {
    frames(400);
    EXPECT_TRUE(panel_->pause);
    EXPECT_LE(panel_->chat()->numLines(), 2) << page;
    pages += shown();
    if (page + 1 < static_cast<int>(ends.size())) {
      const std::u32string plain = panel_->dialogArray[1].plain;
      EXPECT_EQ(plain[static_cast<size_t>(ends[static_cast<size_t>(page)])], U' ') << "a page ends at a space";
      h.tap(100, 100);
    }
  }
  EXPECT_EQ(pages, longText) << "the pages together are the whole text";
  EXPECT_EQ(ended, 0);
  h.tap(100, 100);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(panel_->isShow);
  EXPECT_EQ(panel_->parent(), nullptr);
  EXPECT_EQ(home_.get(), panel_) << "the panel went back to its owner";
  EXPECT_TRUE(stage().mouseChildren());
}

// A long entry from an answer (line breaks, a long word)
// breaks into pages from one layout of its text, as typing shows them: each
// page but the last ends at a space or a line break, a page that ends at a
// space is full (two lines) and none shows more, and the pages together
// are the whole text.
TEST_F(DialogPanelTest, ALongEntryBreaksIntoFullPagesThatTogetherAreItsText) {
  std::string text;
  for (int i = 0; text.size() < 1500; ++i) {
    text += "word" + std::to_string(i);
    text += i % 37 == 36 ? "\n" : " ";
    if (i == 50) text += std::string(30, 'x') + " ";
  }
  panel_->setDialogs(Json::array({line("2", "1_4", "Elder", text)}), [] {});
  panel_->show();
  const auto& ends = panel_->dialogArray[0].pageEnds;
  const std::u32string plain = panel_->dialogArray[0].plain;
  ASSERT_GE(ends.size(), 10u);
  std::string pages;
  for (size_t page = 0; page < ends.size(); ++page) {
    SCOPED_TRACE(page);
    frames(400);
    EXPECT_TRUE(panel_->pause);
    const std::string shownText = shown();
    pages += shownText;
    const bool lineBreak = !shownText.empty() && shownText.back() == '\n';
    EXPECT_LE(panel_->chat()->numLines(), lineBreak ? 3 : 2);
    if (page + 1 < ends.size()) {
      const char32_t last = plain[static_cast<size_t>(ends[page])];
      EXPECT_TRUE(last == U' ' || last == U'\n') << "a page ends at a space or a line break";
      if (last == U' ') {
        EXPECT_EQ(panel_->chat()->numLines(), 2) << "a page cut at a space is full";
      }
      panel_->run();
    }
  }
  EXPECT_EQ(pages, text) << "the pages together are the whole text";
}

TEST_F(DialogPanelTest, OnlyValidColoursSurviveAndMarkupStaysInTheWhitelist) {
  struct Case {
    const char* html;
    const char* plain;
    std::vector<DialogPanel::ColourSpan> spans;
  } cases[] = {
      {"Go to <font color=\"#FF0000\">the castle</font> now", "Go to the castle now", {{0xFF0000, 6, 15}}},
      {"<b>Bold</b> and <font color=\"#00ff00\">green</font>", "Bold and green", {{0x00FF00, 9, 13}}},
      {"<font color=\"red\">named</font> <font color=\"#12345\">short</font>", "named short", {}},
      {"<font color=\"#GG0000\">bad digits</font>", "bad digits", {}},
      {"<script>alert(1)</script><img src=\"x\">", "<script>alert(1)</script>", {}},
      {"<font color=\"#0000FF\">never closed", "never closed", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(platform::utf8::encode(DialogPanel::plainText(c.html)), c.plain);
    const auto spans = DialogPanel::parseHtmlFlag(c.html);
    ASSERT_EQ(spans.size(), c.spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].colour, c.spans[i].colour);
      EXPECT_EQ(spans[i].first, c.spans[i].first);
      EXPECT_EQ(spans[i].last, c.spans[i].last);
    }
  }
  // Shown, the span colours exactly its characters.
  panel_->setDialogs(Json::array({line("2", "1_1", "Elder", cases[0].html)}), {});
  panel_->show();
  frames(100);
  auto* chat = panel_->chat();
  EXPECT_EQ(chat->text(), "Go to the castle now");
  EXPECT_EQ(chat->getTextFormat(6, 16).color.value_or(0), 0xFF0000u);
  EXPECT_NE(chat->getTextFormat(0, 5).color.value_or(0), 0xFF0000u);
}

TEST_F(DialogPanelTest, PortraitsAndPlatesFollowTheEntry) {
  card::user::UserInfo::getInstance().userInfoVo.Sex = 1;
  struct Case {
    const char* side;
    const char* icon;
    const char* npc;
    bool left, right;
    const char* leftKey;
    const char* rightKey;
  } cases[] = {
      {"1", "0_3", "player_name", true, false, "f_0_3", ""},
      {"2", "7_2", "", false, false, "", "7_2"},
      {"3", "7_2", "Nobody", false, false, "", ""},
      // No number before "_": the player's own portrait, so the text never
      // becomes part of a path; a story icon that is no plain name is not
      // asked for at all.
      {"2", "../../secret", "Elder", false, true, "", "f_0_0"},
      {"2", "1_../../secret", "Elder", false, true, "", ""},
      {"1", "custom", "Merchant", true, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " " + c.icon);
    panel_->setDialogs(Json::array({line(c.side, c.icon, c.npc, "Hi.")}), {});
    EXPECT_EQ(plate("mc_leftSideTalker"), c.left);
    EXPECT_EQ(plate("mc_rightSideTalker"), c.right);
    EXPECT_EQ(panel_->headKey(DialogPanel::SIDE_LEFT), c.leftKey);
    EXPECT_EQ(panel_->headKey(DialogPanel::SIDE_RIGHT), c.rightKey);
  }
}

}  // namespace
