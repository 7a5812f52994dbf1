#include "card/view/arena/Gve_RankPlayerInfoBar.h"

#include <nlohmann/json.hpp>

#include "card/res/arena/ArenaClips.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::arena {

Gve_RankPlayerInfoBar::Gve_RankPlayerInfoBar() {
  setName("Gve_RankPlayerInfoBar");
  addChild(res::ArenaClips::rankingRow("mc_gve_RankPlayerInfoBar"));
  setMouseChildren(false);
}

void Gve_RankPlayerInfoBar::show(const platform::Json& vo, const char* nameKey) {
  auto* row = dynamic_cast<platform::Sprite*>(getChildAt(0));
  auto set = [row](const char* name, const std::string& text) {
    if (auto* t = dynamic_cast<platform::TextField*>(row->getChildByName(name))) t->setText(text);
  };
  set("txt_rank", platform::toText(platform::member(vo, "Rank")));
  set("txt_name", platform::toText(platform::member(vo, nameKey)));
  set("txt_point", platform::toText(platform::member(vo, "Point")));
}

void Gve_RankPlayerInfoBar::update(const platform::Json& vo) { show(vo, "NickName"); }
void Gve_RankPlayerInfoBar::updateLegionRank(const platform::Json& vo) { show(vo, "LegionName"); }

}  // namespace card::arena
