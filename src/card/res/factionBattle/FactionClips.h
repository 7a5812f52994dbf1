#pragma once
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace card::factionBattle {

// The faction battle's clips, drawn in code with the child names its
// screen uses: the sign-up, over and rules panels, the map overlay's frame
// of buttons and counters, a countdown, the shop and player-list panels, a
// castle, the arrow and info panel of a chosen castle, a previous owner's
// flag, a castle's player count, the notification banner and a row of the
// bought buffs. Every plate that carries a text or a control is opaque.
class FactionClips {
 public:
  static std::unique_ptr<platform::Sprite> signUpPanel();
  static std::unique_ptr<platform::Sprite> overPanel();
  static std::unique_ptr<platform::Sprite> rulePanel();
  static std::unique_ptr<platform::Sprite> mapOverlay();
  // A countdown (UI_timeController): its time txt_time on a plate, and
  // btn_plusTime, which the screens hide.
  static std::unique_ptr<platform::Sprite> timeController();
  static std::unique_ptr<platform::Sprite> toolsShop();
  static std::unique_ptr<platform::Sprite> mysteryShop();
  static std::unique_ptr<platform::Sprite> playersView();
  static std::unique_ptr<platform::Sprite> notificationBanner();
  // A mystery shop item: a plate with the price in stones (txt_stonePrice),
  // the arrow on to the next item (mc_arrow) and btn_exchange.
  static std::unique_ptr<platform::Sprite> itemBanner();
  // A row of the bought buffs (mc_BuffBanner), kBuffRowWidth by
  // kBuffRowHeight: a well on its left for the tool's icon, which the row
  // puts over it, and right of it the buff's description (txt_des, two
  // lines) and how many were bought (txt_num).
  static std::unique_ptr<platform::Sprite> buffBanner();
  // A padlock, 40 by 48.
  static std::unique_ptr<platform::Sprite> padlock(const char* name);
  // The map picture: land, roads between the linked castles, water.
  static std::unique_ptr<platform::Sprite> mapPicture();
  // A castle of a type (1 to 6) and owner (0 none, 1 red, 2 blue): towers
  // in the owner's colour, bigger for the stronger kinds.
  static void drawCastle(platform::Graphics& g, int type, int owner);
  // The arrow over a chosen castle (mc_Arrow), kArrowWidth by kArrowHeight,
  // pointing down at its origin.
  static std::unique_ptr<platform::Sprite> arrow();
  // The chosen castle's info panel (mc_mapPointInfo): txt_factionNum and
  // txt_stoneNum on a plate kPointInfoWidth by kPointInfoHeight that stands
  // on the clip's origin (its bottom-left corner).
  static std::unique_ptr<platform::Sprite> mapPointInfo();
  // The flag of a castle's previous owner (mc_RedFlag for 1, else
  // mc_BlueFlag), its top-left corner at its origin.
  static std::unique_ptr<platform::Sprite> flag(int owner);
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
  // The map overlay's button column: right of the map area, its buttons
  // from y 21.5 down, 5 units apart but for the room between COLLECT and
  // TOOLS, where the collect countdown stands.
  static constexpr double kColumnLeft = 810;
  static constexpr double kColumnTop = 21.5;
  static constexpr double kColumnButtonWidth = 130;
  static constexpr double kColumnButtonHeight = 52;
  static constexpr double kColumnGap = 5;
  static constexpr double kCountdownRoom = 44;
  static constexpr double kStoneBarLength = 272;
  // A third of the sizes the fitted map gives them, so that they grow
  // alike along both axes.
  static constexpr double kArrowWidth = 67.5;
  static constexpr double kArrowHeight = 78;
  static constexpr double kPointInfoWidth = 200;
  static constexpr double kPointInfoHeight = 52.5;
  static constexpr double kTimeControllerWidth = 124;
  static constexpr double kTimeControllerHeight = 34;
  static constexpr double kBuffRowWidth = 520;
  static constexpr double kBuffRowHeight = 104;
  // The icon's well: a tool's icon is 80 by 80.
  static constexpr double kBuffIconX = 12;
  static constexpr double kBuffIconY = 12;
  static constexpr double kBuffIconSize = 80;
};

}  // namespace card::factionBattle
