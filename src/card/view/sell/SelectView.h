#pragma once
#include <any>
#include <vector>

#include "card/view/card/SelectViewBase.h"

namespace card::sell {

// The sell feature's own picker (apart from the hub's): a carousel of the
// player's cards or runes that may be sold, in which taps mark and unmark
// records for sale; select-all of the cheap ones, the never-enhanced
// narrowing, sort and star and race or element menus, the experience of
// the record in front, and Confirm, the only way out, which hands the
// selection back (setSelectedMaterial, then closeSelectView). It sends no
// requests.
class SelectView : public card::SelectViewBase {
 public:
  SelectView();
  ~SelectView() override;
  const char* className() const override { return "SellSelectView"; }

  // The list of the last setInfos.
  std::vector<std::any> allItems;

  void setSlectedVo(List selection, bool material);
  void setInfos(const std::vector<std::any>& records, int kind);
  void close() override;
  // As the base's, and the spare menu goes too.
  void setNull();

  // What select-all takes: below level 5, below four stars and, for a card,
  // not evolved and unlocked.
  static bool eligible(const std::any& record);

  // The controls, open to the tests and the benchmark.
  void tap(card::ItemBase* widget) override;
  void toggleNotEnhanced();
  void selectAll() override;
  bool notEnhancedOn() const { return showGroupOn(); }

 private:
  void arrange() override;
  void showFront(const std::any& record) override;
  void narrow();
  void refill();
  void writeCount();
};

}  // namespace card::sell
