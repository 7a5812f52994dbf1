/*
 * Builds the rules popup over a half-transparent backdrop of 960 by 640 and passes a tap on to
 * onHide.
 */
#include "card/view/teamMaze/TeamMazeIntroView.h"

#include "card/res/teamMaze/TeamMazeMapClips.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::teamMaze {

TeamMazeIntroView::TeamMazeIntroView() {
  setName("TeamMazeIntroView");
  auto clip = res::TeamMazeMapClips::teamMazeIntro();
  dynamic_cast<platform::TextField*>(clip->getChildByName("txt_title"))->setText(_("组队迷宫玩法说明"));
  dynamic_cast<platform::TextField*>(clip->getChildByName("txt_content"))->setText(_("组队迷宫规则"));
  // The whole screen takes the tap.
  graphics().beginFill(0x000000, 0.5);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  addChild(std::move(clip));
  // The view does not remove itself, since its owner must take it back when it leaves the display
  // list; with onHide unset a tap does nothing.
  addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (onHide) onHide();
  });
}

}  // namespace card::teamMaze
