#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "card/util/OffscreenView.h"
#include "ria/controller/Controller.h"

namespace card::sell {

class SellView;
class SelectView;

// Selling cards and runes that stand in no deck: the sell screen and its
// picker take turns on the main movie, the server prices each choice and
// performs the sale, and the client raises the coins by the value of what
// was sold. A sale goes out only with the price of the present choice, so
// the sell button waits while a price or a sale is being asked.
class SellController : public ria::Controller<SellController> {
 public:
  using List = std::shared_ptr<std::vector<std::any>>;
  static const ria::ActionTable<SellController>& actions();

  SellController();
  ~SellController() override;

  // The hub's sell button: the screens made once, then the decks asked for.
  void init();
  void addSellViewAction();
  // The decks have arrived, or the picker confirmed: the hub goes, the sell
  // screen shows.
  void addMainView();
  void removeMainViewAction();
  void backToMainViewAction();
  void cardInfoReqAction(const List& selected);
  void runeInfoReqAction(const List& selected);
  void cardInfoRes(const std::vector<std::any>& cards);
  void runeInfoRes(const std::vector<std::any>& runes);
  void showSelectedView();
  void setSelectedMaterialAction(const List& selected, int type);
  void closeSelectViewAction();

  // The price of the choice: "0" and no request for two empty lists.
  void valueCountAction(const List& cards, const List& runes);
  // A price answer to request number ticket; an older one is dropped.
  void saleValutReturn(uint64_t ticket, const std::string& text);
  void sellAction(const List& cards, const List& runes, int32_t value);
  void sellSucceed();

  void update();
  void reset();
  void setNull();

  // Whether the shown price is the one of the present choice, and whether a
  // sale is under way.
  bool valueCurrent() const { return valueFor_ == valueTicket_; }
  bool saleOut();

  SellView* sellView() const { return view_.get(); }
  SelectView* selectView() const { return picker_.get(); }

 private:
  // A request of ours counts as out until its answer came, or until the
  // request layer has nothing in flight any more (the answer filter stopped
  // an error answer, which never reaches us).
  static bool stillOut(bool& sent);

  util::OffscreenView<SellView> view_;
  util::OffscreenView<SelectView> picker_;
  // The latest price asked and the one whose answer is shown.
  uint64_t valueTicket_ = 0;
  uint64_t valueFor_ = 0;
  // The latest price request and the sale sent, until their answers.
  bool valueSent_ = false;
  bool saleSent_ = false;
};

}  // namespace card::sell
