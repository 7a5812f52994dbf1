/*
 * Shows one card as it stands after an evolution or re-roll, or as it would stand in a preview.
 * Each setResult call fills the texts, returns the former card widget to ItemManager and takes a
 * new one for the given card. The card record is shared with the caller, so the order of reads and
 * writes on it matters. Both back and dispose give the widget back as well.
 */
#include "card/view/evolution/EvoResultView.h"

#include "card/config/LanConfig.h"
#include "card/res/cardGroup/DeckClips.h"
#include "card/res/evolution/EvolutionClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/evolution/EvolutionMainView.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::evolution {

using card::ItemManager;
using config::LanConfig;

namespace {

platform::TextField* field(platform::Sprite* ui, const char* name) {
  return dynamic_cast<platform::TextField*>(ui->getChildByName(name));
}

void fit(platform::Sprite* ui, const char* name, const std::string& text) {
  util::ExtraTools::setTextField(field(ui, name), text, LanConfig::FONT_MB);
}

// Sets the text before the font call, which is given the same text. A missing field is skipped.
void embedded(platform::Sprite* ui, const char* name, const std::string& text, const std::string& font) {
  platform::TextField* t = field(ui, name);
  if (!t) return;
  t->setText(text);
  util::FontUtil::setEmbeddedFons(t, text, font);
}

}  // namespace

EvoResultView::EvoResultView() {
  setName("EvoResultView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::EvolutionClips::evoResultUI());
  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);
  // The last argument marks this view as the listener's owner, which is how dispose finds it
  // again.
  back->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { this->back(); }, false, 0, this);
}

EvoResultView::~EvoResultView() = default;

void EvoResultView::setResult(const std::string& newSkills, const std::string& skillLevel, const CardPtr& card,
                              bool preview) {
  if (!card) return;
  const int32_t cost = card->Cost;
  // The widget below is built from the record, so the evolved cost has to be in place before
  // getItem runs. The old cost is kept aside for a preview to restore.
  card->Cost = card->EvoCost;
  fit(ui_, "txt_previewTips", preview ? _("evoPreviewTip") : std::string());
  fit(ui_, "txt_oldSkill", EvolutionMainView::skillNames(card->SkillNew));
  fit(ui_, "txt_newSkill", EvolutionMainView::skillNames(newSkills));
  if (auto* t = field(ui_, "txt_washTimes")) t->setText(std::to_string(card->WashTime));
  embedded(ui_, "txt_maxSkill", skillLevel, LanConfig::FONT_MB);
  embedded(ui_, "txt_oldLv", std::to_string(LEVEL_CAP), LanConfig::FONT_NUM);
  embedded(ui_, "txt_maxLv", std::to_string(EVOLVED_CAP), LanConfig::FONT_NUM);
  embedded(ui_, "txt_level", "Lv." + std::to_string(card->Level), LanConfig::FONT_MB);
  showExperience(*card);
  removeCard();
  if (auto widget = ItemManager::getInstance().getItem(card, ItemManager::MIDDLE)) {
    widget->setPosition(res::EvolutionClips::kResultCardX, res::EvolutionClips::kResultCardY);
    widget->setMouseChildren(false);
    card_ = ui_->addChild(std::move(widget));
  }
  if (preview) {
    card->Cost = cost;
  } else {
    // Written last, because txt_oldSkill above must still read the skills from before the result.
    card->SkillNew = newSkills;
  }
}

void EvoResultView::showExperience(const card::CardVo& card) {
  platform::DisplayObject* bar = ui_->getChildByName("bar_exp");
  // Below the evolved cap the bar shows the way to the next level; at the
  // cap, or where the experience table ends or gives no span, a full bar
  // and "max".
  if (card.Level < EVOLVED_CAP) {
    const auto next = card.expAt(card.Level + 1);
    const auto at = card.expAt(card.Level);
    if (next && at && int64_t(*next) - *at > 0) {
      const int64_t span = int64_t(*next) - *at;
      // Exp is a running total, so the part gained in this level is the span less what is still
      // needed. With 100 at this level, 250 at the next and Exp at 160, span is 150 and need is
      // 90: the bar fills to 0.4 and the text reads "60/150".
      const int64_t need = int64_t(*next) - card.Exp;
      res::DeckClips::fillBar(bar, 1.0 - double(need) / double(span));
      embedded(ui_, "txt_exp", std::to_string(span - need) + "/" + std::to_string(span), LanConfig::FONT_NUM);
      return;
    }
  }
  res::DeckClips::fillBar(bar, 1);
  embedded(ui_, "txt_exp", "max", LanConfig::FONT_NUM);
}

void EvoResultView::removeCard() {
  if (!card_) return;
  if (card_->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = card_->parent()->removeChild(card_);
    // Ownership is let go here and taken up again below as an ItemBase, the type collectItem
    // takes. Without the release two owners would delete the same widget.
    owned.release();
    // Undoes what setResult switched off, so the widget goes back with its children taking the
    // mouse again.
    card_->setMouseChildren(true);
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(card_), ItemManager::MIDDLE);
  }
  card_ = nullptr;
}

void EvoResultView::back() {
  removeCard();
  callMethod("closeResultView");
}

void EvoResultView::dispose() {
  removeCard();
  removeListenersOf(this);
  // The return button is a direct child, so its click listener is dropped here.
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
}

}  // namespace card::evolution
