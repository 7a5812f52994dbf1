#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::cardFight {

// The card tournament's clips, drawn in code with the child names its
// screens look up. Buttons are two-frame clips (frame 2 while pressed).
class CardFightClips {
 public:
  static constexpr const char* HIGHLIGHT = "com.velmora.card.res.anim_roundButtonEffect";

  static std::unique_ptr<platform::MovieClip> button(const std::string& name, const std::string& label,
                                                     double width = 150, double height = 50);
  static std::unique_ptr<platform::Sprite> plate(const std::string& name, double width, double height,
                                                 uint32_t color = 0x2A2438);
  static std::unique_ptr<platform::Sprite> background();
  static std::unique_ptr<platform::MovieClip> returnButton();
  // The pack list's change-package button.
  static std::unique_ptr<platform::Sprite> changePackageButton();
  // A coin or a gem, the race's currency, named mc_coin / mc_cash.
  static std::unique_ptr<platform::Sprite> currency(bool coins);
  // The prize mark: a gold ribbon with a star.
  static std::unique_ptr<platform::Sprite> prizeMark();
  // An effect clip from the tournament's fixed table; any other name gets a
  // plain glow, so that nothing outside the client's own clips is looked up.
  static std::unique_ptr<platform::MovieClip> effect(const std::string& className);

  static std::unique_ptr<platform::Sprite> applyItem();
  static std::unique_ptr<platform::Sprite> deployUI();
  static std::unique_ptr<platform::Sprite> cardGroupUI();
  static std::unique_ptr<platform::Sprite> descUI();
  static std::unique_ptr<platform::Sprite> dailyUI();
  static std::unique_ptr<platform::Sprite> dayPage(int day);
  static std::unique_ptr<platform::Sprite> matchDetailUI();
  static std::unique_ptr<platform::Sprite> matchItem();
  static std::unique_ptr<platform::Sprite> friendRaceUI();
  static std::unique_ptr<platform::Sprite> friendItem();
};

}  // namespace card::cardFight
