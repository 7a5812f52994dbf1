#pragma once
#include <any>

#include "card/view/card/SelectViewBase.h"

namespace card::upgrade {

// The picker of the player's own cards or runes that the improvement
// screens share: a carousel with sort and star, race or property filters,
// single choice (a target) or multiple choice (materials, with select-all
// and the level-0 narrowing), the front record's experience, and Confirm.
// The outcome goes to the owner by name: setStrengItem (a Picked) or
// setSelectedMaterial (the selection list), then closeSelectView; the
// single-choice in-deck switch asks getGroupVos / getItemReq.
class SelectView : public card::SelectViewBase {
 public:
  // The chosen record handed to the owner (empty: no choice).
  struct Picked {
    std::any record;
  };

  SelectView();
  ~SelectView() override;
  const char* className() const override { return "SelectView"; }

  std::any strengItem;
  List allItems;

  void close() override;
  void setSlectedVo(List selected, bool material, int mode = 0);
  void setDecomposeTips();
  void setInfos(List list, int kind, int mode);

  // The controls' actions, open to the tests.
  void tap(card::ItemBase* widget) override;
  void toggleShowGroup();
  void selectAll() override;
  using SelectViewBase::showGroupOn;

 private:
  void arrange() override;
  void showFront(const std::any& record) override;
  void narrow();
  void refill();
  void writeCount();
  // The show-group text beside its box, or in its place when the box is
  // hidden.
  void placeShowGroupText(bool besideBox);
  card::ItemBase* shownWidgetOf(const std::any& record) const;
  // The strengthen tutorial's hold on the list: its gift card in front of
  // the target list, its four materials in front of the material list, the
  // list frozen while it points; the skip when they are not there.
  void strengLesson();
  void afterTap(bool selected);
  void freeze(bool on);
};

}  // namespace card::upgrade
