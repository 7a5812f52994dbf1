#pragma once
#include <memory>
#include <string>

#include "platform/display/TextField.h"

namespace card::user {

// The parts the account clips share: a fixed label and an input field on
// a light plate.
std::unique_ptr<platform::TextField> clipLabel(const std::string& name, const std::string& text, double x, double y,
                                               double width, double size = 22);
std::unique_ptr<platform::TextField> clipInput(const std::string& name, double x, double y, double width);

}  // namespace card::user
