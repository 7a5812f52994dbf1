/*
 * Moves tick bitmaps between widgets and a spare list owned by the caller, creating one only when
 * the list is empty.
 */
#include "card/view/card/PickMark.h"

#include "card/resource/BitmapResource.h"
#include "card/view/card/ItemBase.h"
#include "platform/display/Bitmap.h"

namespace card::card {

void PickMark::set(ItemBase* widget, bool on, const std::string& name, Spare& spare) {
  if (!widget) return;
  if (on && !widget->flag) {
    std::unique_ptr<platform::Bitmap> flag;
    if (!spare.empty()) {
      flag = std::move(spare.back());
      spare.pop_back();
    } else {
      flag = std::make_unique<platform::Bitmap>(resource::BitmapResource::getEquippedIdentify());
      // Only a new tick is named; a reused one keeps its earlier name.
      flag->setName(name);
    }
    flag->setPosition(170, 50);
    widget->flag = widget->addChild(std::move(flag));
  } else if (!on && widget->flag) {
    std::unique_ptr<platform::DisplayObject> owned = widget->removeChild(widget->flag);
    // Reset so that flag stays null exactly while no tick is on.
    widget->flag = nullptr;
    spare.emplace_back(static_cast<platform::Bitmap*>(owned.release()));
  }
}

}  // namespace card::card
