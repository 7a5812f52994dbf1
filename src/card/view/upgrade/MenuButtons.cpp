/*
 * Turns clicks inside a menu into named calls on its view, using one listener and a table from
 * button name to method name.
 */
#include "card/view/upgrade/MenuButtons.h"

#include "card/resource/Sounds.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "ria/view/ViewComponent.h"

namespace card::upgrade {

void bindMenuButtons(ria::ViewComponent& view, platform::Sprite* menu, std::map<std::string, std::string> actions) {
  ria::ViewComponent* owner = &view;
  menu->addEventListener(
      platform::MouseEvent::CLICK,
      [owner, menu, actions = std::move(actions)](platform::Event& e) {
        // The click may land on a child inside a button, so the walk climbs until a name matches.
        // It stops below the menu itself.
        for (auto* o = dynamic_cast<platform::DisplayObject*>(e.target()); o && o != menu; o = o->parent()) {
          auto it = actions.find(o->name());
          if (it == actions.end()) continue;
          resource::Sounds::playSound(resource::Sounds::ROUND_BUTTON);
          owner->callMethod(it->second);
          return;
        }
      },
      false, 0, owner);
}

}  // namespace card::upgrade
