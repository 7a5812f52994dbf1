#include "card/view/bottomBar/BottomBar.h"

#include <algorithm>
#include <cctype>

#include "card/config/LanConfig.h"
#include "card/model/user/UserInfo.h"
#include "card/res/bottomBar/BottomBarMc.h"
#include "card/util/FontUtil.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace card::bottomBar {

namespace {
const char* const kButtonNames[] = {"btn_menu", "btn_mall", "btn_cardGroup", "btn_friend", "btn_deck", "btn_back"};

// The whole number at the start of a text; 0 when it starts with none.
int leadingNumber(const std::string& text) {
  int n = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
    if (n > 1000000) break;
  }
  return n;
}
}  // namespace

BottomBar::BottomBar() {
  setName("BottomBar");
  clip_ = addNew<BottomBarMc>();
  // The bar's fill shows through a mask whose width is the energy share.
  if (auto* energy = dynamic_cast<platform::DisplayObjectContainer*>(clip_->getChildByName("mc_energyState"))) {
    if (auto* bar = energy->getChildByName("mc_progressBar")) {
      auto mask = std::make_unique<platform::Shape>();
      mask->graphics().beginFill(0);
      mask->graphics().drawRect(0, 0, bar->width(), bar->height());
      mask->setPosition(bar->x(), bar->y());
      barMask_ = energy->addChild(std::move(mask));
      bar->setMask(barMask_);
    }
  }
}

platform::DisplayObject* BottomBar::button(int id) const {
  if (id < 0 || id > BTN_BACK) return nullptr;
  return clip_->getChildByName(kButtonNames[id]);
}

void BottomBar::setOptions(const std::vector<int>& ids) {
  options_ = ids;
  platform::DisplayObject* energy = clip_->getChildByName("mc_energyState");
  const double start = (energy ? energy->x() : 0) + 287;
  double offset = 0;
  for (int id = BTN_MENU; id <= BTN_BACK; ++id)
    if (auto* b = button(id)) b->setVisible(false);
  for (int id : ids) {
    platform::DisplayObject* b = button(id);
    if (!b) continue;
    b->setVisible(true);
    if (id == BTN_BACK) {
      // A fixed place on the screen, whatever comes before it.
      platform::Point p = clip_->globalToLocal({814.25, 525.8});
      b->setPosition(p.x, p.y - 31);
      continue;
    }
    b->setX(start + offset);
    offset += b->width() + colspan;
  }
}

void BottomBar::updateMoveMent() {
  if (!animating_) return;
  auto* energy = dynamic_cast<platform::DisplayObjectContainer*>(clip_->getChildByName("mc_energyState"));
  auto* counter = energy ? dynamic_cast<platform::TextField*>(energy->getChildByName("txt_moveAbility")) : nullptr;
  if (!counter) return;
  const user::UserInfoVo& profile = user::UserInfo::getInstance().userInfoVo;
  int n = leadingNumber(counter->text());
  if (n < profile.Energy)
    ++n;
  else if (n > profile.Energy)
    --n;
  else
    animating_ = false;
  double ratio = profile.EnergyMax > 0 ? n * 100.0 / profile.EnergyMax : 0;
  const std::string shown = std::to_string(n) + "/" + std::to_string(profile.EnergyMax);
  counter->setY(ratio > 100 ? 5 : 10);
  counter->setText(shown);
  util::FontUtil::setEmbeddedFons(counter, shown, config::LanConfig::FONT_NUM);
  if (ratio > 100) {
    // Energy above the maximum shows in the large green figure.
    ratio = 100;
    platform::TextFormat big;
    big.size = 45;
    big.color = 0x00FFCC;
    counter->setTextFormat(big, 0, static_cast<int>(std::to_string(n).size()));
  }
  if (barMask_) {
    if (auto* bar = energy->getChildByName("mc_progressBar"))
      barMask_->setScaleX(bar->width() > 0 ? std::max(0.0, ratio) / 100 : 0);
  }
}

}  // namespace card::bottomBar
