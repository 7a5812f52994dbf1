#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class BitmapData;
class TextField;
}  // namespace platform

namespace card::util {
class AchSlide;
}

namespace card::action {

// What the activities panel's faces and rows share: named children, fitted
// texts, the scroll fraction of their lists, the picture of an award code
// and the card and rune detail popup that pauses a list while it is open.
class ActionParts {
 public:
  using Picture = std::shared_ptr<platform::BitmapData>;

  template <class T = platform::DisplayObject>
  static T* find(const platform::DisplayObjectContainer* in, const std::string& name) {
    return in ? dynamic_cast<T*>(in->findByName(name)) : nullptr;
  }
  static platform::TextField* textField(const platform::DisplayObjectContainer* in, const std::string& name);
  // The text shrunk to fit its field, in the embedded text font (or the
  // number font).
  static void fit(platform::TextField* field, const std::string& text, bool figures = false);
  // The text in the embedded text font when it has every glyph.
  static void embedded(platform::TextField* field, const std::string& text);
  static void show(const platform::DisplayObjectContainer* in, const std::string& name, bool visible);

  // How far a list of count rows of rowHeight, gap apart, has scrolled: 0
  // at the top, 1 at the bottom; 0 for a list that fits its window.
  static double scrollFraction(double offset, int count, double rowHeight, double gap, double window);

  // The picture of an award of the activities' codes, with what a tap on
  // it opens and the stars it carries. Coins and tickets show the pictures
  // given; cash the shop's big diamond; cards and runes their photo-size
  // pictures (a chip with its mark); a card or rune the static data lacks,
  // and codes 6 and others, have none.
  struct AwardPicture {
    Picture picture;
    bool chip = false;
    std::any record;
    int stars = 0;
  };
  static AwardPicture awardPicture(int type, int32_t id, const Picture& coins, const Picture& tickets);

  // Opens the detail popup of a record over the main clip; the list, when
  // given, is paused until the popup closes.
  static void showDetail(const std::any& record, util::AchSlide* pausedList);
};

}  // namespace card::action
