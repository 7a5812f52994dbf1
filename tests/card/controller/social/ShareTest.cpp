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
    card::config::UrlConfig::HTTPROOT = server.url("/");
    card::error::ErrorController::install();
    server.setDefault(FakeHttpServer::Answer::json(R"({"status":1,"data":{}})"));
    pendingBefore = ria::HttpLoader::pendingCount();
    auto& me = card::user::UserInfo::getInstance().userInfoVo;
    me.NickName = "Rowan";
    me.InviteCode = "RW7K2";
  }
  void TearDown() override {
    // Answers still on their way land before the server goes.
    h.runUntil([&] { return ria::HttpLoader::pendingCount() <= pendingBefore; });
    PushController::getInstance().closeAction();
    h.frame();
    PushController::mainClipSource() = {};
    platform::Ports::installSocial(nullptr);
    card::dialog::DataLoading::resetForTests();
    card::config::UrlConfig::reset();
    CardWidgetTest::TearDown();
  }
  PushController& push() { return PushController::getInstance(); }
  std::string message() {
    auto* view = push().shareView();
    if (!view) return "";
    auto* clip = dynamic_cast<platform::DisplayObjectContainer*>(view->getChildByName("ShareMc"));
    return dynamic_cast<platform::TextField*>(clip->getChildByName("txt_message"))->text();
  }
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
  push().cardSend(3);
  push().cardSend(999);
  EXPECT_EQ(push().shareView(), nullptr);
  push().cardSend(4);
  ASSERT_NE(push().shareView(), nullptr);
  auto* first = push().shareView();
  card::factory::VoFactory::initCard(Json::parse(R"({"data":{"Cards":[{"CardId":9,"CardName":"Elf","Color":4,"Race":2}]}})"));
  push().cardSend(9);
  EXPECT_EQ(push().shareView(), first);
  EXPECT_EQ(message(), LanConfig::replace(LanConfig::get("Push_facebook2"), 4, "Elf", "RW7K2", ""));
  EXPECT_EQ(push()._ImageName, "Elf");
  // The card's picture goes as JPEG.
  ASSERT_GT(push()._sendImage.size(), 3u);
  EXPECT_EQ(push()._sendImage.substr(0, 3), std::string("\xFF\xD8\xFF"));
}

TEST_F(ShareTest, AMapShareClaimsItsRewardOnlyOnceThePostHasGoneOut) {
  push().mapSend(31, "Iron Keep");
  ASSERT_NE(push().shareView(), nullptr);
  EXPECT_EQ(message(), LanConfig::replace(LanConfig::get("Push_facebook3"), "Iron Keep", "RW7K2", ""));
  push().shareAction(PushController::TYPE_COPY);
  EXPECT_EQ(push().shareView(), nullptr);
  EXPECT_EQ(social->loginCount(), 1);
  social->fireLoginFailed("cancelled");
  h.frame();
  h.frame();
  EXPECT_EQ(claims(), 0u) << "a cancelled login claims nothing";
  EXPECT_FALSE(card::dialog::DataLoading::isShown());

  push().mapSend(31, "Iron Keep");
  push().shareAction(PushController::TYPE_COPY);
  social->fireLogin("77", "token");
  h.frame();
  ASSERT_EQ(social->shares().size(), 1u);
  EXPECT_EQ(social->shares()[0].message, LanConfig::replace(LanConfig::get("Push_facebook3"), "Iron Keep", "RW7K2", ""));
  EXPECT_EQ(social->shares()[0].link, PushController::storeLink());
  social->fireShareComplete();
  h.frame();
  ASSERT_TRUE(h.runUntil([&] { return claims() == 1; }));
  for (const auto& r : server.requests())
    if (r.param("do") == "AwardClear") {
      EXPECT_EQ(r.param("MapStageId"), "31");
    }
  // Already signed in: no second login.
  push().mapSend(32, "Ash Vale");
  push().shareAction(PushController::TYPE_COPY);
  EXPECT_EQ(social->loginCount(), 2);
  EXPECT_EQ(social->shares().size(), 2u);
}

TEST_F(ShareTest, ATwitterInvitationShowsTheDialogAndPostsNothing) {
  push().friendSendByTwitter();
  ASSERT_NE(push().shareView(), nullptr);
  EXPECT_EQ(message(), LanConfig::replace(LanConfig::get("Push_twitter1"), "RW7K2", ""));
  push().shareAction(PushController::TYPE_INSTALL);
  EXPECT_EQ(push().shareView(), nullptr);
  EXPECT_EQ(social->loginCount(), 0);
  EXPECT_TRUE(social->shares().empty());
}

}  // namespace
}  // namespace cardwidget_test
