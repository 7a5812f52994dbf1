#pragma once
#include <string>

#include "ria/view/ViewComponent.h"

namespace card::cardFight {

// A race's rules, as plain text with its line breaks: the markup of the
// rules text is dropped, so that nothing in it links, loads or draws.
class CardFightDescView : public ria::ViewComponent {
 public:
  CardFightDescView();
  const char* className() const override { return "CardFightDescView"; }
  void setDesc(const std::string& rules, int type);
  void setNull();
  // The rules text with its tags taken out and <br> and </p> as line breaks.
  static std::string plainText(const std::string& rules);

 private:
  platform::Sprite* ui_ = nullptr;
};

}  // namespace card::cardFight
