/*
 * Shows four text pages, one per tap: each release calls guide() with the counter's own value,
 * which takes the last page down, lays out the next and counts on. The info box and the two
 * pointer clips are reused and change owner, held by the display list while shown and by boxOff_
 * and clipOff_ while not. The weak references reach them in both states.
 */
#include "card/view/guide/CostGuideView.h"

#include <algorithm>

#include "card/config/LanConfig.h"
#include "card/res/guide/GuideClips.h"
#include "card/res/guide/GuidePointer.h"
#include "card/util/FontUtil.h"
#include "card/view/guide/FeatureGuideView.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::guide {

// Indexed by page number minus one: page 3 reads kPages[2], so its text sits at y 15 in size 26.
const CostGuideView::Page CostGuideView::kPages[4] = {
    {"cost引导第一句", 20, 24},
    {"cost引导第二句", 0, 24},
    {"cost引导第三句", 15, 26},
    {"cost引导第四句", 10, 28},
};

CostGuideView::CostGuideView() {
  setName("CostGuideView");
  boxOff_ = res::GuideClips::guildInfo();
  box_ = boxOff_.get();
  for (const char* type : {platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_UP})
    addEventListener(type, [this](platform::Event& e) {
      // Both events stop here, but only the release turns the page, so one tap moves on by one
      // page and not two.
      e.stopPropagation();
      if (e.type() == platform::MouseEvent::MOUSE_UP) guide(_step);
    });
}

CostGuideView::~CostGuideView() = default;

void CostGuideView::setBackground(bool on) {
  background_ = on;
  graphics().clear();
  if (!on) return;
  graphics().beginFill(0x000000, 0);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
}

void CostGuideView::clear() {
  // The parent check skips a box that is already off. removeChild() hands ownership back as a base
  // pointer, hence the release and the cast before boxOff_ takes it.
  if (platform::Sprite* b = box_.get(); b && b->parent() == this)
    boxOff_.reset(static_cast<platform::Sprite*>(removeChild(b).release()));
  for (int i = 0; i < 2; ++i)
    if (res::GuidePointer* c = clips_[i].get(); c && c->parent() == this)
      clipOff_[i].reset(static_cast<res::GuidePointer*>(removeChild(c).release()));
  clip_.reset();
}

void CostGuideView::showClip(const std::string& name, bool wholeCost) {
  const int i = wholeCost ? 0 : 1;
  // The name counts only when the slot has no live clip; later calls reuse the clip made first.
  if (!clips_[i]) {
    clipOff_[i] = std::make_unique<res::GuidePointer>(name);
    clips_[i] = clipOff_[i].get();
  }
  res::GuidePointer* c = clips_[i].get();
  if (clipOff_[i]) addChild(std::move(clipOff_[i]));
  clip_ = c;
  // The deployment's cost figure and limit, or the limit alone.
  auto from = FeatureGuideView::boundsOf(this, {"DeployView", wholeCost ? "txt_currentCost" : "txt_costLimit"});
  auto to = FeatureGuideView::boundsOf(this, {"DeployView", "txt_costLimit"});
  c->setVisible(from && to);
  if (!from || !to) return;
  // The frame starts at the top left of from and reaches the farther right and bottom edges. With
  // from at x 100, width 40, and to at x 150, width 30, right is 180 and the stage width 80.
  const double right = std::max(from->x + from->width, to->x + to->width);
  const double bottom = std::max(from->y + from->height, to->y + to->height);
  const platform::Point a = globalToLocal({from->x, from->y});
  const platform::Point b = globalToLocal({right, bottom});
  c->pointAt({a.x, a.y, b.x - a.x, b.y - a.y});
}

void CostGuideView::reset() {
  clear();
  setBackground(false);
  _step = 1;
}

void CostGuideView::guide(int n) {
  clear();
  // A number other than the expected one still clears the page, but leaves the counter alone.
  if (n != _step) return;
  if (n >= 1 && n <= 4) {
    if (n == 1) {
      setBackground(true);
      callMethod("saveGuide");
    }
    if (n == 1) showClip("mc_costStep1", true);
    if (n == 2) showClip("mc_costStep2", false);
    const Page& page = kPages[n - 1];
    platform::Sprite* b = box_.get();
    if (boxOff_) addChild(std::move(boxOff_));
    // Centres the box on 960 by 640: one 400 wide and 200 high goes to 280, 220.
    b->setPosition(480 - b->width() / 2, 320 - b->height() / 2);
    if (auto* t = dynamic_cast<platform::TextField*>(b->getChildByName("txt_guildInfo"))) {
      const std::string content = config::LanConfig::get(page.key);
      platform::TextFormat f = t->defaultTextFormat();
      f.size = page.size;
      t->setDefaultTextFormat(f);
      t->setY(page.y);
      t->setText(content);
      util::FontUtil::setEmbeddedFons(t, content, config::LanConfig::FONT_MB);
    }
  } else if (n == 5) {
    // clear() has already taken page 4 down. The counter then goes past 5, where no branch
    // matches, until reset() sets it to 1.
    setBackground(false);
    callMethod("over");
  }
  ++_step;
}

}  // namespace card::guide
