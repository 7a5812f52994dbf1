#include "card/view/dwarfShop/DwarfShop_RankPlayerInfoBar.h"

#include <nlohmann/json.hpp>

#include "card/res/arena/ArenaClips.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::dwarfShop {

DwarfShop_RankPlayerInfoBar::DwarfShop_RankPlayerInfoBar() {
  setName("DwarfShop_RankPlayerInfoBar");
  addChild(res::ArenaClips::rankingRow("mc_DwarfShop_RankPlayerInfoBar"));
  setMouseChildren(false);
}

void DwarfShop_RankPlayerInfoBar::update(const platform::Json& vo) {
  auto* row = dynamic_cast<platform::Sprite*>(getChildAt(0));
  auto set = [row](const char* name, const std::string& text) {
    if (auto* t = dynamic_cast<platform::TextField*>(row->getChildByName(name))) t->setText(text);
  };
  set("txt_rank", platform::toText(platform::member(vo, "Rank")));
  set("txt_name", platform::toText(platform::member(vo, "NickName")));
  set("txt_extra", "LEVEL." + platform::toText(platform::member(vo, "Level")));
  set("txt_point", platform::toText(platform::member(vo, "Point")));
}

}  // namespace card::dwarfShop
