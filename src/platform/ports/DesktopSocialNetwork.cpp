/*
 * Answers login() and graphPost() with a failure through failLater(), passing "login" or "graph"
 * as the action to tell them apart.
 */
#include "platform/ports/DesktopSocialNetwork.h"

#include "platform/ports/PortEvents.h"

namespace platform {

void DesktopSocialNetwork::login() {
  failLater(this, "the social network is not available on this system", "action", "login");
}

void DesktopSocialNetwork::graphPost(const std::string&, const std::vector<GraphField>&) {
  failLater(this, "the social network is not available on this system", "action", "graph");
}

}  // namespace platform
