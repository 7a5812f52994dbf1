#pragma once
#include <memory>
#include <string>

#include "platform/display/Graphics.h"

namespace platform {
class TextField;
}

namespace card::dialog {

// The look the message box, the prompt and the tip share: the dark plate
// with its gold rim, and the centred, wrapping message field.
struct DialogParts {
  // The plate, w by h, drawn into g from its top left corner.
  static void drawPlate(platform::Graphics& g, double w, double h);
  // A white message field of the size (points), centred and wrapping in
  // the box (x, y, w, h); it cannot be selected.
  static std::unique_ptr<platform::TextField> message(const std::string& name, double size, double x, double y,
                                                      double w, double h);
};

}  // namespace card::dialog
