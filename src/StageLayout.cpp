/*
 * Measures the screen against the 960 by 640 area by its long and short sides, not by width and
 * height, so turning the device changes neither the alignment nor the need for a border.
 */
#include "StageLayout.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace card {

std::string StageLayout::alignFor(int screenWidth, int screenHeight) {
  const double longSide = std::max(screenWidth, screenHeight);
  const double shortSide = std::min(screenWidth, screenHeight);
  // The larger ratio marks the side with room to spare: 1024 by 768 gives 1.07 < 1.2, hence "L";
  // 1920 by 1080 gives 2 against 1.69, hence "T", as does an exact 3:2 fit.
  return longSide / kWidth < shortSide / kHeight ? "L" : "T";
}

bool StageLayout::needsBorder(int screenWidth, int screenHeight) {
  const double longSide = std::max(screenWidth, screenHeight);
  const double shortSide = std::min(screenWidth, screenHeight);
  // 1920 by 1280 gives 2 on both sides, so no border.
  return longSide / kWidth != shortSide / kHeight;
}

bool StageLayout::needsBorder(const platform::Stage& stage) {
  return needsBorder(stage.windowWidth(), stage.windowHeight());
}

void StageLayout::align(platform::Stage& stage) { stage.setAlign(alignFor(stage.windowWidth(), stage.windowHeight())); }

void StageLayout::apply(platform::Stage& stage, const std::string& quality) {
  align(stage);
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
