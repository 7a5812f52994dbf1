/*
 * Runs the update screen on a test stage and checks its modes, percent digits, changing tips,
 * buttons and the way it ends the application. Tests choose a mode with setData, then tap parts,
 * advance the clock or send the application to the background, and read the outcome from the
 * screen's parts, the fake browser's lists and a counter in place of the exit. A button that opens
 * a page arms the exit, and the next DEACTIVATE event carries it out. Dispose has to end both the
 * tip timer and an armed exit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "card/config/LanConfig.h"
#include "card/res/update/LoadingNoBGMc.h"
#include "card/res/update/UpdatestopMc.h"
#include "card/util/FontUtil.h"
#include "card/view/update/UpdateView.h"
#include "platform/app/Runtime.h"
#include "platform/core/Random.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/ports/FakeSystemBrowser.h"
#include "platform/ports/Ports.h"
#include "ria/view/ViewComponent.h"
#include "support/Harness.h"

namespace {

using card::config::LanConfig;
using card::update::UpdateView;

// The stage owns the view and Ports owns the fake browser; the fixture keeps plain pointers to
// both, valid only as long as those owners hold them.
class UpdateViewTest : public testsupport::VirtualTest {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with view still
    // null.
    ASSERT_EQ(LanConfig::loadEdition("EN"), "");
    ria::ViewComponent::setLanFunction(LanConfig::get);
    auto browser = std::make_unique<platform::FakeSystemBrowser>();
    // The pointer is taken before the move, which leaves the local unique_ptr null.
    browser_ = browser.get();
    platform::Ports::installBrowser(std::move(browser));
    UpdateView::setExitFunction([this] { ++exits; });
    view = stage().addChild(std::make_unique<UpdateView>());
  }
  void TearDown() override {
    // The exit function is set for the whole class and captures this fixture, so it must be
    // cleared before the fixture is destroyed.
    UpdateView::setExitFunction(nullptr);
    platform::Ports::installBrowser(nullptr);
    ria::ViewComponent::setLanFunction(nullptr);
    card::util::FontUtil::resetForTests();
  }
  // view->layout() is null after dispose, so this helper and shown() serve only a live screen.
  card::update::UpdatestopMc& layout() { return *view->layout(); }
  // A missing part counts as hidden, so only an expected true proves that a name exists in the
  // layout.
  bool shown(const char* name) {
    auto* part = layout().getChildByName(name);
    return part && part->visible();
  }
  // A tap in the middle of a part, through the stage.
  void tapOn(platform::DisplayObject* part) {
    // The bounds are asked for in stage coordinates because the tap is given in them: a part at x
    // 100 and 60 wide is tapped at x 130.
    auto b = part->getBounds(&stage());
    h.tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  void goToBackground() { runtime().application().dispatchEvent(platform::Event::DEACTIVATE); }

  UpdateView* view = nullptr;
  platform::FakeSystemBrowser* browser_ = nullptr;
  int exits = 0;
};

TEST_F(UpdateViewTest, EachModeShowsItsPicturesAndButtons) {
  struct Case {
    int mode;
    std::optional<std::string> url;
    bool bbs, down, stop, up, progress;
  };
  // The notice button shows in TYPE_STOP even without an address, while the download button needs
  // one that is neither missing nor empty. Each of the four parts is expected visible at least
  // once, which also proves its name.
  const Case cases[] = {
      {UpdateView::TYPE_STOP, "http://notice.example/", true, false, true, false, false},
      {UpdateView::TYPE_STOP, std::nullopt, true, false, true, false, false},
      {UpdateView::TYPE_UPDATE, "http://get.example/", false, true, false, true, false},
      {UpdateView::TYPE_UPDATE, std::nullopt, false, false, false, true, false},
      {UpdateView::TYPE_UPDATE, "", false, false, false, true, false},
      {UpdateView::TYPE_DATA_UPDATE, std::nullopt, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + c.url.value_or("none"));
    // Each case gets a new screen, as parts shown by the case before would spoil the check that
    // all four start hidden.
    stage().removeChild(view);
    view = stage().addChild(std::make_unique<UpdateView>());
    for (const char* part : {"btn_bbs", "btn_down", "mc_stop", "mc_up"}) EXPECT_FALSE(shown(part)) << part;

    view->setData(c.mode, "the notice", c.url);
    EXPECT_EQ(view->type(), c.mode);
    EXPECT_EQ(view->url(), c.url);
    EXPECT_EQ(shown("btn_bbs"), c.bbs);
    EXPECT_EQ(shown("btn_down"), c.down);
    EXPECT_EQ(shown("mc_stop"), c.stop);
    EXPECT_EQ(shown("mc_up"), c.up);
    EXPECT_EQ(view->progress() != nullptr, c.progress);
    // In TYPE_DATA_UPDATE a tip takes the place of the given text.
    if (c.mode != UpdateView::TYPE_DATA_UPDATE) {
      EXPECT_EQ(layout().message()->text(), "the notice");
    }
  }
}

TEST_F(UpdateViewTest, PercentShowsAsThreeDigitClips) {
  // progress() is null in the other modes, so the mode must be set before the digits can be looked
  // up.
  view->setData(UpdateView::TYPE_DATA_UPDATE, LanConfig::get("Server_update"));
  auto* percent = view->progress()->percent();
  auto digit = [&](const char* name) { return dynamic_cast<platform::MovieClip*>(percent->getChildByName(name)); };
  ASSERT_TRUE(digit("mc_1") && digit("mc_2") && digit("mc_3"));
  for (const char* name : {"mc_1", "mc_2", "mc_3"}) EXPECT_FALSE(digit(name)->visible()) << "hidden until set";

  struct Case {
    int percent;
    bool hundreds;
    int tens, units;
  };
  // The tens digit stays visible as 0 for small numbers; only the hundreds clip hides, and 7 right
  // after 100 checks that it hides again. 150 is not cut to 100 but shows 1, 5, 0, and -3 shows as
  // 0.
  const Case cases[] = {{100, true, 0, 0}, {7, false, 0, 7},  {5, false, 0, 5},  {42, false, 4, 2},
                        {0, false, 0, 0},  {99, false, 9, 9}, {150, true, 5, 0}, {-3, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    view->setPercent(c.percent);
    EXPECT_EQ(digit("mc_1")->visible(), c.hundreds);
    if (c.hundreds) {
      EXPECT_EQ(digit("mc_1")->currentFrame(), 2) << "shows 1";
    }
    EXPECT_TRUE(digit("mc_2")->visible());
    // Frames count from 1, so a digit stands on the frame one above it: 42 puts mc_2 on frame 5
    // and mc_3 on frame 3.
    EXPECT_EQ(digit("mc_2")->currentFrame(), c.tens + 1);
    EXPECT_TRUE(digit("mc_3")->visible());
    EXPECT_EQ(digit("mc_3")->currentFrame(), c.units + 1);
  }
  auto* units = dynamic_cast<platform::TextField*>(digit("mc_3")->getChildByName("txt_digit"));
  ASSERT_NE(units, nullptr);
  // The field was fetched before this call, so the clip must keep the same text field when its
  // frame changes.
  view->setPercent(37);
  EXPECT_EQ(units->text(), "7");
}

// Every figure of the percent display, the sign too, is drawn whole within
// its field at 90% and at 100% (the sign's end was cut off, as a field
// clips what it draws at its box).
TEST_F(UpdateViewTest, ThePercentDisplayDrawsEveryFigureWhole) {
  view->setData(UpdateView::TYPE_DATA_UPDATE, LanConfig::get("Server_update"));
  auto* percent = view->progress()->percent();
  std::vector<const platform::TextField*> fields;
  for (const char* name : {"mc_1", "mc_2", "mc_3"})
    if (auto* clip = dynamic_cast<platform::MovieClip*>(percent->getChildByName(name)))
      fields.push_back(dynamic_cast<const platform::TextField*>(clip->getChildByName("txt_digit")));
  fields.push_back(dynamic_cast<const platform::TextField*>(percent->getChildByName("txt_percent")));
  // 90 and 100 bring the figures 9, 0 and 1 into the digit clips. The fields are fetched once and
  // measured again after each change, mc_1 at 90 too, though it is hidden then.
  for (int shown : {90, 100}) {
    view->setPercent(shown);
    for (const platform::TextField* f : fields) {
      ASSERT_NE(f, nullptr);
      EXPECT_LE(f->inkRight(), f->width() + 0.5) << shown << "%: \"" << f->text() << "\" in " << f->name();
    }
  }
}

TEST_F(UpdateViewTest, DataUpdateShowsATipThatChangesEveryThreeSeconds) {
  std::set<std::string> tips;
  for (int k = 1; k <= LanConfig::HINT_NUM; ++k)
    tips.insert(LanConfig::get("Server_update") + " " + LanConfig::get("hint" + std::to_string(k)));
  // The set drops duplicates, so two hints with the same text would make it smaller.
  ASSERT_EQ(tips.size(), 37u) << "every tip has its own text";

  // The seed comes before setData, which draws the first tip, so each run sees the same tips and
  // the count of different ones can't fail by chance.
  platform::seedRandom(42);
  view->setData(UpdateView::TYPE_DATA_UPDATE, "replaced by the tip");
  const std::string& shown = layout().message()->text();
  EXPECT_EQ(tips.count(shown), 1u) << shown;

  std::set<std::string> seen{shown};
  // A copy, because shown may refer to the field's live text, and comparing that with itself would
  // always hold.
  std::string before = shown;
  h.advance(UpdateView::TIP_INTERVAL_MS - 50);
  EXPECT_EQ(layout().message()->text(), before) << "no new tip before 3 seconds";
  // The clock stands 50 ms short of the first change, so each pass crosses one change: with three
  // seconds, the checks fall at 5950 ms, 8950 ms and so on. That makes 13 draws with the first, of
  // which at least 4 must differ, so repeats are allowed.
  for (int i = 0; i < 12; ++i) {
    h.advance(UpdateView::TIP_INTERVAL_MS);
    EXPECT_EQ(tips.count(layout().message()->text()), 1u);
    seen.insert(layout().message()->text());
  }
  EXPECT_GT(seen.size(), 3u) << "the tips are drawn anew";

  // Disposed, the timer stops and the screen is empty.
  view->dispose();
  EXPECT_EQ(view->layout(), nullptr);
  EXPECT_EQ(view->progress(), nullptr);
  EXPECT_EQ(view->numChildren(), 0);
  // Ten intervals would give a timer left running the chance to touch the layout that is gone.
  // setPercent must likewise do nothing without a progress display; reaching the end is the check.
  h.advance(10 * UpdateView::TIP_INTERVAL_MS);
  view->setPercent(50);
}

TEST_F(UpdateViewTest, TheButtonOpensTheBrowserAndTheNextTripToTheBackgroundEndsTheApplication) {
  view->setData(UpdateView::TYPE_STOP, "stopped", "https://notice.example/page?id=1");
  goToBackground();
  EXPECT_EQ(exits, 0) << "not before the button";

  tapOn(layout().noticeButton());
  EXPECT_EQ(browser_->opened(), (std::vector<std::string>{"https://notice.example/page?id=1"}));
  // The tap only arms the exit; the counter stays at 0 until the application goes to the
  // background.
  EXPECT_TRUE(view->endsOnBackground());
  EXPECT_EQ(exits, 0);
  goToBackground();
  EXPECT_EQ(exits, 1);

  // A second tap opens the page again but does not end the application twice.
  tapOn(layout().noticeButton());
  goToBackground();
  EXPECT_EQ(browser_->opened().size(), 2u);
  EXPECT_EQ(exits, 2);
}

TEST_F(UpdateViewTest, WithoutAWebAddressTheButtonDoesNothing) {
  struct Case {
    int mode;
    std::optional<std::string> url;
  };
  // The browser and the exit counter are shared by all cases, so the checks in the loop mean that
  // nothing has been opened or ended so far.
  const Case cases[] = {{UpdateView::TYPE_STOP, std::nullopt},
                        {UpdateView::TYPE_STOP, "javascript:alert(1)"},
                        {UpdateView::TYPE_STOP, "file:///etc/passwd"},
                        {UpdateView::TYPE_UPDATE, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.value_or("none"));
    stage().removeChild(view);
    view = stage().addChild(std::make_unique<UpdateView>());
    view->setData(c.mode, "x", c.url);
    // Both buttons stand in the same place.
    tapOn(layout().noticeButton());
    goToBackground();
    EXPECT_TRUE(browser_->opened().empty());
    EXPECT_FALSE(view->endsOnBackground());
    EXPECT_EQ(exits, 0);
  }
  // Only the javascript: and file: addresses reach the browser, which refuses them; the two cases
  // without an address never get that far.
  EXPECT_EQ(browser_->refused().size(), 2u);
}

TEST_F(UpdateViewTest, TheDownloadButtonOpensTheNewApplicationsPage) {
  view->setData(UpdateView::TYPE_UPDATE, "update", "http://get.example/app");
  tapOn(layout().downloadButton());
  EXPECT_EQ(browser_->opened(), (std::vector<std::string>{"http://get.example/app"}));
  // The download button arms the exit just as the notice button does.
  goToBackground();
  EXPECT_EQ(exits, 1);
}

TEST_F(UpdateViewTest, TheScreenTakesEveryTapFromTheScreensBeneath) {
  auto* below = stage().addChildAt(std::make_unique<platform::Sprite>(), 0);
  // Put at index 0, this sprite lies under the view and fills 960 by 640, so both taps would hit
  // it if the view let them through.
  below->graphics().beginFill(0xFF0000);
  below->graphics().drawRect(0, 0, 960, 640);
  below->graphics().endFill();
  int taps = 0;
  below->addEventListener(platform::MouseEvent::CLICK, [&taps](platform::Event&) { ++taps; });
  view->setData(UpdateView::TYPE_STOP, "stopped");
  h.tap(20, 20);
  h.tap(480, 320);
  EXPECT_EQ(taps, 0);
}

TEST_F(UpdateViewTest, ADisposedScreenNoLongerEndsTheApplication) {
  view->setData(UpdateView::TYPE_STOP, "stopped", "http://notice.example/");
  // The exit must be armed before dispose, or a count of 0 would prove nothing.
  tapOn(layout().noticeButton());
  view->dispose();
  goToBackground();
  EXPECT_EQ(exits, 0);
}

}  // namespace
