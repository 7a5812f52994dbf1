#pragma once
#include <memory>

#include "ria/view/ViewComponent.h"

namespace platform {
class Sprite;
}
namespace card::card {
class CardVo;
class ItemBase;
}  // namespace card::card

namespace card::treating {

// The decompose screen: the card chosen in the picker, the button that
// opens the picker, and the decompose button, which asks first for a card
// of five stars or of level 5 and up.
class DecomposeMainView : public ria::ViewComponent {
 public:
  using CardPtr = std::shared_ptr<card::CardVo>;

  DecomposeMainView();
  ~DecomposeMainView() override;
  const char* className() const override { return "DecomposeMainView"; }

  void setDecomposeItem(const CardPtr& card);
  void clearCard();
  void dispose() override;

  // Whether decomposing the card asks first.
  static bool asksFirst(const card::CardVo& card);

  // The controls, as a tap runs them.
  void choiceCard();
  void decompose();

  const CardPtr& currentCardVo() const { return card_; }
  card::ItemBase* currentCard() const { return widget_; }
  platform::Sprite* ui() const { return ui_; }

 private:
  platform::Sprite* ui_ = nullptr;
  CardPtr card_;
  card::ItemBase* widget_ = nullptr;
  bool disposed_ = false;
};

}  // namespace card::treating
