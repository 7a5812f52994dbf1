#include "card/view/muse/MuseResultView.h"

#include <nlohmann/json.hpp>

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/util/slide/SlideEvent.h"
#include "card/vo/card/CardVo.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::muse {

using config::LanConfig;
using platform::member;

MuseResultView::MuseResultView() {
  setName("MuseResultView");
  res::drawFramedPlate(graphics(), 600, 520, 20, 0x18202C, 0.96, 3, 0xC8A050);
  setX(180);
  auto lines = std::make_unique<platform::Sprite>();
  lines->setName("lines");
  lines->setMouseEnabled(false);
  lines->setMouseChildren(false);
  lines_ = addChild(std::move(lines));
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event&) {
        util::SlideEvent e(util::SlideEvent::CURRENT_CLICK);
        dispatchEvent(e);
      },
      false, 0, this);
}

int MuseResultView::lineCount() const { return lines_->numChildren(); }

void MuseResultView::dungeonAward(const platform::Json& award) {
  dispose();
  std::vector<std::string> texts{LanConfig::get("sweepResult")};
  texts.push_back(LanConfig::get("Award_1") + " " + platform::toText(member(award, "Coins")));
  texts.push_back(LanConfig::get("exp") + " " + platform::toText(member(award, "Exp")));
  texts.push_back(LanConfig::get("anger") + " " + platform::toText(member(award, "Anger")));
  auto name = [](const platform::Json& id) {
    auto card = factory::VoFactory::getInstance().getCardVo(platform::toText(id));
    return card ? card->CardName : platform::toText(id);
  };
  if (const platform::Json& cards = member(award, "Cards"); cards.is_array())
    for (const auto& c : cards) texts.push_back(name(member(c, "CardId")) + " X" + platform::toText(member(c, "Num")));
  if (const platform::Json& chips = member(award, "Chips"); chips.is_array())
    for (const auto& c : chips)
      texts.push_back(LanConfig::get("Award_7") + " " + name(member(c, "ChipId")) + " X" +
                      platform::toText(member(c, "Num")));
  double y = 24;
  for (const std::string& t : texts) {
    lines_->addChild(res::CardClips::text("txt_line", 30, y, 540, 30, 22, 0xFFFFFF, true))->setText(t);
    y += 36;
  }
}

void MuseResultView::dispose() {
  while (lines_->numChildren() > 0) lines_->removeChildAt(0);
}

}  // namespace card::muse
