#include "card/view/arena/ThiefInfoBar.h"

#include "card/res/FramedPlate.h"
#include "card/res/arena/ArenaClips.h"
#include "card/view/arena/ArenaUI.h"
#include "card/vo/arena/ThievesVo.h"
#include "platform/display/TextField.h"

namespace card::arena {

ThiefInfoBar::ThiefInfoBar() {
  setName("mc_ThiefInfoBar");
  auto plain = res::ArenaClips::playerInfoBar();
  plain->setName("mc_thiefRow");
  for (const char* name : {"txt_rankTitle", "txt_rank", "txt_winRateTitle", "txt_percent", "txt_numTitle", "txt_num"})
    if (auto* t = plain->getChildByName(name)) plain->removeChild(t);
  addChild(std::move(plain));
  addChild(res::ArenaClips::text("txt_hp", 500, 20, 200, 32, 22));
  addChild(res::ArenaClips::text("txt_flee", 500, 54, 200, 28, 20, 0xFFE9A0));
  setMouseChildren(false);
  setStatus(STATUS_UNSELECTED);
}

ThiefInfoBar::~ThiefInfoBar() = default;

platform::TextField* ThiefInfoBar::field(const char* name) const {
  for (int i = 0; i < numChildren(); ++i) {
    platform::DisplayObject* c = getChildAt(i);
    if (c->name() == name) return dynamic_cast<platform::TextField*>(c);
    if (auto* clip = dynamic_cast<platform::Sprite*>(c))
      if (auto* t = dynamic_cast<platform::TextField*>(clip->getChildByName(name))) return t;
  }
  return nullptr;
}

const ThievesVo* ThiefInfoBar::vo() const { return list_ && index_ < list_->size() ? &(*list_)[index_] : nullptr; }

void ThiefInfoBar::setVo(const std::vector<ThievesVo>* list, size_t index) {
  list_ = list;
  index_ = index;
}

void ThiefInfoBar::updateData() {
  const ThievesVo* v = vo();
  if (!v) return;
  if (auto* t = field("txt_playerName")) t->setText(v->isJourneyBoss() ? v->JourneyName : v->NickName);
  if (auto* t = field("txt_level")) t->setText("LEVEL." + std::to_string(v->Level));
  if (auto* t = field("txt_hp")) t->setText(std::to_string(v->HPCurrent) + "/" + std::to_string(v->HPCount));
  if (auto* t = field("txt_flee")) t->setText(ArenaUI::formToTimeString(v->FleeTime));
}

void ThiefInfoBar::setStatus(int status) {
  status_ = status;
  for (int i = 0; i < numChildren(); ++i)
    if (auto* clip = dynamic_cast<platform::Sprite*>(getChildAt(i))) {
      if (auto* bg1 = clip->getChildByName("mc_bg1")) bg1->setVisible(status != STATUS_SELECTED);
      if (auto* bg2 = clip->getChildByName("mc_bg2")) bg2->setVisible(status == STATUS_SELECTED);
    }
}

}  // namespace card::arena
