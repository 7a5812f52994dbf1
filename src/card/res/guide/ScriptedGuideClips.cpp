#include "card/res/guide/ScriptedGuideClips.h"

#include <cmath>
#include <type_traits>

#include "card/res/FramedPlate.h"
#include "card/res/StaticText.h"
#include "card/res/guide/GuideDrawing.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

using namespace guideDrawing;

// A downward arrow whose tip is at (x, y).
void drawArrowDown(platform::Graphics& g, double x, double y) {
  g.lineStyle(3, kInk);
  g.beginFill(0xFFE060);
  g.moveTo(x, y);
  g.lineTo(x - 22, y - 26);
  g.lineTo(x - 9, y - 26);
  g.lineTo(x - 9, y - 52);
  g.lineTo(x + 9, y - 52);
  g.lineTo(x + 9, y - 26);
  g.lineTo(x + 22, y - 26);
  g.lineTo(x, y);
  g.endFill();
}

platform::TextField* infoText(platform::Sprite& box, double x, double y, double w, double h) {
  return centredText(box, "txt_info", x, y, w, h, 22, 0xFFFFFF, true);
}

}  // namespace

std::unique_ptr<platform::Sprite> ScriptedGuideClips::fieldInfo(const std::string& name) {
  auto box = std::make_unique<platform::Sprite>();
  box->setName(name);
  quiet(box.get());
  platform::Graphics& g = box->graphics();
  if (name == "mc_TipsInfo") {
    // A dark band across the screen with a gold rule above and below.
    g.beginFill(kNight, 1);
    g.drawRect(0, 0, kTipsWidth, kTipsHeight);
    g.endFill();
    g.lineStyle(3, kGold);
    g.moveTo(0, 2);
    g.lineTo(kTipsWidth, 2);
    g.moveTo(0, kTipsHeight - 2);
    g.lineTo(kTipsWidth, kTipsHeight - 2);
    infoText(*box, 140, 24, kTipsWidth - 280, kTipsHeight - 48);
    return box;
  }
  const bool field = name == "mc_ReadyFieldInfo" || name == "mc_BattleFieldInfo" || name == "mc_TombFieldInfo";
  if (!field) {
    drawFramedPlate(g, kBoxWidth, kBoxHeight, 20, 0x1E2A3A, 1, 3, kGold);
    infoText(*box, 16, 12, kBoxWidth - 32, kBoxHeight - 24);
    return box;
  }
  // The box's place is the part of the board it explains: the plate stands
  // above it and its arrow points down at it (the tomb's plate leans left,
  // towards the middle of the screen).
  const bool tomb = name == "mc_TombFieldInfo";
  auto* plate = box->addNew<platform::Sprite>();
  plate->setName("mc_plate");
  plate->setPosition(tomb ? -230 : 0, -(kBoxHeight + 46));
  drawFramedPlate(plate->graphics(), kBoxWidth, kBoxHeight, 20, 0x1E2A3A, 1, 3, kGold);
  infoText(*box, plate->x() + 16, plate->y() + 12, kBoxWidth - 32, kBoxHeight - 24);
  drawArrowDown(g, tomb ? 100 : 110, 0);
  return box;
}

std::unique_ptr<platform::MovieClip> ScriptedGuideClips::fingerClick() {
  return looping("mc_FingerClick", 30, [](platform::MovieClip& clip, double phase) {
    platform::Graphics& g = clip.graphics();
    g.clear();
    const double c = kFingerBox / 2;
    // The empty box keeps the clip's size steady while the hand moves.
    g.beginFill(0, 0);
    g.drawRect(0, 0, kFingerBox, kFingerBox);
    g.endFill();
    g.lineStyle(4, 0xFFE060, 1 - phase);
    g.drawCircle(c, c, 8 + 28 * phase);
    // The hand comes from below right and taps the centre.
    const double lift = phase < 0.5 ? 0 : 10 * std::sin((phase - 0.5) * 2 * kPi);
    const double x = c + 4 + lift, y = c + 2 + lift;
    g.lineStyle(3, kInk);
    g.beginFill(kSkin);
    g.drawRoundRect(x - 8, y - 2, 16, 30, 14);
    g.drawRoundRect(x - 14, y + 20, 32, 18, 12);
    g.endFill();
  });
}

std::unique_ptr<platform::Sprite> ScriptedGuideClips::cardShowSkill() {
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_cardShowSkill");
  quiet(clip.get());
  platform::Graphics& g = clip->graphics();
  drawFramedPlate(g, kSkillWidth, kSkillHeight, 28, kNight, 1, 4, kGold);
  // The card's seat and the skill's column.
  g.lineStyle(2, kGold, 0.7);
  g.beginFill(0x000000, 0.35);
  g.drawRoundRect(72, 36, 241, 338, 14);
  g.endFill();
  g.lineStyle();
  g.beginFill(0xFFFFFF, 0.06);
  g.drawRoundRect(336, 36, 356, 338, 16);
  g.endFill();
  g.lineStyle(2, kGold, 0.8);
  g.moveTo(352, 150);
  g.lineTo(676, 150);
  platform::TextField* label = addStaticText(*clip, "label_skillName", 352, 48, 324, 40, 24);
  label->setDefaultTextFormat(platform::TextFormat("_sans", 24, 0xFFE080));
  platform::TextField* name = addStaticText(*clip, "txt_skillName", 352, 98, 280, 44, 28);
  name->setDefaultTextFormat(platform::TextFormat("_sans", 28, 0xFFFFFF));
  platform::TextField* desc = addStaticText(*clip, "txt_skillDesc", 352, 164, 324, 196, 22, true);
  desc->setDefaultTextFormat(platform::TextFormat("_sans", 22, 0xE8E8F0));
  return clip;
}

}  // namespace card::res
