/*
 * Shows a list of runes in a carousel that the constructor builds between a background and a
 * return button. setRune empties and refills that same carousel, taking its widgets from
 * ItemManager and handing them back there. The return button runs dispose, which drops the
 * listeners and turns later setRune and update calls into no-ops, and then releases the view
 * itself.
 */
#include "card/view/pvp/PvpRuneViewer.h"

#include "card/res/pvp/PvpClips.h"
#include "card/util/slide/CardEditSlide.h"
#include "card/util/slide/SlideEvent.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/view/pvp/PvpViewParts.h"
#include "card/vo/card/RuneVo.h"
#include "platform/display/TextField.h"

namespace card::pvp {

using card::ItemManager;
using Parts = PvpViewParts;

PvpRuneViewer::PvpRuneViewer() {
  setName("PvpRuneViewer");
  addChild(PvpClips::background());
  auto* ui = addChild(PvpClips::runeViewer());
  Parts::fit(ui, "txt_title", _("pvpUsableRunes"));
  // The tapped object may be a part deep inside a widget, so the handler climbs its parents to the
  // nearest ItemBase; a tap outside one shows nothing.
  slide_ = util::CardEditSlide::addTo(*this, this, "mc_runeList", 300, [this](util::SlideEvent& s) {
    for (platform::DisplayObject* o = s.clickTarget; o; o = o->parent())
      if (auto* item = dynamic_cast<card::ItemBase*>(o)) return Parts::showDetail(item->getData(), this);
  });
  addChild(PvpClips::returnButton());
  Parts::onTap(*this, [this](const std::string& name, platform::DisplayObject*) {
    if (name != "btn_returnBtn") return false;
    dispose();
    Parts::release(this);
    return true;
  });
}

void PvpRuneViewer::setRune(const std::vector<std::shared_ptr<card::RuneVo>>& runes) {
  if (disposed_) return;
  slide_->dispose();
  slide_->setSlideCards(
      std::vector<std::any>(runes.begin(), runes.end()),
      [](const std::any& record) -> std::unique_ptr<platform::DisplayObject> {
        return ItemManager::getInstance().getItem(record, ItemManager::MIDDLE);
      },
      [](std::unique_ptr<platform::DisplayObject> owned) {
        // Ownership passes from one pointer to the other because collectItem takes an ItemBase; an
        // object of another kind stays in owned and is destroyed with it.
        if (auto* w = dynamic_cast<card::ItemBase*>(owned.get())) {
          owned.release();
          ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(w), ItemManager::MIDDLE);
        }
      });
}

void PvpRuneViewer::update() {
  if (!disposed_) slide_->update();
}

void PvpRuneViewer::dispose() {
  if (disposed_) return;
  disposed_ = true;
  slide_->dispose();
  slide_->removeListenersOf(this);
  removeListenersOf(this);
}

}  // namespace card::pvp
