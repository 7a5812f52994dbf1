/*
 * Builds the whole view in its constructor: a 960 by 640 backdrop, then the server name field
 * above two buttons, with ownership of each child passing to the view.
 */
#include "card/res/platformServer/PlatformServerMc.h"

#include "card/res/FramedPlate.h"
#include "card/res/dialog/DialogButton.h"
#include "card/res/user/UserClipParts.h"

namespace card::platformServer {

CreateCharacterViewMc::CreateCharacterViewMc() {
  setName("mc_createCharacterView");
  res::drawFramedPlate(graphics(), 960, 640, 0, 0x0A1020, 1, 0, 0x000000);
  auto name = user::clipLabel("txt_serverName", "", 330, 260, 300, 26);
  addChild(std::move(name));
  auto choose = std::make_unique<dialog::DialogButton>("clip_selectServer", 0x8D5A1E, 220, 52);
  choose->setName("btn_selectedServer");
  // At 220 wide, the buttons span 250 to 470 and 490 to 710, centred together on x 480.
  choose->setPosition(250, 360);
  addChild(std::move(choose));
  auto create = std::make_unique<dialog::DialogButton>("clip_startGame", 0x2E7D32, 220, 52);
  create->setName("btn_createChar");
  create->setPosition(490, 360);
  addChild(std::move(create));
}

}  // namespace card::platformServer
