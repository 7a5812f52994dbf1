#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Outside text (a script line, a setting name) as an error message shows
// it: in single quotes, cut to maxShown bytes with "..." after, and every
// byte that is not printable ASCII (and the quote and backslash) as \xNN,
// so that a message never carries control bytes to a terminal or a log.
std::string quoteForMessage(std::string_view text, size_t maxShown = 60);

}  // namespace platform
