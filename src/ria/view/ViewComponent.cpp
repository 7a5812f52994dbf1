/*
 * Forwards a view's actions to its controller by name and resolves display texts through one
 * lookup shared by all views. Both forwarding methods first resolve the weakly held controller,
 * then try invokeAction with the name plus "Action", and turn to defaultAction when that returns
 * false. If the controller is gone, the action is logged and dropped.
 */
#include "ria/view/ViewComponent.h"

#include "platform/core/Log.h"

namespace ria {

namespace {
LanFunction& viewLan() {
  // Allocated once and not deleted, so the lookup outlives other static objects at exit.
  static LanFunction* fn = new LanFunction;
  return *fn;
}

// Nothing of the view may be touched after the action ran: the action may
// have closed the screen and destroyed this view.
BaseController* boundOrLog(const platform::WeakRef<BaseController>& ref, const std::string& action) {
  BaseController* c = ref.get();
  if (!c) platform::Log::debug("ria", "Controller is NULL, invoke Controller_ " + action);
  return c;
}
}  // namespace

void ViewComponent::setLanFunction(LanFunction fn) { viewLan() = std::move(fn); }

std::string ViewComponent::_(const std::string& key) const {
  const LanFunction& lan = viewLan();
  return lan ? lan(key) : unlocalised(key);
}

void ViewComponent::callMethodList(const std::string& action, const Args& values) {
  BaseController* c = boundOrLog(container_, action);
  if (!c) return;
  const std::string operation = action + "Action";
  if (!c->invokeAction(operation, values)) c->defaultAction(operation, Callback(), values);
}

void ViewComponent::callMethodAndCallbackList(const std::string& action, Callback callback, const Args& values) {
  BaseController* c = boundOrLog(container_, action);
  if (!c) return;
  const std::string operation = action + "Action";
  Args withCallback;
  withCallback.reserve(values.size() + 1);
  withCallback.emplace_back(callback);
  withCallback.insert(withCallback.end(), values.begin(), values.end());
  // defaultAction takes the callback separately, so it gets the values without it in front.
  if (!c->invokeAction(operation, withCallback)) c->defaultAction(operation, callback, values);
}

}  // namespace ria
