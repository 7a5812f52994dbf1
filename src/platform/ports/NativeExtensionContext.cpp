/*
 * Queues status events for an extension context that may be disposed before they arrive.
 */
#include "platform/ports/NativeExtensionContext.h"

#include "platform/events/StatusEvent.h"
#include "platform/ports/Later.h"

namespace platform {

void NativeExtensionContext::dispatchStatusLater(const std::string& code, const std::string& level) {
  if (disposed_) return;
  deliverLater(this, [code, level](NativeExtensionContext& c) {
    // Checked again because dispose() may have come between queueing and delivery.
    if (c.disposed_) return;
    StatusEvent e(StatusEvent::STATUS, code, level);
    c.dispatchEvent(e);
  });
}

}  // namespace platform
