#pragma once
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace card::factionBattle {

// The faction battle's clips, drawn in code with the child names its
// screen uses: the sign-up, over and rules panels, the map overlay's frame
// of buttons and counters, the shop and player-list panels, a castle, the
// player's marker, a castle's player count and the notification banner.
class FactionClips {
 public:
  static std::unique_ptr<platform::Sprite> signUpPanel();
  static std::unique_ptr<platform::Sprite> overPanel();
  static std::unique_ptr<platform::Sprite> rulePanel();
  static std::unique_ptr<platform::Sprite> mapOverlay();
  static std::unique_ptr<platform::Sprite> toolsShop();
  static std::unique_ptr<platform::Sprite> mysteryShop();
  static std::unique_ptr<platform::Sprite> playersView();
  static std::unique_ptr<platform::Sprite> notificationBanner();
  // A mystery shop item: a plate with the price in stones (txt_stonePrice),
  // the arrow on to the next item (mc_arrow) and btn_exchange.
  static std::unique_ptr<platform::Sprite> itemBanner();
  // A padlock, 40 by 48.
  static std::unique_ptr<platform::Sprite> padlock(const char* name);
  // The map picture: land, roads between the linked castles, water.
  static std::unique_ptr<platform::Sprite> mapPicture();
  // A castle of a type (1 to 6) and owner (0 none, 1 red, 2 blue): towers
  // in the owner's colour, bigger for the stronger kinds.
  static void drawCastle(platform::Graphics& g, int type, int owner);
  // A castle's player count on the map (mc_mapPlayerNum): its text
  // txt_castleInfo, hidden, with its top-left corner at the clip's origin.
  static std::unique_ptr<platform::Sprite> mapPlayerNum();
  // A row of a list: a plate w by h with a name and a figure.
  static std::unique_ptr<platform::Sprite> row(const char* name, double w, double h);
  // Where the player list's rows scroll in its panel: one rank-list row
  // wide, from y 100 down to the bottom of the screen.
  static constexpr double kPlayerListX = 20;
  static constexpr double kPlayerListY = 100;
  static constexpr double kPlayerListHeight = platform::Stage::kHeight - kPlayerListY;
  static constexpr double kMapWidth = 2272;
  static constexpr double kMapHeight = 1280;
};

}  // namespace card::factionBattle
