/*
 * Stacks the terms page from back to front in the constructor: the dim layer on the clip itself,
 * the frame, then the two buttons. The frame is left empty and no listeners are added.
 */
#include "card/res/user/AgreementJapanMc.h"

#include "card/res/dialog/DialogButton.h"

namespace card::user {

namespace {
constexpr double kButtonWidth = 200;
constexpr double kButtonHeight = 56;
// The frame ends at 40 + 470 = 510, so the buttons start 38 px below it and end at 604, within the
// 640 px screen.
constexpr double kButtonY = 548;
}  // namespace

AgreementJapanMc::AgreementJapanMc() {
  setName("Agreement_Japan");
  graphics().beginFill(0x000000, 0.75);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();

  auto frame = std::make_unique<platform::Sprite>();
  frame->setName("mv_layer");
  frame->setPosition(kFrameX, kFrameY);
  frame->graphics().beginFill(0xF4F1E8);
  frame->graphics().drawRect(0, 0, kFrameWidth, kFrameHeight);
  frame->graphics().endFill();
  frame->graphics().lineStyle(4, 0xC8A050);
  frame->graphics().drawRect(0, 0, kFrameWidth, kFrameHeight);
  addChild(std::move(frame));

  auto agree = std::make_unique<dialog::DialogButton>("clip_agree", 0x2E7D32, kButtonWidth, kButtonHeight);
  agree->setName("btn_agree");
  // Both buttons keep 40 px from the centre line at 480: this one spans 240 to 440 and the other
  // starts at 520.
  agree->setPosition(480 - kButtonWidth - 40, kButtonY);
  addChild(std::move(agree));
  auto disagree = std::make_unique<dialog::DialogButton>("clip_disagree", 0x7A2E2E, kButtonWidth, kButtonHeight);
  disagree->setName("btn_disagree");
  disagree->setPosition(480 + 40, kButtonY);
  addChild(std::move(disagree));
}

}  // namespace card::user
