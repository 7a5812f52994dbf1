/*
 * Helpers without state of their own for finding children, setting texts and presenting awards.
 * The text and visibility helpers accept a missing child and do nothing, so a lookup can be passed
 * straight on. awardPicture() turns an award code into a picture and a record, and showDetail()
 * opens the popup for such a record.
 */
#include "card/view/action/ActionParts.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/factory/VoFactory.h"
#include "card/resource/BitmapResource.h"
#include "card/resource/ImageFactory.h"
#include "card/util/ExtraTools.h"
#include "card/util/FontUtil.h"
#include "card/util/slide/AchSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/ItemSkillView.h"
#include "card/vo/action/AwardCodes.h"
#include "card/vo/card/CardVo.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/TextField.h"

namespace card::action {

platform::TextField* ActionParts::textField(const platform::DisplayObjectContainer* in, const std::string& name) {
  return find<platform::TextField>(in, name);
}

void ActionParts::fit(platform::TextField* field, const std::string& text, bool figures) {
  if (!field) return;
  util::ExtraTools::setTextField(field, text, figures ? config::LanConfig::FONT_NUM : config::LanConfig::FONT_MB);
}

void ActionParts::embedded(platform::TextField* field, const std::string& text) {
  if (!field) return;
  field->setText(text);
  util::FontUtil::setEmbeddedFons(field, text, config::LanConfig::FONT_MB);
}

void ActionParts::show(const platform::DisplayObjectContainer* in, const std::string& name, bool visible) {
  if (platform::DisplayObject* o = find(in, name)) o->setVisible(visible);
}

// Ten rows of 80 with gaps of 5 in a window of 400 leave 800 + 45 - 400 = 445 to scroll, so an
// offset of 89 gives 0.2. The result is not clamped: an offset past either end gives a value below
// 0 or above 1.
double ActionParts::scrollFraction(double offset, int count, double rowHeight, double gap, double window) {
  const double span = count * rowHeight + (count - 1) * gap - window;
  // A list that fits its window does not scroll: no division by nothing.
  if (count <= 0 || span <= 0) return 0;
  return offset / span;
}

ActionParts::AwardPicture ActionParts::awardPicture(int type, int32_t id, const Picture& coins,
                                                    const Picture& tickets) {
  // Starts without picture or record; an unknown code or a failed lookup returns it that way.
  AwardPicture out;
  auto& images = resource::ImageFactory::getInstance();
  switch (type) {
    case AwardCodes::COINS:
      out.picture = coins;
      break;
    case AwardCodes::CASH:
      out.picture = resource::BitmapResource::getShopBigDiamondIcon();
      break;
    case AwardCodes::TICKETS:
      out.picture = tickets;
      break;
    case AwardCodes::CARD:
    // A card and its chip share picture and stars; only the chip mark differs.
    case AwardCodes::CARD_CHIP: {
      auto card = factory::VoFactory::getInstance().getCardVo(id);
      if (!card) break;
      out.picture = images.getCardBitmapData(card->CardId, resource::ImageFactory::PHOTO);
      out.stars = card->Color;
      out.chip = type == AwardCodes::CARD_CHIP;
      // The mark is set on the card object that is also handed out as the record, so whoever opens
      // the record sees a chip.
      if (out.chip) card->IsChip = 1;
      out.record = card;
      break;
    }
    case AwardCodes::RUNE: {
      auto rune = factory::VoFactory::getRuneVo(id);
      if (!rune) break;
      out.picture = images.getRuneBitmapData(rune->RuneId, resource::ImageFactory::PHOTO);
      out.stars = rune->Color;
      // The record is a clone, separate from the rune the factory returned.
      out.record = rune->clone();
      break;
    }
    default:
      break;
  }
  return out;
}

void ActionParts::showDetail(const std::any& record, util::AchSlide* pausedList) {
  platform::DisplayObjectContainer* main = dialog::DialogController::mainClip();
  // Checked before the list is paused: with no popup to close, nothing would set the list going
  // again.
  if (!main || !record.has_value()) return;
  card::ItemSkillView& popup = card::ItemSkillView::getInstance();
  if (pausedList) {
    pausedList->setPause(true);
    // Removes the listener left by an earlier opening for the same list, so that they do not pile
    // up on the shared popup. The list is the owner key given to addEventListener below.
    popup.removeListenersOf(pausedList);
    // The popup can outlive the list, so the handler holds the list weakly and does nothing once
    // it is gone.
    platform::WeakRef<util::AchSlide> paused(pausedList);
    popup.addEventListener(
        util::SlideEvent::SLIDE_STOP,
        [paused](platform::Event&) {
          if (util::AchSlide* list = paused.get()) {
            list->setPause(false);
            // The handler serves one closing only; the next opening adds its own.
            card::ItemSkillView::getInstance().removeListenersOf(list);
          }
        },
        false, 0, pausedList);
  }
  popup.setItemVo(record, true, false, false);
  card::ItemSkillView::addTo(*main);
}

}  // namespace card::action
