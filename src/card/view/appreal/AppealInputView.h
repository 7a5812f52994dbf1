#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace card::appeal {

class InputMessageContainerMc;

// The tickets' text panel: one text field of 780 by 370 in its panel. As an
// input it grows with its text, panel and all; a ticket's conversation is
// shown in it read-only, as markup, the field and the panel as tall as the
// text. The write screen takes the field out into a scrolled window of its
// own, and the panel's handlers then stop.
class AppealInputView : public platform::Sprite {
 public:
  static constexpr double kWidth = 780;
  static constexpr double kHeight = 370;
  // Below the text, in the field and the panel.
  static constexpr double kTextMargin = 5;

  AppealInputView();
  ~AppealInputView() override;
  const char* className() const override { return "AppealInputView"; }

  // The field, while the panel still holds it.
  platform::TextField* field() const { return field_; }
  // Read-only display text, not selectable: the markup through the field's
  // own small html set, the field and the panel grown to the text's height
  // plus the margin.
  void showContent(const std::string& markup);
  // The field, out of the panel; the panel no longer handles its changes.
  std::unique_ptr<platform::TextField> takeField();

 private:
  void grow();
  void paintPanel(uint32_t colour, double height);

  InputMessageContainerMc* ui_ = nullptr;
  platform::TextField* field_ = nullptr;
};

}  // namespace card::appeal
