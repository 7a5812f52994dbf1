/*
 * Draws the clips of the replay lists: the two screens, their rows, and the small marks that go
 * into the rows. Each factory returns a new sprite owned by the caller, with named children and,
 * for the most part, empty texts. Slots such as mc_stars, mc_result and mc_arrow start as empty
 * sprites, for which star(), result() and arrow() draw matching pictures. Filling texts, placing
 * marks and handling taps are left to the code that uses the clips.
 */
#include "card/res/video/VideoClips.h"

#include "card/config/LanConfig.h"
#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {
// Returns the new field, so that a caller can set a fixed caption in the same statement.
platform::TextField* addText(platform::Sprite& into, const char* name, double x, double y, double w, double size,
                             uint32_t colour) {
  return addColouredText(into, name, x, y, w, size, colour);
}

std::unique_ptr<platform::Sprite> returnButton() {
  auto button = std::make_unique<platform::Sprite>();
  button->setName("btn_return");
  button->setButtonMode(true);
  drawFramedPlate(button->graphics(), 120, 48, 14, 0x7A2E2E, 1.0, 2, 0xE8D9A8);
  // A back arrow.
  auto& g = button->graphics();
  // Sets a fully transparent line, so that the frame's line style does not carry over and outline
  // the arrow.
  g.lineStyle(0, 0, 0);
  g.beginFill(0xFFFFFF, 1);
  g.moveTo(24, 24);
  g.lineTo(44, 10);
  g.lineTo(44, 38);
  g.lineTo(24, 24);
  g.endFill();
  g.beginFill(0xFFFFFF, 1);
  // The shaft starts where the head ends, at x 44, and its middle is y 24, half the button's
  // height, like the tip of the head.
  g.drawRect(44, 19, 52, 10);
  g.endFill();
  // The button spans 824 to 944, leaving 16 px to the screen's edge, and ends at y 62, within the
  // 76 px band drawn by background().
  button->setPosition(960 - 136, 14);
  return button;
}
}  // namespace

std::unique_ptr<platform::Sprite> VideoClips::background() {
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("UI_BG");
  bg->graphics().beginFill(0x141C28, 1);
  bg->graphics().drawRect(0, 0, 960, 640);
  bg->graphics().endFill();
  bg->graphics().beginFill(0x22324A, 1);
  bg->graphics().drawRect(0, 0, 960, 76);
  bg->graphics().endFill();
  return bg;
}

std::unique_ptr<platform::Sprite> VideoClips::stageFightVideoView() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_StageFightVideoView");
  addText(*clip, "txt_title", 30, 20, 600, 26, 0xF2D27A)->setText(config::LanConfig::get("videoStageTitle"));
  auto area = std::make_unique<platform::Sprite>();
  area->setName("mc_clipArea");
  drawFramedPlate(area->graphics(), 860, 530, 18, 0x1E2A3A, 1, 2, 0x8A7440);
  // The area spans 50 to 910 across and 90 to 620 down, so it clears the title band and leaves
  // equal side margins.
  area->setPosition(50, 90);
  clip->addChild(std::move(area));
  clip->addChild(returnButton());
  return clip;
}

std::unique_ptr<platform::Sprite> VideoClips::strategyInfo() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_StrategyInfo");
  drawFramedPlate(clip->graphics(), kRowWidth, kStrategyRowHeight, 14, 0x2C3D52, 1.0, 2, 0x8A7440);
  addText(*clip, "txt_playerName", 20, 18, 260, 22, 0xFFFFFF);
  addText(*clip, "txt_playerLevel", 290, 18, 100, 22, 0xA8D8FF);
  // An empty slot for the star line. It ignores the mouse, so a tap on it is left to the row.
  auto stars = std::make_unique<platform::Sprite>();
  stars->setName("mc_stars");
  stars->setPosition(400, 20);
  stars->setMouseEnabled(false);
  clip->addChild(std::move(stars));
  addText(*clip, "txt_report", 600, 18, 200, 22, 0xF2D27A);
  return clip;
}

std::unique_ptr<platform::Sprite> VideoClips::star() {
  auto star = std::make_unique<platform::Sprite>();
  star->setName("bm_StageStar");
  auto& g = star->graphics();
  g.beginFill(0xFFD23C, 1);
  // A five-pointed star, 30 px across.
  static const double pts[10][2] = {{15, 0},  {19, 10}, {30, 11}, {21, 18}, {24, 29},
                                    {15, 23}, {6, 29},  {9, 18},  {0, 11},  {11, 10}};
  g.moveTo(pts[0][0], pts[0][1]);
  // The points alternate between outer tips (even indices) and inner corners (odd ones), so their
  // order makes the star; sorting or dropping one would break the outline.
  for (int i = 1; i < 10; ++i) g.lineTo(pts[i][0], pts[i][1]);
  g.lineTo(pts[0][0], pts[0][1]);
  g.endFill();
  return star;
}

std::unique_ptr<platform::Sprite> VideoClips::arenaFightVideoView() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_ArenaFightVideoView");
  addText(*clip, "txt_title", 30, 20, 600, 26, 0xF2D27A)->setText(config::LanConfig::get("videoRecordTitle"));
  clip->addChild(returnButton());
  return clip;
}

// Can be called again on the same sprite when the selection changes. The clear comes first, or the
// plates would pile up and the thicker selected border would still show around the normal one.
void VideoClips::drawRecordBackground(platform::Sprite& bg, bool selected) {
  bg.graphics().clear();
  drawFramedPlate(bg.graphics(), kRowWidth, kRecordRowHeight, 14, selected ? 0x3D5878 : 0x2C3D52, 1.0,
                  selected ? 3 : 2, selected ? 0xF2D27A : 0x8A7440);
}

std::unique_ptr<platform::Sprite> VideoClips::arenaVideoInfo() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_ArenaVideoInfo");
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("mc_bg");
  // A new row starts unselected. To change that, pass its mc_bg child, not the row itself, to
  // drawRecordBackground().
  drawRecordBackground(*bg, false);
  clip->addChild(std::move(bg));
  auto head = std::make_unique<platform::Sprite>();
  head->setName("mc_HeadIcon");
  head->setMouseEnabled(false);
  head->graphics().lineStyle(3, 0xC8A050);
  head->graphics().drawRoundRect(0, 0, 84, 84, 10);
  // The 84 px frame is centred in the 110 px row: (110 - 84) / 2 = 13.
  head->setPosition(14, 13);
  clip->addChild(std::move(head));
  addText(*clip, "txt_player", 112, 16, 240, 22, 0xFFFFFF);
  addText(*clip, "txt_level", 112, 50, 120, 20, 0xA8D8FF);
  addText(*clip, "txt_date", 240, 50, 160, 20, 0xCCCCCC);
  addText(*clip, "txt_title", 420, 16, 180, 20, 0xF2D27A);
  auto result = std::make_unique<platform::Sprite>();
  result->setName("mc_result");
  result->setPosition(460, 50);
  result->setMouseEnabled(false);
  clip->addChild(std::move(result));
  auto arrow = std::make_unique<platform::Sprite>();
  arrow->setName("mc_arrow");
  arrow->setPosition(600, 40);
  arrow->setMouseEnabled(false);
  clip->addChild(std::move(arrow));
  // The dash stands for the rank until a value is set.
  addText(*clip, "txt_rank", 636, 38, 60, 22, 0xFFFFFF)->setText("-");
  auto play = std::make_unique<platform::Sprite>();
  play->setName("btn_play");
  play->setButtonMode(true);
  drawFramedPlate(play->graphics(), 90, 56, 14, 0x2E7A3A, 1.0, 2, 0xE8D9A8);
  play->graphics().lineStyle(0, 0, 0);
  play->graphics().beginFill(0xFFFFFF, 1);
  play->graphics().moveTo(36, 14);
  play->graphics().lineTo(60, 28);
  play->graphics().lineTo(36, 42);
  play->graphics().lineTo(36, 14);
  play->graphics().endFill();
  // The button spans 710 to 800 in the 820 px row and sits at (110 - 56) / 2 = 27 from the top.
  play->setPosition(kRowWidth - 110, (kRecordRowHeight - 56) / 2);
  clip->addChild(std::move(play));
  return clip;
}

std::unique_ptr<platform::Sprite> VideoClips::result(bool won) {
  auto mark = std::make_unique<platform::Sprite>();
  mark->setName(won ? "bm_FightRecordItemWin" : "bm_FightRecordItemLost");
  auto& g = mark->graphics();
  if (won) {
    // A laurel: two arcs of leaves.
    g.beginFill(0x4FB34F, 1);
    // The leaves climb 5 px and lean inwards 3 px per step, mirrored about x 29. For i = 0 they
    // start at x 4 and 44 at y 22; for i = 4 at x 16 and 32 at y 2.
    for (int i = 0; i < 5; ++i) {
      g.drawEllipse(4 + i * 3, 22 - i * 5, 10, 6);
      g.drawEllipse(44 - i * 3, 22 - i * 5, 10, 6);
    }
    g.endFill();
  } else {
    // A broken sword.
    g.lineStyle(4, 0xB04040);
    g.moveTo(8, 28);
    g.lineTo(24, 14);
    // The new start at 30, 12 leaves a gap after 24, 14, which is what makes the blade look
    // broken.
    g.moveTo(30, 12);
    g.lineTo(46, 0);
  }
  return mark;
}

// The sign alone decides name, colour and shape, so a rank change of 5 gives the same arrow as 1.
// The up and down arrows fill 28 by 22 px and the right arrow 24 by 24, which matters when they
// are aligned in a row.
std::unique_ptr<platform::Sprite> VideoClips::arrow(int direction) {
  auto mark = std::make_unique<platform::Sprite>();
  mark->setName(direction > 0 ? "bm_UpArrow" : direction < 0 ? "bm_DownArrow" : "bm_RightArrow");
  auto& g = mark->graphics();
  g.beginFill(direction > 0 ? 0x0099FF : direction < 0 ? 0xFF0000 : 0xFFFF00, 1);
  if (direction > 0) {
    g.moveTo(14, 0);
    g.lineTo(28, 22);
    g.lineTo(0, 22);
  } else if (direction < 0) {
    g.moveTo(0, 0);
    g.lineTo(28, 0);
    g.lineTo(14, 22);
  } else {
    g.moveTo(0, 0);
    g.lineTo(24, 12);
    g.lineTo(0, 24);
  }
  g.endFill();
  return mark;
}

}  // namespace card::res
