/*
 * Holds one manager, made on the first instance() call, beside a player id source that outlives
 * it: destroyForTests() drops the manager but leaves the source in place.
 */
#include "card/util/VelmADServiceManager.h"

#include "card/util/NativeExtensionForVelmAD.h"

namespace card::util {

namespace {
std::unique_ptr<VelmADServiceManager>& one() {
  static std::unique_ptr<VelmADServiceManager> m;
  return m;
}
std::function<std::string()>& playerId() {
  static std::function<std::string()> f;
  return f;
}
}  // namespace

VelmADServiceManager& VelmADServiceManager::instance() {
  if (!one()) one() = std::make_unique<VelmADServiceManager>();
  return *one();
}

void VelmADServiceManager::destroyForTests() { one().reset(); }

void VelmADServiceManager::setPlayerIdSource(std::function<std::string()> source) { playerId() = std::move(source); }

VelmADServiceManager::VelmADServiceManager() = default;
VelmADServiceManager::~VelmADServiceManager() = default;

void VelmADServiceManager::init(const std::string& gameId) {
  service_ = std::make_unique<NativeExtensionForVelmAD>();
  service_->init(gameId);
}

void VelmADServiceManager::reportEvent(const std::string& eventName, const std::string& userId) {
  std::string id = userId;
  // The source is asked at each report, so a change of player shows in the next event. An explicit
  // user id, even an empty one, goes out as given.
  if (id == CURRENT_PLAYER) id = playerId() ? playerId()() : "";
  NativeExtensionForVelmAD reporter;
  reporter.reportEvent(eventName, id);
}

}  // namespace card::util
