/*
 * Draws the bar from flat rectangles, a title and a close button, and hands the finished sprite to
 * the caller, who owns it, places it and listens to the button.
 */
#include "card/res/social/WebviewTopMc.h"

#include "card/res/friends/FriendClips.h"
#include "platform/display/TextField.h"

namespace card::res {

std::unique_ptr<platform::Sprite> WebviewTopMc::make() {
  auto bar = std::make_unique<platform::Sprite>();
  bar->setName("webviewTop");
  bar->graphics().beginFill(0x3B5998, 1);
  bar->graphics().drawRect(0, 0, 960, kHeight);
  bar->graphics().endFill();
  bar->graphics().beginFill(0x2A4060, 1);
  // This darker strip lies inside the bar, from y 96 to 100, so the height stays kHeight.
  bar->graphics().drawRect(0, kHeight - 4, 960, 4);
  bar->graphics().endFill();
  auto title = FriendClips::text("txt_title", 24, 30, 600, 44, 30);
  title->setText("Facebook");
  bar->addChild(std::move(title));
  bar->addChild(FriendClips::button("btn_close", "CLOSE", 140, 60, 0x6A2F3A))->setPosition(960 - 160, 20);
  return bar;
}

}  // namespace card::res
