#pragma once
#include <functional>
#include <string>

namespace card::resource {

// The game's sound ids and their gate: music plays only while the player's
// music setting is on, effects only while the effects setting is on.
class Sounds {
 public:
  static constexpr const char* BATTLE_MUSIC = "sound_battleMusic";
  static constexpr const char* STAGE_MUSIC = "sound_stageMusic";
  static constexpr const char* SOUND_CORPS_BATTLE = "sd_CorpsBattleBg";
  static constexpr const char* ROUND_BUTTON = "sound_roundBottonSound";
  static constexpr const char* CLOSE_VIEW = "sound_closeViewSound";
  static constexpr const char* CARD_OPERATE = "sound_cardOperateSound";
  static constexpr const char* SOUND_FIGHT_SUCCESS = "sound_fightSuccess";
  static constexpr const char* SOUND_FIGHT_FAIL = "sound_fightFail";
  static constexpr const char* SOUND_DICOMPOSE = "sound_dicompose";
  static constexpr const char* OPEN_VIEW = "sound_openViewSound";
  static constexpr const char* CG_MUSIC = "sound_CGMusic";
  // Battle actions play "SKILL_SOUND_" followed by the action's sound number.
  static constexpr const char* SKILL_SOUND_PREFIX = "SKILL_SOUND_";
  static std::string skillSound(int number) { return SKILL_SOUND_PREFIX + std::to_string(number); }

  // Where the two settings are read: the application points these at the
  // settings that the local store keeps. Unset (or null) reads as on.
  struct Gate {
    std::function<bool()> isMusicOpen;
    std::function<bool()> isAudioOpen;
  };
  static void setGate(Gate gate);
  static bool isMusicOpen();
  static bool isAudioOpen();

  static void playMusic(const std::string& id, int loop = -1, double volume = -1, double fade = 0);
  static void playSound(const std::string& id, int loop = 1, double volume = -1, double fade = 0);
  static void stopSounds(double fade = 0);
  static void stopMusic(const std::string& id, double fade = 0);
};

}  // namespace card::resource
