/*
 * Shows the recommended server's name and turns clicks on the two buttons into "callServerView"
 * and "createChar". One listener on the view serves both buttons, and setNull removes it through
 * its owner tag.
 */
#include "card/view/platformServer/PlatformCharacterCreateView.h"

#include "card/config/LanConfig.h"
#include "card/res/platformServer/PlatformServerMc.h"
#include "card/util/FontUtil.h"
#include "platform/core/Value.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace card::platformServer {

PlatformCharacterCreateView::PlatformCharacterCreateView() {
  setName("PlatformCharacterCreateView");
  addNew<CreateCharacterViewMc>();
  // The name field takes no mouse input, so that it does not become the target of a click itself.
  if (auto* name = dynamic_cast<platform::TextField*>(findByName("txt_serverName"))) name->setMouseEnabled(false);
  addEventListener(
      platform::MouseEvent::CLICK,
      [this](platform::Event& e) {
        // Walks up from the object hit, so a click on a part inside a button still finds the
        // button's name. The view itself ends the walk.
        for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != this; o = o->parent()) {
          if (o->name() == "btn_selectedServer") return callMethod("callServerView");
          if (o->name() == "btn_createChar") return callMethod("createChar");
        }
      },
      false, 0, this);
}

void PlatformCharacterCreateView::setRecommend(const platform::Json& server) {
  auto* name = dynamic_cast<platform::TextField*>(findByName("txt_serverName"));
  if (!name) return;
  const std::string text = platform::toText(platform::member(server, "GS_NAME"));
  name->setText(text);
  util::FontUtil::setEmbeddedFons(name, text, config::LanConfig::FONT_MB);
}

void PlatformCharacterCreateView::setNull() {
  removeListenersOf(this);
}

}  // namespace card::platformServer
