#pragma once
#include <cstdint>

#include "card/util/slide/SlipComponent.h"

namespace platform {
class MovieClip;
}

namespace card::stage {

class MapPoint;

// The strip of map buttons along the top of the map screen: seven of its
// eight buttons show through the clip, the eighth waits outside to slide in.
// Taps reach it only through the map screen, which calls clickHandler for an
// open map other than the current one. After a boss's first clear the next
// map's button shines until it is chosen.
class MapSelectBar : public util::SlipComponent {
 public:
  static constexpr int OPTION_NUM = 8;
  static constexpr int SHOWN = 7;

  MapSelectBar();
  ~MapSelectBar() override;
  const char* className() const override { return "MapSelectBar"; }

  // The index in the map list of the map whose button shines; -1 none.
  int shineIdx = -1;
  platform::MovieClip* stageButtonShine = nullptr;

  // Makes the eight buttons; the bar must already be on its parent.
  void build();
  // Lays the buttons out for the number of maps, keeping the indices.
  void setData();
  void updateBar();
  // The map screen's tap on a button.
  void clickHandler(platform::DisplayObject* tapped);
  void slipToPrevious();
  void slipToNext();
  void buttonShine(int index, bool on);
  void clearMapPointShine();
  void dispose() override;
  // The bar's own tap handling is the map screen's.
  void mouseClick(platform::MouseEvent&) override {}

  MapPoint* button(int k) const;

 private:
  void follow();
  void shareMap(const MapPoint* point);
  platform::ListenerId followId_ = 0;
};

}  // namespace card::stage
