/*
 * Lays out the card-reward pop-up with the parts for every kind of reward at once. Titles, icons
 * and counters for different kinds stand in the same places and none is hidden here, so the user
 * of the clip must choose by name which ones to show.
 */
#include "card/res/award/CardRewardMc.h"

#include "card/res/FramedPlate.h"
#include "card/res/card/CardClips.h"
#include "card/resource/BitmapResource.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

namespace card::res {

namespace {

// A reward's icon: its own symbol and colour (the coin, the experience orb,
// the ticket, the premium gem, the event point), 48 by 48.
void icon(platform::Sprite& clip, const char* name, const char* picture, double x, double y) {
  // The name and position go on a wrapping sprite, so a lookup by name finds the sprite and not
  // the bitmap inside it.
  auto* s = clip.addNew<platform::Sprite>();
  s->setName(name);
  s->addNew<platform::Bitmap>(resource::BitmapResource::sharedPicture(picture), platform::Bitmap::PixelSnapping::Auto,
                              true);
  s->setPosition(x, y);
}

}  // namespace

CardRewardMc::CardRewardMc() {
  setName("mc_CardReward");
  drawFramedPlate(graphics(), kWidth, kHeight, 24, 0x1E2A3A, 1, 3, 0xC8A050);
  for (const char* title : {"txt_congratulation", "txt_congratulation1", "txt_congratulation2"})
    addChild(CardClips::text(title, 40, 24, 520, 44, 32, 0xFFCC33, true));
  auto* head = addNew<platform::Sprite>();
  head->setName("mc_headIcon");
  drawFramedPlate(head->graphics(), 130, 130, 10, 0x000000, 0.4, 3, 0xC8A050);
  // The plate's middle, 235 + 65 = 300, matches that of the texts, 40 + 260.
  head->setPosition(235, 90);
  addChild(CardClips::text("txt_itemName", 40, 236, 520, 40, 28, 0xFFFFFF, true));
  icon(*this, "mc_money", "icon_rewardCoin", 200, 90);
  icon(*this, "mc_exp", "icon_rewardExp", 200, 150);
  icon(*this, "mc_ticket", "icon_rewardTicket", 200, 90);
  icon(*this, "mc_cash", "icon_rewardCash", 200, 150);
  icon(*this, "mc_point", "icon_rewardPoint", 200, 160);
  for (const char* counter : {"txt_money", "txt_exp", "txt_ticket", "txt_cash", "txt_point"})
    addChild(CardClips::text(counter, 260, 90, 200, 40, 30));
  addChild(CardClips::text("txt_pointFinished", 40, 170, 520, 60, 28, 0xFFFFFF, true));
}

}  // namespace card::res
