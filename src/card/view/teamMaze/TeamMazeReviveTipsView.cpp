#include "card/view/teamMaze/TeamMazeReviveTipsView.h"

#include "card/config/LanConfig.h"
#include "card/controller/teamMaze/TeamMazeMapController.h"
#include "card/model/teamMaze/TeamMazeMapModel.h"
#include "card/res/teamMaze/TeamMazeMapClips.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::teamMaze {

TeamMazeReviveTipsView::TeamMazeReviveTipsView() {
  setName("TeamMazeReviveTipsView");
  // The map beneath takes no taps while the offer is up.
  graphics().beginFill(0x000000, 0.4);
  graphics().drawRect(0, 0, 960, 640);
  graphics().endFill();
  addChild(res::TeamMazeMapClips::reviveTips());
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) { tapped(dynamic_cast<platform::DisplayObject*>(e.target())); }, false, 0, this);
}

void TeamMazeReviveTipsView::show(int price) {
  _cost = price;
  auto* plate = dynamic_cast<platform::Sprite*>(getChildByName("mc_ReviveTips"));
  auto* tips = dynamic_cast<platform::TextField*>(plate->getChildByName("tipsTxt"));
  tips->setText(config::LanConfig::replace(_("请选择你要使用的复活类型，原地复活需要消耗$0晶钻。"), price));
  TeamMazeMapController& c = TeamMazeMapController::getInstance();
  c.revive_->putOn(c.mainClip());
}

void TeamMazeReviveTipsView::hide() { TeamMazeMapController::getInstance().revive_->takeOff(); }

void TeamMazeReviveTipsView::tapped(platform::DisplayObject* target) {
  for (platform::DisplayObject* o = target; o && o != this; o = o->parent()) {
    const std::string& n = o->name();
    if (n == "btn_noCnd" || n == "btn_Legion") {
      hide();
      TeamMazeMapModel::getInstance().doRevive(n == "btn_noCnd" ? 1 : 2);
      return;
    }
    if (n == "btn_close") {
      hide();
      return;
    }
  }
}

}  // namespace card::teamMaze
