#include "card/view/guide/RuneGuideView.h"

#include "card/factory/VoFactory.h"
#include "card/view/guide/GuideMessage.h"

namespace card::guide {

namespace {
const char* kMedis = "美狄丝";
}  // namespace

RuneGuideView::RuneGuideView() : FeatureGuideView("RuneGuideView", 1) {}

void RuneGuideView::run(int n) {
  switch (n) {
    case 1:
      listen(true);
      line(playerLine("1", "0_1", "符文引导第一句"), false);
      break;
    case 2: line(characterLine("2", "1_1", kMedis, "符文引导第二句"), false); break;
    case 3: line(playerLine("1", "0_0", "符文引导第三句"), false); break;
    case 4:
      line(characterLine("2", "1_0", kMedis, "符文引导第四句"), false);
      callMethod("getGift", 4);
      break;
    case 5:
      showBanner({factory::VoFactory::getRuneVo(kGiftRune)}, {platform::Json(0)}, {GuideMessage::RUNE});
      break;
    // The deck entrance, the deck screen's rune list, the gift rune in front
    // of the list, the save button.
    case 6: point("mc_runeStep6", byPath({"btn_cardGroup"})); break;
    case 7: point("mc_runeStep7", byPath({"EditMainView", "btn_deployRune"})); break;
    case 8: point("mc_runeStep8", slideCard({"DeployView", "editSlide"}, -1)); break;
    case 9: point("mc_runeStep9", byPath({"DeployView", "btn_saveEditButton"})); break;
    case 10:
      callMethod("getGift", 10);
      line(characterLine("2", "1_1", kMedis, "符文引导第五句"), true);
      break;
    case 11: line(characterLine("2", "1_0", kMedis, "符文引导第六句"), true); break;
    // The first rune of the deck on the deck screen.
    case 12: point("mc_runeStep12", byPath({"EditMainView", "magicFigure0"})); break;
    case 13: line(characterLine("2", "1_1", kMedis, "符文引导第七句"), true); break;
    case 14: finish(); break;
    default: break;
  }
}

}  // namespace card::guide
