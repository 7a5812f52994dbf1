#include "card/controller/settings/SettingsController.h"

#include <algorithm>

#include "card/resource/Sounds.h"
#include "ria/utils/managers/ShareObjManager.h"
#include "ria/utils/managers/SoundManager.h"

namespace card::settings {

const ria::ActionTable<SettingsController>& SettingsController::actions() {
  static const ria::ActionTable<SettingsController> table{
      RIA_OP(saveSettingsAction),
  };
  return table;
}

void SettingsController::init() {
  const platform::Json* stored = ria::ShareObjManager::getInstance().loadSettingsInfo();
  settingsInfo().load(stored ? *stored : platform::Json());
}

void SettingsController::saveSettingsAction(int kind) {
  SettingsInfo& info = settingsInfo();
  ria::SoundManager& sounds = ria::SoundManager::getInstance();
  switch (kind) {
    case SETTINGS_OPEN_MUSIC: {
      info.isMusicOpen = true;
      // Straight through the sound manager: the music is switched on by
      // the player, so nothing gates it.
      std::vector<std::string> playing = sounds.getActiveSounds();
      if (std::find(playing.begin(), playing.end(), resource::Sounds::STAGE_MUSIC) == playing.end())
        sounds.play(resource::Sounds::STAGE_MUSIC, ria::SoundManager::LOOP_ENDLESS);
      break;
    }
    case SETTINGS_CLOSE_MUSIC:
      info.isMusicOpen = false;
      sounds.stopAll();
      break;
    case SETTINGS_OPEN_AUDIO:
      info.isAudioOpen = true;
      break;
    case SETTINGS_CLOSE_AUDIO:
      info.isAudioOpen = false;
      break;
    case SETTINGS_OPEN_AUTO_FIGHT:
      info.isAutoFightOpen = true;
      break;
    case SETTINGS_CLOSE_AUTO_FIGHT:
      info.isAutoFightOpen = false;
      break;
    default:
      break;
  }
  ria::ShareObjManager::getInstance().saveSettingsInfo(info.toJson());
}

}  // namespace card::settings
