#pragma once
#include <string>

namespace platform {

// The only addresses the client hands to a browser or web view: http or
// https (scheme in any case), an authority that is not empty, and nothing
// below 0x21 or 0x7f anywhere (no control characters, no blanks). Anything
// else is refused; why says what was wrong.
bool isWebAddress(const std::string& url, std::string* why = nullptr);

}  // namespace platform
