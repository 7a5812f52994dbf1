#pragma once
#include <optional>
#include <string>

#include "ria/controller/Controller.h"

namespace card::user {

// Named events to the install-attribution tracker (the install-tracker
// port). Everything is sent without waiting; a refused event is only noted
// in the "tracker" log.
class MobileTrackerManager : public ria::Controller<MobileTrackerManager> {
 public:
  // Starts the tracker with the edition's advertiser id and conversion key
  // (neither is logged), then lets it record the opening of the
  // application. The desktop has no advertising-id service, so no
  // advertising id is handed over.
  void startTracker(const std::string& advertiserId, const std::string& conversionKey);

  // Reports an action: revenue 0 and currency "USD" unless given; the
  // reference only when given.
  void trackAction(const std::string& name, double revenue = 0, const std::string& currency = "USD",
                   const std::optional<std::string>& reference = std::nullopt);
  void trackInstall() {}
  void trackUpdate() {}
};

}  // namespace card::user
