/*
 * Builds the rating prompt entirely in its constructor: a panel with the question, a tick box and
 * two buttons, each click wired as it is made. The tick has no field of its own; the visibility of
 * the mark inside the box is the state. The rate button sends "toRating" without it, while the
 * later button reads it through ticked() at the moment of the tap and sends it along with "close".
 */
#include "card/view/social/RatingView.h"

#include "card/res/friends/FriendClips.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::social {

using res::FriendClips;

RatingView::RatingView() {
  setName("RatingView");
  platform::Sprite* panel = addChild(FriendClips::panel("rating_mainView", 480, 260));
  auto title = FriendClips::text("txt_title", 30, 30, 420, 80, 24);
  title->setMultiline(true);
  title->setWordWrap(true);
  title->setText(_("ratingAsk"));
  panel->addChild(std::move(title));
  auto box = FriendClips::button("btn_showSekected", "", 40, 40, 0x101820);
  box->setPosition(30, 120);
  auto mark = std::make_unique<platform::Sprite>();
  mark->setName("mc_tip");
  mark->graphics().beginFill(0x6BED48, 1);
  mark->graphics().drawRect(8, 8, 24, 24);
  mark->graphics().endFill();
  // The mark lies on the box, so it must not take the tap itself; otherwise a tap on its middle
  // would have the mark as target instead of the box.
  mark->setMouseEnabled(false);
  mark->setVisible(false);
  platform::Sprite* tick = box->addChild(std::move(mark));
  box->addEventListener(platform::MouseEvent::CLICK, [tick](platform::Event&) { tick->setVisible(!tick->visible()); },
                        false, 0, this);
  panel->addChild(std::move(box));
  panel->addChild(FriendClips::text("txt_noMore", 80, 126, 360, 30, 20))->setText(_("ratingNoMore"));
  platform::Sprite* rate = panel->addChild(FriendClips::button("btn_rating", "RATE"));
  rate->setPosition(60, 190);
  rate->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("toRating"); }, false, 0,
                         this);
  platform::Sprite* later = panel->addChild(FriendClips::button("btn_delay", "LATER"));
  later->setPosition(280, 190);
  later->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { callMethod("close", ticked()); },
                          false, 0, this);
}

// Walks panel, box, mark by name, so the three names here must stay the ones used in the
// constructor.
bool RatingView::ticked() const {
  auto* panel = dynamic_cast<const platform::DisplayObjectContainer*>(getChildByName("rating_mainView"));
  auto* box = dynamic_cast<const platform::DisplayObjectContainer*>(panel->getChildByName("btn_showSekected"));
  return box->getChildByName("mc_tip")->visible();
}

}  // namespace card::social
