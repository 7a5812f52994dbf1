#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace card::teamServerBattle {

// The cross-server battle's clips, drawn in code with the child names its
// screens use: the sign-up and over panels, a server panel, a match row of
// the plain list, the bracket panel with its slots, bet markers, champion
// box and final panel, and the betting screens.
class TeamServerClips {
 public:
  static std::unique_ptr<platform::Sprite> signUpPanel();
  static std::unique_ptr<platform::Sprite> overPanel();
  // 180 by 150: a banner shape (first child, lopsided so that a mirrored
  // one faces the other way) and the name field.
  static std::unique_ptr<platform::Sprite> serverInfo();
  static std::unique_ptr<platform::Sprite> matchInformation();
  // A match row's plate, kRowWidth by kRowHeight, drawn beneath the lines
  // the row draws between its servers and its bet button.
  static void drawMatchRowPlate(platform::Graphics& g);
  static std::unique_ptr<platform::Sprite> matchPanel();
  static std::unique_ptr<platform::Sprite> pourMain();
  static std::unique_ptr<platform::Sprite> pourPopPanel();
  static std::unique_ptr<platform::Sprite> myPour();
  static std::unique_ptr<platform::Sprite> myPourRow();

  static constexpr double kServerInfoWidth = 180;
  static constexpr double kRowWidth = 780;
  static constexpr double kRowHeight = 60;
  static constexpr double kMyPourRowHeight = 44;
};

}  // namespace card::teamServerBattle
