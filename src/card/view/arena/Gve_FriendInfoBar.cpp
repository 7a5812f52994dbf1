#include "card/view/arena/Gve_FriendInfoBar.h"

#include <nlohmann/json.hpp>

#include "card/res/arena/ArenaClips.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::arena {

Gve_FriendInfoBar::Gve_FriendInfoBar() {
  setName("Gve_FriendInfoBar");
  addChild(res::ArenaClips::rankingRow("mc_gve_FriendInfoBar"));
  setMouseChildren(false);
}

void Gve_FriendInfoBar::update(const platform::Json& vo) {
  auto* row = dynamic_cast<platform::Sprite*>(getChildAt(0));
  if (auto* t = dynamic_cast<platform::TextField*>(row->getChildByName("txt_name")))
    t->setText(platform::toText(platform::member(vo, "NickName")));
  if (auto* t = dynamic_cast<platform::TextField*>(row->getChildByName("txt_point")))
    t->setText(platform::toText(platform::member(vo, "point")));
}

}  // namespace card::arena
