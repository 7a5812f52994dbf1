/*
 * Follows a share from its dialog through the social network's sign-in to the posts and the reward
 * claim, with a double for the network and a fake game server. The controller opens a dialog with
 * a prepared message; confirming closes it, asks for a sign-in if there is none yet, posts the
 * picture first when there is one, and then the feed. The tests fire the network's answers by hand
 * and wait on the harness, because parts of the flow end on later frames.
 */
#include <nlohmann/json.hpp>

#include "../../view/card/CardWidgetFixture.h"
#include "card/config/UrlConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/error/ErrorController.h"
#include "card/controller/social/PushController.h"
#include "card/model/user/UserInfo.h"
#include "card/view/dialog/DataLoading.h"
#include "card/view/social/ShareView.h"
#include "platform/display/TextField.h"
#include "platform/ports/FakeSocialNetwork.h"
#include "platform/ports/Ports.h"
#include "ria/utils/loader/HttpLoader.h"
#include "support/FakeHttpServer.h"

namespace cardwidget_test {
namespace {

using card::config::LanConfig;
using card::social::PushController;
using testsupport::FakeHttpServer;

class ShareTest : public CardWidgetTest {
 protected:
  void SetUp() override {
    CardWidgetTest::SetUp();
    auto fb = std::make_unique<platform::FakeSocialNetwork>();
    social = fb.get();
    platform::Ports::installSocial(std::move(fb));
    screen = stage().addNew<platform::Sprite>();
    card::dialog::DialogController::setMainClipSource([this] { return screen; });
    card::dialog::DataLoading::setRes({}, &stage());
    PushController::mainClipSource() = [this] { return screen; };
    card::config::UrlConfig::reset();
    // Set after the reset, which would otherwise put the default root back in place of the fake
    // server.
    card::config::UrlConfig::HTTPROOT = server.url("/");
    card::error::ErrorController::install();
    // Answers whatever a test has not set up itself, the reward claim included, with a success
    // that carries no data.
    server.setDefault(FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
    // Requests already open at this point are not the test's own; TearDown() waits only until the
    // count is back at this number.
    pendingBefore = ria::HttpLoader::pendingCount();
    auto& me = card::user::UserInfo::getInstance().userInfoVo;
    me.NickName = "Rowan";
    me.InviteCode = "RW7K2";
  }
  void TearDown() override {
    // Answers still on their way land before the server goes.
    h.runUntil([&] { return ria::HttpLoader::pendingCount() <= pendingBefore; });
    // Closed, with a frame to follow, while the stage and the network double are still there for
    // it to detach from.
    PushController::getInstance().closeAction();
    h.frame();
    PushController::mainClipSource() = {};
    // The port owned the double, so the social pointer is not to be used after this line.
    platform::Ports::installSocial(nullptr);
    card::dialog::DataLoading::resetForTests();
    card::config::UrlConfig::reset();
    CardWidgetTest::TearDown();
  }
  PushController& push() { return PushController::getInstance(); }
  // The text in the open dialog, or an empty string when no dialog is shown.
  std::string message() {
    auto* view = push().shareView();
    if (!view) return "";
    auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(view->getChildByName("ShareMc"));
    return dynamic_cast<platform::TextField*>(clip->getChildByName("txt_message"))->text();
  }
  // Taps the middle of the object's bounds in stage coordinates; the extra frame lets a reaction
  // that is put off to the next frame happen.
  void tapOn(const platform::DisplayObject* obj) {
    ASSERT_NE(obj, nullptr);
    const platform::Rectangle r = obj->getBounds(&stage());
    h.tap(r.x + r.width / 2, r.y + r.height / 2);
    h.frame();
  }
  // Counts the reward claims over the whole test, not just those of the latest share.
  size_t claims() {
    size_t n = 0;
    for (const auto& r : server.requests())
      if (r.param("do") == "AwardClear") ++n;
    return n;
  }
  platform::FakeSocialNetwork* social = nullptr;
  platform::Sprite* screen = nullptr;
  FakeHttpServer server;
  size_t pendingBefore = 0;
};

TEST_F(ShareTest, OnlyCardsOfFourStarsOrMoreAreOfferedAndASecondShareRefillsTheDialog) {
  // The argument is a card's id, not its number of stars: id 4 below is the five-star Demon of the
  // fixture's cards.
  push().cardSend(3);
  push().cardSend(999);
  EXPECT_EQ(push().shareView(), nullptr);
  push().cardSend(4);
  ASSERT_NE(push().shareView(), nullptr);
  auto* first = push().shareView();
  // Adds a card with Color 4, the lowest value still offered; the same 4 is filled into the
  // message as the number of stars.
  card::factory::VoFactory::initCard(Json::parse(R"({"data":{"Cards":[{"CardId":9,"CardName":"Elf","Color":4,"Race":2}]}})"));
  push().cardSend(9);
  // The same view object as before: an open dialog is refilled instead of a second one being laid
  // over it.
  EXPECT_EQ(push().shareView(), first);
  EXPECT_EQ(message(), LanConfig::replace(LanConfig::get("Push_facebook2"), 4, "Elf", "RW7K2", ""));
  EXPECT_EQ(push()._ImageName, "Elf");
  // The card's picture goes as JPEG.
  ASSERT_GT(push()._sendImage.size(), 3u);
  // A JPEG stream begins with the bytes FF D8 FF.
  EXPECT_EQ(push()._sendImage.substr(0, 3), std::string("\xFF\xD8\xFF"));
}

TEST_F(ShareTest, AMapShareSignsInUnderTheBarPostsTheFeedAndThenClaimsItsReward) {
  push().mapSend(31, "Iron Keep");
  ASSERT_NE(push().shareView(), nullptr);
  const std::string text = LanConfig::replace(LanConfig::get("Push_facebook3"), "Iron Keep", "RW7K2", "");
  EXPECT_EQ(message(), text);
  // Only asks for the sign-in here; nothing can be posted until the network answers with a user.
  push().shareAction(PushController::TYPE_COPY);
  EXPECT_EQ(push().shareView(), nullptr);
  // Not signed in: the network's own sign-in under the bar.
  ASSERT_EQ(social->viewLogins().size(), 1u);
  EXPECT_EQ(social->viewLogins()[0].permissions, std::vector<std::string>{"publish_actions"});
  const platform::Rectangle port = social->viewLogins()[0].viewPort;
  // The page starts at y = 100 and is 540 high, so it ends at 640 and leaves the top 100 to the
  // bar.
  EXPECT_EQ(std::vector<double>({port.x, port.y, port.width, port.height}), std::vector<double>({0, 100, 960, 540}));
  ASSERT_NE(push().loginBar(), nullptr);
  EXPECT_EQ(push().loginBar()->stage(), &stage());
  EXPECT_TRUE(card::dialog::DataLoading::isShown());
  // A failed sign-in has to clear up as much as a successful one: the bar and the loading display
  // both go, and no share is left half open.
  social->fireLoginFailed("cancelled");
  ASSERT_TRUE(h.runUntil([&] { return push().loginBar() == nullptr; }));
  h.frame();
  EXPECT_EQ(claims(), 0u) << "a cancelled login claims nothing";
  EXPECT_TRUE(social->posts().empty());
  EXPECT_FALSE(card::dialog::DataLoading::isShown());

  push().mapSend(31, "Iron Keep");
  push().shareAction(PushController::TYPE_COPY);
  // The user id given here becomes the first part of the post's path, "77/feed".
  social->fireLogin("77", "token");
  ASSERT_TRUE(h.runUntil([&] { return social->posts().size() == 1; }));
  EXPECT_EQ(push().loginBar(), nullptr);
  // No picture: the feed straight away.
  const auto& feed = social->posts()[0];
  EXPECT_EQ(feed.path, "77/feed");
  EXPECT_EQ(feed.field("message"), text);
  EXPECT_EQ(feed.field("link"), PushController::storeLink());
  EXPECT_EQ(feed.field("name"), LanConfig::get("Push_GameName"));
  // The claim follows the network's confirmation of the feed, not the sending of it, so the result
  // has to be fired before a claim can be expected.
  social->fireGraphResult("77/feed");
  ASSERT_TRUE(h.runUntil([&] { return claims() == 1; }));
  for (const auto& r : server.requests())
    if (r.param("do") == "AwardClear") {
      EXPECT_EQ(r.param("MapStageId"), "31");
    }
  // Already signed in: no second sign-in, the feed goes at once.
  push().mapSend(32, "Ash Vale");
  push().shareAction(PushController::TYPE_COPY);
  // The two sign-ins are the cancelled one and the successful one; this third share adds none.
  EXPECT_EQ(social->loginCount(), 2);
  EXPECT_EQ(push().loginBar(), nullptr);
  // Read without waiting, because with a sign-in at hand the feed is posted within shareAction()
  // itself.
  ASSERT_EQ(social->posts().size(), 2u);
  EXPECT_EQ(social->posts()[1].path, "77/feed");
}

TEST_F(ShareTest, ACardShareSendsThePhotoFirstAndTheFeedWhateverThePhotoAnswered) {
  push().cardSend(4);
  ASSERT_NE(push().shareView(), nullptr);
  // A copy, so the comparison with the posted photo does not depend on what the controller does
  // with its own field during the share.
  const std::string picture = push()._sendImage;
  ASSERT_FALSE(picture.empty());
  push().shareAction(PushController::TYPE_CARD);
  social->fireLogin("77", "token");
  ASSERT_TRUE(h.runUntil([&] { return social->posts().size() == 1; }));
  const auto& photo = social->posts()[0];
  EXPECT_EQ(photo.path, "77/photos");
  EXPECT_EQ(photo.field("source"), picture);
  EXPECT_EQ(photo.field("message"), "Demon");
  EXPECT_EQ(photo.field("fileName"), "Demon.jpg");
  // The type is worked out from the picture's bytes and not from the ".jpg" in the file name.
  EXPECT_EQ(photo.field("contentType"), PushController::pictureType(picture));
  // A refused photo still leads to the feed.
  social->fireGraphFailed("photo refused");
  // The feed is post number 2; it waits for the photo's answer, so it cannot be seen before the
  // failure is fired.
  ASSERT_TRUE(h.runUntil([&] { return social->posts().size() == 2; }));
  EXPECT_EQ(social->posts()[1].path, "77/feed");
  EXPECT_EQ(social->posts()[1].field("message"),
            LanConfig::replace(LanConfig::get("Push_facebook2"), 5, "Demon", "RW7K2", ""));
  social->fireGraphResult("77/feed");
  // The share is over once nothing of it listens any more.
  ASSERT_TRUE(h.runUntil([&] { return social->listenerCount(platform::SocialNetwork::GRAPH_RESULT) == 0; }));
  // The success text comes only after the feed's result, although the photo before it was refused.
  EXPECT_EQ(card::dialog::DialogController::getInstance().rememberedText(), LanConfig::get("Push_success"));
  EXPECT_FALSE(card::dialog::DataLoading::isShown());
  EXPECT_EQ(social->posts().size(), 2u) << "one photo, one feed";

  // A failed feed shows nothing and posts nothing more.
  push().cardSend(4);
  push().shareAction(PushController::TYPE_CARD);
  // Still signed in from the first share, so the photo goes out without another fireLogin(); it is
  // post 3, and the feed after it is post 4.
  ASSERT_TRUE(h.runUntil([&] { return social->posts().size() == 3; }));
  social->fireGraphResult("77/photos");
  ASSERT_TRUE(h.runUntil([&] { return social->posts().size() == 4; }));
  social->fireGraphFailed("feed refused");
  // With the last listener gone the failed share is over, so the counts below are final.
  ASSERT_TRUE(h.runUntil([&] { return social->listenerCount(platform::SocialNetwork::GRAPH_RESULT) == 0; }));
  EXPECT_FALSE(card::dialog::DataLoading::isShown());
  EXPECT_EQ(social->posts().size(), 4u);
  // Goes by the leading bytes: 89 followed by "PNG" for one, FF D8 FF for the other. The hex
  // escapes end where they should because P and J are not hex digits.
  EXPECT_EQ(PushController::pictureType("\x89PNG\r\n\x1a\n...."), "image/png");
  EXPECT_EQ(PushController::pictureType("\xff\xd8\xff\xe0JFIF"), "image/jpeg");
}

TEST_F(ShareTest, ClosingTheSignInBarEndsTheShareThere) {
  push().cardSend(4);
  push().shareAction(PushController::TYPE_CARD);
  ASSERT_NE(push().loginBar(), nullptr);
  // Closing the bar is the player's way out of the sign-in, and it has to take the loading display
  // along.
  tapOn(push().loginBar()->getChildByName("btn_close"));
  ASSERT_TRUE(h.runUntil([&] { return push().loginBar() == nullptr; }));
  EXPECT_FALSE(card::dialog::DataLoading::isShown());
  // A sign-in that still answers posts nothing.
  social->fireLogin("77", "token");
  // Two frames give a post that is put off to a later frame the chance to appear before the check.
  h.frame();
  h.frame();
  EXPECT_TRUE(social->posts().empty());
}

TEST_F(ShareTest, ATwitterInvitationShowsTheDialogAndPostsNothing) {
  push().friendSendByTwitter();
  ASSERT_NE(push().shareView(), nullptr);
  EXPECT_EQ(message(), LanConfig::replace(LanConfig::get("Push_twitter1"), "RW7K2", ""));
  // For this kind of share the dialog's confirmation just closes it: no sign-in is started and no
  // post is made.
  push().shareAction(PushController::TYPE_INSTALL);
  EXPECT_EQ(push().shareView(), nullptr);
  EXPECT_EQ(social->loginCount(), 0);
  EXPECT_TRUE(social->posts().empty());
}

}  // namespace
}  // namespace cardwidget_test
