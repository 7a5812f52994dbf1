/*
 * Turns each step number of the deck tutorial into one thing on screen: steps 1 to 9 open a
 * dialogue line, 10 shows the banner, 11 to 17 frame a control of another screen, 18 ends it. The
 * base class calls run() from guide() once the previous step is cleared, and moves the counter on
 * afterwards, so no case touches _step. Steps 1 to 10 lead on by themselves; from 11 on the next
 * step needs a guide() call from outside.
 */
#include "card/view/guide/CardGuideView.h"

#include "card/factory/VoFactory.h"
#include "card/view/guide/GuideMessage.h"

namespace card::guide {

CardGuideView::CardGuideView() : FeatureGuideView("CardGuideView", 1) {}

void CardGuideView::run(int n) {
  // sprite("卡组引导第一句") gives "2$1_1$<name>$<text>": both characters use side 2, the player's lines
  // side 1.
  auto sprite = [](const char* key) { return characterLine("2", "1_1", "魔法精灵", key); };
  auto medis = [](const char* icon, const char* key) { return characterLine("2", icon, "美狄丝", key); };
  switch (n) {
    case 1:
      listen(true);
      callMethod("getGift", 10);
      line(sprite("卡组引导第一句"), false);
      break;
    case 2: line(playerLine("1", "0_0", "卡组引导第二句"), false); break;
    case 3: line(sprite("卡组引导第三句"), false); break;
    case 4: line(playerLine("1", "0_1", "卡组引导第四句"), false); break;
    case 5: line(medis("1_2", "卡组引导第五句"), false); break;
    case 6: line(playerLine("1", "0_0", "卡组引导第六句"), false); break;
    case 7: line(medis("1_4", "卡组引导第七句"), false); break;
    case 8: line(playerLine("1", "0_0", "卡组引导第八句"), false); break;
    case 9: line(medis("1_0", "卡组引导第九句"), false); break;
    case 10:
      showBanner({factory::VoFactory::getInstance().getCardVo(kGiftCard)}, {platform::Json(0)}, {GuideMessage::CARD});
      break;
    // The deck entrance, the edit button, a card of the deck, the card in
    // front of the list, a slot, the deck menu, stage 1 and its fight.
    case 11: point("mc_cardStep11", byPath({"btn_cardGroup"})); break;
    case 12: point("mc_cardStep12", byPath({"EditMainView", "btn_deployCard"})); break;
    case 13: point("mc_cardStep13", byPath({"DeployView", "card0"})); break;
    case 14: point("mc_cardStep14", slideCard({"DeployView", "editSlide"}, -1)); break;
    case 15: point("mc_cardStep15", byPath({"EditMainView", "btn_changeGroup"})); break;
    case 16:
      callMethod("getGift", 17);
      point("mc_cardStep16", byPath({"mc_StagePoint1"}));
      break;
    case 17: point("mc_cardStep17", byPath({"btn_fight"})); break;
    case 18: finish(); break;
    default: break;
  }
}

}  // namespace card::guide
