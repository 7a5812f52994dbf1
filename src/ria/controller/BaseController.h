#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/core/Trackable.h"
#include "ria/utils/Args.h"
#include "ria/utils/LanFunction.h"

namespace ria {

// Base of every controller. A controller is one of a kind: it is made by
// getInstance on the first request and lives until the process ends.
// Feature controllers derive from ria::Controller<Self>, which adds the
// typed getInstance and the table of actions that views reach by name.
//
// Making a controller any other way (directly, or a second one) throws
// ArgumentError with "<qualified C++ class name> Not Allow Create Instance！".
class BaseController : public platform::Trackable {
 public:
  BaseController(const BaseController&) = delete;
  BaseController& operator=(const BaseController&) = delete;
  ~BaseController() override;

  // The one instance of T, made on the first request. A constructor of T
  // (or anything it runs) that asks for T gets the object under
  // construction, never a second one.
  template <class T>
  static T& getInstance() {
    static_assert(std::is_base_of_v<BaseController, T>, "getInstance is for controllers");
    return static_cast<T&>(*instanceOf(typeid(T), [] { return std::unique_ptr<BaseController>(new T()); }));
  }

  // Installs the text lookup of every controller; nullptr removes it.
  static void setLanFunction(LanFunction fn);
  // The display text of a localisation key through the installed lookup;
  // "v?" + key + "?" while none is installed.
  std::string _(const std::string& key) const;

  // Runs this controller's operation of that name ("closeAction") with the
  // values; false when the controller has none.
  virtual bool invokeAction(const std::string& operation, const Args& args);
  // Receives every action a view sends that this controller lacks. It only
  // writes a debug line; nothing in the game overrides it, the tests do to
  // see what arrives.
  virtual void defaultAction(const std::string& operation, const Callback& callback, const Args& args);

  // The class name that messages show (the qualified C++ name).
  std::string className() const;

  // Destroys every controller, newest first, and empties the registry, so
  // that the next case starts from nothing. Only tests call this.
  static void destroyAllForTests();

 protected:
  // The guard: runs before the derived constructor and refuses any
  // construction that getInstance did not start.
  explicit BaseController(std::type_index type);

 private:
  using Factory = std::unique_ptr<BaseController> (*)();
  static BaseController* instanceOf(std::type_index type, Factory make);

  std::type_index type_;
};

}  // namespace ria
