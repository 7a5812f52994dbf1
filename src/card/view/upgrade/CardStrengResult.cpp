/*
 * Fills the result panel from a card and its new level and experience, then writes those values
 * into the card. showResult reads the old figures first, because the same record is changed in
 * place and other holders of the pointer see the change. strengedItem offers the shown record for
 * another round unless it has reached its top level.
 */
#include "card/view/upgrade/CardStrengResult.h"

#include "card/controller/guide/StrengGuideController.h"
#include "card/factory/VoFactory.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/TextField.h"

namespace card::upgrade {

namespace {

std::string figure(const std::optional<int32_t>& v) { return v ? std::to_string(*v) : "-"; }

std::string skillNames(const std::string& joined) {
  std::string out;
  size_t start = 0;
  // "12_0_15" looks up 12 and 15. The <= lets the last part through, and an empty string makes one
  // pass that is skipped. Parts that are not numbers are skipped too.
  while (start <= joined.size()) {
    size_t end = joined.find('_', start);
    if (end == std::string::npos) end = joined.size();
    const std::string id = joined.substr(start, end - start);
    start = end + 1;
    if (id.empty() || id == "0") continue;
    int64_t n = 0;
    try {
      n = std::stoll(id);
    } catch (...) {
      continue;
    }
    if (auto skill = factory::VoFactory::getSkillVo(n)) out += skill->Name + "   ";
  }
  return out;
}

}  // namespace

CardStrengResult::CardStrengResult()
    : StrengResult("CardStrengResult", res::UpgradeClips::cardStrengResUI(), card::ItemManager::CARD) {}

std::string CardStrengResult::unlockedSkills(const card::CardVo& card, int32_t oldLevel, int32_t newLevel) {
  // The first match wins, so the rise across both 5 and 10 is tested before the single ones: 3 to
  // 10 gives both skills, 7 to 10 only LockSkill2, 3 to 7 only LockSkill1, and 14 to 15 SkillNew.
  if (oldLevel < 5 && newLevel >= 10) return card.LockSkill1 + "_" + card.LockSkill2;
  if (oldLevel < 10 && newLevel == 10) return card.LockSkill2;
  if (oldLevel < 5 && newLevel >= 5) return card.LockSkill1;
  if (oldLevel < 15 && newLevel >= 15) return card.SkillNew;
  return "";
}

void CardStrengResult::showResult(const std::shared_ptr<card::CardVo>& card, int32_t newLevel, int32_t newExp) {
  if (!card) return;
  guide::StrengGuideController::getInstance().advance(17, 18);
  const int32_t oldLevel = card->Level;
  const int64_t gained = int64_t(newExp) - card->Exp;
  text("txt_level")->setText("Lv." + std::to_string(newLevel));
  text("txt_addexp")->setText(std::to_string(gained) + "EXP");
  text("txt_oldLv")->setText("Lv " + std::to_string(oldLevel));
  text("txt_newLv")->setText("Lv " + std::to_string(newLevel));
  text("txt_oldAtk")->setText(figure(card->attackAt(oldLevel)));
  text("txt_newAtk")->setText(figure(card->attackAt(newLevel)));
  text("txt_oldHp")->setText(figure(card->hpAt(oldLevel)));
  text("txt_newHp")->setText(figure(card->hpAt(newLevel)));
  text("txt_skill")->setText(skillNames(unlockedSkills(*card, oldLevel, newLevel)));
  // Written only after the old level and experience have been used above, and before
  // levelProgress, which has to see the new values.
  card->Exp = newExp;
  card->Level = newLevel;
  res::UpgradeClips::showExp(panel()->getChildByName("bar_exp"), text("txt_exp"), card->levelProgress());
  // A level outside the card's tables keeps the figures it had.
  card->applyLevelStats();
  showWidget(std::any(card));
}

std::any CardStrengResult::strengedItem() const {
  // The pointer form of any_cast yields null for an empty or differently typed record instead of
  // throwing.
  const auto* card = std::any_cast<std::shared_ptr<card::CardVo>>(&record_);
  if (!card || !*card || (*card)->isTopLevel()) return {};
  return record_;
}

}  // namespace card::upgrade
