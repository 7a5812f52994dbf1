/*
 * Maps each step number to a spoken line, a pointer at a button or the end of the tutorial, using
 * helpers inherited from FeatureGuideView.
 */
#include "card/view/guide/FragmentGuideView.h"

namespace card::guide {

FragmentGuideView::FragmentGuideView() : FeatureGuideView("FragmentGuideView", 1) {}

void FragmentGuideView::run(int n) {
  auto medis = [](const char* key) { return characterLine("2", "1_1", "美狄丝", key); };
  switch (n) {
    case 1:
      listen(true);
      line(medis("碎片引导第一句"), true);
      break;
    // The exchange button of the meditation screen.
    case 2: point("mc_fragmentStep2", byPath({"btn_exchange"})); break;
    case 3: line(medis("碎片引导第二句"), true); break;
    case 4: line(medis("碎片引导第三句"), true); break;
    case 5: finish(); break;
    // Numbers outside 1 to 5 do nothing here.
    default: break;
  }
}

}  // namespace card::guide
