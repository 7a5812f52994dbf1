/*
 * Drives the detail popup for cards and runes through real taps and frames, and its lock button
 * through a local HTTP server. PopupTest gives the popup a screen to sit on and resets the shared
 * instance after each test; LockTest adds the server and the filter for failed answers. A test
 * sets a record, opens the popup and reads back the titles, panel fields, badge and button. The
 * lock test goes on to follow a tap into a request and the answer back into the record, the button
 * and the widget's mark.
 */
#include <nlohmann/json.hpp>

#include "CardWidgetFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/fight/FightController.h"
#include "card/util/slide/SlideEvent.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/card/CardMax.h"
#include "card/view/card/CardMiddle.h"
#include "card/view/card/ItemSkillView.h"
#include "card/view/dialog/DataLoading.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/FakeHttpServer.h"

namespace cardwidget_test {
namespace {

using card::card::CardMiddle;
using card::card::ItemManager;
using card::card::ItemSkillView;
using card::config::LanConfig;
using testsupport::FakeHttpServer;

class PopupTest : public CardWidgetTest {
 protected:
  // The base fixture comes first because the screen is added to its stage. Dialogs are then
  // pointed at that screen and the loading indicator at the stage, before a test can open
  // anything.
  void SetUp() override {
    CardWidgetTest::SetUp();
    screen = stage().addNew<platform::Sprite>();
    card::dialog::DialogController::setMainClipSource([this] { return screen; });
    card::dialog::DataLoading::setRes({}, &stage());
  }
  // The popup and the loading indicator are shared instances that outlive a test, so both are
  // reset while the stage they were attached to still exists.
  void TearDown() override {
    ItemSkillView::resetForTests();
    card::dialog::DataLoading::resetForTests();
    CardWidgetTest::TearDown();
  }
  ItemSkillView& popup() { return ItemSkillView::getInstance(); }
  std::vector<std::string> rowTitles() {
    std::vector<std::string> out;
    for (auto* r : popup().rows()) out.push_back(r->child<platform::TextField>("txt_skillName")->text());
    return out;
  }
  std::string panelText(const char* name) {
    auto* t = popup().panel() ? popup().panel()->child<platform::TextField>(name) : nullptr;
    return t ? (t->visible() ? t->text() : "<hidden>") : "<none>";
  }
  // The record is set before the popup is attached. Tests also call this while the popup is
  // already open, to swap in another record.
  void open(const std::any& record, bool isFight = false) {
    popup().setItemVo(record, isFight);
    ItemSkillView::addTo(*screen);
  }
  platform::Sprite* screen = nullptr;
};

TEST_F(PopupTest, CardRowsCarryTheirUnlockNotesAndTheBarMeasuresTheLevel) {
  open(card(4, {{"Level", 7}, {"Exp", 300}}));
  // The third skill unlocks at level 10, so at level 7 its row carries the note; the first two
  // rows have none.
  EXPECT_EQ(rowTitles(), (std::vector<std::string>{"Burn", "Guard", "Heal" + LanConfig::get("(强化10级时解锁)")}));
  EXPECT_EQ(panelText("txt_level"), "Lv. 7");
  EXPECT_EQ(panelText("txt_cardRace"), LanConfig::get("种族:") + ItemManager::RACE(4));
  EXPECT_EQ(panelText("txt_washTimes"), "<hidden>");
  // Exp is a running total, while the bar shows progress inside the level: 300 - 280 = 20 out of
  // 360 - 280 = 80.
  EXPECT_EQ(panelText("txt_exp"), "20/80");  // E(7) 280, E(8) 360
  EXPECT_EQ(popup().badge()->currentLabel(), "twoCardMax");
  EXPECT_TRUE(popup().badge()->visible());
  EXPECT_TRUE(dynamic_cast<card::card::CardMax*>(popup().item()));
  EXPECT_EQ(popup().item()->x(), 70);

  // Evolved at 12: the wash line and the evolution skill with its note.
  open(card(4, {{"Level", 12}, {"Evolution", 1}, {"SkillNew", "50"}, {"WashTime", 3}, {"Exp", 800}}));
  EXPECT_EQ(rowTitles().back(), "Rage" + LanConfig::get("强化15级时解锁"));
  EXPECT_EQ(panelText("txt_washTimes"), LanConfig::replace(LanConfig::get("maxCardwashTimes$0"), 3));
  // The same rule at level 12: 800 in total reads as 20, so the level starts at 780, and the span
  // of 130 puts the next one at 910.
  EXPECT_EQ(panelText("txt_exp"), "20/130");
  // Level 15 is the top for an evolved card, so "max" replaces the figures, and the evolution
  // skill loses its note because its unlock level is reached.
  open(card(4, {{"Level", 15}, {"Evolution", 1}, {"SkillNew", "50"}}));
  EXPECT_EQ(panelText("txt_exp"), "max");
  EXPECT_EQ(rowTitles().back(), "Rage");

  // Not evolved: no evolution row, max at 10; a total below the level's start
  // reads 0; NewSkill "0" adds nothing; a battle's card shows no bar.
  open(card(4, {{"Level", 10}, {"SkillNew", "50"}, {"NewSkill", "0"}}));
  EXPECT_EQ(rowTitles(), (std::vector<std::string>{"Burn", "Guard", "Heal"}));
  EXPECT_EQ(panelText("txt_exp"), "max");
  open(card(1, {{"Level", 3}, {"Exp", 5}}));
  EXPECT_EQ(panelText("txt_exp"), "0/40");
  EXPECT_FALSE(popup().badge()->visible());
  open(card(1, {{"Level", 3}}), true);
  EXPECT_EQ(panelText("txt_exp"), "<hidden>");
}

TEST_F(PopupTest, RuneConditionTextsAndNoBadge) {
  open(rune(1, {{"Level", 2}, {"Exp", 350}}));
  // A rune's first row holds its trigger condition instead of a skill; the skills follow it.
  EXPECT_EQ(rowTitles(), (std::vector<std::string>{LanConfig::get("发动条件"), "Quake", "Wave"}));
  auto* condition = popup().rows()[0]->child<platform::TextField>("txt_skillDesc");
  EXPECT_EQ(condition->text(), LanConfig::replace(LanConfig::get("$0时,发动$1(每局最多发动$2次)"), "Round 3", "Quake", 3));
  // Total 350 at level 2 reads as 50 of 300, so the level runs from 300 to 600.
  EXPECT_EQ(panelText("txt_exp"), "50/300");
  EXPECT_FALSE(popup().badge()->visible());
  open(rune(2));
  condition = popup().rows()[0]->child<platform::TextField>("txt_skillDesc");
  // Rune 2 takes the other sentence, which has no number of uses to fill in, while rune 1 above
  // names a limit of 3.
  EXPECT_EQ(condition->text(), LanConfig::replace(LanConfig::get("$0时,发动无限次$1"), "Always", "Wave"));
  // Runes reach "max" at level 4, well below the limits for cards.
  open(rune(1, {{"Level", 4}}));
  EXPECT_EQ(panelText("txt_exp"), "max");
}

TEST_F(PopupTest, ItClosesOutsideTheColumnAndOnATapInItAndStaysOpenBelowIt) {
  int stops = 0;
  // Added once before the first opening and still counting after the second, so listeners survive
  // a close. Each close must raise the event exactly once.
  popup().addEventListener(card::util::SlideEvent::SLIDE_STOP, [&](platform::Event&) { ++stops; });
  // Set by hand so that the first close has a paused fight to release.
  card::fight::FightController::getInstance().isPause = true;
  open(card(2));
  h.tap(700, 610);  // below the column, between its edges
  EXPECT_TRUE(popup().isOpen());
  h.tap(200, 300);  // on the large widget
  EXPECT_FALSE(popup().isOpen());
  EXPECT_FALSE(card::fight::FightController::getInstance().isPause);
  EXPECT_EQ(stops, 1);

  open(card(2));
  h.tap(600, 60);  // on the panel inside the column
  EXPECT_FALSE(popup().isOpen());
  EXPECT_EQ(stops, 2);
}

// Points the application's HTTP root at the fake server and installs the error controller, whose
// filter handles answers with a failing status. The URL settings are reset on both sides, so no
// later test keeps the address of this test's server.
class LockTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    card::config::UrlConfig::reset();
    card::config::UrlConfig::HTTPROOT = server.url("/");
    card::error::ErrorController::install();
  }
  void TearDown() override {
    card::config::UrlConfig::reset();
    PopupTest::TearDown();
  }
  FakeHttpServer server;
};

TEST_F(LockTest, ASuccessfulLockFlipsTheButtonAndTheMarkAndAFailedOneLeavesThem) {
  // One record is shared by the widget and the popup, so a lock confirmed in the popup can show on
  // both.
  auto copy = card(2, {{"UserCardId", 321}, {"Lock", 0}});
  auto middle = pool().getItem(copy, ItemManager::MIDDLE);
  auto* widget = dynamic_cast<CardMiddle*>(middle.get());
  open(copy);
  popup().showLockButton(copy->Lock, widget);
  // The button is named after the action it offers: an unlocked card shows the lock button and a
  // locked card the unlock button.
  ASSERT_EQ(popup().lockButton()->name(), "btn_lockCard");

  // A failed request: the answer filter takes it; nothing changes.
  server.answer("/card.php", FakeHttpServer::Answer::json(R"({"status":0})"));
  h.tap(860, 520);
  ASSERT_TRUE(h.runUntil([&] { return server.requestCount() >= 1; }));
  // The request carries the wanted state, not the current one: Lock is 0 here, so 1 is sent.
  EXPECT_EQ(server.requests()[0].param("Lock"), "1");
  EXPECT_EQ(server.requests()[0].param("UserCardId"), "321");
  h.runUntil([] { return !card::dialog::DataLoading::isShown(); });
  // A few extra frames after the loading indicator has gone give a late change time to show up
  // before the checks that nothing changed.
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_TRUE(popup().isOpen()) << "a tap on the button leaves the popup open";
  EXPECT_EQ(popup().lockButton()->name(), "btn_lockCard");
  EXPECT_EQ(copy->Lock, 0);

  server.answer("/card.php", FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
  h.tap(860, 520);
  // Waits on the record itself, which changes only after the successful answer; the button and the
  // mark are read after that.
  ASSERT_TRUE(h.runUntil([&] { return copy->Lock == 1; }));
  EXPECT_EQ(popup().lockButton()->name(), "btn_unlockCard");
  EXPECT_EQ(widget->lockMark()->bitmapData(), card::resource::BitmapResource::getEditLock());
  h.tap(860, 520);
  // The third request in all: index 0 failed, index 1 locked and index 2 unlocks, hence the
  // parameter 0 in the last one.
  ASSERT_TRUE(h.runUntil([&] { return server.requestCount() >= 3; }));
  EXPECT_EQ(server.requests()[2].param("Lock"), "0");
  ASSERT_TRUE(h.runUntil([&] { return copy->Lock == 0; }));
  EXPECT_EQ(popup().lockButton()->name(), "btn_lockCard");
  EXPECT_EQ(widget->lockMark()->bitmapData(), nullptr);
}

}  // namespace
}  // namespace cardwidget_test
