#pragma once
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace card::res {

// The plain controls of the clips drawn in code for the menu and the
// screens it opens: a labelled rounded button and a text field, either a
// display text that takes no taps or a light input box.
platform::Sprite* plainButton(platform::DisplayObjectContainer& parent, const std::string& name,
                              const std::string& label, double x, double y, double w = 170, double h = 60);
platform::TextField* plainText(platform::DisplayObjectContainer& parent, const std::string& name, double x, double y,
                               double w, double h, bool input = false, double size = 20);
// A full-screen backdrop (the clips' UI_BG).
void drawScreenBackground(platform::Graphics& g);

}  // namespace card::res
