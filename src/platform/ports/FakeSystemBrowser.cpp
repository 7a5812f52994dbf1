/*
 * Answers open() at once and keeps the accepted and refused addresses apart.
 */
#include "platform/ports/FakeSystemBrowser.h"

#include "platform/ports/WebAddress.h"

namespace platform {

PortResult FakeSystemBrowser::open(const std::string& url) {
  std::string why;
  // Checked before availability, so a bad address is recorded even without a browser.
  if (!isWebAddress(url, &why)) {
    refused_.push_back(url);
    return PortResult::failure(why);
  }
  if (!available_) return PortResult::failure("no browser on this system");
  opened_.push_back(url);
  return PortResult::success();
}

}  // namespace platform
