#pragma once
#include <string>
#include <vector>

namespace platform {

// The rules, in WebKit's content-blocker form, that hold every load of a
// page to a few origins: scripts, styles, pictures, fonts, fetches, workers,
// sockets and frames of any other origin are blocked before a request goes
// out. A script of another origin on the page (an advert, a counter, a
// library host) could otherwise write into the page's own address what the
// page alone may write there.
//
// The top-level page itself is left to the navigation rules of the view:
// a page of another origin goes to the system browser rather than being
// blocked in place. Inline data and blob addresses made by the page's own
// scripts stay usable, as does about:blank.
class OriginFilter {
 public:
  // The rules for these origins (webOrigin forms, or addresses). An origin
  // whose host cannot be written into a rule is left out, so that its loads
  // are blocked too; with none left, every load but the top-level page is.
  static std::string rules(const std::vector<std::string>& origins);
};

}  // namespace platform
