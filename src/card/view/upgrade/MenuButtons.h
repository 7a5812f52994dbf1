#pragma once
#include <map>
#include <string>

namespace platform {
class Sprite;
}
namespace ria {
class ViewComponent;
}

namespace card::upgrade {

// One click listener on a menu clip: a tap on a button named in actions
// plays the round-button sound and calls the view's action of that name.
void bindMenuButtons(ria::ViewComponent& view, platform::Sprite* menu, std::map<std::string, std::string> actions);

}  // namespace card::upgrade
