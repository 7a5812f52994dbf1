#pragma once
#include <nlohmann/json_fwd.hpp>

namespace platform {

// Every answer and posted object is one of these. The ordered flavour keeps
// keys in arrival order, which several lists built from answers depend on.
using Json = nlohmann::ordered_json;

}  // namespace platform
