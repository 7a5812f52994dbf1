/*
 * Drives the help topics and the update notes from the menu's buttons, with taps and drags on the
 * stage and a fake game server for the notes. Each test opens the menu after a login, taps one
 * button, then reads the list from the controller's `screens.view` and an opened row from
 * `screens.detail`. A test that needs update notes sets the server's answer before it taps the
 * button that asks for them.
 */
#include <gtest/gtest.h>

#include "card/controller/help/HelpController.h"
#include "card/controller/main/LobbyFixture.h"
#include "card/controller/menu/MenuController.h"
#include "card/res/menu/MenuUIMc.h"
#include "card/view/menu/MenuView.h"

using card::help::HelpController;
using card::help::UpdateController;
using Json = platform::Json;

namespace {

class HelpControllerTest : public lobbytest::LobbyTest {
 protected:
  // The menu goes first, while the lobby fixture it was opened on is still set up.
  void TearDown() override {
    card::menu::MenuController::getInstance().dispose();
    LobbyTest::TearDown();
  }
  void openMenu() {
    login();
    card::menu::MenuController::getInstance().showUI();
    h.frame();
  }
  // Waits until no request is in flight, then runs one more frame before the caller looks at the
  // screen. A failed ASSERT here leaves only this helper and the test runs on, so callers check
  // the list for null themselves.
  void tapMenu(const char* button) {
    tapOn(card::menu::MenuController::getInstance().menuView->mc_menuUI()->getChildByName(button));
    ASSERT_TRUE(h.runUntil([&] { return !ria::HttpLoader::pendingCount(); }));
    h.frame();
  }
  // Null when the child is missing or is no container; the callers use the result unchecked.
  platform::DisplayObjectContainer* rows(platform::DisplayObjectContainer* list) {
    return dynamic_cast<platform::DisplayObjectContainer*>(list->getChildByName("rows"));
  }
  // The update notes the fake server lists: whatever the list holds when asked.
  void serveRecords(const Json& records) {
    // The handler keeps a reference to the caller's list, so pass a local that outlives the last
    // request, never a temporary.
    server.answerWith("/game/record.php", [&records](const testsupport::FakeHttpServer::Request&) {
      return testsupport::FakeHttpServer::Answer::json(
          Json{{"status", 1}, {"data", {{"UpdateRecords", records}}}}.dump());
    });
  }
  std::string text(platform::DisplayObjectContainer* screen, const char* name) {
    auto* t = dynamic_cast<platform::TextField*>(screen->getChildByName(name));
    return t ? t->text() : "<none>";
  }
};

TEST_F(HelpControllerTest, HelpListsTheTopicsAndARowOpensItsTextAboveTheMenuUntilBack) {
  openMenu();
  tapMenu("btn_help");
  auto* list = HelpController::getInstance().screens.view.get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->rowCount(), HelpController::HELPLIST().size());
  tapOn(rows(list)->getChildAt(1));
  h.frame();
  auto* detail = HelpController::getInstance().screens.detail.get();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(text(detail, "txt_title"), HelpController::HELPLIST()[1].title);
  tapOn(detail->getChildByName("btn_back"));
  h.frame();
  EXPECT_FALSE(HelpController::getInstance().screens.detail);
  ASSERT_TRUE(HelpController::getInstance().screens.view);
  tapOn(list->getChildByName("btn_back"));
  h.frame();
  EXPECT_FALSE(HelpController::getInstance().screens.view);
  EXPECT_TRUE(card::menu::MenuController::getInstance().menuView) << "the menu stays underneath";
}

TEST_F(HelpControllerTest, UpdateNotesShowTheServersRecordsInOrderAndNoneForAnEmptyList) {
  // Both titles are equal, so only the content shows that the second row opened the second record.
  Json records = Json::array({{{"Title", "1.8"}, {"Content", "first"}}, {{"Title", "1.8"}, {"Content", "second"}}});
  serveRecords(records);
  openMenu();
  tapMenu("btn_updateRecord");
  auto* list = UpdateController::getInstance().screens.view.get();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->rowCount(), 2u);
  tapOn(rows(list)->getChildAt(1));
  h.frame();
  auto* detail = UpdateController::getInstance().screens.detail.get();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(text(detail, "txt_content"), "second");
  UpdateController::getInstance().backAction(detail);
  UpdateController::getInstance().backAction(list);
  // The handler sees this change through its reference, so the next tap is answered with no
  // records; the list screen must still open.
  records = Json::array();
  tapMenu("btn_updateRecord");
  ASSERT_TRUE(UpdateController::getInstance().screens.view);
  EXPECT_EQ(UpdateController::getInstance().screens.view->rowCount(), 0u);
}

TEST_F(HelpControllerTest, DragsScrollTheListWithoutOpeningARowAndMoveTheBodyALineEvery15Units) {
  Json records = Json::array();
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += "line " + std::to_string(i) + "\n";
  for (int i = 0; i < 14; ++i) records.push_back({{"Title", "Note " + std::to_string(i)}, {"Content", longText}});
  serveRecords(records);
  openMenu();
  tapMenu("btn_updateRecord");
  auto* list = UpdateController::getInstance().screens.view.get();
  ASSERT_NE(list, nullptr);
  // Moves in ten steps with a frame after each: from 560 to 260 that is 30 units a frame.
  auto drag = [&](double fromY, double toY) {
    stage().mouseMove(480, fromY);
    stage().mouseDown(480, fromY);
    h.frame();
    for (int i = 1; i <= 10; ++i) {
      stage().mouseMove(480, fromY + (toY - fromY) * i / 10);
      h.frame();
    }
    stage().mouseUp(480, toY);
    h.advance(100);
  };
  drag(560, 260);
  EXPECT_LT(list->rowsOffset(), -100) << "the rows follow the finger up";
  EXPECT_FALSE(UpdateController::getInstance().screens.detail) << "a drag opens no row";
  h.advance(3000);
  EXPECT_LE(list->rowsOffset(), 0);

  // Back at the top, a short tap opens the row under it.
  drag(200, 700);
  h.advance(3000);
  EXPECT_NEAR(list->rowsOffset(), 0, 0.5) << "it springs back to the top";
  tapOn(rows(list)->getChildAt(0));
  auto* detail = UpdateController::getInstance().screens.detail.get();
  ASSERT_NE(detail, nullptr);
  auto* body = detail->body();
  // Room for more than the four lines expected below, so the end of the text can't cut the scroll
  // short.
  ASSERT_GT(body->maxScrollV(), 5);
  EXPECT_EQ(body->scrollV(), 1);
  drag(500, 440);
  EXPECT_GE(body->scrollV(), 4) << "60 units of drag move the text by about four lines";
  EXPECT_LE(body->scrollV(), body->maxScrollV());
}

}  // namespace
