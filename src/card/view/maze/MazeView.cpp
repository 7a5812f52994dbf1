/*
 * Draws a fixed 960 by 640 backdrop with a title plate on top and three counters chained from the
 * right edge. Each counter setter goes through setCounter(), which fits the field to its text, and
 * then places the field by its neighbour's current position. A counter that changes width
 * therefore moves nothing to its left until those setters run again.
 */
#include "card/view/maze/MazeView.h"

#include "card/config/LanConfig.h"
#include "card/res/card/CardClips.h"
#include "card/res/FramedPlate.h"
#include "card/util/FontUtil.h"
#include "card/vo/stage/StageVo.h"
#include "platform/display/TextField.h"

namespace card::maze {

using config::LanConfig;

MazeView::MazeView() {
  setName("MazeView");
  auto clip = std::make_unique<platform::Sprite>();
  clip->setName("mc_MazeView");
  clip->graphics().beginFill(0x1A1410, 1);
  clip->graphics().drawRect(0, 0, 960, 640);
  clip->graphics().endFill();
  platform::Sprite* mc = addChild(std::move(clip));
  txt_layer = mc->addChild(res::CardClips::text("txt_layer", 0, 24, 160, 30, 22, 0xFFE8A0));
  txt_treasure = mc->addChild(res::CardClips::text("txt_treasure", 0, 24, 160, 30, 22, 0xFFE8A0));
  txt_monster = mc->addChild(res::CardClips::text("txt_monster", 0, 24, 160, 30, 22, 0xFFE8A0));
  auto title = std::make_unique<platform::Sprite>();
  title->setName("img_title");
  title->setPosition(60, 10);
  title_ = addChild(std::move(title));
  setLayerNum("");
  setTreasureNum("");
  setMonsterNum("");
}

MazeView::~MazeView() = default;

void MazeView::setCurMazeName(const stage::StageVo* stage) {
  while (title_->numChildren() > 0) title_->removeChildAt(0);
  // The plate is in the graphics and the name is a child, so both are cleared before the early
  // return; a null or nameless stage then shows no title.
  title_->graphics().clear();
  if (!stage || stage->Name.empty()) return;
  // The stage's own title picture, drawn as a plate with its name.
  res::drawFramedPlate(title_->graphics(), 300, 56, 14, 0x402A18, 1, 2, 0xC8A050);
  title_->addChild(res::CardClips::text("txt_title", 0, 12, 300, 34, 24, 0xFFFFFF, true))->setText(stage->Name);
}

void MazeView::setCounter(platform::TextField* field, const std::string& key, const std::string& text) {
  const std::string shown = LanConfig::get(key) + text;
  field->setText(shown);
  util::FontUtil::setEmbeddedFons(field, shown, LanConfig::FONT_MB);
  // Measured last, since text and font both decide textWidth(); 96 gives a field 100 wide.
  field->setWidth(field->textWidth() + 4);
}

void MazeView::setMonsterNum(const std::string& text) {
  setCounter(txt_monster, "monsterNum", text);
  txt_monster->setX(960 - 15 - txt_monster->width());
  txt_monster->setY(24);
}

void MazeView::setTreasureNum(const std::string& text) {
  setCounter(txt_treasure, "treasureNum", text);
  // With fields 100, 120 and 80 wide: monsters at 960 - 15 - 100 = 845, treasure at 845 - 10 - 120
  // = 715, layer at 715 - 10 - 80 = 625.
  txt_treasure->setX(txt_monster->x() - 10 - txt_treasure->width());
  txt_treasure->setY(txt_monster->y());
}

void MazeView::setLayerNum(const std::string& text) {
  setCounter(txt_layer, "mazelayer", text);
  txt_layer->setX(txt_treasure->x() - 10 - txt_layer->width());
  txt_layer->setY(txt_treasure->y());
}

void MazeView::dispose() {
  while (title_->numChildren() > 0) title_->removeChildAt(0);
}

}  // namespace card::maze
