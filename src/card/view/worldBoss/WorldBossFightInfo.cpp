/*
 * Shows one row of automatic fight results by writing the Json values into the texts of a clip and
 * choosing the success or fail mark.
 */
#include "card/view/worldBoss/WorldBossFightInfo.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/res/worldBoss/WorldBossClips.h"
#include "card/util/ExtraTools.h"
#include "platform/core/Concat.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"

namespace card::worldBoss {

using config::LanConfig;
using platform::member;

WorldBossFightInfo::WorldBossFightInfo() {
  setName("WorldBossFightInfo");
  mc_ = addChild(res::WorldBossClips::fightInfo());
  mc_->setName("mc");
  // Taps land on the row itself rather than on its texts.
  setMouseChildren(false);
}

platform::TextField* WorldBossFightInfo::field(const char* name) const {
  return dynamic_cast<platform::TextField*>(mc_->getChildByName(name));
}

// A name the clip lacks counts as not shown.
bool WorldBossFightInfo::shows(const char* name) const {
  platform::DisplayObject* o = mc_->getChildByName(name);
  return o && o->visible();
}

void WorldBossFightInfo::setDatas(const platform::Json& row) {
  auto set = [this](const char* name, const std::string& text) {
    util::ExtraTools::setTextField(field(name), text, LanConfig::FONT_MB);
  };
  set("txt_id", LanConfig::replace(LanConfig::get("mazeFightId"), platform::toText(member(row, "seq"))));
  set("txt_gold", platform::toText(member(row, "coins")));
  set("txt_exp", platform::toText(member(row, "exp")));
  set("txt_honor", platform::concat("+", platform::toText(member(row, "honor")), LanConfig::get("honor")));
  // 1 shows the success mark and 2 the fail mark; another value hides both, so a row filled again
  // keeps no old mark.
  const int32_t win = platform::toInt32(member(row, "win"));
  mc_->getChildByName("mc_success")->setVisible(win == 1);
  mc_->getChildByName("mc_fail")->setVisible(win == 2);
}

}  // namespace card::worldBoss
