/*
 * Builds two pieces of the social screens: a bar of browser-style buttons whose size the caller
 * gives, and a friend row of fixed size with a tick box. Both return a finished tree of named
 * children and attach no listeners. Alternative looks are separate children, a second button or a
 * hidden mark, so the caller changes state by setting which are visible.
 */
#include "card/res/social/SocialClips.h"

#include "card/res/FramedPlate.h"
#include "card/res/friends/FriendClips.h"
#include "platform/display/TextField.h"

namespace card::res {

std::unique_ptr<platform::Sprite> SocialClips::facebookTopBar(double width, double height) {
  auto bar = std::make_unique<platform::Sprite>();
  bar->setName("mc_FacebookTopBar");
  bar->graphics().beginFill(0x3B5998, 1);
  bar->graphics().drawRect(0, 0, width, height);
  bar->graphics().endFill();
  // Each arrow comes as a blue and a grey button on the same place. The grey one is added later
  // and covers the blue while both are visible, so the caller shows one of each pair. The close
  // button is measured from the right edge; it clears RELOAD, which ends at 270, only if width is
  // at least 400.
  const struct {
    const char* name;
    const char* label;
    double x;
    uint32_t fill;
  } buttons[] = {{"btn_left1", "<", 10, 0x2A4060},      {"btn_left2", "<", 10, 0x555555},
                 {"btn_right1", ">", 80, 0x2A4060},     {"btn_right2", ">", 80, 0x555555},
                 {"btn_refresh", "RELOAD", 150, 0x2A4060}, {"btn_close", "CLOSE", width - 130, 0x6A2F3A}};
  for (const auto& b : buttons) {
    // Tests for a second character: "<" has only its terminator there and gets 60, a word gets
    // 120. A label needs at least one character, or this would read past its end.
    const double w = b.label[1] ? 120 : 60;
    bar->addChild(FriendClips::button(b.name, b.label, w, height - 10, b.fill))->setPosition(b.x, 5);
  }
  return bar;
}

std::unique_ptr<platform::Sprite> SocialClips::friendInfoBar() {
  auto s = std::make_unique<platform::Sprite>();
  s->setName("mc_SnsFriendInfoBar");
  drawFramedPlate(s->graphics(), 600, 90, 14, 0x24344A, 1, 2, 0x8090A0);
  auto frame = std::make_unique<platform::Sprite>();
  frame->setName("mc_selectFrame");
  frame->graphics().lineStyle(3, 0xC8A050);
  // The fill makes the inside of the box take taps too, not just its outline.
  frame->graphics().beginFill(0x101820, 1);
  frame->graphics().drawRect(0, 0, 50, 50);
  frame->graphics().endFill();
  frame->setPosition(530, 20);
  auto mark = std::make_unique<platform::Sprite>();
  mark->setName("mc_selectedMark");
  mark->graphics().beginFill(0x6BED48, 1);
  mark->graphics().drawRect(10, 10, 30, 30);
  mark->graphics().endFill();
  // The mark ignores the mouse so that a tap on a ticked box still goes to the frame. It starts
  // hidden, which means not selected.
  mark->setMouseEnabled(false);
  mark->setVisible(false);
  // Moving the mark and then the frame empties these pointers, so names, positions and flags are
  // set before.
  frame->addChild(std::move(mark));
  s->addChild(std::move(frame));
  auto head = std::make_unique<platform::Sprite>();
  head->setName("mc_headIcon");
  head->graphics().lineStyle(2, 0xC8A050);
  // An 80 by 80 outline without fill at 5, 5, which leaves 5 above and below in the 90 high row.
  head->graphics().drawRect(0, 0, 80, 80);
  head->setPosition(5, 5);
  s->addChild(std::move(head));
  s->addChild(FriendClips::text("txt_friendName", 100, 28, 400, 34, 24));
  return s;
}

}  // namespace card::res
