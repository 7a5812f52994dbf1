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

namespace card::sell {

// The sell feature's own picker (apart from the hub's): a carousel of the
// player's cards or runes that may be sold, in which taps mark and unmark
// records for sale; select-all of the cheap ones, the never-enhanced
// narrowing, sort and star and race or element menus, the experience of
// the record in front, and Confirm, the only way out, which hands the
// selection back (setSelectedMaterial, then closeSelectView). It sends no
// requests.
class SelectView : public ria::ViewComponent {
 public:
  using List = std::shared_ptr<std::vector<std::any>>;

  SelectView();
  ~SelectView() override;
  const char* className() const override { return "SellSelectView"; }

  int type = 0;
  // The selection: the very list the controller handed over.
  List selecteds;
  bool isMaterial = true;
  // The list of the last setInfos, what is shown now, and what was shown
  // before the never-enhanced narrowing.
  std::vector<std::any> allItems;
  std::vector<std::any> currentVos;
  std::vector<std::any> strengTmpVos;
  int cardSortCon = 1, cardSiftColor = 0, cardSiftProp = 0;
  int runeSortCon = 1, runeSiftColor = 0, runeSiftProp = 0;

  void setSlectedVo(List selection, bool material);
  void setInfos(const std::vector<std::any>& records, int kind);
  void update();
  // Sort and filters back to their defaults.
  void reset();
  // What Confirm does.
  void close();
  void setNull();

  // What select-all takes: below level 5, below four stars and, for a card,
  // not evolved and unlocked.
  static bool eligible(const std::any& record);

  // The controls, open to the tests and the benchmark.
  void tap(card::ItemBase* widget);
  void toggleNotEnhanced();
  void selectAll();
  void openMenu(const std::string& sign);
  void choose(const std::string& sign, int value);
  bool isSelected(const std::any& record) const;
  bool notEnhancedOn() const;
  bool selectAllOn() const;
  util::CardEditSlide* carousel() const { return slide_; }
  util::MenuSlide* menu() const { return menu_; }
  platform::Sprite* panel() const { return ui_; }
  const std::vector<card::ItemBase*>& shownWidgets() const { return shown_; }

 private:
  void arrange();
  void narrow();
  void refill();
  void writeCount();
  void mark(card::ItemBase* widget, bool on);
  void showFront(const std::any& record);
  void setMark(const char* button, const char* name, bool on);
  bool markOn(const char* button, const char* name) const;
  void closeMenu();
  platform::TextField* text(const char* name) const;

  platform::Sprite* ui_ = nullptr;
  util::CardEditSlide* slide_ = nullptr;
  util::MenuSlide* menu_ = nullptr;
  std::unique_ptr<util::MenuSlide> menuOff_;
  std::vector<card::ItemBase*> shown_;
  std::vector<std::unique_ptr<platform::Bitmap>> flags_;
};

}  // namespace card::sell
