/*
 * Answers each purchase with a failure through failLater(), passing the product id along.
 */
#include "platform/ports/DesktopBilling.h"

#include "platform/ports/PortEvents.h"

namespace platform {

void DesktopBilling::purchase(const std::string& productId) {
  failLater(this, "store billing is not available on this system", "productId", productId);
}

}  // namespace platform
