#pragma once
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace card::card {
class CardVo;
class ItemBase;
}  // namespace card::card
namespace card::util {
class CardEditSlide;
class MenuSlide;
}  // namespace card::util
namespace platform {
class MovieClip;
}

namespace card::cardFight {

// The seven-card deploy of the card tournament: the pack in a carousel, the
// seven slots filled from the lowest free number, one slot marked as the
// prize (by hand or by the random fill), and the join button. Cards are
// compared by identity: two copies of a card are two cards.
class CardFightDeployView : public ria::ViewComponent {
 public:
  using CardPtr = std::shared_ptr<card::CardVo>;
  using Cards = std::vector<CardPtr>;
  static constexpr int kSlots = 7;

  // A placed card and its slot.
  struct Slot {
    CardPtr card;
    int seat = 0;
    card::ItemBase* widget = nullptr;
  };

  CardFightDeployView();
  ~CardFightDeployView() override;
  const char* className() const override { return "CardFightDeployView"; }

  void setCardInfo(const Cards& pack, const Cards& deployed);
  void setRewardCards(int prizeId);
  void update();
  void removeDischargeBtn();
  void setNull();

  // A tap on a card of the list (or the detail's discharge).
  void tapCard(const CardPtr& card);
  // The random fill: each card drawn uniformly by the runtime's draw.
  void randomFill();
  // Choosing the prize by hand: the layer goes up, then a tapped slot takes it.
  void startChoosingPrize();
  void choosePrize(int placingIndex);
  void join();

  const Cards& pack() const { return pack_; }
  const Cards& listed() const { return listed_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Cards deployCards() const;
  const std::vector<int>& freeSeats() const { return freeSeats_; }
  // The prize's index among the slots in placing order; -1 for none.
  int prizeIndex() const { return prize_; }
  bool inChoiceReward() const { return choosing_; }
  bool highlightShown() const;
  // The button the highlight stands on: the prize button until a prize is
  // marked, then the join button.
  std::string highlightAt() const;
  // The list settings every deploy screen shares for the program's life.
  static std::array<int, 3>& settings();

 private:
  void place(const CardPtr& card);
  void remove(const CardPtr& card);
  bool deployed(const CardPtr& card) const;
  void updateHighlight();
  void arrange();
  void fillList();
  void remark();
  void mark(card::ItemBase* widget, bool on);
  void openMenu(const std::string& sign);
  void showDetail(const CardPtr& card);
  // True when the tap was taken.
  bool tapped(const std::string& name, platform::DisplayObject* target);
  void fillOnce();

  platform::Sprite* ui_ = nullptr;
  platform::Sprite* panel_ = nullptr;
  platform::Sprite* layer_ = nullptr;
  platform::MovieClip* highlight_ = nullptr;
  platform::Sprite* prizeMark_ = nullptr;
  platform::DisplayObject* detailButton_ = nullptr;
  platform::Sprite* confirm_ = nullptr;
  platform::Sprite* discharge_ = nullptr;
  util::CardEditSlide* slide_ = nullptr;
  util::MenuSlide* menu_ = nullptr;
  std::unique_ptr<util::MenuSlide> menuOff_;
  std::vector<card::ItemBase*> listWidgets_;
  Cards pack_, listed_;
  std::vector<Slot> slots_;
  std::vector<int> freeSeats_;
  int prize_ = -1;
  bool choosing_ = false;
  bool disposed_ = false;
  CardPtr detailCard_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace card::cardFight
