/*
 * Builds the hub menu, hides entries according to configuration switches and hands the taps to
 * bindMenuButtons. The view holds no logic for the entries: each tap ends in callMethod with the
 * name from the table. The switches are applied in the constructor, so a later change does not
 * reach a menu already built.
 */
#include "card/view/upgrade/NewUpgradeMainView.h"

#include "card/config/UrlConfig.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/upgrade/UpgradeClips.h"
#include "card/view/upgrade/MenuButtons.h"
#include "platform/events/MouseEvent.h"

namespace card::upgrade {

NewUpgradeMainView::NewUpgradeMainView() {
  setName("NewUpgradeMainView");
  addChild(res::IllustratedClips::background());
  menu_ = addChild(res::UpgradeClips::newStrengFirstView());
  // The switches are read once: the menu is made on the first opening.
  if (auto* b = menu_->getChildByName("btn_decompose")) b->setVisible(!config::UrlConfig::isOpenDecompose);
  // The button is visible only while SBKasprel is 0 or less.
  if (auto* b = menu_->getChildByName("btn_magicCard")) b->setVisible(!(config::UrlConfig::SBKasprel > 0));
  if (auto* b = menu_->getChildByName("btn_refine")) b->setVisible(false);
  // Left are the child names in the clip, right the method names for callMethod; a renamed button
  // no longer matches.
  bindMenuButtons(*this, menu_,
                  {{"btn_cardStreng", "strengCard"},
                   {"btn_runeStreng", "strengRune"},
                   {"btn_cardEvo", "cardEvo"},
                   {"btn_compose", "compose"},
                   {"btn_decompose", "decompose"},
                   {"btn_magicCard", "magicCard"},
                   {"btn_sell", "sell"},
                   {"btn_refine", "refine"}});
  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);
  // The return button is a child of the view, not of the menu, so the menu's listener never sees
  // it.
  back->addEventListener(
      platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("closeNew"); }, false, 0, this);
}

}  // namespace card::upgrade
