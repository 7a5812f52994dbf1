#include "ria/model/BaseModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace ria {

BaseModel::~BaseModel() = default;

bool BaseModel::callRequest(const std::string&, const platform::Json&) { return false; }

void BaseModel::purge(std::vector<std::shared_ptr<Registration>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return r->dead(); }), list.end());
}

void BaseModel::addHandler(const std::string& name, const platform::Json* params, const void* owner, Life life,
                           DataCallback callback) {
  sequence_ = static_cast<int32_t>(static_cast<uint32_t>(sequence_) + 1u);
  auto& list = handlers_[name];
  // A destroyed owner's address may come back as a new object's; forget the
  // dead first so that the newcomer does not inherit their place.
  purge(list);
  auto found = std::find_if(list.begin(), list.end(), [owner](const auto& r) { return r->owner == owner; });
  if (found != list.end()) {
    // Renewed in place: it keeps its position in the list.
    Registration& r = **found;
    r.sequence = sequence_;
    r.callback = std::move(callback);
    r.watched = life.first;
    r.life = std::move(life.second);
  } else {
    auto r = std::make_shared<Registration>();
    r->owner = owner;
    r->watched = life.first;
    r->life = std::move(life.second);
    r->callback = std::move(callback);
    r->sequence = sequence_;
    list.push_back(std::move(r));
  }

  bool& flying = inFlight_[name];
  if (flying) return;
  flying = true;
  startNumbers_[name] = sequence_;
  static const platform::Json none;
  // The request may answer at once and notify from inside this call.
  callRequest(name, params ? *params : none);
}

void BaseModel::removeDataHandler(const std::string& name, const void* owner) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return;
  auto& list = it->second;
  auto found =
      std::find_if(list.begin(), list.end(), [owner](const auto& r) { return !r->removed && r->owner == owner; });
  if (found == list.end()) return;
  (*found)->removed = true;
  list.erase(found);
}

void BaseModel::notify(const std::string& name, bool toAll, const platform::Json& data) {
  if (auto f = inFlight_.find(name); f != inFlight_.end()) f->second = false;
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return;
  auto s = startNumbers_.find(name);
  const int32_t start = s == startNumbers_.end() ? 0 : s->second;

  // Walk a copy: callbacks may register, renew or remove as they run.
  const std::vector<std::shared_ptr<Registration>> walk = it->second;
  for (const auto& r : walk) {
    if (r->dead()) continue;
    if (!toAll && r->sequence < start) continue;
    // A copy, so that a callback that renews its own registration does not
    // destroy the function that is running.
    DataCallback callback = r->callback;
    if (callback) callback(data);
  }
  if (auto again = handlers_.find(name); again != handlers_.end()) purge(again->second);
}

bool BaseModel::inFlight(const std::string& name) const {
  auto it = inFlight_.find(name);
  return it != inFlight_.end() && it->second;
}

size_t BaseModel::handlerCount(const std::string& name) const {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return 0;
  return static_cast<size_t>(
      std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return !r->dead(); }));
}

}  // namespace ria
