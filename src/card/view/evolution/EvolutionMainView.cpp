/*
 * Runs the choice of a target and a material card for evolution or re-roll and passes each request
 * to the controller by method name. The controls check that the needed cards are there, then call
 * out; setTarget, setStuff and evoCoins bring the answers back onto the screen. A change of mode
 * or of target clears the earlier choice first. Card widgets are borrowed from ItemManager and
 * handed back through dropCard, and after dispose the controls and card setters do nothing.
 */
#include "card/view/evolution/EvolutionMainView.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/controller/evolution/EvolutionController.h"
#include "card/factory/VoFactory.h"
#include "card/res/evolution/EvolutionClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/SkillVo.h"
#include "card/vo/pvp/PvpAnswers.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::evolution {

using card::ItemManager;
using config::LanConfig;

namespace {

void tip(const std::string& key) { dialog::DialogController::getInstance().showTip(LanConfig::get(key)); }

}  // namespace

// Cuts the text at each underscore. With "12_0_7" the pieces are "12", "0" and "7"; the middle one
// is skipped and the other two are looked up. An empty text gives one empty piece and so an empty
// result.
std::string EvolutionMainView::skillNames(const std::string& skillNew) {
  std::string out;
  size_t start = 0;
  while (start <= skillNew.size()) {
    size_t end = skillNew.find('_', start);
    if (end == std::string::npos) end = skillNew.size();
    const std::string id = skillNew.substr(start, end - start);
    // When no underscore is left, end is the text's size, so start passes it and the loop stops.
    start = end + 1;
    if (id.empty() || id == "0") continue;
    const auto ids = pvp::PvpAnswers::splitIds(id);
    // A piece that does not yield exactly one id is passed over, so front() below has an element
    // to read.
    if (ids.size() != 1) continue;
    if (auto skill = factory::VoFactory::getSkillVo(ids.front())) out += skill->Name + "   ";
  }
  return out;
}

EvolutionMainView::EvolutionMainView() {
  setName("EvolutionMainView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::EvolutionClips::evoMainUI());
  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);

  auto onClick = [this](platform::DisplayObject* o, void (EvolutionMainView::*action)()) {
    if (!o) return;
    o->addEventListener(
        platform::MouseEvent::CLICK, [this, action](platform::Event&) { (this->*action)(); }, false, 0, this);
  };
  back->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("close"); }, false, 0, this);
  // The loop index doubles as the mode given to tapTab, and each listener keeps its own copy of
  // it.
  for (int m = 0; m < 2; ++m)
    if (auto* t = ui_->getChildByName(m == 0 ? "mc_evoTable" : "mc_rushTable"))
      t->addEventListener(
          platform::MouseEvent::CLICK, [this, m](platform::Event&) { tapTab(m); }, false, 0, this);
  actOnRelease(dynamic_cast<platform::MovieClip*>(ui_->getChildByName("btn_choiceTarget")),
               &EvolutionMainView::choiceTarget);
  actOnRelease(dynamic_cast<platform::MovieClip*>(ui_->getChildByName("btn_choiceStuff")),
               &EvolutionMainView::choiceStuff);
  onClick(ui_->getChildByName("btn_preview"), &EvolutionMainView::preview);
  onClick(ui_->getChildByName("btn_evo"), &EvolutionMainView::evolve);
  onClick(ui_->getChildByName("btn_rush"), &EvolutionMainView::rush);
  onClick(ui_->getChildByName("btn_choiceSkill"), &EvolutionMainView::choiceSkill);

  setText("mc_evoTable.txt_label", _("tableBtn_evoTable"));
  setText("mc_rushTable.txt_label", _("tableBtn_rushTable"));
  setText("btn_choiceStuff.txt_label", _("choiceBtn_stuffLabel"));
  // Hidden until setTarget, in re-roll mode, gets a card with enough re-rolls behind it.
  ui_->getChildByName("btn_choiceSkill")->setVisible(false);
}

EvolutionMainView::~EvolutionMainView() = default;

// The path "mc_evoTable.txt_label" looks up the child mc_evoTable first and then txt_label inside
// it; a plain name is looked up in ui_ itself. If either step finds nothing, the call does
// nothing.
void EvolutionMainView::setText(const char* path, const std::string& text, bool figures) {
  // "clip.field" names a field inside a child clip.
  std::string name = path;
  platform::DisplayObjectContainer* in = ui_;
  if (const size_t dot = name.find('.'); dot != std::string::npos) {
    in = dynamic_cast<platform::DisplayObjectContainer*>(ui_->getChildByName(name.substr(0, dot)));
    name = name.substr(dot + 1);
  }
  auto* field = in ? dynamic_cast<platform::TextField*>(in->getChildByName(name)) : nullptr;
  if (!field) return;
  if (figures) {
    field->setText(text);
    util::FontUtil::setEmbeddedFons(field, text, LanConfig::FONT_MB);
  } else {
    util::ExtraTools::setTextField(field, text, LanConfig::FONT_MB);
  }
}

void EvolutionMainView::actOnRelease(platform::MovieClip* b, void (EvolutionMainView::*action)()) {
  if (!b) return;
  b->addEventListener(
      platform::MouseEvent::MOUSE_DOWN,
      [this, b](platform::Event&) {
        pressed_ = b;
        b->gotoAndStop(2);
      },
      false, 0, this);
  for (const char* up : {platform::MouseEvent::MOUSE_UP, platform::MouseEvent::MOUSE_OUT})
    b->addEventListener(
        up,
        [this, b, action](platform::Event&) {
          // A mouse-out without a press stops here, and so does the mouse-out that follows a
          // release, since pressed_ has been cleared by then. That is what keeps one press to one
          // action.
          if (pressed_ != b) return;
          pressed_ = nullptr;
          b->gotoAndStop(1);
          (this->*action)();
        },
        false, 0, this);
}

void EvolutionMainView::setEffect(int mode) {
  // The cards go before the mode changes, so a target or material picked for one mode is not
  // carried into the other.
  clearCards();
  mode_ = mode;
  const bool reroll = mode == 1;
  ui_->getChildByName("btn_evo")->setVisible(!reroll);
  ui_->getChildByName("mc_evoTitle")->setVisible(!reroll);
  ui_->getChildByName("btn_rush")->setVisible(reroll);
  ui_->getChildByName("mc_rushTitle")->setVisible(reroll);
  setText("btn_choiceTarget.txt_label", _(reroll ? "choiceBtn_rushTargetLabel" : "choiceBtn_evoTargetLabel"));
  // The tab of the current mode stands on frame 1 and the other on frame 2: mode 0 gives 1 and 2,
  // mode 1 gives 2 and 1.
  if (auto* t = dynamic_cast<platform::MovieClip*>(ui_->getChildByName("mc_evoTable"))) t->gotoAndStop(reroll ? 2 : 1);
  if (auto* t = dynamic_cast<platform::MovieClip*>(ui_->getChildByName("mc_rushTable"))) t->gotoAndStop(reroll ? 1 : 2);
}

// The slot is a reference to targetWidget_ or stuffWidget_ and is emptied first, so a null card
// simply clears the place. The display list owns the widget from addChild on; the slot holds a
// plain pointer to it.
void EvolutionMainView::showCard(card::ItemBase*& slot, const CardPtr& card, double x, double y) {
  dropCard(slot);
  if (!card) return;
  std::unique_ptr<card::ItemBase> widget = ItemManager::getInstance().getItem(card, ItemManager::MIDDLE);
  if (!widget) return;
  widget->setPosition(x, y);
  slot = ui_->addChild(std::move(widget));
  // The listener captures this copy of the pointer, because slot is a reference parameter that
  // ends with the call.
  card::ItemBase* shown = slot;
  shown->addEventListener(
      platform::MouseEvent::CLICK,
      [this, shown](platform::Event&) {
        if (!parent()) return;
        card::ItemSkillView::getInstance().setItemVo(shown->getData());
        card::ItemSkillView::addTo(*parent());
      },
      false, 0, this);
}

void EvolutionMainView::dropCard(card::ItemBase*& slot) {
  if (!slot) return;
  // The click listener belongs to this view and must go before the widget does, or a later tap on
  // it elsewhere would still open the popup from here.
  slot->removeListenersOf(this);
  if (slot->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = slot->parent()->removeChild(slot);
    // Gives up ownership without deleting, so that the ItemBase pointer made below is the sole
    // owner passed to collectItem.
    owned.release();
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(slot), ItemManager::MIDDLE);
  }
  slot = nullptr;
}

void EvolutionMainView::setTarget(const CardPtr& card) {
  if (!card || disposed_) return;
  // The comparison is by pointer. Setting the same record again keeps the material and the price
  // texts and refreshes the widget, while another record clears the whole earlier choice, material
  // included.
  if (card != currentTarget) clearCards();
  currentTarget = card;
  showCard(targetWidget_, card, res::EvolutionClips::kTargetX, res::EvolutionClips::kTargetY);
  if (card->evolved()) {
    if (!card->SkillNew.empty()) setText("txt_skill", skillNames(card->SkillNew));
    setText("txt_rushTimes", std::to_string(card->WashTime), true);
  }
  auto* rushButton = ui_->getChildByName("btn_rush");
  auto* skillButton = ui_->getChildByName("btn_choiceSkill");
  if (mode_ == 1) {
    // The limit is inclusive: once the count reaches it, the skill choice takes the place of the
    // re-roll button, so one of the two shows at a time. In evolution mode setEffect has already
    // hidden the re-roll button.
    const bool choose = card->WashTime >= EvolutionController::evolution_wash_times;
    skillButton->setVisible(choose);
    rushButton->setVisible(!choose);
  } else {
    skillButton->setVisible(false);
  }
}

// A null card empties the material and its place on the screen; the target and the texts stay as
// they are.
void EvolutionMainView::setStuff(const CardPtr& card) {
  if (disposed_) return;
  material_ = card;
  showCard(stuffWidget_, card, res::EvolutionClips::kStuffX, res::EvolutionClips::kStuffY);
}

// For a new target this has to follow setTarget, which blanks both fields through clearCards.
void EvolutionMainView::evoCoins(int32_t coins, const std::string& skillLevel) {
  setText("txt_needGold", std::to_string(coins));
  setText("txt_skillLv", skillLevel);
}

void EvolutionMainView::clearCards(int keepTarget) {
  material_.reset();
  dropCard(stuffWidget_);
  if (keepTarget == 0) {
    currentTarget.reset();
    dropCard(targetWidget_);
  }
  // Runs even when the target is kept, so its skills and re-roll count stay blank until setTarget
  // is called again.
  clearText();
}

void EvolutionMainView::clearText() {
  for (const char* name : {"txt_needGold", "txt_rushTimes", "txt_skill", "txt_skillLv"})
    if (auto* t = dynamic_cast<platform::TextField*>(ui_->getChildByName(name))) t->setText("");
}

void EvolutionMainView::dispose() {
  if (disposed_) return;
  // Must run before the flag is set and the listeners are removed below: it hands both widgets
  // back, leaving just the fixed controls to be cleared of listeners.
  clearCards();
  disposed_ = true;
  removeListenersOf(this);
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  for (int i = 0; i < ui_->numChildren(); ++i) ui_->getChildAt(i)->removeListenersOf(this);
}

void EvolutionMainView::tapTab(int mode) {
  // A second tap on the same tab ends here, as setEffect would throw away the chosen cards. The
  // starting value of -1 lets the first tap through on either tab.
  if (disposed_ || lastTab_ == mode) return;
  lastTab_ = mode;
  setEffect(mode);
}

void EvolutionMainView::choiceTarget() {
  if (disposed_) return;
  // An empty target is passed on as it is, since this is the call that picks one.
  callMethod("choiceTarget", mode_, currentTarget, false);
}

void EvolutionMainView::choiceStuff() {
  if (disposed_) return;
  if (!currentTarget) return tip("evoNoTarget");
  callMethod("choiceStuff", currentTarget, mode_, material_);
}

void EvolutionMainView::preview() {
  if (disposed_) return;
  const bool reroll = mode_ == 1;
  // The target is checked before the material, so with both missing the tip asks for the target.
  if (!currentTarget) return tip(reroll ? "rushNoTarget" : "evoNoTarget");
  if (!material_) return tip(reroll ? "rushNoStuff" : "evoNoStuff");
  callMethod("preview", currentTarget, material_);
}

void EvolutionMainView::evolve() {
  if (disposed_) return;
  if (!currentTarget) return tip("evoNoTarget");
  if (!material_) return tip("evoNoStuff");
  callMethod("Evo", currentTarget, material_);
}

void EvolutionMainView::rush() {
  if (disposed_) return;
  if (!currentTarget) return tip("rushNoTarget");
  if (!material_) return tip("rushNoStuff");
  callMethod("rush", currentTarget, material_);
}

void EvolutionMainView::choiceSkill() {
  if (disposed_ || !currentTarget || !material_) return;
  // Sends the ids of the two owned cards rather than their records. A missing card ends the call
  // above without a tip.
  callMethod("getSkills", static_cast<int>(currentTarget->UserCardId), static_cast<int>(material_->UserCardId));
}

}  // namespace card::evolution
