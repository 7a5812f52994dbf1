/*
 * Draws the maze board's pieces as vector shapes chosen by number. Ground tiles are handled first
 * as a range, the remaining numbers by a switch. Tiles and fog extend from their top left corner,
 * walls lie centred along their edge line, and the other pieces are drawn about or above their own
 * point, so a caller must place each kind accordingly. A number without a drawing gives an empty
 * shape, not null.
 */
#include "card/res/maze/MazeRes.h"

#include <array>

namespace card::maze {

namespace {

constexpr std::array<uint32_t, 8> kGround = {0x5A4A36, 0x5E4E38, 0x56472F, 0x615039,
                                             0x584834, 0x5C4B33, 0x54452F, 0x5F4F3B};

void stairs(platform::Graphics& g, bool up, bool flipped) {
  g.beginFill(up ? 0xC8B070 : 0x6A5A8A, 1);
  for (int i = 0; i < 4; ++i) {
    // Steps run from the bottom up: widths 60, 48, 36 and 24 at y 20, 8, -4 and -16. Plain steps
    // share the left edge at -30, flipped ones the right edge at 30, which mirrors the stairs
    // about x 0.
    const double w = 60 - i * 12;
    double x = flipped ? 30 - w : -30;
    g.drawRect(x, 20 - i * 12, w, 10);
  }
  g.endFill();
}

}  // namespace

std::unique_ptr<platform::Shape> MazeRes::getMazeRes(int number) {
  auto s = std::make_unique<platform::Shape>();
  platform::Graphics& g = s->graphics();
  // The 8 matches the number of colours in kGround; both must change together.
  if (number >= MAZE_GROUND1 && number < MAZE_GROUND1 + 8) {
    g.lineStyle(1, 0x3A2E20, 1);
    g.beginFill(kGround[static_cast<size_t>(number)], 1);
    g.drawRect(0, 0, 106, 105);
    g.endFill();
    return s;
  }
  switch (number) {
    case MAZE_UPSTAIRS:
      stairs(g, true, false);
      break;
    case MAZE_UPSTAIRS_FLIPPED:
      stairs(g, true, true);
      break;
    case MAZE_DOWNSTAIRS:
      stairs(g, false, false);
      break;
    case MAZE_MONSTER_CHESS:
      // Foot point at (0, 0).
      g.beginFill(0xA03030, 1);
      g.drawEllipse(-22, -60, 44, 60);
      g.endFill();
      g.beginFill(0xFFE070, 1);
      g.drawCircle(-8, -42, 4);
      g.drawCircle(8, -42, 4);
      g.endFill();
      break;
    case MAZE_PLAYER_CHESS:
      g.beginFill(0x3070C0, 1);
      // The body's box ends at y 0, so the figure stands on its point like the monster.
      g.drawEllipse(-18, -56, 36, 56);
      g.endFill();
      g.beginFill(0xF0D0A0, 1);
      g.drawCircle(0, -62, 12);
      g.endFill();
      break;
    case MAZE_VERTICAL_WALL:
      g.beginFill(0x2A2A30, 1);
      g.drawRect(-7, 0, 14, 133);
      g.endFill();
      break;
    case MAZE_HORIZONTAL_WALL:
      g.beginFill(0x2A2A30, 1);
      g.drawRect(0, -7, 119, 14);
      g.endFill();
      break;
    case MAZE_FLOG:
      g.beginFill(0x101820, 0.92);
      g.drawRect(0, 0, 105, 105);
      g.endFill();
      break;
    case MAZE_BOX_CLOSE:
    case MAZE_BOX_OPEN:
      g.lineStyle(2, 0x503010, 1);
      // Closed and open boxes differ only in this fill.
      g.beginFill(number == MAZE_BOX_CLOSE ? 0xB07830 : 0x806040, 1);
      g.drawRect(-26, -18, 52, 36);
      g.endFill();
      g.lineStyle(2, 0xF0D060, 1);
      g.moveTo(-26, -4);
      g.lineTo(26, -4);
      break;
    case MAZE_FIGHT_ICON:
      g.lineStyle(4, 0xF04040, 1);
      g.moveTo(-14, -14);
      g.lineTo(14, 14);
      g.moveTo(14, -14);
      g.lineTo(-14, 14);
      break;
    case MAZE_FIRE_BG:
      g.beginFill(0xE06020, 1);
      g.drawEllipse(-24, -34, 48, 68);
      g.endFill();
      g.beginFill(0xF8D040, 1);
      g.drawEllipse(-12, -14, 24, 34);
      g.endFill();
      break;
    default:
      // The brands are not drawn on the board.
      break;
  }
  return s;
}

}  // namespace card::maze
