#pragma once
#include "card/view/card/CardBase.h"

namespace card::card {

// The photo card (110 by 110): the square picture in the frame setFrame
// chooses, small stars from the top right corner leftwards and the small
// wait badge at the lower left.
class CardPhoto : public CardBase {
 public:
  CardPhoto();
  const char* className() const override { return "CardPhoto"; }
  void setInfo(const std::any& record) override;
  void setSource(const Picture& picture) override;

  // 1 the goods frame, the picture 6 in; 2 the photo card frame (evolved:
  // the evolved photo frame), the picture 3 in; another kind keeps the
  // frame. swap 1 lays the frame over the picture.
  void setFrame(int kind, int swap = 0);
  // Hides the wait badge until the next picture is set.
  void hideTime();
  bool timeShown() const;

  // The deck slot a deck screen records on the widget.
  int seat = 0;

 protected:
  int chipSize() const override { return 3; }
  void placeChip(platform::Bitmap& chip) override;

 private:
  void showTime(bool on);

  platform::Bitmap* waitFrame_ = nullptr;
  platform::Bitmap* waitIcon_ = nullptr;
  platform::Bitmap* waitDigit_ = nullptr;
};

}  // namespace card::card
