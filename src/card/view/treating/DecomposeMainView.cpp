/*
 * Holds one chosen card, shows its picture, and sends it off to be decomposed. Choosing happens
 * elsewhere: choiceCard calls out with the current card, and setDecomposeItem brings in the new
 * one or null. decompose sends the card at once or, when asksFirst says so, after a confirmed
 * question. The picture widget is borrowed from ItemManager and goes back to it when the card
 * changes or the view is disposed.
 */
#include "card/view/treating/DecomposeMainView.h"

#include "card/config/LanConfig.h"
#include "card/controller/dialog/DialogController.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/treating/TreatingClips.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::treating {

using card::ItemManager;
using config::LanConfig;

namespace {

platform::TextField* field(platform::DisplayObjectContainer* in, const char* name) {
  return in ? dynamic_cast<platform::TextField*>(in->getChildByName(name)) : nullptr;
}

}  // namespace

// Either condition is enough: a colour 5 card asks at level 1, a colour 3 card from level 5 on,
// while colour 4 at level 4 goes straight through.
bool DecomposeMainView::asksFirst(const card::CardVo& card) { return card.Color == 5 || card.Level >= 5; }

DecomposeMainView::DecomposeMainView() {
  setName("DecomposeMainView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(res::TreatingClips::decomposeMainUI());
  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);
  auto on = [this](platform::DisplayObject* o, std::function<void()> fn) {
    if (o)
      o->addEventListener(
          platform::MouseEvent::CLICK, [fn = std::move(fn)](platform::Event&) { fn(); }, false, 0, this);
  };
  on(ui_->getChildByName("btn_choiceCard"), [this] { choiceCard(); });
  on(ui_->getChildByName("btn_decompose"), [this] { decompose(); });
  on(back, [this] {
    if (!disposed_) callMethod("decomposeSetNull");
  });
  // The label is a child of the button, so it is looked up there and not in the panel.
  auto* choice = dynamic_cast<platform::DisplayObjectContainer*>(ui_->getChildByName("btn_choiceCard"));
  util::ExtraTools::setTextField(field(choice, "txt_label"), _("choiceDecomposeCard"), LanConfig::FONT_MB);
  util::ExtraTools::setTextField(field(ui_, "txt_desc"), _("decomoseDesc"), LanConfig::FONT_MB);
}

DecomposeMainView::~DecomposeMainView() = default;

void DecomposeMainView::setDecomposeItem(const CardPtr& card) {
  if (disposed_) return;
  // The previous picture goes back first, so passing null simply empties the place.
  clearCard();
  card_ = card;
  if (!card) return;
  if (auto widget = ItemManager::getInstance().getItem(card, ItemManager::MIDDLE)) {
    widget->setPosition(res::TreatingClips::kDecomposeCardX, res::TreatingClips::kDecomposeCardY);
    // Switched off while the card is on show and back on in clearCard, so that the next user of
    // the pooled widget gets it working.
    widget->setMouseChildren(false);
    widget_ = ui_->addChild(std::move(widget));
  }
}

void DecomposeMainView::clearCard() {
  card_.reset();
  if (!widget_) return;
  if (widget_->parent()) {
    std::unique_ptr<platform::DisplayObject> owned = widget_->parent()->removeChild(widget_);
    // The parent's ownership is let go here and taken up again below as an ItemBase, the type the
    // pool accepts.
    owned.release();
    widget_->setMouseChildren(true);
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(widget_), ItemManager::MIDDLE);
  }
  widget_ = nullptr;
}

void DecomposeMainView::choiceCard() {
  if (disposed_) return;
  // With nothing chosen yet this passes a null card.
  callMethod("decomposeChoiceCard", card_);
}

void DecomposeMainView::decompose() {
  if (disposed_) return;
  if (!card_) {
    dialog::DialogController::getInstance().showTip(_("decomposeNotargetTips"));
    return;
  }
  // This copy keeps the card alive and fixed while the question is open, even if another one is
  // chosen meanwhile.
  const CardPtr card = card_;
  if (!asksFirst(*card)) return callMethod("decompose", card);
  platform::WeakRef<DecomposeMainView> self(this);
  dialog::DialogController::getInstance().showInfo(_("COLOR5decomposeTips"), std::vector<std::string>{"OK", "CANCEL"},
                                                   [self, card](const std::string& button) {
                                                     // The view may be gone or disposed by the time the
                                                     // answer arrives; then the answer is dropped.
                                                     DecomposeMainView* view = self.get();
                                                     if (button != "OK" || !view || view->disposed_) return;
                                                     view->callMethod("decompose", card);
                                                   });
}

void DecomposeMainView::dispose() {
  if (disposed_) return;
  clearCard();
  disposed_ = true;
  removeListenersOf(this);
  // Two loops are needed because the return button hangs on the view itself and the other buttons
  // on ui_.
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
  for (int i = 0; i < ui_->numChildren(); ++i) ui_->getChildAt(i)->removeListenersOf(this);
}

}  // namespace card::treating
