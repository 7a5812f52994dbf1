/*
 * Fills the result panel for a rune and then writes the new level and experience into the same
 * record. showRes compares the skill at both levels through skillAt, and strengedItem gives the
 * record back for another round unless it is at its top level.
 */
#include "card/view/upgrade/RuneStrengResult.h"

#include "card/factory/VoFactory.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/TextField.h"

namespace card::upgrade {

namespace {

// The name of the first skill of the rune's skill field at a level.
std::string skillAt(const card::RuneVo& rune, int32_t level) {
  // The level is the index: level 0 reads LockSkill1 and level 4 reads LockSkill5. A level outside
  // 0 to 4 gives an empty name.
  const std::string* fields[] = {&rune.LockSkill1, &rune.LockSkill2, &rune.LockSkill3, &rune.LockSkill4,
                                 &rune.LockSkill5};
  if (level < 0 || level > 4) return "";
  const std::string& field = *fields[level];
  // "31_32" gives "31". Without an underscore find returns npos and the whole field is taken.
  const std::string first = field.substr(0, field.find('_'));
  try {
    // stoll throws on an empty or non-numeric field; the catch turns that into an empty name.
    if (auto skill = factory::VoFactory::getSkillVo(std::stoll(first))) return skill->Name;
  } catch (...) {
  }
  return "";
}

}  // namespace

RuneStrengResult::RuneStrengResult()
    : StrengResult("RuneStrengResult", res::UpgradeClips::runeStrengResUI(), card::ItemManager::RUNE) {}

void RuneStrengResult::showRes(const std::shared_ptr<card::RuneVo>& rune, int32_t newLevel, int32_t newExp) {
  if (!rune) return;
  const int32_t oldLevel = rune->Level;
  text("txt_level")->setText("Lv." + std::to_string(newLevel));
  text("txt_addexp")->setText(std::to_string(int64_t(newExp) - rune->Exp) + "EXP");
  text("txt_oldLv")->setText("Lv " + std::to_string(oldLevel));
  text("txt_newLv")->setText("Lv " + std::to_string(newLevel));
  text("txt_oldSkill0")->setText(skillAt(*rune, oldLevel));
  text("txt_newSkill0")->setText(skillAt(*rune, newLevel));
  for (const char* arrow : {"mc_arrow1", "mc_arrow2"})
    if (auto* a = panel()->getChildByName(arrow)) a->setVisible(true);
  // The record changes only after its old level, experience and skill were read, and before
  // levelProgress computes the bar from it.
  rune->Level = newLevel;
  rune->Exp = newExp;
  res::UpgradeClips::showExp(panel()->getChildByName("bar_exp"), text("txt_exp"), rune->levelProgress());
  showWidget(std::any(rune));
}

std::any RuneStrengResult::strengedItem() const {
  const auto* rune = std::any_cast<std::shared_ptr<card::RuneVo>>(&record_);
  if (!rune || !*rune || (*rune)->isTopLevel()) return {};
  return record_;
}

}  // namespace card::upgrade
