#include <gtest/gtest.h>

#include "card/ShellFixture.h"
#include "card/model/settings/SettingsInfo.h"
#include "card/model/user/UserInfo.h"

using shelltest::ShellTest;
using Names = std::vector<std::string>;

namespace {
class ServiceHooksTest : public ShellTest {};
}  // namespace

// Once the main clip exists, the core's services reach the parts of the
// client they need.
TEST_F(ServiceHooksTest, TheCoresServicesReachTheSettingsTheStoreTheProfileAndTheBusyOverlay) {
  start();
  // Music and effects follow the player's settings.
  auto& settings = card::settings::SettingsInfo::getInstance();
  settings.isMusicOpen = false;
  card::resource::Sounds::playMusic(card::resource::Sounds::STAGE_MUSIC);
  EXPECT_TRUE(ria::SoundManager::getInstance().getActiveSounds().empty());
  settings.isMusicOpen = true;
  settings.isAudioOpen = false;
  card::resource::Sounds::playSound(card::resource::Sounds::ROUND_BUTTON);
  EXPECT_TRUE(ria::SoundManager::getInstance().getActiveSounds().empty());
  card::resource::Sounds::playMusic(card::resource::Sounds::STAGE_MUSIC);
  EXPECT_EQ(ria::SoundManager::getInstance().getActiveSounds(), Names{card::resource::Sounds::STAGE_MUSIC});

  // The device id is kept in the local store.
  const std::string udid = card::util::UDTool::UDID();
  EXPECT_EQ(ria::ShareObjManager::getInstance().getMac(), std::optional<std::string>(udid));

  // Advertising events for the logged-in player carry the profile's id.
  card::user::UserInfo::getInstance().userInfoVo.Uid = "777";
  card::util::VelmADServiceManager::instance().reportEvent(card::util::VelmADServiceManager::EvtName_Login);
  ASSERT_FALSE(ads->events().empty());
  EXPECT_EQ(ads->events().back().values.at("userId"), "777");

  // The utility extension's pages and the passport's failures work the
  // keyed busy overlay on the stage.
  card::util::AndroidANE& ane = card::util::AndroidANE::getInstance();
  ane.openService();
  ane.loadUrl("https://forum.test/", nullptr);
  EXPECT_TRUE(card::dialog::DataLoading::isShown("default"));
  // The page's report takes it down again.
  h.frame();
  h.frame();
  EXPECT_FALSE(card::dialog::DataLoading::isShown("default"));
  card::util::PassportHttp::getInstance().callMethod("startGameJson", platform::Json::object(),
                                                     [](const std::string&) {});
  ASSERT_TRUE(h.runUntil([] { return card::util::PassportHttp::getInstance().pendingCount() == 0; }));
  // Its address came from the start-up's passport root.
  ASSERT_EQ(server.requestsTo("/pass/pp/httpService.do").size(), 1u);
}
