/*
 * A row shows one dungeon layer. setInfo compares the layer with the number passed in the record,
 * chooses the plate colour, marks and condition text, and paints last. Selection is separate:
 * clearSelect changes the tick alone and does not repaint.
 */
#include "card/view/dungeons/DungeonFightItem.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/FramedPlate.h"
#include "card/res/dungeons/DungeonClips.h"
#include "card/util/FontUtil.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::dungeons {

using config::LanConfig;

DungeonFightItem::DungeonFightItem() {
  setName("mc_dungeonFightItem");
  addChild(DungeonClips::text("txt_layer", 20, 40, 160, 36, 24));
  auto label = DungeonClips::plate("mc_winCondition", 90, 34, 0x604020);
  label->setPosition(200, 42);
  addChild(std::move(label));
  auto desc = DungeonClips::text("txt_conditionDesc", 200, 46, 400, 30, 20, 0xFFE8C0);
  addChild(std::move(desc));
  auto tick = DungeonClips::plate("mc_tickOff", 40, 40, 0x30A040);
  tick->setPosition(660, 38);
  addChild(std::move(tick));
  auto finish = DungeonClips::plate("mc_finish", 60, 40, 0x505860);
  finish->setPosition(600, 38);
  addChild(std::move(finish));
  auto box = DungeonClips::plate("mc_box", 44, 40, 0xB07830);
  box->setPosition(610, 38);
  addChild(std::move(box));
  setMouseChildren(false);
  frame = "gray";
  paint();
}

void DungeonFightItem::paint() {
  // Without the clear, the plates of earlier calls would pile up beneath the new one.
  graphics().clear();
  const uint32_t colour = frame == "blue" ? 0x284A78 : (frame == "yellow" ? 0x806A20 : 0x404448);
  res::drawFramedPlate(graphics(), 720, 118, 14, colour, 1, 2, 0xA0B0C0);
}

int DungeonFightItem::layer() const { return platform::toInt32(platform::member(layerInfo, "Layer")); }

void DungeonFightItem::setInfo(const platform::Json& entry, const UserDungeonInfo& record) {
  layerInfo = entry;
  auto* desc = dynamic_cast<platform::TextField*>(getChildByName("txt_conditionDesc"));
  const int n = layer();
  if (n == 1) {
    DungeonClips::showText(desc, " ", LanConfig::FONT_MB);
    const double w = desc->textWidth();
    // The description field starts at the same x as the label, so its text is pushed clear of it
    // with spaces. A label 90 wide and a space 7 wide give ceil(12.86) = 13 spaces; a measured
    // width of 0 gives none, which avoids a division by zero.
    TXT_WIDTH = w > 0 ? std::string(static_cast<size_t>(std::ceil(getChildByName("mc_winCondition")->width() / w)), ' ')
                      : std::string();
  }
  // This also drops the tick, so a selected row needs clearSelect(true) again after setInfo.
  for (const char* hidden : {"mc_tickOff", "mc_finish", "mc_box"}) getChildByName(hidden)->setVisible(false);
  // With 3 layers passed, layers 1 to 3 are blue with mc_finish, layer 4 is blue without it, and
  // layer 5 is gray.
  const int toPlay = record.passed() + 1;
  if (n < toPlay) {
    frame = "blue";
    getChildByName("mc_finish")->setVisible(true);
  } else {
    frame = n == toPlay ? "blue" : "gray";
  }
  auto* title = dynamic_cast<platform::TextField*>(getChildByName("txt_layer"));
  DungeonClips::showText(title, LanConfig::replace(LanConfig::get("$0layerNum"), n), LanConfig::FONT_MB);
  const bool condition = entry.is_object() && entry.contains("Content");
  // An unfinished condition puts mc_box in place of mc_finish. With 3 passed, layer 2 turns
  // yellow, while layer 4 stays blue and layer 5 gray.
  if (condition && !platform::toFlag(platform::member(entry, "FinishedBoss"))) {
    getChildByName("mc_box")->setVisible(true);
    getChildByName("mc_finish")->setVisible(false);
    if (n < toPlay) frame = "yellow";
  }
  const std::string text = condition ? platform::toText(entry["Content"]) : LanConfig::get("dungeonWinFight");
  DungeonClips::showText(desc, TXT_WIDTH + text, LanConfig::FONT_MB);
  paint();
}

// The argument is the new state: true shows the tick, false hides it.
void DungeonFightItem::clearSelect(bool selected) { getChildByName("mc_tickOff")->setVisible(selected); }

}  // namespace card::dungeons
