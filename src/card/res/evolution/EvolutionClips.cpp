#include "card/res/evolution/EvolutionClips.h"

#include <cmath>

#include "card/res/ClipParts.h"
#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/res/cardGroup/DeckClips.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

constexpr uint32_t kGold = ClipParts::kGold;
using Parts = ClipParts;

// A caption that belongs to the drawing.
void caption(platform::DisplayObjectContainer& parent, const std::string& name, const std::string& words, double x,
             double y, double w, double size = 18) {
  Parts::text(parent, name, x, y, w, size + 10, size, 0xE8D8A8)->setText(words);
}

// A dashed frame where a chosen card will stand, with a plus in its middle.
std::unique_ptr<platform::Sprite> seat(const std::string& name) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  platform::Graphics& g = s->graphics();
  g.beginFill(0x0C1018, 0.8);
  g.drawRoundRect(0, 0, 225, 322, 16);
  g.endFill();
  g.lineStyle(2, 0x6A7888);
  for (double x = 10; x < 215; x += 20) {
    g.moveTo(x, 2);
    g.lineTo(x + 10, 2);
    g.moveTo(x, 320);
    g.lineTo(x + 10, 320);
  }
  for (double y = 10; y < 312; y += 20) {
    g.moveTo(2, y);
    g.lineTo(2, y + 10);
    g.moveTo(223, y);
    g.lineTo(223, y + 10);
  }
  g.lineStyle(6, 0x6A7888);
  g.moveTo(112, 136);
  g.lineTo(112, 186);
  g.moveTo(87, 161);
  g.lineTo(137, 161);
  s->setMouseEnabled(false);
  return s;
}

// An arrow pointing right, from the target to what it becomes.
std::unique_ptr<platform::Sprite> arrow(const std::string& name, uint32_t colour) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  platform::Graphics& g = s->graphics();
  g.beginFill(colour, 1);
  g.moveTo(0, 10);
  g.lineTo(26, 10);
  g.lineTo(26, 0);
  g.lineTo(46, 18);
  g.lineTo(26, 36);
  g.lineTo(26, 26);
  g.lineTo(0, 26);
  g.lineTo(0, 10);
  g.endFill();
  s->setMouseEnabled(false);
  return s;
}

// A title banner: a ribbon with the words and a small star on each side.
std::unique_ptr<platform::Sprite> title(const std::string& name, const std::string& words, uint32_t colour) {
  auto s = std::make_unique<platform::Sprite>();
  s->setName(name);
  platform::Graphics& g = s->graphics();
  g.beginFill(colour, 1);
  g.moveTo(0, 6);
  g.lineTo(300, 6);
  g.lineTo(284, 27);
  g.lineTo(300, 48);
  g.lineTo(0, 48);
  g.lineTo(16, 27);
  g.lineTo(0, 6);
  g.endFill();
  for (double cx : {34.0, 266.0}) {
    g.beginFill(0xFFF4C0, 1);
    for (int i = 0; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5;
      const double r = i % 2 == 0 ? 10 : 4.5;
      const double x = cx + r * std::cos(a), y = 27 + r * std::sin(a);
      if (i == 0)
        g.moveTo(x, y);
      else
        g.lineTo(x, y);
    }
    g.endFill();
  }
  s->addChild(CardClips::text("txt_title", 50, 12, 200, 30, 22, 0xFFFFFF, true))->setText(words);
  s->setMouseEnabled(false);
  s->setMouseChildren(false);
  return s;
}

}  // namespace

std::unique_ptr<platform::MovieClip> EvolutionClips::tab(const std::string& name, double width, double height) {
  auto clip = std::make_unique<platform::MovieClip>(2);
  clip->setName(name);
  platform::MovieClip* raw = clip.get();
  auto draw = [raw, width, height](int frame) {
    platform::Graphics& g = raw->graphics();
    g.clear();
    if (frame == 1) {
      drawFramedPlate(g, width, height, 12, 0x6A4A20, 1, 3, 0xFFE080);
    } else {
      drawFramedPlate(g, width, height, 12, 0x243042, 1, 2, 0x6A7888);
    }
  };
  clip->setFrameHandler(draw);
  draw(1);
  auto* label = clip->addChild(CardClips::text("txt_label", 0, height / 2 - 14, width, 28, 20, 0xFFFFFF, true));
  label->setMouseEnabled(false);
  clip->gotoAndStop(1);
  clip->setButtonMode(true);
  return clip;
}

std::unique_ptr<platform::Sprite> EvolutionClips::evoMainUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("mc_evoMainUI");
  Parts::put(*ui, tab("mc_evoTable", 170, 48), 170, 12);
  Parts::put(*ui, tab("mc_rushTable", 170, 48), 352, 12);
  Parts::put(*ui, title("mc_evoTitle", "Evolution", 0x7A3A8A), 600, 12);
  Parts::put(*ui, title("mc_rushTitle", "Skill re-roll", 0x2A6A8A), 600, 12);

  Parts::put(*ui, Parts::plate("mc_cardsPanel", 560, 520), 20, 76);
  Parts::put(*ui, seat("mc_targetSeat"), kTargetX, kTargetY);
  Parts::put(*ui, seat("mc_stuffSeat"), kStuffX, kStuffY);
  Parts::put(*ui, arrow("mc_plus", 0xC8A050), 282, 262);
  caption(*ui, "lbl_target", "Card", kTargetX, 88, 225);
  caption(*ui, "lbl_stuff", "Material", kStuffX, 88, 225);
  Parts::put(*ui, DeckClips::pressButton("btn_choiceTarget", "", 225, 52), kTargetX, 512);
  Parts::put(*ui, DeckClips::pressButton("btn_choiceStuff", "", 225, 52), kStuffX, 512);

  Parts::put(*ui, Parts::plate("mc_infoPanel", 340, 430), 600, 76);
  caption(*ui, "lbl_skill", "Evolved skills", 616, 90, 300);
  Parts::text(*ui, "txt_skill", 616, 118, 308, 66, 20, 0x60E0FF, false, true);
  caption(*ui, "lbl_rushTimes", "Re-rolls", 616, 200, 150);
  Parts::text(*ui, "txt_rushTimes", 780, 198, 140, 30, 22, 0xFFFFFF);
  caption(*ui, "lbl_needGold", "Coins", 616, 250, 150);
  // A coin beside the price.
  auto coin = std::make_unique<platform::Sprite>();
  coin->setName("mc_coin");
  coin->graphics().lineStyle(2, 0x8A6010);
  coin->graphics().beginFill(0xF2C230, 1);
  coin->graphics().drawCircle(12, 12, 11);
  coin->graphics().endFill();
  coin->graphics().lineStyle(2, 0xFFF0A0);
  coin->graphics().drawCircle(12, 12, 6);
  coin->setMouseEnabled(false);
  Parts::put(*ui, std::move(coin), 748, 252);
  Parts::text(*ui, "txt_needGold", 780, 248, 140, 30, 22, 0xFFCC33);
  caption(*ui, "lbl_skillLv", "Skill level", 616, 300, 150);
  Parts::text(*ui, "txt_skillLv", 616, 328, 308, 60, 20, 0xFFFFFF, false, true);

  Parts::put(*ui, DeckClips::pressButton("btn_preview", "PREVIEW", 150, 56), 606, 540);
  Parts::put(*ui, DeckClips::pressButton("btn_evo", "EVOLVE", 150, 56), 784, 540);
  Parts::put(*ui, DeckClips::pressButton("btn_rush", "RE-ROLL", 150, 56), 784, 540);
  Parts::put(*ui, DeckClips::pressButton("btn_choiceSkill", "PICK SKILL", 150, 56), 784, 540);
  return ui;
}

std::unique_ptr<platform::Sprite> EvolutionClips::evoResultUI() {
  auto ui = std::make_unique<platform::Sprite>();
  ui->setName("evo_mcResultUI");
  Parts::put(*ui, Parts::plate("mc_resultPanel", 880, 540), 40, 76);
  Parts::text(*ui, "txt_previewTips", 300, 84, 620, 30, 20, 0xFFE070);
  caption(*ui, "lbl_oldSkill", "Skills before", 330, 126, 260);
  Parts::text(*ui, "txt_oldSkill", 330, 154, 260, 90, 20, 0xC0C8D0, false, true);
  Parts::put(*ui, arrow("mc_skillArrow", 0x60E0FF), 600, 178);
  caption(*ui, "lbl_newSkill", "Skills after", 660, 126, 260);
  Parts::text(*ui, "txt_newSkill", 660, 154, 250, 90, 20, 0x60E0FF, false, true);
  caption(*ui, "lbl_washTimes", "Re-rolls", 330, 262, 160);
  Parts::text(*ui, "txt_washTimes", 500, 260, 120, 30, 22);
  caption(*ui, "lbl_maxSkill", "Skill level", 330, 306, 160);
  Parts::text(*ui, "txt_maxSkill", 500, 304, 400, 30, 22);
  caption(*ui, "lbl_levelCap", "Level cap", 330, 354, 160);
  Parts::text(*ui, "txt_oldLv", 500, 350, 60, 34, 26);
  Parts::put(*ui, arrow("mc_levelArrow", 0xC8A050), 560, 350);
  Parts::text(*ui, "txt_maxLv", 620, 350, 80, 34, 26, 0x40D060);
  Parts::text(*ui, "txt_level", 330, 420, 200, 34, 26);
  auto frame = std::make_unique<platform::Sprite>();
  frame->setName("mc_expFrame");
  frame->graphics().lineStyle(2, kGold);
  frame->graphics().drawRect(-2, -2, 184, 27);
  frame->setMouseEnabled(false);
  Parts::put(*ui, std::move(frame), 330, 470);
  Parts::put(*ui, DeckClips::expBar(), 330, 470);
  Parts::text(*ui, "txt_exp", 524, 468, 160, 28, 20);
  return ui;
}

}  // namespace card::res
