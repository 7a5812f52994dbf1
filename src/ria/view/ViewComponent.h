#pragma once
#include <string>
#include <utility>

#include "platform/core/Trackable.h"
#include "platform/display/Sprite.h"
#include "ria/controller/BaseController.h"
#include "ria/utils/Args.h"
#include "ria/utils/LanFunction.h"

namespace ria {

// Base of every screen and panel: a display container that knows its
// controller and forwards the player's actions to it by name.
// callMethod("buyCard", 3, 1) runs the controller's buyCardAction with 3 and
// 1; a controller without that action gets defaultAction instead. The view
// does not own its controller; it holds it weakly and finds out if it is
// gone.
class ViewComponent : public platform::Sprite {
 public:
  // Installs the text lookup of every view; nullptr removes it.
  static void setLanFunction(LanFunction fn);
  // The display text of a key through the views' lookup; "v?" + key + "?"
  // while none is installed.
  std::string _(const std::string& key) const;

  // The controller that receives this view's actions; nullptr clears it.
  void setContainer(BaseController* controller) { container_ = controller; }
  BaseController* container() const { return container_.get(); }

  // Releases the view's parts. Views that hold pictures, timers or
  // registrations override it.
  virtual void dispose() {}

  template <class... V>
  void callMethod(const std::string& action, V&&... values) {
    callMethodList(action, makeArgs(std::forward<V>(values)...));
  }
  // As callMethod, with the callback handed over ahead of the values (an
  // action reads it with callbackAt(args, 0), or as its first parameter of
  // type const ria::Callback&). nullptr gives none.
  template <class... V>
  void callMethodAndCallback(const std::string& action, Callback callback, V&&... values) {
    callMethodAndCallbackList(action, std::move(callback), makeArgs(std::forward<V>(values)...));
  }

  // The same with the values already in a list.
  void callMethodList(const std::string& action, const Args& values);
  void callMethodAndCallbackList(const std::string& action, Callback callback, const Args& values);

 private:
  platform::WeakRef<BaseController> container_;
};

}  // namespace ria
