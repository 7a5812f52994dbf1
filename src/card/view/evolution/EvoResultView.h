#pragma once
#include <memory>
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class Sprite;
}
namespace card::card {
class CardVo;
class ItemBase;
}  // namespace card::card

namespace card::evolution {

// The result of an evolution, a re-roll or their preview: the card with its
// skills before and after, its re-roll count, the skill level, the level
// cap before and after evolution and its experience. It is made once and
// filled anew by every result; its return button takes the card away.
class EvoResultView : public ria::ViewComponent {
 public:
  using CardPtr = std::shared_ptr<card::CardVo>;
  // The level cap of a card before and after evolution.
  static constexpr int32_t LEVEL_CAP = 10;
  static constexpr int32_t EVOLVED_CAP = 15;

  EvoResultView();
  ~EvoResultView() override;
  const char* className() const override { return "EvoResultView"; }

  // Shows the card with the new skills. A real result writes them into the
  // card and leaves its cost at the evolved cost; a preview changes
  // nothing of the card.
  void setResult(const std::string& newSkills, const std::string& skillLevel, const CardPtr& card,
                 bool preview = false);
  // The return button: the card goes, the controller closes the screen.
  void back();
  void dispose() override;

  platform::Sprite* ui() const { return ui_; }
  card::ItemBase* cardWidget() const { return card_; }

 private:
  void showExperience(const card::CardVo& card);
  void removeCard();

  platform::Sprite* ui_ = nullptr;
  card::ItemBase* card_ = nullptr;
};

}  // namespace card::evolution
