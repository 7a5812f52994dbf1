#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Trackable.h"

namespace ria {

// Base of every model: a holder of server data with subscriptions by name.
// Callers register a callback under a request name; the model runs its
// request of that name unless one is already under way, and calls back the
// registrations when the request ends (notify). In practice the names are
// change signals ("userDataChange") and models notify everyone.
//
// A registration is known by its owner (usually the subscribing view or
// controller, `this`): registering again under the same name with the same
// owner renews that registration in place instead of adding a second one,
// and removeDataHandler drops it. An owner that is a platform::Trackable
// (every display object is) is watched: once it is destroyed its
// registrations are skipped and forgotten, even if it never removed them.
class BaseModel : public platform::Trackable {
 public:
  using DataCallback = std::function<void(const platform::Json&)>;

  BaseModel() = default;
  BaseModel(const BaseModel&) = delete;
  BaseModel& operator=(const BaseModel&) = delete;
  virtual ~BaseModel();

  // Registers the callback under the name and starts the request of that
  // name with the parameters (a null value when there are none), unless one
  // is in flight: then the caller joins the request under way.
  template <class Owner>
  void addDataHandler(const std::string& name, const platform::Json& params, Owner* owner, DataCallback callback) {
    addHandler(name, &params, owner, lifeOf(owner), std::move(callback));
  }
  template <class Owner>
  void addDataHandler(const std::string& name, Owner* owner, DataCallback callback) {
    addHandler(name, nullptr, owner, lifeOf(owner), std::move(callback));
  }

  // Drops the owner's registration under the name, if there is one.
  void removeDataHandler(const std::string& name, const void* owner);

  // Ends the request of that name and calls back its registrations, in
  // registration order, with the data: all of them when toAll is set,
  // otherwise those made or renewed since that request began. A
  // registration removed by an earlier callback of the same notify is not
  // called; one added during it waits for the next notify.
  void notify(const std::string& name, bool toAll, const platform::Json& data);

  // For diagnostics and tests.
  bool inFlight(const std::string& name) const;
  size_t handlerCount(const std::string& name) const;
  int32_t sequence() const { return sequence_; }

 protected:
  // Runs the model's request of that name; false when the model has none.
  // ria::Model fills this from the class's request table.
  virtual bool callRequest(const std::string& name, const platform::Json& params);

 private:
  struct Registration {
    const void* owner = nullptr;
    bool watched = false;
    std::weak_ptr<const void> life;
    DataCallback callback;
    int32_t sequence = 0;
    bool removed = false;
    bool dead() const { return removed || (watched && life.expired()); }
  };
  using Life = std::pair<bool, std::weak_ptr<const void>>;

  template <class Owner>
  static Life lifeOf(Owner* owner) {
    if constexpr (std::is_base_of_v<platform::Trackable, Owner>) {
      if (owner) return {true, owner->lifeToken()};
    }
    return {false, {}};
  }

  void addHandler(const std::string& name, const platform::Json* params, const void* owner, Life life,
                  DataCallback callback);
  static void purge(std::vector<std::shared_ptr<Registration>>& list);

  std::unordered_map<std::string, std::vector<std::shared_ptr<Registration>>> handlers_;
  // Raised on every addDataHandler, whatever the name; wraps like the
  // 32-bit integer it always was.
  int32_t sequence_ = 0;
  std::unordered_map<std::string, bool> inFlight_;
  std::unordered_map<std::string, int32_t> startNumbers_;
};

}  // namespace ria
