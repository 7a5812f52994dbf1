#pragma once
#include <string>
#include <vector>

namespace platform {

// The only addresses the client hands to a browser or web view, or takes
// from a server for a page or picture: http or https (scheme in any case),
// an authority that is not empty and carries no user information, and
// nothing below 0x21 or 0x7f anywhere (no control characters, no blanks).
// Anything else is refused; why says what was wrong.
bool isWebAddress(const std::string& url, std::string* why = nullptr);

// The web origin of an address, as "scheme://host:port" in lower case with
// the scheme's default port written out ("https://a.example:443"); "" for
// an address that is no web address, has no host, or carries user
// information ("http://trusted@evil/" names no origin anyone can trust).
std::string webOrigin(const std::string& url);

// A page's address as a log line may name it: its origin (scheme, host and
// port) and nothing else, since the path, query, fragment and user
// information may carry a token (a secret setting's, a login's). An
// address that names no origin (another scheme, user information) is named
// by its scheme alone ("file:..."), one without a scheme by a placeholder.
// Every log line of the web view that names a page names it so.
std::string pageForLog(const std::string& url);

// Whether the address's origin is one of these (each in any form that
// webOrigin reads: an address or an origin).
bool originIn(const std::string& url, const std::vector<std::string>& origins);

// The origins of a setting's value: addresses or origins separated by
// commas or blanks; those that name none are left out.
std::vector<std::string> originList(const std::string& text);

}  // namespace platform
