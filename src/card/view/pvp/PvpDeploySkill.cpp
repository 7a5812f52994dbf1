/*
 * Shows the skills offered for one card and lets the player choose one, which TYPE_PVP saves and
 * the other mode washes. setCurrentCard has to run before setSkills, which compares each skill
 * with that card's NewSkill to find the slot selected at the start. skills_ holds an id per slot,
 * with 0 for an empty one, and currentSkill_ the chosen slot, with -1 for none. Refreshing, saving
 * and washing leave through callMethod, and deploySecceed writes the chosen skill into the card.
 */
#include "card/view/pvp/PvpDeploySkill.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/factory/VoFactory.h"
#include "card/model/user/UserInfo.h"
#include "card/res/pvp/PvpClips.h"
#include "card/resource/BitmapResource.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/SkillVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace card::pvp {

using card::ItemManager;
using config::LanConfig;
using Parts = PvpViewParts;

PvpDeploySkill::PvpDeploySkill(int type) : type_(type), skills_(SLOTS, 0) {
  setName("PvpDeploySkill");
  addChild(PvpClips::background());
  ui_ = addChild(PvpClips::deploySkillUI());
  addChild(PvpClips::returnButton());
  if (auto* cash = Parts::find<platform::Sprite>(ui_, "mc_cash")) {
    auto icon = std::make_unique<platform::Bitmap>(resource::BitmapResource::getShopDiamondIcon());
    icon->setName("img_cash");
    icon->setWidth(32);
    icon->setHeight(32);
    cash->addChild(std::move(icon));
  }
  // The two modes share one layout: PvP hides the wash button, the other mode hides the cash
  // display and the save button. save and wash test the type again themselves.
  if (type_ == TYPE_PVP) {
    Parts::show(ui_, "btn_wash", false);
  } else {
    Parts::show(ui_, "txt_cash", false);
    Parts::show(ui_, "mc_cash", false);
    Parts::show(ui_, "btn_save", false);
  }
  for (int i = 0; i < SLOTS; ++i) {
    Parts::show(slot(i), "mc_skillIcon", false);
    Parts::show(slot(i), "mc_selectedLabel", false);
  }
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject* o) {
    if (name == "btn_choice") {
      // The slot's number is the last character of its name.
      const std::string& slotName = o->parent() ? o->parent()->name() : std::string();
      if (!slotName.empty()) choose(slotName.back() - '0');
      return true;
    }
    if (name == "btn_refresh") {
      refresh();
      return true;
    }
    if (name == "btn_save") {
      save();
      return true;
    }
    if (name == "btn_wash") {
      wash();
      return true;
    }
    if (name == "btn_returnBtn") {
      callMethod("closeDeploySkill");
      return true;
    }
    return false;
  });
}

PvpDeploySkill::~PvpDeploySkill() = default;

platform::Sprite* PvpDeploySkill::slot(int i) const {
  return Parts::find<platform::Sprite>(ui_, "mc_skill" + std::to_string(i));
}

int32_t PvpDeploySkill::skillAt(int slotIndex) const {
  // An index out of range gives 0 like an empty slot, so the -1 of "nothing chosen" needs no test
  // of its own in the callers.
  return slotIndex >= 0 && slotIndex < SLOTS ? skills_[size_t(slotIndex)] : 0;
}

void PvpDeploySkill::setCurrentCard(const std::shared_ptr<card::CardVo>& card, int stuffCardId) {
  currentVo_ = card;
  stuffCardId_ = stuffCardId;
  if (card_) {
    auto owned = card_->parent()->removeChild(card_);
    // The raw pointer is wrapped again for the pool, so the first owner must let go; otherwise the
    // widget would be destroyed at the end of this block while the pool still held it.
    owned.release();
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(card_), ItemManager::SMALL);
    card_ = nullptr;
  }
  if (!card) return;
  if (auto widget = ItemManager::getInstance().getItem(card, ItemManager::SMALL)) {
    widget->setPosition(120, 120);
    card_ = addChild(std::move(widget));
  }
}

void PvpDeploySkill::setSkills(const std::vector<int32_t>& skillIds, int refreshCash, int refreshFlag) {
  refreshCash_ = refreshCash;
  currentSkill_ = -1;
  const std::string cash = std::to_string(user::UserInfo::getInstance().userInfoVo.Cash);
  Parts::fit(ui_, "txt_cash", cash, true);
  const bool choices = refreshFlag == 1 || refreshFlag == -1;
  // The loop covers all slots, not just the ids given, so a shorter list wipes what an earlier one
  // left: with one id, every slot after slot 0 is emptied.
  for (int i = 0; i < SLOTS; ++i) {
    platform::Sprite* s = slot(i);
    Parts::show(s, "mc_selectedLabel", false);
    std::shared_ptr<const card::SkillVo> skill =
        i < static_cast<int>(skillIds.size()) ? factory::VoFactory::getSkillVo(skillIds[size_t(i)]) : nullptr;
    // A slot without a skill the static table knows stays empty and cannot
    // be chosen.
    skills_[size_t(i)] = skill ? skill->SkillId : 0;
    Parts::show(s, "btn_choice", choices && skill);
    Parts::show(s, "mc_skillIcon", skill != nullptr);
    Parts::fit(s, "txt_name", skill ? skill->Name : std::string());
    Parts::fit(s, "txt_desc", skill ? skill->Desc : std::string());
    if (!skill) continue;
    const int kind = skill->SkillCategory;
    // A category without an icon frame of its own, below 1 or above kSkillKinds, falls back to
    // frame 1.
    Parts::frame(s, "mc_skillIcon", kind >= 1 && kind <= PvpClips::kSkillKinds ? kind : 1);
    // NewSkill is text, so the id is converted first: 17 matches "17". With no match currentSkill_
    // stays -1, and nothing can be saved or washed until the player chooses.
    if (currentVo_ && currentVo_->NewSkill == std::to_string(skill->SkillId)) {
      currentSkill_ = i;
      Parts::show(s, "mc_selectedLabel", true);
    }
  }
}

void PvpDeploySkill::choose(int slotIndex) {
  // Empty slots are refused before any label changes, so the earlier choice stays. Otherwise the
  // loop lights one label and turns the others off.
  if (disposed_ || skillAt(slotIndex) == 0) return;
  for (int i = 0; i < SLOTS; ++i) Parts::show(slot(i), "mc_selectedLabel", i == slotIndex);
  currentSkill_ = slotIndex;
}

void PvpDeploySkill::refresh() {
  if (disposed_ || !currentVo_) return;
  // A free refresh goes out at once without a price; a paid one waits for the player's OK.
  if (refreshCash_ == 0) {
    callMethod("refreshSkill", currentVo_);
    return;
  }
  // The dialog may outlive this screen, so its callback holds a weak reference and checks it. The
  // price is copied, so the request carries the amount the player was shown even if setSkills
  // stores another one meanwhile.
  platform::WeakRef<PvpDeploySkill> self(this);
  const int price = refreshCash_;
  dialog::DialogController::getInstance().showInfo(LanConfig::replace(_("pvpRefreshSkillTips$0"), price),
                                                   std::vector<std::string>{"OK", "Cancel"},
                                                   [self, price](const std::string& button) {
                                                     PvpDeploySkill* chooser = self.get();
                                                     if (button != "OK" || !chooser || chooser->disposed_) return;
                                                     chooser->callMethod("refreshSkill", chooser->currentVo_, price);
                                                   });
}

std::shared_ptr<const card::SkillVo> PvpDeploySkill::chosenSkill() const {
  const int32_t id = skillAt(currentSkill_);
  return id ? factory::VoFactory::getSkillVo(id) : nullptr;
}

void PvpDeploySkill::save() {
  if (disposed_ || type_ != TYPE_PVP) return;
  auto skill = chosenSkill();
  if (!skill || !currentVo_) return;
  callMethod("saveSkill", currentVo_, skill);
}

void PvpDeploySkill::wash() {
  if (disposed_ || type_ == TYPE_PVP) return;
  const int32_t id = skillAt(currentSkill_);
  if (!id || !currentVo_) return;
  // Unlike saveSkill, which passes the objects, this request carries plain ids, including the
  // stuffCardId_ given to setCurrentCard.
  callMethod("washSkill", static_cast<int>(currentVo_->UserCardId), stuffCardId_, static_cast<int>(id));
}

void PvpDeploySkill::deploySecceed() {
  // The card is shared, so others holding the same object see the new skill too.
  if (auto skill = chosenSkill(); skill && currentVo_) currentVo_->NewSkill = std::to_string(skill->SkillId);
}

void PvpDeploySkill::dispose() {
  if (disposed_) return;
  disposed_ = true;
  removeListenersOf(this);
  // The card widget goes back to the pool.
  if (card_ && card_->parent()) {
    auto owned = card_->parent()->removeChild(card_);
    owned.release();
    // The widget is disposed before it enters the pool, and under the SMALL size it was fetched
    // with.
    card_->dispose();
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(card_), ItemManager::SMALL);
  }
  card_ = nullptr;
  Parts::release(ui_);
  ui_ = nullptr;
  Parts::release(getChildByName("btn_returnBtn"));
}

}  // namespace card::pvp
