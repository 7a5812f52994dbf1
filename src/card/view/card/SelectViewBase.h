#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ria/view/ViewComponent.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace card::util {
class CardEditSlide;
class MenuSlide;
}  // namespace card::util

namespace card::card {

class CardVo;
class ItemBase;
class RuneVo;

// What the sell and improvement pickers share: the panel with its sort,
// star and race or element menus and its select-all and narrowing toggles,
// the carousel of the player's cards or runes with the ticks on chosen
// ones, Confirm, the sort and filters of each kind, and the selection. What
// a tap, select-all, the front record and Confirm do is each picker's own.
class SelectViewBase : public ria::ViewComponent {
 public:
  using List = std::shared_ptr<std::vector<std::any>>;

  ~SelectViewBase() override;

  int type = 0;
  // The selection: the very list the owner handed over.
  List selecteds;
  bool isMaterial;
  // What is shown now, and what was shown before the narrowing.
  std::vector<std::any> currentVos;
  std::vector<std::any> strengTmpVos;
  int cardSortCon, cardSiftColor = 0, cardSiftProp = 0;
  int runeSortCon = 1, runeSiftColor = 0, runeSiftProp = 0;

  void update();
  // Sort and filters back to their defaults.
  void reset();
  void setNull();

  // The controls, open to the tests and the benchmark.
  virtual void tap(ItemBase* widget) = 0;
  virtual void selectAll() = 0;
  // What Confirm does.
  virtual void close() = 0;
  void openMenu(const std::string& sign);
  void choose(const std::string& sign, int value);
  bool isSelected(const std::any& record) const;
  bool selectAllOn() const;
  util::CardEditSlide* carousel() const { return slide_; }
  util::MenuSlide* menu() const { return menu_; }
  platform::Sprite* panel() const { return ui_; }
  const std::vector<ItemBase*>& shownWidgets() const { return shown_; }

  // What the pickers read from a record (a std::shared_ptr<CardVo> or
  // std::shared_ptr<RuneVo>): the card or rune, or null.
  static const CardVo* cardOf(const std::any& record);
  static const RuneVo* runeOf(const std::any& record);
  // The record object itself, null for neither kind: records are one when
  // they are the same object.
  static const void* identity(const std::any& record);
  // The player's copy a record stands for, by kind: 0 for a card id, 1 for
  // a rune id; -1 for neither.
  static std::pair<int, int32_t> ownId(const std::any& record);
  static int32_t levelOf(const std::any& record);

 protected:
  // name: the view's name; material: whether it starts as a choice of
  // materials; cardSort: the card list's first sort; the Confirm button at
  // (confirmX, confirmY).
  SelectViewBase(const char* name, bool material, int cardSort, double confirmX, double confirmY);

  virtual void showFront(const std::any& record) = 0;
  // Sorts and filters the list again and shows it.
  virtual void arrange() = 0;

  void onClick(platform::DisplayObject* target, std::function<void()> fn);
  platform::TextField* text(const char* name) const;
  void mark(ItemBase* widget, bool on);
  void markSelectAll(bool on);
  void markShowGroup(bool on);
  bool showGroupOn() const;
  // The sort and filters of the kind shown.
  int& sortCon();
  int& siftColor();
  int& siftProp();
  // The star and race or property menus' labels.
  void labelMenus(const std::optional<std::string>& color, const std::optional<std::string>& race,
                  const std::optional<std::string>& sort);
  void closeMenu();

  platform::Sprite* ui_ = nullptr;
  util::CardEditSlide* slide_ = nullptr;
  util::MenuSlide* menu_ = nullptr;
  std::unique_ptr<util::MenuSlide> menuOff_;
  std::vector<ItemBase*> shown_;
  std::vector<std::unique_ptr<platform::Bitmap>> flags_;

 private:
  void setMark(const char* button, const char* name, bool on);
  bool markOn(const char* button, const char* name) const;
  int& field(const std::string& sign);
};

}  // namespace card::card
