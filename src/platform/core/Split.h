#pragma once
#include <string>
#include <vector>

namespace platform {

// The parts of a text between each separator, as the runtime's split of a
// text by a one-character separator gives them: empty parts kept, and one
// part (the whole text, maybe empty) when no separator is in it.
std::vector<std::string> split(const std::string& text, char sep);

}  // namespace platform
