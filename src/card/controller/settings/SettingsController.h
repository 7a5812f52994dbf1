#pragma once

#include "card/model/settings/SettingsInfo.h"
#include "ria/controller/Controller.h"

namespace card::settings {

// The device settings. So far it offers what the application shell calls
// (loading the saved settings at each login and the per-frame step) and the
// switches of music, effects and automatic fights; the settings screen
// comes with the settings feature.
class SettingsController : public ria::Controller<SettingsController> {
 public:
  // The switch kinds the settings screen sends.
  static constexpr int SETTINGS_OPEN_MUSIC = 0;
  static constexpr int SETTINGS_CLOSE_MUSIC = 1;
  static constexpr int SETTINGS_OPEN_AUDIO = 2;
  static constexpr int SETTINGS_CLOSE_AUDIO = 3;
  static constexpr int SETTINGS_OPEN_AUTO_FIGHT = 4;
  static constexpr int SETTINGS_CLOSE_AUTO_FIGHT = 5;
  static constexpr int SETTINGS_CHANGE_HEAD_ICON = 6;

  static const ria::ActionTable<SettingsController>& actions();

  // The one settings record.
  SettingsInfo& settingsInfo() const { return SettingsInfo::getInstance(); }

  // Copies the settings saved in the local store, if any, into the record.
  void init();
  // Per-frame step of the settings screen; there is no screen yet.
  void update() {}
  // Applies a switch and saves the whole record.
  void saveSettingsAction(int kind);
};

}  // namespace card::settings
