/*
 * Plays the meditation tutorial as a switch from step number to one action: a spoken line, a
 * banner, a pointer at a button or a request sent through callMethod(). The base class holds the
 * step counter _step, and run() moves it itself only where one step stands for two. A transparent
 * fill, drawn and cleared by setBackground(), covers the screen for part of the script.
 */
#include "card/view/guide/MuseGudieView.h"

#include "card/view/guide/GuideMessage.h"

namespace card::guide {

namespace {
const char* kMedis = "美狄丝";
}  // namespace

MuseGudieView::MuseGudieView() : FeatureGuideView("MuseGudieView", 1) {}

void MuseGudieView::setBackground(bool on) {
  background_ = on;
  // Cleared on both paths, so repeated calls do not pile up fills.
  graphics().clear();
  if (!on) return;
  graphics().beginFill(0x000000, 0);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
}

void MuseGudieView::reset() {
  setBackground(false);
  FeatureGuideView::reset();
}

void MuseGudieView::run(int n) {
  auto medis = [](const char* key) { return characterLine("2", "1_1", kMedis, key); };
  switch (n) {
    case 1:
      listen(true);
      line(medis("冥想引导第一句"), false);
      break;
    case 2: line(playerLine("1", "0_0", "冥想引导第二句"), false); break;
    case 3: line(medis("冥想引导第三句"), false); break;
    case 4:
      showBanner({platform::Json(kGiftCoins)}, {platform::Json(text("恭喜你获得游戏币"))}, {GuideMessage::GOLD});
      callMethod("getGift");
      break;
    // The lobby's temple entrance.
    case 5: point("mc_museStep5", byPath({"btn_temple"})); break;
    case 6: line(medis("冥想引导第四句"), true); break;
    // The meditate button, twice.
    case 7: point("mc_museStep7_12", byPath({"btn_muse"})); break;
    case 8: line(medis("冥想引导第五句"), true); break;
    case 9: line(medis("冥想引导第六句"), true); break;
    case 10: line(medis("冥想引导第七句"), true); break;
    case 11: line(medis("冥想引导第八句"), true); break;
    case 12: point("mc_museStep7_12", byPath({"btn_muse"})); break;
    case 13:
      setBackground(true);
      line(medis("冥想引导第九句"), true);
      // The line is step 14's: step 14 is never run by itself.
      ++_step;
      break;
    // The quick-sale button.
    case 15:
      setBackground(false);
      point("mc_museStep15", byPath({"btn_oneKey"}));
      break;
    // Shows nothing new; it only sends the request with the step's number.
    case 16: callMethod("guideStepReq", 16); break;
    case 17: line(medis("冥想引导第十句"), true); break;
    case 18:
      // Coming through step 15 the fill is already gone, and clearing it again changes nothing.
      setBackground(false);
      finish();
      break;
    default: break;
  }
}

}  // namespace card::guide
