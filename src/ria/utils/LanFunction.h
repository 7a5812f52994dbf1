#pragma once
#include <functional>
#include <string>

namespace ria {

// The text lookup that the application installs for controllers and views:
// localisation key in, display text out.
using LanFunction = std::function<std::string(const std::string&)>;

// What "_" answers while no lookup is installed: the key between "v?" and
// "?", so that an early text shows which key it wanted.
inline std::string unlocalised(const std::string& key) { return "v?" + key + "?"; }

}  // namespace ria
