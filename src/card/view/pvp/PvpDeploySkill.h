#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace card::card {
class CardVo;
class ItemBase;
class SkillVo;
}  // namespace card::card

namespace card::pvp {

// The card skill chooser: one card and up to three skills offered for it;
// the player picks one, may ask for new offers, and confirms. It sends no
// request of its own: every action goes to its container by name, which
// asks the server and calls back.
//
// Two containers use it:
//  - TYPE_PVP (1), the war-zone season's skill for a drafted card: the
//    player's cash and the save button show; its actions are "saveSkill"
//    (card, skill record), "refreshSkill" (card[, price]) and
//    "closeDeploySkill".
//  - TYPE_EVOLUTION (2), the new skill of an evolved card: the wash button
//    shows; its actions are "washSkill" (user card id, material id, skill
//    id), "refreshSkill" and "closeDeploySkill".
// Calling order: construct, setContainer, ask for the offers and call
// setCurrentCard; when they arrive put the chooser on the main clip and
// call setSkills (again after each refresh); after a confirmed save call
// deploySecceed; on close take it off, dispose and drop it.
class PvpDeploySkill : public ria::ViewComponent {
 public:
  static constexpr int TYPE_PVP = 1;
  static constexpr int TYPE_EVOLUTION = 2;
  static constexpr int SLOTS = 3;

  explicit PvpDeploySkill(int type);
  ~PvpDeploySkill() override;
  const char* className() const override { return "PvpDeploySkill"; }

  void setCurrentCard(const std::shared_ptr<card::CardVo>& card, int stuffCardId = -1);
  // refreshFlag 1 or -1 shows the choice buttons, any other value hides
  // them.
  void setSkills(const std::vector<int32_t>& skillIds, int refreshCash, int refreshFlag);
  void deploySecceed();
  void dispose() override;

  int type() const { return type_; }
  const std::shared_ptr<card::CardVo>& currentVo() const { return currentVo_; }
  int stuffCardId() const { return stuffCardId_; }
  int refreshCash() const { return refreshCash_; }
  // The chosen slot, -1 while none is.
  int currentSkill() const { return currentSkill_; }
  // The skill shown in a slot, 0 for an empty slot.
  int32_t skillAt(int slot) const;

  // The player's taps, as the buttons run them.
  void choose(int slot);
  void refresh();
  void save();
  void wash();

 private:
  std::shared_ptr<const card::SkillVo> chosenSkill() const;
  platform::Sprite* slot(int i) const;

  int type_;
  std::shared_ptr<card::CardVo> currentVo_;
  card::ItemBase* card_ = nullptr;
  int stuffCardId_ = -1;
  // The skills shown by slot; 0 where the offer had no skill the static
  // table knows.
  std::vector<int32_t> skills_;
  int refreshCash_ = 0;
  int currentSkill_ = -1;
  platform::Sprite* ui_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::pvp
