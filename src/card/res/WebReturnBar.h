#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace card::res {

// The web view's return bars: "web_returnBar" and "web_returnBar_tipsora"
// (a band right of the page) and "mc_topReturnBar" (a strip above it). A
// clip of that name in the assets is used when there is one; otherwise the
// bar is drawn here as a plain panel with a back arrow.
class WebReturnBar {
 public:
  static constexpr const char* SIDE = "web_returnBar";
  static constexpr const char* SIDE_TIPSORA = "web_returnBar_tipsora";
  static constexpr const char* TOP = "mc_topReturnBar";
  static constexpr double SIDE_WIDTH = 97;
  static constexpr double SIDE_HEIGHT = 640;
  static constexpr double TOP_WIDTH = 120;
  static constexpr double TOP_HEIGHT = 58;

  static std::unique_ptr<platform::DisplayObject> make(const std::string& name);
};

}  // namespace card::res
