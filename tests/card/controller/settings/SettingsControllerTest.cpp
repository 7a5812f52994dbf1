#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "card/ShellFixture.h"
#include "card/controller/settings/SettingsController.h"
#include "card/model/settings/SettingsInfo.h"

using card::settings::SettingsController;
using card::settings::SettingsInfo;
using Json = platform::Json;

namespace {

class SettingsControllerTest : public shelltest::ShellTest {};

// Every switch the screen sends is written with the whole record, and the
// next run of the program reads the same values back; a stored record of
// the wrong kinds keeps the defaults.
TEST_F(SettingsControllerTest, SwitchesAreKeptInTheStoreAndSurviveARestart) {
  SettingsController::getInstance().init();
  EXPECT_TRUE(SettingsInfo::getInstance().isMusicOpen);
  EXPECT_FALSE(SettingsInfo::getInstance().isAutoFightOpen);
  SettingsInfo::getInstance().headIconList = {"10000", "204"};
  for (int kind : {SettingsController::SETTINGS_CLOSE_MUSIC, SettingsController::SETTINGS_CLOSE_AUDIO,
                   SettingsController::SETTINGS_OPEN_AUTO_FIGHT})
    SettingsController::getInstance().saveSettingsAction(kind);

  restart();
  EXPECT_TRUE(SettingsInfo::getInstance().isMusicOpen) << "a new run starts from the defaults";
  SettingsController::getInstance().init();
  const SettingsInfo& info = SettingsInfo::getInstance();
  EXPECT_FALSE(info.isMusicOpen);
  EXPECT_FALSE(info.isAudioOpen);
  EXPECT_TRUE(info.isAutoFightOpen);
  EXPECT_EQ(info.headIconList, (std::vector<std::string>{"10000", "204"}));

  // Logout's forgetting of the login leaves the device's settings.
  ria::ShareObjManager::getInstance().clearUserLoginInfo();
  SettingsController::getInstance().saveSettingsAction(SettingsController::SETTINGS_OPEN_MUSIC);
  restart();
  SettingsController::getInstance().init();
  EXPECT_TRUE(SettingsInfo::getInstance().isMusicOpen);
  EXPECT_FALSE(SettingsInfo::getInstance().isAudioOpen);

  ria::ShareObjManager::getInstance().saveSettingsInfo(Json{{"isMusicOpen", "no"}, {"headIconList", 5}});
  restart();
  SettingsController::getInstance().init();
  EXPECT_TRUE(SettingsInfo::getInstance().isMusicOpen);
  EXPECT_TRUE(SettingsInfo::getInstance().headIconList.empty());
}

}  // namespace
