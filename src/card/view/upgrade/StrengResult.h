#pragma once
#include <any>
#include <string>

#include "ria/view/ViewComponent.h"

namespace platform {
class TextField;
}

namespace card::card {
class ItemBase;
}

namespace card::upgrade {

// What the card and rune result views share: the background, the panel,
// the return and details buttons, the shown widget and the preview flag.
// Leaving a real result reopens the enhancement screen with the record (or
// none at the top level); leaving a preview only takes the view away.
class StrengResult : public ria::ViewComponent {
 public:
  bool isPreview = false;

  void setPreview(bool flag) { isPreview = flag; }
  void back();
  void setNull();
  platform::Sprite* panel() const { return panel_; }
  card::ItemBase* widget() const { return widget_; }

 protected:
  StrengResult(const char* name, std::unique_ptr<platform::Sprite> panel, int kind);
  platform::TextField* text(const std::string& name) const;
  // The record's widget on the view, the details button over it.
  void showWidget(const std::any& record);
  // The record handed back on leaving: none at its top level.
  virtual std::any strengedItem() const = 0;
  std::any record_;

 private:
  void takeWidget();
  int kind_ = 0;
  platform::Sprite* panel_ = nullptr;
  card::ItemBase* widget_ = nullptr;
  platform::Sprite* detail_ = nullptr;
};

}  // namespace card::upgrade
