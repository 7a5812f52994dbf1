#include "card/view/arena/Gve_PlayerPointStatus.h"

#include "card/res/FramedPlate.h"
#include "card/res/arena/ArenaClips.h"
#include "platform/display/TextField.h"

namespace card::arena {

Gve_PlayerPointStatus::Gve_PlayerPointStatus() {
  setName("Gve_PlayerPointStatus");
  res::drawFramedPlate(graphics(), res::ArenaClips::kListWidth, 64, 12, 0x1A2636, 0.95, 2, 0xC8A050);
  addChild(res::ArenaClips::text("txt_rank", 16, 16, 200, 32, 22));
  addChild(res::ArenaClips::text("txt_point", 240, 16, 200, 32, 22));
  addChild(res::ArenaClips::text("txt_nextPoint", 460, 16, 240, 32, 22, 0xFFE9A0));
}

void Gve_PlayerPointStatus::update(const std::string& rank, const std::string& points, const std::string& nextPoints) {
  if (auto* t = dynamic_cast<platform::TextField*>(getChildByName("txt_rank"))) t->setText(rank);
  if (auto* t = dynamic_cast<platform::TextField*>(getChildByName("txt_point"))) t->setText(points);
  if (auto* t = dynamic_cast<platform::TextField*>(getChildByName("txt_nextPoint"))) t->setText(nextPoints);
}

void Gve_PlayerPointStatus::setIcon(int, int, int) {}

}  // namespace card::arena
