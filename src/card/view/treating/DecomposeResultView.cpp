/*
 * Lays out the gains of one decomposition as card widgets borrowed from ItemManager, a chip mark
 * and a caption for each. setChips first runs clearCards, so a new result replaces the one on show
 * and the borrowed widgets go back to the pool. The display list owns whatever is on screen, and
 * the vectors here keep raw pointers to it for the next clearing. After dispose, disposed_ turns
 * setChips and the return button into no-ops.
 */
#include "card/view/treating/DecomposeResultView.h"

#include "card/config/LanConfig.h"
#include "card/factory/VoFactory.h"
#include "card/res/card/CardClips.h"
#include "card/res/card/CardPictures.h"
#include "card/res/decompose/DecomposeClips.h"
#include "card/res/illustrated/IllustratedClips.h"
#include "card/res/treating/TreatingClips.h"
#include "card/util/ExtraTools.h"
#include "card/view/card/ItemBase.h"
#include "card/view/card/ItemManager.h"
#include "card/vo/card/CardVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::treating {

using card::ItemManager;
using config::LanConfig;
using res::TreatingClips;

namespace {

constexpr double kCardY = 80;
constexpr double kCardHeight = 322;
// When more gains than slots came, they share this width.
constexpr double kRowX = 50, kRowWidth = 860;

}  // namespace

DecomposeResultView::DecomposeResultView() {
  setName("DecomposeResultView");
  addChild(res::IllustratedClips::background());
  ui_ = addChild(TreatingClips::decomposeResultUI());
  auto* back = addChild(res::IllustratedClips::button("btn_returnBtn", "RETURN"));
  back->setPosition(12, 8);
  back->addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event&) {
        if (!disposed_) callMethod("decomposeClose");
      },
      false, 0, this);
  util::ExtraTools::setTextField(dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_tips")),
                                 _("decomposeResultTips"), LanConfig::FONT_MB);
  chipsBmd_ = res::CardPictures::make("bmd_chipsBmd");
}

DecomposeResultView::~DecomposeResultView() = default;

platform::TextField* DecomposeResultView::slot(size_t i) {
  if (i < 3) return dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_chips" + std::to_string(i)));
  // Extra fields are made on demand and kept for later results. Index 5 needs three of them,
  // txt_chips3 to txt_chips5, and returns extraSlots_[2].
  while (extraSlots_.size() < i - 2) {
    const size_t n = extraSlots_.size() + 3;
    extraSlots_.push_back(ui_->addChild(res::CardClips::text("txt_chips" + std::to_string(n), 0, TreatingClips::kSlotY,
                                                             TreatingClips::kSlotWidth + 10, 60, 20, 0xFFFFFF, true)));
    extraSlots_.back()->setMultiline(true);
    extraSlots_.back()->setWordWrap(true);
  }
  return extraSlots_[i - 3];
}

std::vector<platform::TextField*> DecomposeResultView::slots() const {
  std::vector<platform::TextField*> out;
  for (int i = 0; i < 3; ++i)
    out.push_back(dynamic_cast<platform::TextField*>(ui_->getChildByName("txt_chips" + std::to_string(i))));
  out.insert(out.end(), extraSlots_.begin(), extraSlots_.end());
  return out;
}

void DecomposeResultView::setChips(const std::vector<ChipGain>& gains, bool perfect) {
  if (disposed_) return;
  clearCards();
  const size_t n = gains.size();
  // Three gains fill the layout's slots; more share the row, smaller.
  const bool crowded = n > 3;
  // With 6 gains the scale is 0.5 and the pitch about 143.3, so a card is drawn 161 high and its
  // caption sits at y = 80 + 161 + 16 = 257.
  const double scale = crowded ? 3.0 / double(n) : 1.0;
  const double pitch = crowded ? kRowWidth / double(n) : 0;
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<card::CardVo> card = factory::VoFactory::getInstance().getCardVo(gains[i].ChipId);
    // A gain without a card record leaves its place empty. The index still advances, so chips_ can
    // be shorter than gains and must not be indexed by gain.
    if (!card) continue;
    platform::TextField* text = slot(i);
    if (!text) continue;
    if (crowded) {
      text->setScaleX(1);
      text->setWidth(pitch - 6);
      text->setPosition(kRowX + pitch * double(i), kCardY + kCardHeight * scale + 16);
    } else {
      // Width and position are set again here because an earlier crowded result may have moved and
      // narrowed the same fields.
      text->setWidth(TreatingClips::kSlotWidth + 10);
      text->setPosition(TreatingClips::kSlotX[i], TreatingClips::kSlotY);
    }
    const double x = text->x() + 5 * scale;
    if (auto widget = ItemManager::getInstance().getItem(card, ItemManager::MIDDLE)) {
      widget->setPosition(x, kCardY);
      widget->setScaleX(scale);
      widget->setScaleY(scale);
      widget->setMouseChildren(false);
      chips_.push_back(ui_->addChild(std::move(widget)));
    }
    util::ExtraTools::setTextField(text,
                                   LanConfig::replace(_("$0fragment"), card->CardName) + "*" +
                                       std::to_string(gains[i].ChipNum),
                                   LanConfig::FONT_MB);
    // The mark is added after the widget so that it lies over the card. The bitmaps share the one
    // chipsBmd_, and their size and offset follow the card's scale.
    auto mark = std::make_unique<platform::Bitmap>(chipsBmd_);
    mark->setName("img_chipMark");
    mark->setWidth(200 * scale);
    mark->setHeight(300 * scale);
    mark->setPosition(x + 15 * scale, kCardY + 25 * scale);
    chipBmps_.push_back(ui_->addChild(std::move(mark)));
  }
  if (perfect) {
    // The clip is made at the first perfect result and reused. perfectOff_ owns it while it is off
    // the display and is null while it is shown; perfect_ points to it in both states.
    if (!perfect_) {
      perfectOff_ = res::DecomposeClips::perfectDecompose();
      perfect_ = perfectOff_.get();
    }
    if (perfectOff_) addChild(std::move(perfectOff_));
    perfect_->gotoAndPlay(1);
  }
}

void DecomposeResultView::clearCards() {
  for (card::ItemBase* w : chips_) {
    if (!w->parent()) continue;
    std::unique_ptr<platform::DisplayObject> owned = w->parent()->removeChild(w);
    // removeChild hands ownership back as a DisplayObject, while the pool takes an ItemBase. The
    // pointer is therefore released and wrapped again as w, which is the same object.
    owned.release();
    // Scale and mouse handling were changed for this screen and are put back before pooling, or
    // the next user of the widget would get it shrunk and without taps on its children.
    w->setScaleX(1);
    w->setScaleY(1);
    w->setMouseChildren(true);
    ItemManager::getInstance().collectItem(std::unique_ptr<card::ItemBase>(w), ItemManager::MIDDLE);
  }
  chips_.clear();
  for (platform::Bitmap* b : chipBmps_)
    if (b->parent()) b->parent()->removeChild(b);
  chipBmps_.clear();
  for (platform::TextField* t : slots())
    if (t) t->setText("");
  // A null perfectOff_ means the clip is on display. Ownership returns to perfectOff_, which keeps
  // perfect_ valid for the next perfect result.
  if (perfect_ && !perfectOff_ && perfect_->parent()) {
    perfect_->stop();
    perfectOff_.reset(static_cast<platform::MovieClip*>(perfect_->parent()->removeChild(perfect_).release()));
  }
}

void DecomposeResultView::dispose() {
  if (disposed_) return;
  // The widgets are returned before the listeners go. A second dispose stops at the flag above.
  clearCards();
  disposed_ = true;
  removeListenersOf(this);
  for (int i = 0; i < numChildren(); ++i) getChildAt(i)->removeListenersOf(this);
}

}  // namespace card::treating
