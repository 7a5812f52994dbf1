#include "StageLayout.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/ports/DeviceInfo.h"
#include "platform/ports/Ports.h"

namespace card {

std::string StageLayout::alignFor(int screenWidth, int screenHeight) {
  const double longSide = std::max(screenWidth, screenHeight);
  const double shortSide = std::min(screenWidth, screenHeight);
  return longSide / kWidth < shortSide / kHeight ? "L" : "T";
}

bool StageLayout::needsBorder(int screenWidth, int screenHeight) {
  const double longSide = std::max(screenWidth, screenHeight);
  const double shortSide = std::min(screenWidth, screenHeight);
  return longSide / kWidth != shortSide / kHeight;
}

void StageLayout::apply(platform::Stage& stage, const std::string& quality) {
  platform::ScreenSize screen = platform::Ports::deviceInfo().screenSize();
  stage.setAlign(alignFor(screen.width, screen.height));
  stage.setScaleMode("showAll");
  stage.setQuality(quality);
}

const std::vector<std::string>& StageLayout::supportedOrientations() {
  static const std::vector<std::string> landscape{"rotatedLeft", "rotatedRight"};
  return landscape;
}

bool StageLayout::acceptsOrientation(const std::string& orientation) {
  if (orientation == "default" || orientation == "upsideDown" || orientation == "unknown") return false;
  const auto& ok = supportedOrientations();
  return std::find(ok.begin(), ok.end(), orientation) != ok.end();
}

}  // namespace card
