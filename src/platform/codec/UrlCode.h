#pragma once
#include <string>

namespace platform {

// Percent-encoding of text as UTF-8 bytes: letters, digits and "-", "_",
// ".", "~" (RFC 3986's unreserved characters) stay, every other byte
// becomes "%" and two upper-case hexadecimal digits.
std::string percentEncode(const std::string& text);

// decodeURI: "%XX" escapes become their bytes, except those that stand for
// a reserved character (";/?:@&=+$,#"), which stay encoded. A "%" that
// starts no valid escape is kept as it is.
std::string decodeUri(const std::string& text);

// Every "%XX" escape becomes its byte (decodeURIComponent); a "%" that
// starts no valid escape is kept as it is.
std::string percentDecode(const std::string& text);

// The scheme and authority of an address, lower-cased ("http://host:port"),
// or "" when the address has none.
std::string originOf(const std::string& address);

}  // namespace platform
