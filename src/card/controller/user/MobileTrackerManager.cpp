/*
 * Turns each report into an event name with a map of text values and hands it to the install
 * tracker port. Both public methods go through one helper, so a refusal ends in its log line and
 * the caller learns nothing of it.
 */
#include "card/controller/user/MobileTrackerManager.h"

#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/ports/InstallTracker.h"
#include "platform/ports/Ports.h"

namespace card::user {

namespace {
void send(const std::string& name, const std::map<std::string, std::string>& values) {
  platform::PortResult r = platform::Ports::installTracker().trackEvent(name, values);
  if (!r.ok) platform::Log::info("tracker", "event " + name + " not taken: " + r.error);
}
}  // namespace

void MobileTrackerManager::startTracker(const std::string& advertiserId, const std::string& conversionKey) {
  send("start", {{"advertiserId", advertiserId}, {"conversionKey", conversionKey}});
  send("session", {});
}

void MobileTrackerManager::trackAction(const std::string& name, double revenue, const std::string& currency,
                                       const std::optional<std::string>& reference) {
  // The revenue field goes out even when it is 0, while a missing reference leaves no key at all.
  std::map<std::string, std::string> values{{"revenue", platform::formatNumber(revenue)}, {"currency", currency}};
  if (reference) values["reference"] = *reference;
  send(name, values);
}

}  // namespace card::user
