#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class MovieClip;
class Sprite;
}  // namespace platform
namespace card::card {
class CardVo;
class ItemBase;
}  // namespace card::card

namespace card::evolution {

// The evolution screen: two tabs (evolution and re-roll), the target and
// the material with their pickers, the target's evolved skills and
// re-roll count, the price, and the preview, evolve, re-roll and
// skill-choice buttons. A missing target or material is refused here with
// a tip; everything else goes to the controller by name.
class EvolutionMainView : public ria::ViewComponent {
 public:
  using CardPtr = std::shared_ptr<card::CardVo>;

  EvolutionMainView();
  ~EvolutionMainView() override;
  const char* className() const override { return "EvolutionMainView"; }

  // Read by the controller for the skill chooser.
  CardPtr currentTarget;

  // Clears the choice and shows the mode: 0 evolution, 1 re-roll.
  void setEffect(int mode);
  void setTarget(const CardPtr& card);
  void setStuff(const CardPtr& card);
  void evoCoins(int32_t coins, const std::string& skillLevel);
  // Drops the material and, unless keepTarget, the target; then the texts.
  void clearCards(int keepTarget = 0);
  void clearText();
  void dispose() override;

  int mode() const { return mode_; }
  const CardPtr& material() const { return material_; }
  platform::Sprite* ui() const { return ui_; }

  // The controls, as a tap runs them.
  void tapTab(int mode);
  void choiceTarget();
  void choiceStuff();
  void preview();
  void evolve();
  void rush();
  void choiceSkill();

  // The skill names of a SkillNew text: every id but "0" that the static
  // table knows, its name followed by three blanks, in the text's order.
  static std::string skillNames(const std::string& skillNew);

 private:
  void showCard(card::ItemBase*& slot, const CardPtr& card, double x, double y);
  void dropCard(card::ItemBase*& slot);
  // Press shows frame 2; release over it, or sliding off while pressed,
  // shows frame 1 and acts once.
  void actOnRelease(platform::MovieClip* button, void (EvolutionMainView::*action)());
  void setText(const char* name, const std::string& text, bool figures = false);

  platform::Sprite* ui_ = nullptr;
  int mode_ = 0;
  // The tab tapped last; -1 until one is.
  int lastTab_ = -1;
  CardPtr material_;
  card::ItemBase* targetWidget_ = nullptr;
  card::ItemBase* stuffWidget_ = nullptr;
  platform::MovieClip* pressed_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::evolution
