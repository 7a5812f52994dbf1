/*
 * Builds the large rune's children once in the constructor and refills them on each setInfo. The
 * base class takes the record first, and the rest runs only if vo_ is then set. Later children are
 * drawn over earlier ones, so the icon, digit and skill rows lie on the clip.
 */
#include "card/view/card/RuneMax.h"

#include "card/factory/VoFactory.h"
#include "card/res/card/CardClips.h"
#include "card/resource/BitmapResource.h"
#include "card/view/card/SkillRows.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/TextField.h"

namespace card::card {

using resource::BitmapResource;

RuneMax::RuneMax() : RuneBase(parts::StarKind::Full) {
  picture_ = parts::addBitmap(*this, "img_picture");
  clip_ = addChild(res::CardClips::maxRuneFrame());
  prop_ = parts::addBitmap(*this, "img_prop");
  prop_->setPosition(10, 10);
  level_ = parts::addBitmap(*this, "img_level");
  level_->setPosition(20, 520);
  rows_ = addNew<platform::Sprite>();
  rows_->setName("mc_skills");
}

void RuneMax::setInfo(const std::any& record) {
  RuneBase::setInfo(record);
  if (!vo_) return;
  parts::setFitted(clip_->child<platform::TextField>("txt_cardName"), vo_->RuneName);
  prop_->setBitmapData(BitmapResource::getRunePropIconMax(vo_->Property));
  parts::showDigit(*level_, vo_->Level % 10, BitmapResource::getGoldNum);
  stars_.fill(*this, vo_->Color, [](platform::Bitmap& star, int i) {
    // The pool's star is shrunk here; StarRow::giveBack sets its scale back to 1.
    star.setScale(0.9);
    star.setPosition(100 + i * 34, 62);
  });
  // addSkillRow only adds, so the previous rune's rows must go first.
  rows_->removeChildren();
  auto skills = getSkills();
  // Rows climb from the bottom: skill 0 at y 470, skill 1 at 428, skill 2 at 386.
  for (size_t i = 0; i < skills.size(); ++i)
    addSkillRow(*rows_, res::CardClips::runeSkillFrame(), *skills[i], 64, kLowestRowY - kRowStep * double(i));
}

void RuneMax::dispose() {
  RuneBase::dispose();
  rows_->removeChildren();
}

std::vector<std::shared_ptr<SkillVo>> RuneMax::getSkills() const {
  if (!vo_) return {};
  return vo_->getSkills(factory::VoFactory::skillLookup());
}

std::vector<platform::Sprite*> RuneMax::skillRows() const { return skillRowsTopDown(*rows_); }

}  // namespace card::card
