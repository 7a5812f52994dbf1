#include "card/view/dungeons/DungeonFloorMap.h"

#include "card/res/dungeons/DungeonClips.h"
#include "platform/display/TextField.h"

namespace card::dungeons {

namespace {
constexpr double kBarGap = 130;
constexpr double kRoleY = 300;
}  // namespace

DungeonFloorMap::DungeonFloorMap() {
  setName("mc_DungeonFloorMap");
  auto bg = std::make_unique<platform::Sprite>();
  bg->setName("bm_DungeonBg");
  bg->graphics().beginFill(0x141018, 1);
  bg->graphics().drawRect(0, 0, 560, 640);
  bg->graphics().endFill();
  addChild(std::move(bg));
  auto shaft = std::make_unique<platform::Sprite>();
  shaft->setName("mc_floors");
  shaft_ = addChild(std::move(shaft));
  for (size_t i = 0; i < bars_.size(); ++i) {
    auto bar = DungeonClips::plate("mc_layer" + std::to_string(i + 1), 300, 56, 0x3A2A20);
    bar->setPosition(200, kRoleY - kBarGap + static_cast<double>(i) * kBarGap);
    bar->addChild(DungeonClips::text("txt_title", 0, 12, 300, 32, 24, 0xFFE8A0, true));
    bar->setVisible(false);
    bars_[i] = shaft_->addChild(std::move(bar));
  }
  for (int i = 0; i < MARKS; ++i) {
    auto m = std::make_unique<platform::Sprite>();
    m->setName("mark" + std::to_string(i));
    m->setPosition(131, 124 + 52 * i);
    markPics_[static_cast<size_t>(i)] = addChild(std::move(m));
  }
  auto role = std::make_unique<platform::Sprite>();
  role->setName("mc_DungeonRole");
  role->graphics().beginFill(0x3070C0, 1);
  role->graphics().drawEllipse(-18, -56, 36, 56);
  role->graphics().endFill();
  role->graphics().beginFill(0xF0D0A0, 1);
  role->graphics().drawCircle(0, -62, 12);
  role->graphics().endFill();
  role_ = addChild(std::move(role));
  auto effect = std::make_unique<platform::Sprite>();
  effect->setName("mc_ConqTower");
  effect->graphics().lineStyle(6, 0xFFD040, 0.9);
  effect->graphics().drawCircle(0, -30, 44);
  effect_ = addChild(std::move(effect));
  reset();
}

void DungeonFloorMap::reset() {
  for (platform::Sprite* bar : bars_) bar->setVisible(false);
  titles_.fill(0);
  shaft_->setY(0);
  role_->setPosition(350, kRoleY + 28);
  effect_->setVisible(false);
  currentLayerId_ = -1;
  endLevel_ = -1;
  count_ = STOPS;
  frame_ = 0;
  isAnimation_ = false;
}

void DungeonFloorMap::drawMarks(int layer) {
  const int t = layer / 10;
  for (int i = 0; i < MARKS; ++i) {
    platform::Sprite* m = markPics_[static_cast<size_t>(i)];
    m->graphics().clear();
    while (m->numChildren() > 0) m->removeChildAt(0);
    int state = i == t ? 2 : (i < t ? 1 : 0);
    marks_[static_cast<size_t>(i)] = state;
    if (state == 0) continue;
    auto pic = std::make_unique<platform::Sprite>();
    pic->setName(state == 2 ? "bm_currentFloor" : "bm_passedFloor");
    pic->graphics().beginFill(state == 2 ? 0xF0C040 : 0x808890, 1);
    pic->graphics().drawRoundRect(0, 0, 51, 46, 10);
    pic->graphics().endFill();
    m->addChild(std::move(pic));
  }
}

void DungeonFloorMap::drawTitles() {
  // The figure stands at the second bar; the bars above and below it carry
  // the layers before and after. Numbers beyond the last layer stay
  // untitled, and so do those before the first.
  for (size_t i = 0; i < bars_.size(); ++i) {
    const int number = currentLayerId_ + static_cast<int>(i) - 1;
    platform::Sprite* bar = bars_[i];
    bar->setY(kRoleY - kBarGap + static_cast<double>(i) * kBarGap);
    titles_[i] = 0;
    if (number > 100 || number < 1) {
      bar->setVisible(false);
      continue;
    }
    titles_[i] = number;
    if (auto* t = dynamic_cast<platform::TextField*>(bar->getChildByName("txt_title")))
      t->setText("LAYER " + std::to_string(number));
    bar->setVisible(true);
  }
}

void DungeonFloorMap::show(int layer) {
  reset();
  currentLayerId_ = layer;
  drawMarks(layer);
  drawTitles();
}

void DungeonFloorMap::toTheLevel(int first, int last) {
  reset();
  currentLayerId_ = first;
  drawMarks(first);
  endLevel_ = last;
  isAnimation_ = true;
}

void DungeonFloorMap::update() {
  if (!isAnimation_) return;
  const int perStop = MOVE_FRAMES + EFFECT_FRAMES;
  const int inStop = frame_ % perStop;
  if (inStop < EFFECT_FRAMES) {
    // The conquest effect on the stop the figure stands on.
    effect_->setPosition(role_->x(), role_->y() + 42);
    effect_->setVisible(true);
    effect_->setScaleX(1 + inStop * 0.05);
    effect_->setScaleY(1 + inStop * 0.05);
  } else {
    effect_->setVisible(false);
    // The shaft rises past the figure: the figure goes down a floor.
    shaft_->setY(shaft_->y() - kBarGap / MOVE_FRAMES);
  }
  ++frame_;
  if (frame_ % perStop == 0 && --count_ <= 0) {
    isAnimation_ = false;
    effect_->setVisible(false);
    const int end = endLevel_;
    reset();
    currentLayerId_ = end;
    drawTitles();
    drawMarks(end);
    if (onComplete) onComplete();
  }
}

}  // namespace card::dungeons
