/*
 * Builds a full-screen panel that explains one skill of one card. The constructor draws the ground
 * and centres the plate; addInfo() then fills the plate from the static data, looking up the card
 * and the skill separately, so either can be lacking without stopping the other.
 */
#include "card/view/guide/GuideSkillDescView.h"

#include <cmath>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/guide/ScriptedGuideClips.h"
#include "card/resource/BitmapResource.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/SkillVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TextField.h"

namespace card::guide {

using config::LanConfig;
using res::ScriptedGuideClips;

GuideSkillDescView::GuideSkillDescView() {
  setName("GuideSkillDescView");
  graphics().beginFill(0x000000, 0);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  plate_ = addChild(ScriptedGuideClips::cardShowSkill());
  // Rounded down so that the plate sits on whole pixels.
  plate_->setPosition(std::floor(480 - ScriptedGuideClips::kSkillWidth / 2),
                      std::floor(320 - ScriptedGuideClips::kSkillHeight / 2));
  setMouseChildren(false);
}

void GuideSkillDescView::addInfo(int cardId, int skillId) {
  util::ExtraTools::setTextField(plate_->child<platform::TextField>("label_skillName"),
                                 LanConfig::get("cardShowSkillSkillLabel"), LanConfig::FONT_MB);
  // Both the record and its widget may be lacking; the skill part below still runs.
  if (std::shared_ptr<card::CardVo> vo = factory::VoFactory::getInstance().getCardVo(std::to_string(cardId))) {
    if (std::unique_ptr<card::ItemBase> widget = card::ItemManager::getInstance().getItem(vo, card::ItemManager::MIDDLE)) {
      widget->setPosition(80, 44);
      widget->setMouseEnabled(false);
      widget->setMouseChildren(false);
      // The plate owns the widget from here on.
      plate_->addChild(std::move(widget));
    }
  }
  std::shared_ptr<const card::SkillVo> skill = factory::VoFactory::getSkillVo(skillId);
  // Without a skill the caption and the card stay, and the name and description fields are left
  // untouched.
  if (!skill) return;
  auto* name = plate_->child<platform::TextField>("txt_skillName");
  auto* desc = plate_->child<platform::TextField>("txt_skillDesc");
  if (name) {
    name->setText(skill->Name);
    util::FontUtil::setEmbeddedFons(name, skill->Name, LanConfig::FONT_MB);
    if (auto icon = resource::BitmapResource::getRuneSkillIcon(skill->SkillCategory)) {
      auto* b = plate_->addNew<platform::Bitmap>();
      b->setName("img_skillIcon");
      b->setBitmapData(icon);
      // The icon follows the name's measured width, so the name and its font must be set first: a
      // name at x 300 with text 120 wide puts the icon at x 422.
      b->setPosition(name->x() + name->textWidth() + 2, name->y());
    }
  }
  if (desc) {
    desc->setText(skill->Desc);
    util::FontUtil::setEmbeddedFons(desc, skill->Desc, LanConfig::FONT_MB);
  }
}

}  // namespace card::guide
