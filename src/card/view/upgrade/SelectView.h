#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::card {
class ItemBase;
}

namespace card::util {
class CardEditSlide;
class MenuSlide;
}  // namespace card::util

namespace card::upgrade {

// The picker of the player's own cards or runes that the improvement
// screens share: a carousel with sort and star, race or property filters,
// single choice (a target) or multiple choice (materials, with select-all
// and the level-0 narrowing), the front record's experience, and Confirm.
// The outcome goes to the owner by name: setStrengItem (a Picked) or
// setSelectedMaterial (the selection list), then closeSelectView; the
// single-choice in-deck switch asks getGroupVos / getItemReq.
class SelectView : public ria::ViewComponent {
 public:
  using List = std::shared_ptr<std::vector<std::any>>;
  // The chosen record handed to the owner (empty: no choice).
  struct Picked {
    std::any record;
  };

  SelectView();
  ~SelectView() override;
  const char* className() const override { return "SelectView"; }

  int type = 0;
  bool isMaterial = false;
  std::any strengItem;
  List selecteds;
  List allItems;
  std::vector<std::any> currentVos;
  std::vector<std::any> strengTmpVos;
  int cardSortCon = 0, cardSiftColor = 0, cardSiftProp = 0;
  int runeSortCon = 1, runeSiftColor = 0, runeSiftProp = 0;

  void close();
  void update();
  void setSlectedVo(List selected, bool material, int mode = 0);
  void setDecomposeTips();
  void setInfos(List list, int kind, int mode);
  void reset();
  void setNull();

  // The controls' actions, open to the tests.
  void tap(card::ItemBase* widget);
  void toggleShowGroup();
  void selectAll();
  void openPicker(const std::string& sign);
  void choose(const std::string& sign, int value);
  bool isSelected(const std::any& record) const;
  bool showGroupOn() const;
  bool selectAllOn() const;
  util::CardEditSlide* carousel() const { return slide_; }
  util::MenuSlide* picker() const { return menu_; }
  platform::Sprite* panel() const { return ui_; }

 private:
  void arrange();
  void narrow();
  void refill();
  void writeCount();
  void mark(card::ItemBase* widget, bool on);
  card::ItemBase* shownWidgetOf(const std::any& record) const;
  void showFront(const std::any& record);
  void setMark(const char* name, bool on);
  void closePicker();
  platform::TextField* text(const char* name) const;
  // The strengthen tutorial's hold on the list: its gift card in front of
  // the target list, its four materials in front of the material list, the
  // list frozen while it points; the skip when they are not there.
  void strengLesson();
  void afterTap(bool selected);
  void freeze(bool on);

  platform::Sprite* ui_ = nullptr;
  util::CardEditSlide* slide_ = nullptr;
  util::MenuSlide* menu_ = nullptr;
  std::unique_ptr<util::MenuSlide> menuOff_;
  std::vector<card::ItemBase*> shown_;
  std::vector<std::unique_ptr<platform::Bitmap>> flags_;
};

}  // namespace card::upgrade
