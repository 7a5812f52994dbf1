/*
 * Plays the strengthening tutorial, each step number mapping to one line, banner, pointer or
 * request. Unlike a script that starts at 1, its first step is 0, which the constructor passes to
 * the base class and where listening begins. Step 3 moves the base's _step itself, so the
 * numbering has a gap at 4.
 */
#include "card/view/guide/StrengGuideView.h"

#include "card/factory/VoFactory.h"
#include "card/view/guide/GuideMessage.h"

namespace card::guide {

namespace {
const char* kMedis = "美狄丝";
}  // namespace

StrengGuideView::StrengGuideView() : FeatureGuideView("StrengGuideView", 0) {}

void StrengGuideView::run(int n) {
  auto& cards = factory::VoFactory::getInstance();
  switch (n) {
    case 0:
      listen(true);
      line(playerLine("1", "0_0", "强化引导第一句"), false);
      break;
    case 1: line(characterLine("2", "1_0", kMedis, "强化引导第二句"), false); break;
    case 2: line(playerLine("1", "0_0", "强化引导第三句"), false); break;
    case 3:
      line(characterLine("2", "1_1", kMedis, "强化引导第四句"), false);
      // The next line is the gift's: step 4 is never run.
      ++_step;
      break;
    case 5:
      callMethod("getGift", 5);
      // The three lists run in parallel: the gift card goes with 0, the material card with 4, and
      // the 1000 coins with their caption. An entry added to one needs its partner in the others.
      showBanner({cards.getCardVo(kGiftCard), cards.getCardVo(kMaterialCard), platform::Json(kGiftCoins)},
                 {platform::Json(0), platform::Json(kMaterials), platform::Json(text("恭喜你获得游戏币"))},
                 {GuideMessage::CARD, GuideMessage::CARD, GuideMessage::GOLD});
      break;
    // The lobby's improvement entrance, the menu's card enhancement, the
    // target, the card in front, Confirm, the materials, four cards,
    // Confirm, and ENHANCE.
    case 6: point("mc_strengStep6", byPath({"btn_enhance"})); break;
    case 7: point("mc_ver14strengStep7", byPath({"NewUpgradeMainView", "btn_cardStreng"})); break;
    case 8: point("mc_strengStep8", byPath({"StrengView", "btn_selectedStreng"})); break;
    case 9: point("mc_strengStep9_12", slideCard({"SelectView", "editSlide"}, -1)); break;
    case 10: point("mc_strengStep10_15", byPath({"SelectView", "btn_confirmButton"})); break;
    case 11: point("mc_strengStep11", byPath({"StrengView", "btn_selected"})); break;
    // Steps 12 to 15 point at indices 0 to 3 in turn, one step for each of the kMaterials cards.
    case 12: point("mc_strengStep9_12", slideCard({"SelectView", "editSlide"}, 0)); break;
    case 13: point("mc_strengStep13_14", slideCard({"SelectView", "editSlide"}, 1)); break;
    case 14: point("mc_strengStep14", slideCard({"SelectView", "editSlide"}, 2)); break;
    case 15: point("mc_strengStep15", slideCard({"SelectView", "editSlide"}, 3)); break;
    // Clip names do not follow the step numbers: this step shares its clip with step 10, and step
    // 17 uses the one named for 16.
    case 16: point("mc_strengStep10_15", byPath({"SelectView", "btn_confirmButton"})); break;
    case 17: point("mc_strengStep16", byPath({"StrengView", "btn_streng"})); break;
    case 18:
      // The number sent is 17 while the step is 18, so it cannot be replaced by n.
      callMethod("getGift", 17);
      line(characterLine("1", "1_1", kMedis, "强化引导第五句"), true);
      break;
    case 19: finish(); break;
    default: break;
  }
}

}  // namespace card::guide
