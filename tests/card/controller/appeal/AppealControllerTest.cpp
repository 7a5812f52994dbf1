/*
 * Drives the appeal feature from the lobby's menu to the ticket list, one ticket's conversation
 * and the write screen with its pictures, all against a fake HTTP server. The fixture scripts two
 * addresses, the ticket service and the picture store, and the tests judge the client by the
 * requests that arrived as much as by what the views show. Every test goes in through
 * openTickets(), and after a tap that sends something it has to settle() before it looks at
 * requests or views. The controllers and the settings are shared by the whole process, so
 * TearDown() clears what a test left in them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "card/controller/appeal/AppealController.h"
#include "card/controller/main/LobbyFixture.h"
#include "card/controller/menu/MenuController.h"
#include "card/res/appeal/AppealMc.h"
#include "card/res/menu/MenuUIMc.h"
#include "card/util/AndroidANE.h"
#include "card/util/DesktopGallery.h"
#include "card/util/slide/VerticalAchSlide.h"
#include "card/view/appreal/AppealInputView.h"
#include "card/view/appreal/AppealViews.h"
#include "card/view/dialog/InfoView.h"
#include "card/view/menu/MenuView.h"
#include "platform/core/Settings.h"
#include "platform/display/TextField.h"

using card::appeal::AppealController;
using Json = platform::Json;
using testsupport::FakeHttpServer;

namespace {

// The scripted answers read tickets_ and failBad_ when a request arrives, under mutex_, so a test
// changes the server's behaviour by changing a member and needs no new handler.
class AppealTest : public lobbytest::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // Only GetTickets gets real data. Reading, deleting and adding share the path and get a plain
    // success, so a test checks them by counting requests, and a deleted ticket is still in the
    // next list.
    server.answerWith("/game/ticket.php", [this](const FakeHttpServer::Request& r) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (r.query.find("do=GetTickets") != std::string::npos)
        return FakeHttpServer::Answer::json(Json{{"status", 1}, {"data", tickets_}}.dump());
      return FakeHttpServer::Answer::json(R"({"status":1,"data":{}})");
    });
    // The ticket service's picture store: a file whose name holds "bad" is refused.
    server.answerWith("/upload.php", [this](const FakeHttpServer::Request& r) {
      std::lock_guard<std::mutex> lock(mutex_);
      const std::string name = r.files.empty() ? "" : r.files[0].first;
      // rfind() with position 0 can match only at the start, so "bad.png" is refused as long as
      // failBad_ is set. The refusal is status 1, the very number that means success at the ticket
      // service.
      if (name.rfind("bad", 0) == 0 && failBad_) return FakeHttpServer::Answer::json(R"({"status":1,"message":"refused"})");
      // Success is 0 here, sent as the text "0" for a.png and as a number for the others, so both
      // forms are covered. The id is made from the name: b.png gets "id-b.png".
      return FakeHttpServer::Answer::json(Json{{"status", name == "a.png" ? Json("0") : Json(0)},
                                               {"data", {{"id", "id-" + name}}}}
                                              .dump());
    });
    std::string host = server.url("/");
    // The setting takes host and port alone, so the scheme up to "//" and the closing slash are
    // cut off.
    host = host.substr(host.find("//") + 2);
    host.pop_back();
    platform::Settings::instance().set(card::util::AndroidANE::UPLOAD_HOST_SETTING, host);
    set([&] { profile_["NewEmail"] = 1; });
  }
  // The controllers go first, while the server and stage of the base fixture still exist. The two
  // settings are erased because the next test would otherwise find this server's host and the last
  // picked file.
  void TearDown() override {
    AppealController::getInstance().setNullAction();
    card::menu::MenuController::getInstance().dispose();
    auto& s = platform::Settings::instance();
    s.erase(card::util::AndroidANE::UPLOAD_HOST_SETTING);
    s.erase(card::util::DesktopGallery::FILE_SETTING);
    LobbyTest::TearDown();
  }
  AppealController& c() { return AppealController::getInstance(); }
  // Waits until neither the loader nor the shared client has a request open, then runs on a little
  // so the views can take the answers. A failed ASSERT in here leaves only this helper: the test
  // is marked failed, but its next lines still run.
  void settle() {
    ASSERT_TRUE(h.runUntil([&] { return !ria::HttpLoader::pendingCount() && !platform::HttpClient::shared().pending(); }));
    h.advance(100);
  }
  void openTickets() {
    login();
    card::menu::MenuController::getInstance().showUI();
    h.frame();
    tapOn(card::menu::MenuController::getInstance().menuView->mc_menuUI()->getChildByName("btn_appeal"));
    settle();
    ASSERT_NE(c().mailListView.get(), nullptr);
  }
  // Looks in the query, not the body, and returns copies of all matching requests since the test
  // began. A step in the middle of a test therefore has to compare with a count taken before it.
  std::vector<FakeHttpServer::Request> sent(const char* what) {
    std::vector<FakeHttpServer::Request> out;
    for (const auto& r : server.requestsTo("/game/ticket.php"))
      if (r.query.find(what) != std::string::npos) out.push_back(r);
    return out;
  }
  card::dialog::InfoView* box() { return dynamic_cast<card::dialog::InfoView*>(stage().findByName("InfoView")); }
  std::string tipText() {
    auto* t = stage().findByName("TipView");
    if (!t) return "<none>";
    return allText(*dynamic_cast<platform::DisplayObjectContainer*>(t));
  }
  void dismissTip() {
    if (auto* t = stage().findByName("TipView")) tapOn(t);
  }
  // A picture file picked in the gallery.
  void pick(const std::string& name) {
    const std::string path = dir_ + "/" + name;
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the gallery is opened. Its content carries the name, which lets a test tell whose
    // bytes were uploaded.
    std::ofstream(path, std::ios::binary) << "PNG-bytes-of-" << name;
    platform::Settings::instance().set(card::util::DesktopGallery::FILE_SETTING, path);
    tapOn(c().appealMainView->ui()->getChildByName("btn_openGallery"));
    h.advance(100);
  }
  // The second settle() catches requests that were only started while the first one was running on
  // after its wait, such as the next link of the upload chain.
  void send() {
    tapOn(c().appealMainView->ui()->getChildByName("btn_send"));
    settle();
    settle();
  }

  // Ticket 7 has Status 0 and is the unread one, in step with the NewEmail of 1 set in SetUp();
  // ticket 8 has been read.
  Json tickets_ = Json::array({{{"TicketPostId", 7}, {"Title", "Lost cards"}, {"AddDate", "2016-07-01"},
                                {"Status", 0}, {"Content", "<b>We</b> refunded you.<script>x()</script>"}},
                               {{"TicketPostId", 8}, {"Title", "Energy"}, {"AddDate", "2016-06-20"}, {"Status", 1},
                                {"Content", "Read"}}});
  bool failBad_ = true;
};

TEST_F(AppealTest, TheListMarksUnreadTicketsAndOpeningOneLowersTheCountAndShowsOnlyTheSmallHtmlSet) {
  openTickets();
  auto* list = c().mailListView->list();
  ASSERT_EQ(list->currentItems.size(), 2u);
  auto* first = dynamic_cast<platform::DisplayObjectContainer*>(list->currentItems[0]);
  EXPECT_TRUE(first->getChildByName("mc_newIcon")->visible());
  EXPECT_FALSE(dynamic_cast<platform::DisplayObjectContainer*>(list->currentItems[1])->getChildByName("mc_newIcon")->visible());

  tapOn(first);
  settle();
  // SetUp() put the count at 1, so opening the one unread ticket brings it to 0.
  EXPECT_EQ(record().NewEmail, 0);
  ASSERT_EQ(sent("do=ReadTicket").size(), 1u);
  EXPECT_NE(sent("do=ReadTicket")[0].body.find("TicketPostId=7"), std::string::npos);
  auto* view = c().mailContainerView.get();
  ASSERT_TRUE(view && view->visible());
  ASSERT_NE(view->content(), nullptr);
  EXPECT_EQ(view->content()->text(), "We refunded you.<script>x()</script>") << "other tags show as text";

  // The list was already fetched on opening, so the checks below count from here: one more after
  // the single delete, two more after deleting all.
  const size_t lists = sent("do=GetTickets").size();
  tapOn(view->ui()->getChildByName("btn_delete"));
  settle();
  ASSERT_EQ(sent("do=DeleteTicket").size(), 1u);
  EXPECT_EQ(sent("do=GetTickets").size(), lists + 1) << "a delete asks for the list again";
  EXPECT_FALSE(view->visible());

  tapOn(c().mailListView->ui()->getChildByName("btn_delAll"));
  ASSERT_NE(box(), nullptr);
  // Deleting all asks first. CANCEL must send nothing, which is why the same button is tapped a
  // second time for OK, with the box looked up afresh.
  tapOn(box()->findByName("CANCEL"));
  EXPECT_TRUE(sent("do=DeleteAllTickets").empty());
  tapOn(c().mailListView->ui()->getChildByName("btn_delAll"));
  tapOn(box()->findByName("OK"));
  settle();
  EXPECT_EQ(sent("do=DeleteAllTickets").size(), 1u);
  EXPECT_EQ(sent("do=GetTickets").size(), lists + 2);

  tapOn(c().mailListView->ui()->getChildByName("btn_returnBtn"));
  h.frame();
  EXPECT_EQ(c().mailListView.get(), nullptr) << "leaving the list closes the feature";
  EXPECT_NE(card::menu::MenuController::getInstance().menuView.get(), nullptr);
}

TEST_F(AppealTest, TheTextPanelHoldsTheWholeConversationAndTheBodyFollowsTheLineBeingTyped) {
  std::string conversation;
  for (int i = 1; i <= 30; ++i) conversation += "<b>Line</b> " + std::to_string(i) + "<br>";
  // Has to be set before openTickets(), since that is when the client fetches the list with its
  // contents.
  tickets_[0]["Content"] = conversation;
  openTickets();
  tapOn(c().mailListView->list()->currentItems[0]);
  settle();
  // The conversation: read-only display text in the panel, which is as tall
  // as the text, the window scrolling over it.
  platform::TextField* content = c().mailContainerView->content();
  ASSERT_NE(content, nullptr);
  auto* panel = dynamic_cast<card::appeal::AppealInputView*>(content->parent()->parent());
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->findByName("appeal_inputMessageContainer"), nullptr);
  EXPECT_EQ(content->type(), platform::TextFieldType::Dynamic);
  EXPECT_FALSE(content->selectable());
  EXPECT_GT(content->textHeight(), card::appeal::AppealInputView::kHeight);
  EXPECT_DOUBLE_EQ(content->height(), content->textHeight() + 5);
  EXPECT_EQ(content->text().substr(0, 7), "Line 1\n");
  tapOn(c().mailContainerView->ui()->getChildByName("btn_returnBtn"));
  settle();

  // The body: the panel's field in a window of 780 by 370 that keeps the
  // line being typed in view.
  tapOn(c().mailListView->ui()->getChildByName("btn_appeal"));
  auto* write = c().appealMainView.get();
  ASSERT_NE(write, nullptr);
  platform::TextField* body = write->body();
  auto* window = dynamic_cast<card::util::VerticalAchSlide*>(body->parent());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->maskRect.width, 780);
  EXPECT_EQ(window->maskRect.height, 370);
  EXPECT_EQ(body->name(), "txt_inputContainer");
  EXPECT_EQ(body->type(), platform::TextFieldType::Input);
  // The order matters, because one field goes through all three. The last case shows that a field
  // grown for 40 lines takes its full window height again when the text shrinks to 2.
  const struct {
    int lines;
    bool scrolled;
  } cases[] = {{3, false}, {40, true}, {2, false}};
  for (const auto& k : cases) {
    std::string text = "My cards";
    for (int i = 1; i < k.lines; ++i) text += "\nline " + std::to_string(i);
    body->setText(text);
    // Dispatched by hand so that the text set above counts as typed.
    body->dispatchEvent(platform::Event(platform::Event::CHANGE));
    h.frame();
    EXPECT_EQ(body->getTextFormat().size.value_or(0), 24) << k.lines;
    if (k.scrolled) {
      EXPECT_DOUBLE_EQ(body->height(), body->textHeight() + 5) << k.lines;
      // The lower edge of the window meets the lower edge of the field. With the field at y 0 and
      // a text 1000 high, the field is 1005 high and the mask has to start at 635.
      EXPECT_DOUBLE_EQ(window->maskRect.y + 370, body->y() + body->height()) << "the last line stands at the bottom";
    } else {
      EXPECT_GE(body->height(), 370) << k.lines;
    }
  }
  tapOn(write->ui()->getChildByName("btn_returnBtn"));
  h.frame();
  EXPECT_EQ(body->text(), "");
  EXPECT_DOUBLE_EQ(body->height(), 370);
}

TEST_F(AppealTest, PicturesAreUploadedInAChainAndTheTicketGoesOutOnlyWhenEachHasAnId) {
  openTickets();
  tapOn(c().mailListView->ui()->getChildByName("btn_appeal"));
  ASSERT_NE(c().appealMainView.get(), nullptr);
  // Four picks leave three pictures, in the order bad, b, a, because the second b.png is dropped.
  // The upload order and the indexes into imageSaved below rest on this order.
  pick("bad.png");
  pick("b.png");
  pick("b.png");
  pick("a.png");
  ASSERT_EQ(c().appealMainView->imageSaved.size(), 3u) << "the same picture is held once";
  pick("d.png");
  EXPECT_EQ(tipText(), "A message can carry at most three pictures.|Tap anywhere to close|");
  dismissTip();
  EXPECT_EQ(c().appealMainView->imageSaved.size(), 3u);

  c().appealMainView->title()->setText("Help");
  c().appealMainView->body()->setText("My cards are gone.");
  send();
  EXPECT_EQ(server.requestsTo("/upload.php").size(), 3u) << "a failed picture does not stop the others";
  EXPECT_TRUE(sent("do=AddTicket").empty());
  ASSERT_EQ(server.requestsTo("/upload.php")[1].files.size(), 1u);
  EXPECT_EQ(server.requestsTo("/upload.php")[1].files[0].second, "PNG-bytes-of-b.png") << "the file itself goes up";
  EXPECT_EQ(tipText(), "A picture could not be uploaded; the message was not sent.|Tap anywhere to close|");
  dismissTip();
  auto& saved = c().appealMainView->imageSaved;
  EXPECT_TRUE(saved[0]->ui()->getChildByName("btn_plus")->visible()) << "a failed picture can be removed";
  EXPECT_FALSE(saved[1]->ui()->getChildByName("btn_plus")->visible());
  EXPECT_EQ(saved[2]->imageId, "id-a.png") << "status \"0\" as a text counts too";

  set([&] { failBad_ = false; });
  send();
  // The three uploads of the first attempt plus one: b.png and a.png kept their ids and are not
  // sent again.
  EXPECT_EQ(server.requestsTo("/upload.php").size(), 4u) << "only the failed picture goes again";
  ASSERT_EQ(sent("do=AddTicket").size(), 1u);
  const std::string body = sent("do=AddTicket")[0].body;
  // The ids follow the order of picking, not of uploading, so bad.png stands first although it got
  // its id last. %2C is the encoded comma between them.
  EXPECT_NE(body.find("PicId=id-bad.png%2Cid-b.png%2Cid-a.png"), std::string::npos) << body;
  EXPECT_NE(body.find("Title=Help"), std::string::npos);
  EXPECT_EQ(tipText(), "Your message has been sent.|Tap anywhere to close|");
  EXPECT_TRUE(c().appealMainView->imageSaved.empty());
  EXPECT_EQ(c().appealMainView->body()->text(), "");
  EXPECT_TRUE(c().appealMainView->visible()) << "the write screen stays open";
}

TEST_F(AppealTest, ATicketWithoutPicturesSendsAnEmptyPictureList) {
  openTickets();
  tapOn(c().mailListView->ui()->getChildByName("btn_appeal"));
  send();
  ASSERT_EQ(sent("do=AddTicket").size(), 1u);
  EXPECT_EQ(sent("do=AddTicket")[0].param("PicId"), "");
  // The raw body shows that the key itself goes out, with nothing after it.
  EXPECT_NE(sent("do=AddTicket")[0].body.find("PicId="), std::string::npos);
  dismissTip();
  tapOn(c().appealMainView->ui()->getChildByName("btn_returnBtn"));
  // The write screen is only hidden here and its view still exists, unlike the list, whose view is
  // gone once it is left.
  EXPECT_FALSE(c().appealMainView->visible());
  EXPECT_TRUE(c().mailListView->visible());
}

}  // namespace
